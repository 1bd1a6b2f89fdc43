// A station with a small log, the log file and the running main window's in-memory log holding the
// same QSOs; and a stand-in for the main window, for the windows that need no more of it than its
// services (log/services_principaux.h).
#pragma once

#include "support/test_support.h"

#include "log/globales.h"
#include "log/qso.h"
#include "log/services_principaux.h"
#include "platform/fichiers.h"

#include <QFile>
#include <cstdio>
#include <memory>

// The main window reduced to what the other windows use of it: a log with its selection, the award
// box, the board's band and count, and a note of every other service asked for. A line selected in
// the log, while list clicks are active, becomes the selected QSO (Ligne_Selectionnee,
// Numero_Selectionne) as the list's Click makes it.
class Principal_Test : public Services_Principaux
{
public:
    Principal_Test()
    {
        QObject::connect(&log, &Log_En_Memoire::clic, [this] {
            const int i = log.Index();
            clics.push_back(i);
            if (clic_liste_actif && i >= 0)
                log.Noter_Selection(log.Ligne(i), i + 1);
        });
    }

    ~Principal_Test() override { delete Activ_A; }

    Log_En_Memoire log;
    // The award box.
    Combo *Activ_A = new Combo(nullptr, true, false);
    // A click on the list shows and selects a QSO.
    bool clic_liste_actif = false;
    // The line of each selection that ran the list's Click, in order.
    std::vector<int> clics;
    // The other services asked for, in order ("Recompter_Tableau_QSL", "Afficher_Chargement" ...).
    std::vector<std::string> demandes;
    // The two lines of each notice shown through Afficher_Notice, in order.
    std::vector<std::pair<QString, QString>> notices;
    // What the main window shows.
    QString i_station = QStringLiteral("F6ABC");
    bool heure_utc = true;
    bool departements = true;
    QString bande_a = QStringLiteral("144 Mhz"), bande_ddfm = QStringLiteral("144 Mhz"), carre_ddfm;
    std::string bande_tableau;
    int nombre_contactes = 0;
    bool mode_edition = false;
    // The locator the nomenclature gave for the call being typed.
    std::string locator_nomenclature;

    Log_En_Memoire &Log() override { return log; }
    void Debut_Chargement_Log() override { demandes.push_back("Debut_Chargement_Log"); }
    void Fin_Chargement_Log() override { demandes.push_back("Fin_Chargement_Log"); }
    void Signaler_Fichier_Absent(const QString &) override { demandes.push_back("Signaler_Fichier_Absent"); }
    void Afficher_Chargement() override { demandes.push_back("Afficher_Chargement"); }
    void Montrer_Chargement(const QString &) override { demandes.push_back("Montrer_Chargement"); }
    void Fermer_Chargement() override { demandes.push_back("Fermer_Chargement"); }
    void Afficher_Notice(const QString &premiere, const QString &seconde) override
    {
        notices.emplace_back(premiere, seconde);
    }
    void Montrer_Progression() override { demandes.push_back("Montrer_Progression"); }
    void Fermer_Progression() override { demandes.push_back("Fermer_Progression"); }
    void Recompter_Tableau(const std::string &, const QString &) override { demandes.push_back("Recompter_Tableau"); }
    void Recompter_Tableau_QSL() override { demandes.push_back("Recompter_Tableau_QSL"); }
    bool Tableau_Departements() const override { return departements; }
    QString Texte_Bande_DDFM() const override { return bande_ddfm; }
    void Texte_Carre_DDFM(const QString &champ) override { carre_ddfm = champ; }
    std::string Bande_Tableau() const override { return bande_tableau; }
    void Noter_Bande_Tableau(const std::string &bande) override { bande_tableau = bande; }
    int Nombre_Contactes() const override { return nombre_contactes; }
    void Noter_Nombre_Contactes(int nombre) override { nombre_contactes = nombre; }
    QString Texte_Bande_A() const override { return bande_a; }
    void Recharger_Activites(const QStringList &activites, int choix) override
    {
        Activ_A->clear();
        Activ_A->addItems(activites);
        Activ_A->Selectionner(choix);
    }
    bool Mode_Edition() const override { return mode_edition; }
    void Vider_Locator_Nomenclature() override { locator_nomenclature.clear(); }
    void Focus_Indicatif_A() override { demandes.push_back("Focus_Indicatif_A"); }
    void Focus_Remarques_A() override { demandes.push_back("Focus_Remarques_A"); }
    QString Texte_I_Station() const override { return i_station; }
    bool Heure_UTC() const override { return heure_utc; }
};

// The station F6ABC in JN18EU with its prefix file; Charger puts QSOs into its log file and into
// the running main window's log (which the deriving fixture makes).
class Log_Station : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Reinitialiser_Globales();
        G().Indicatif_Station = QStringLiteral("F6ABC");
        G().Sauvegarde_Fin = 1;
        QFile::copy(Chemin(QStringLiteral("FXXXX_Prefixe.txt")), Chemin(QStringLiteral("F6ABC_Prefixe.txt")));
    }
    void TearDown() override
    {
        Reinitialiser_Globales();
        Test_Tervane::TearDown();
    }

    // The running main window made: its award box given a few awards, its log emptied, list clicks
    // active.
    void Preparer_Principal(Combo &activ_a, bool &clic_liste_actif)
    {
        for (const char *a : {"QSO", "DFF", "PC", "DMI", "DCI"})
            activ_a.addItem(QString::fromLatin1(a));
        Charger({});
        clic_liste_actif = true;
    }

    QString Fichier_Log() const { return Chemin(QStringLiteral("F6ABC.log")); }

    // Puts these records into the list (numbered 1..n) and into the log file.
    void Charger(const std::vector<std::string> &records)
    {
        std::vector<std::string> lignes;
        for (std::size_t i = 0; i < records.size(); ++i)
            lignes.push_back(Ligne_Liste(static_cast<int>(i) + 1, records[i]));
        Principal()->Log().Modele().Remplacer(lignes);
        Ecrire_Fichier_Test(Fichier_Log(), records);
    }
    // n records, QSO k dated k January 2021 (k <= 28) with call F1Ak.
    static std::vector<std::string> Records(int n)
    {
        std::vector<std::string> r;
        for (int k = 1; k <= n; ++k) {
            char date[16];
            std::snprintf(date, sizeof date, "%02d/01/21", k);
            r.push_back(Record_Test(date, "F1A" + std::to_string(k), "12:00", "144 Mhz", "75"));
        }
        return r;
    }
    std::vector<std::string> Lignes_Liste() const { return Principal()->Log().Lignes(); }
    // The log file as records, and the list as records: equal after every operation.
    std::vector<std::string> Records_Liste() const
    {
        std::vector<std::string> r;
        for (const auto &l : Lignes_Liste())
            r.push_back(Record_De_Ligne(l));
        return r;
    }
    std::vector<std::string> Textes_Messages() const
    {
        std::vector<std::string> t;
        for (const auto &m : svc->messages)
            t.push_back(m.texte.toStdString());
        return t;
    }
};

// The station's log shown by the stand-in main window `principal`, list clicks active.
class Log_Test : public Log_Station
{
protected:
    void SetUp() override
    {
        Log_Station::SetUp();
        principal = std::make_unique<Principal_Test>();
        Preparer_Principal(*principal->Activ_A, principal->clic_liste_actif);
    }
    void TearDown() override
    {
        principal.reset();
        Log_Station::TearDown();
    }

    std::unique_ptr<Principal_Test> principal;
};
