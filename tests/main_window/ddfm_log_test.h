// A main window holding a small log, without its start-up: the station F6ABC in JN18EU, the
// list and the log file equal, list clicks active, date automatic and times in UTC.
#pragma once

#include "support/log_test.h"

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
    EXPECT_EQ(w.Etat.Bande_Tableau, bande);
    EXPECT_EQ(w.Frame3->title(), QStringLiteral(" %1 Départements sur %2").arg(Cellules_Contactees(etats)).arg(bande));
    for (std::size_t n = 0; n < etats.size(); ++n)
        EXPECT_EQ(Fond_De(w.Dpt[n]), Couleurs::QSL(etats[n])) << "cell " << n;
}

class Fenetre_Log : public Log_Station
{
protected:
    void SetUp() override
    {
        Log_Station::SetUp();
        Ouvrir_Fenetre();
    }
    // A main window made afresh (the one before goes first).
    void Ouvrir_Fenetre()
    {
        w.reset();
        w = std::make_unique<DDFM>();
        w->L_Station->setText(QStringLiteral("JN18EU"));
        w->I_Station->setText(QStringLiteral("F6ABC"));
        w->Cocher_Option(w->Mnu_Auto_Oui, w->Mnu_Auto_Non, true);
        w->Cocher_Option(w->Mnu_UTC_Oui, w->Mnu_UTC_Non, true);
        w->Cocher_Option(w->Mnu_Exp_Oui, w->Mnu_Exp_Non, false);
        Preparer_Principal(*w->Activ_A, w->Etat.Clic_Liste_Actif);
    }
    void TearDown() override
    {
        w.reset();
        Log_Station::TearDown();
    }

    std::unique_ptr<DDFM> w;
};
