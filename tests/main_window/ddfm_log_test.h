// A main window holding a small log, without its start-up: the station F6ABC in JN18EU, the
// list and the log file equal, list clicks active, date automatic and times in UTC.
#pragma once

#include "support/test_support.h"

#include "log/globales.h"
#include "log/qso.h"
#include "log/tableau.h"
#include "main_window/ddfm.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <QDir>
#include <memory>

// The board in département mode names the band it shows: its band list, Bande_Tableau and its
// caption name `bande`, and every cell has the colour of its best QSL state on that band.
inline void Verifier_Tableau(const DDFM &w, const char *bande)
{
    const Etats_Cellules etats = Etats_Departements(w.Liste_QSO->modele()->Lignes(), bande);
    EXPECT_EQ(w.Bande_DDFM->Texte(), QString::fromLatin1(bande));
    EXPECT_EQ(G().Bande_Tableau, bande);
    EXPECT_EQ(w.Frame3->title(), QStringLiteral(" %1 Départements sur %2").arg(Cellules_Contactees(etats)).arg(bande));
    for (std::size_t n = 0; n < etats.size(); ++n)
        EXPECT_EQ(Fond_De(w.Dpt[n]), Couleurs::QSL(etats[n])) << "cell " << n;
}

class Fenetre_Log : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        Reinitialiser_Globales();
        G().Indicatif_Station = QStringLiteral("F6ABC");
        G().Sauvegarde_Fin = 1;
        QFile::copy(Chemin(QStringLiteral("FXXXX_Prefixe.txt")), Chemin(QStringLiteral("F6ABC_Prefixe.txt")));
        w = std::make_unique<DDFM>();
        w->L_Station->setText(QStringLiteral("JN18EU"));
        w->I_Station->setText(QStringLiteral("F6ABC"));
        w->Cocher_Option(w->Mnu_Auto_Oui, w->Mnu_Auto_Non, true);
        w->Cocher_Option(w->Mnu_UTC_Oui, w->Mnu_UTC_Non, true);
        w->Cocher_Option(w->Mnu_Exp_Oui, w->Mnu_Exp_Non, false);
        for (const char *a : {"QSO", "DFF", "PC", "DMI", "DCI"})
            w->Activ_A->addItem(QString::fromLatin1(a));
        Charger({});
        G().Clic_Liste_Actif = true;
    }
    void TearDown() override
    {
        w.reset();
        Reinitialiser_Globales();
        Test_Tervane::TearDown();
    }

    QString Fichier_Log() const { return Chemin(QStringLiteral("F6ABC.log")); }

    // Puts these records into the list (numbered 1..n) and into the log file.
    void Charger(const std::vector<std::string> &records)
    {
        std::vector<std::string> lignes;
        for (std::size_t i = 0; i < records.size(); ++i)
            lignes.push_back(Ligne_Liste(static_cast<int>(i) + 1, records[i]));
        w->Liste_QSO->modele()->Remplacer(lignes);
        Ecrire_Fichier_Test(Fichier_Log(), records);
        G().Nombre_QSO = static_cast<int>(records.size());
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
    std::vector<std::string> Lignes_Liste() const { return w->Liste_QSO->modele()->Lignes(); }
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

    std::unique_ptr<DDFM> w;
};
