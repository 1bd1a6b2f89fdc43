// The note pad "Bloc notes": free text kept beside the log, with cut, copy, paste and clear
// through the clipboard, and notes files (".not") loaded at the caret and saved whole.
#pragma once

#include "platform/widgets/ui.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QMenuBar;

// What ends a line of a notes file. A file keeps the line ends it was written with: a note
// loaded and saved unchanged gives back the same bytes.
enum class Fin_Ligne { CR_LF, LF, CR, Aucune };

struct Ligne_Note {
    QString texte;
    Fin_Ligne fin = Fin_Ligne::CR_LF;
    bool operator==(const Ligne_Note &) const = default;
};

// The lines of a notes file (Windows-1252), each with the end that follows it: CR LF, LF, a
// CR alone, or none for a last line without its end. An empty file has no line.
std::vector<Ligne_Note> Lignes_Notes(std::string_view octets);
// The bytes of a note given as the lines of its text area, each with its end: the text after
// the last line break (the last entry) is written only when not empty, and a line marked
// without end gets CR LF unless it is the last line written.
std::string Octets_Notes(const std::vector<Ligne_Note> &lignes);

class Notes : public Fiche
{
    Q_OBJECT
public:
    Notes();
    void Form_Load() override;

    QMenuBar *Barre;
    QMenu *Mnu_Fichiers;
    QAction *Mnu_Charger, *Mnu_Enregistrer;
    QGroupBox *Frame1, *Frame2;
    QLabel *Label2;
    // The notes: what the files cannot hold is refused however it comes in.
    Zone_Texte *Text1;
    QPushButton *Copier, *Couper, *Coller, *Effacer;

    // The file last chosen in the window's dialogs, proposed by the next one.
    QString Dernier_Fichier;
    // What the load and save dialogs propose.
    QString Fichier_Propose() const;

    // The text area as lines, each with its line end (CR LF for what was typed).
    std::vector<Ligne_Note> Lignes_Texte() const;

    void Copier_Click();
    void Couper_Click();
    void Coller_Click();
    void Effacer_Click();
    void Mnu_Charger_Click();
    void Mnu_Enregistrer_Click();
    // Asks for a file and writes the whole text to it.
    enum class Sauvegarde { Ecrite, Annulee, Echec };
    Sauvegarde Sauvegarder();

    // The escape key does nothing: only the close box closes the pad, so that no key can lose
    // the notes.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;
};
