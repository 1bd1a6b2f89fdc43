// Shared test support: a fresh program folder and settings store per test, and scripted
// services (message boxes answered from a queue, a fixed clock, notices at 0 ms).
#pragma once

#include "platform/widgets/imprimante_qt.h"
#include "platform/services.h"
#include "platform/widgets/ui.h"

#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <map>
#include <functional>
#include <optional>
#include <ostream>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Readable texts in the failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

class Services_Test : public Services
{
public:
    // Every message box shown, in order.
    std::vector<Message_Affiche> messages;
    // Answers to give, in order; when empty, the first button (OK / Oui).
    std::deque<Reponse> reponses;
    // Real message boxes instead: shown modally and answered by the keys typed into them.
    bool vraies_boites = false;
    QDateTime utc = QDateTime(QDate(2021, 7, 9), QTime(14, 30, 5), Qt::UTC);
    QDateTime local = QDateTime(QDate(2021, 7, 9), QTime(16, 30, 5));
    std::deque<QString> fichiers_ouverts;      // answers of the open-file dialog
    std::deque<QString> fichiers_enregistres;  // answers of the save-file dialog, as typed
    // What each file dialog was shown with, in order.
    struct Dialogue_Fichier {
        QString nom_propose, filtre, extension;
    };
    std::vector<Dialogue_Fichier> dialogues_ouvrir, dialogues_enregistrer;
    std::vector<QString> dossiers_ouverts;     // the folder or file each open-file dialog proposed
    // Answers of the printer dialog: a PDF file to print to; an empty text (or none left) is
    // Cancel. What each dialog proposed is noted: the PDF file it showed, or the document's name
    // with ".pdf" when it proposed no folder.
    std::deque<QString> impressions_pdf;
    std::vector<QString> pdf_proposes;
    // The paper the operator picks in every printer dialog accepted; none: the paper it shows.
    std::optional<QPageSize::PageSizeId> papier;
    int sorties = 0;                           // calls of Quitter_Programme

    // How long the notices stay (0: they close at once).
    int duree_notice = 0;

    Reponse Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre) override;
    Reponse Message_Refus_Par_Defaut(const QString &texte, Boutons boutons, Icone icone,
                                     const QString &titre) override;
    int Duree_Notice() const override { return duree_notice; }
    QDateTime Maintenant_UTC() const override { return utc; }
    QDateTime Maintenant_Local() const override { return local; }
    QString Choisir_Fichier_Ouvrir(const QString &filtre, const QString &nom_propose) override;
    // Like the dialog, adds the extension to an answer whose file name has no dot.
    QString Choisir_Fichier_Enregistrer(const QString &nom_propose, const QString &filtre,
                                        const QString &extension) override;
    bool Choisir_Imprimante(QPrinter &imprimante) override;
    void Quitter_Programme() override { ++sorties; }

    // Texts of the messages shown, in order.
    std::vector<QString> Textes() const;

private:
    Reponse Repondre(const QString &texte, Boutons boutons, Icone icone, const QString &titre, bool refus_par_defaut);
};

// A printer that records every call of the printing protocol, in order, with the font in force;
// it can also render each ended document to a PDF through the real printer.
struct Appel_Imprimante {
    enum class Sorte { Nom_Police, Taille_Police, Gras, Choisir, Ligne, Fin_Document, Abandon, Fin_Impression };
    Sorte sorte;
    QString texte;      // the line printed, the font name set, or the file name proposed
    QString police;     // the font in force after the call
    double taille;
    bool gras;
};

class Imprimante_Test : public Imprimante
{
public:
    std::vector<Appel_Imprimante> appels;
    std::vector<std::vector<QString>> documents; // the lines of each ended document
    bool annuler = false;                         // the dialog answers Cancel
    bool echec = false;                           // Fin_Document fails
    QString pdf;                                  // when set, each run is also written there

    void Definir_Nom_Police(const QString &nom) override;
    void Definir_Taille_Police(double taille) override;
    void Definir_Gras(bool gras) override;
    bool Choisir(const QString &nom_fichier) override;
    void Imprimer(const QString &ligne) override;
    bool Fin_Document() override;
    void Abandonner() override;
    bool Fin_Impression() override;

    // The calls of one kind, in order.
    std::vector<Appel_Imprimante> Appels(Appel_Imprimante::Sorte sorte) const;

private:
    void Noter(Appel_Imprimante::Sorte sorte, const QString &texte = QString());
    Imprimante_Qt &Sortie_Pdf();
    std::vector<QString> en_cours_;
    std::unique_ptr<Imprimante_Qt> pdf_;
};

// Base fixture: a fresh program folder (with the installed files copied in) and settings store,
// and scripted services reachable as svc.
class Test_Tervane : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    QString Dossier() const;                     // the program folder
    QString Chemin(const QString &nom) const;    // a file of the program folder
    Services_Test *svc = nullptr;
    Imprimante_Test *imp = nullptr;
    std::unique_ptr<QTemporaryDir> temp;
};

// A heading word and the column (counted from 1) of the line it must stand over: its first
// character there, or, for a centred word, anywhere over it.
struct Mot_Entete {
    const char *mot;
    int colonne;
    bool centre = false;
};
// Checks a heading over a fixed-pitch list: drawn in the list's font, each word (in this order)
// over its column of the list's lines.
void Verifier_Entete(const QLabel *entete, const Liste *liste, const std::vector<Mot_Entete> &mots);
// The words of a heading over QSO lines with their QSL marks and the columns of those lines: the
// number ends in 5, the record's fields start at 7 (date) to 95 (`qth`, the reference), the sent
// mark's X stands in 120, the received one's in 128.
std::vector<Mot_Entete> Colonnes_Marques_QSL(const char *qth);

// Caps the size of any file this process writes, so that a write fails part-way (as on a full
// disk) even for root, whom folder permissions do not stop. Put back when it goes out of scope.
class Limite_Taille_Fichier
{
public:
    explicit Limite_Taille_Fichier(rlim_t octets);
    ~Limite_Taille_Fichier();
    Limite_Taille_Fichier(const Limite_Taille_Fichier &) = delete;
    Limite_Taille_Fichier &operator=(const Limite_Taille_Fichier &) = delete;

private:
    rlimit avant_{};
    void (*signal_)(int) = nullptr;
};

// A disk that refuses every write from the moment `installer` runs: each sync fails as on a disk
// that answers an I/O error, or each write as on a full disk. Lever_Panne_Disque lets every write
// and sync through again.
struct Panne_Disque {
    const char *nom;
    void (*installer)();
};
extern const std::vector<Panne_Disque> Pannes_Disque;
void Lever_Panne_Disque();

// Runs the action with the settings store of "Tervane" made read-only (mode 400, as an operator
// may), so that every settings write fails, and checks that the store kept its bytes and that the
// operator was told once, in a message holding `texte`. The messages shown before are forgotten.
void Refus_Du_Registre(Services_Test &svc, const std::function<void()> &action, const QString &texte);

// A word of a PDF page and its box, in millimetres from the page's top left corner.
struct Mot_Pdf {
    QString texte;
    int page;
    double x0, y0, x1, y1;
};
// The words of a PDF, page by page (from 1), as pdftotext -bbox places them.
std::vector<Mot_Pdf> Mots_Pdf(const QString &pdf);
// The size of a PDF's first page in millimetres, as pdfinfo gives it (empty when unreadable).
QSizeF Page_Pdf(const QString &pdf);

// Sets the environment of a test program over whatever the caller's holds: the offscreen
// platform, and home folders inside the build tree, so that no desktop session's display or
// folders reach a test.
void Isoler_Environnement_Test();

// The files of a folder (name -> bytes) after a set of files failed to be put in place, and then
// failed to be put back as well: each file of `anciens` keeps its former bytes, under its own name
// or beside it (".precedent").
void Verifier_Anciens_Gardes(const std::map<QString, std::string> &apres, const std::map<QString, std::string> &anciens);
// Every file of a folder (hidden ones too) with its bytes.
std::map<QString, std::string> Fichiers_Du_Dossier(const QString &dossier);
// Runs the work in a child process that is killed (SIGKILL) as it is about to make its write of
// rank `tuer` (Pannes_Ecriture), its write of rank `echouer` (when not 0) failing before that.
// True when the child was killed there; false when it ended first.
bool Tuer_A_L_Ecriture(int tuer, const std::function<void()> &travail, int echouer = 0);
// The same, the writes before the kill failing where `echouer` says so.
bool Tuer_A_L_Ecriture(int tuer, const std::function<void()> &travail, const std::function<bool(int)> &echouer);

// Runs the work in a child process given 20 seconds: true when it ended by itself and the work
// returned true; false when it failed, crashed or was still waiting (on a pipe, say) at the end.
bool Sans_Blocage(const std::function<bool()> &travail);

// Something that is no file of the program's, put under a name the program keeps for itself: a
// link to a file of another folder, a link to a device node, a file larger than any the program
// writes (sparse), a pipe, a folder. Their targets are made in `ailleurs`.
struct Occupant {
    const char *nom;
    std::function<bool(const QString &chemin)> poser;
};
std::vector<Occupant> Occupants(const QString &ailleurs);
// What lstat shows under the name and, through a link, of the file it names and its bytes: the
// same before and after shows that nothing was followed, read whole, replaced or removed.
std::string Empreinte(const QString &chemin);
// Takes the occupant away again.
void Retirer_Occupant(const QString &chemin);

// A file of tests/data.
QString Donnee_Test(const QString &nom);
// Writes lines with CR LF; fails the test on error.
void Ecrire_Fichier_Test(const QString &chemin, const std::vector<std::string> &lignes);
// Reads a file's lines (empty vector when absent).
std::vector<std::string> Lire_Fichier_Test(const QString &chemin);
// A 199-column record built from its main fields (other fields blank, QSL state "1").
std::string Record_Test(const std::string &date, const std::string &indicatif,
                        const std::string &debut = "12:00", const std::string &bande = "144 Mhz",
                        const std::string &departement = "", const std::string &locator = "",
                        char etat_qsl = '1');
