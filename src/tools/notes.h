// The note pad "Bloc notes": free text kept beside the log, with cut, copy, paste and clear
// through the clipboard, and notes files (".not") loaded at the caret and saved whole.
#pragma once

#include "platform/ui.h"

#include <QString>
#include <string>
#include <string_view>

class QMenu;
class QMenuBar;
class QPlainTextEdit;

// The bytes of a notes file for a text: Windows-1252, each line ended by CR LF (a text that does
// not end with a line break gets one; an empty text gives an empty file).
std::string Octets_Notes(const QString &texte);
// The text of a notes file's bytes: each line followed by a line break, whether or not the file
// ends with one; an empty file gives an empty text. Saving this text gives the same bytes back.
QString Texte_Notes(std::string_view octets);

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
    QPlainTextEdit *Text1;
    QPushButton *Copier, *Couper, *Coller, *Effacer;

    // The file last chosen in the window's dialogs, proposed by the next one.
    QString Dernier_Fichier;

    void Copier_Click();
    void Couper_Click();
    void Coller_Click();
    void Effacer_Click();
    void Mnu_Charger_Click();
    void Mnu_Enregistrer_Click();
    // Asks for a file and writes the whole text to it: true when the notes were written.
    bool Sauvegarder();

    // The escape key closes the window as its close box does, with the closing question.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
};
