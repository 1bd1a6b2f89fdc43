/*
 * Builds the two five-band award windows, DDFM and DPF, on Fenetre_Diplome, each with its own form
 * of captions, group texts, header and file name. A click on Afficher reads the group box and
 * counts the log lines with the matching Compter function. The lines and the verdict then go to
 * Montrer_Compte.
 */
#include "award_progress/fenetres_diplomes.h"

#include "log/services_principaux.h"

DDFM_5B::DDFM_5B()
    : Fenetre_Diplome({QStringLiteral("DDFM 5 bandes"), QStringLiteral("Diplôme DDFM 5 Bandes"),
                       {QStringLiteral("HF"), QStringLiteral("VHF"), QStringLiteral("THF")}, {}, true,
                       Entete_Departements(),
                       13, QStringLiteral("   Liste des départements confirmés du DDFM 5 bandes "),
                       Entete_Impression_Departements, QStringLiteral("DDFM_5_bandes")})
{
    Liste_Dpt = Resultat;
    connect(Afficher, &QPushButton::clicked, this, &DDFM_5B::Afficher_Click);
}

void DDFM_5B::Afficher_Click()
{
    const QString groupe = Bande_E->Texte();
    Resultat_5B r = Compter_DDFM_5B(Lignes_Log(), groupe);
    // The verdict reads only r's counts, never its lines, so moving the lines out in the same call
    // is harmless in any argument order.
    Montrer_Compte(std::move(r.lignes), Verdict_DDFM_5B(r, groupe), groupe);
}

DPF_5B::DPF_5B()
    : Fenetre_Diplome({QStringLiteral("Diplôme DPF 5 bandes"), QStringLiteral("Diplôme DPF 5 Bandes"),
                       {QStringLiteral("HF"), QStringLiteral("THF")}, {}, true,
                       Entete_Resultats("Provinces", 2, 24, false),
                       12, QStringLiteral("   Liste des provinces confirmées du DPF 5 bandes "), Entete_Provinces(24),
                       QStringLiteral("DPF_5_bandes")})
{
    Liste_Dpt = Resultat;
    connect(Afficher, &QPushButton::clicked, this, &DPF_5B::Afficher_Click);
}

void DPF_5B::Afficher_Click()
{
    const QString groupe = Bande_E->Texte();
    Resultat_5B r = Compter_DPF_5B(Lignes_Log(), groupe);
    Montrer_Compte(std::move(r.lignes), Verdict_DPF_5B(r, groupe), groupe);
}
