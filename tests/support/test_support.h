// Shared test support: a fresh program folder and settings store per test, and scripted
// services (message boxes answered from a queue, a fixed clock, notices at 0 ms).
#pragma once

#include "platform/imprimante.h"
#include "platform/services.h"

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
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
    QDateTime utc = QDateTime(QDate(2021, 7, 9), QTime(14, 30, 5), Qt::UTC);
    QDateTime local = QDateTime(QDate(2021, 7, 9), QTime(16, 30, 5));
    std::deque<QString> fichiers_ouverts;      // answers of the open-file dialog
    std::deque<QString> fichiers_enregistres;  // answers of the save-file dialog
    int sorties = 0;                           // calls of Quitter_Programme

    // How long the notices stay (0: they close at once).
    int duree_notice = 0;

    Reponse Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre) override;
    Reponse Message_Refus_Par_Defaut(const QString &texte, Boutons boutons, Icone icone,
                                     const QString &titre) override;
    int Duree_Notice() const override { return duree_notice; }
    QDateTime Maintenant_UTC() const override { return utc; }
    QDateTime Maintenant_Local() const override { return local; }
    QString Choisir_Fichier_Ouvrir(const QString &filtre) override;
    QString Choisir_Fichier_Enregistrer(const QString &nom_propose, const QString &filtre) override;
    void Quitter_Programme() override { ++sorties; }

    // Texts of the messages shown, in order.
    std::vector<QString> Textes() const;
};

// A printer that records every call of the printing protocol, in order, with the font in force;
// it can also render each ended document to a PDF through the real printer.
struct Appel_Imprimante {
    enum class Sorte { Nom_Police, Taille_Police, Gras, Choisir, Ligne, Fin_Document, Abandon };
    Sorte sorte;
    QString texte;      // the line printed, or the font name set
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
    QString pdf;                                  // when set, documents are also written there

    void Definir_Nom_Police(const QString &nom) override;
    void Definir_Taille_Police(double taille) override;
    void Definir_Gras(bool gras) override;
    bool Choisir() override;
    void Imprimer(const QString &ligne) override;
    bool Fin_Document() override;
    void Abandonner() override;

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

// Runs the action with the settings store of "Tervane" made read-only (mode 400, as an operator
// may), so that every settings write fails, and checks that the store kept its bytes and that the
// operator was told once, in a message holding `texte`. The messages shown before are forgotten.
void Refus_Du_Registre(Services_Test &svc, const std::function<void()> &action, const QString &texte);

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
