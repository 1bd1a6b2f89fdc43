// Fixture of the start-up, station, menu and reset tests: a fresh store and program folder,
// the program-wide values of a program start, and a guard that answers the missing-file window
// (whose wait would otherwise never end in a test, since the program's end is only recorded).
#pragma once

#include "support/test_support.h"

#include <QString>
#include <QTimer>
#include <map>
#include <ostream>
#include <string>
#include <vector>

class Liste;

class Test_Fenetre_Principale : public Test_Tervane
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes `indicatif` the running station of the store, with its log holding these records, a
    // blank prefix file and an empty absent list.
    void Installer_Station(const QString &indicatif, const QString &locator,
                           const std::vector<std::string> &records = {});
    // A key of a station's section.
    static void Ecrire_Section(const QString &indicatif, const QString &cle, const QString &valeur);
    static QString Lire_Section(const QString &indicatif, const QString &cle);
    // Every file under a folder with its bytes.
    static std::map<std::string, std::string> Instantane(const QString &dossier);
    // Double-click on a row of a list, as the operator does.
    static void Double_Clic(Liste *liste, int ligne);

    // True when the log reader reads a one-line log.
    static bool Lecteur_Log_Pret();

    // Times the start-up showed the station window modally (tests may replace
    // Station::Affichage_Modal to drive it).
    int station_modale = 0;

    // How the guard answers the missing-file window, and what that window showed.
    enum class Choix { Quitter, Initialiser, Fermer };
    Choix choix_erreur = Choix::Quitter;
    bool erreur_vue = false;
    QString erreur_titre, erreur_indicatif, erreur_indicatif1, erreur_suffixe;

private:
    QTimer garde_;
};

// The log reader must work for these tests to mean anything: a broken one fails them, it does
// not skip them.
#define EXIGER_LECTEUR_LOG() ASSERT_TRUE(Lecteur_Log_Pret()) << "the log reader cannot read a one-line log"

// True when the station's prefix file marks a prefix worked on a band where its log holds no QSO
// of that prefix: the prefix file is ahead of the log, and the next such QSO would never be
// announced as new.
bool Prefixe_En_Avance(const QString &indicatif);
// Installs a write control that checks before each write that the prefix file of `indicatif` is
// not ahead of its log (what a program stopped there would leave; not while one of them stands
// aside, its link refused, for a set to replace it), makes write `rang` fail (0: none) and keeps
// in `derniere` the rank of the last write asked for.
void Surveiller_Prefixe(const QString &indicatif, int rang, int &derniere);
