/*
 * Builds the one-band award windows for DDFM and DPF on Fenetre_Diplome, each with a band box and
 * a mode box. Afficher reads both boxes, counts under the main window's loading notice, and shows
 * the lines and verdict; Montrer_Compte records the band and mode counted. The DDFM window adds an
 * Enregistrer button that writes the shown list to a file of the station. It refuses to save until
 * a count has been shown.
 */
#include "award_progress/fenetres_diplomes.h"

#include "log/qso.h"
#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/fichiers.h"
#include "platform/services.h"

namespace {

QStringList Bandes_Log()
{
    // The band box offers every band text of Liste_Bandes, in that order.
    QStringList b;
    for (const char *t : Liste_Bandes)
        b << QString::fromLatin1(t);
    return b;
}

// Runs a count under the main window's loading notice, whose first line names the count; the
// notice is closed once the count is done.
template <class F> void Sous_Chargement(const QString &premiere_ligne, F compte)
{
    Services_Principaux *p = Principal();
    // With no main window the count still runs, just without the notice.
    if (p)
        p->Montrer_Chargement(premiere_ligne);
    compte();
    if (p)
        p->Fermer_Chargement();
}

} // namespace

DDFM_Simple::DDFM_Simple()
    : Fenetre_Diplome({QStringLiteral("Diplôme DDFM simple"), QStringLiteral("Diplôme DDFM "), Bandes_Log(),
                       {QStringLiteral("SSB"), QStringLiteral("CW")}, false, Entete_Departements(), 15,
                       QStringLiteral("   Liste des départements confirmés du DDFM simple "), Entete_Impression_Departements,
                       QStringLiteral("DDFM_simple")})
{
    // Liste_Prefixes points to the same list widget as Resultat; Enregistrer reads that widget's
    // model.
    Liste_Prefixes = Resultat;
    Enregistrer = Bouton_Supplementaire(QStringLiteral("Enregistrer"));
    // Made after the list, the button still comes with the others in the keyboard order.
    setTabOrder(Imprimer, Enregistrer);
    connect(Afficher, &QPushButton::clicked, this, &DDFM_Simple::Afficher_Click);
    connect(Enregistrer, &QPushButton::clicked, this, &DDFM_Simple::Enregistrer_Click);
}

void DDFM_Simple::Afficher_Click()
{
    Sous_Chargement(QStringLiteral("diplôme DDFM simple"), [this] {
        const QString bande = Bande_E->Texte(), mode = Mode_E->Texte();
        // Depuis_QString hands the counting code standard strings, while the QString texts go on
        // to the verdict and the captions.
        Resultat_Simple r = Compter_DDFM_Simple(Lignes_Log(), Depuis_QString(bande), Depuis_QString(mode));
        Montrer_Compte(std::move(r.lignes), Verdict_DDFM_Simple(r.nombre, bande, mode), bande, mode);
    });
}

void DDFM_Simple::Enregistrer_Click()
{
    // The file holds the count shown, named after the band and mode of that count.
    if (!Compte_Fait()) {
        Message(QStringLiteral("Rien a enregistrer : cliquez d'abord sur Afficher"));
        return;
    }
    // Band and mode come from the last count, not from the boxes, which may have changed since.
    const QString nom = Indicatif_Station() + QStringLiteral("_DDFM_") + Bande_Comptee() + QLatin1Char('_') +
                        Mode_Comptee() + QStringLiteral(".log");
    // The file helper gets the name with the station callsign cut off the front, while the error
    // message shows the whole name.
    if (!Ecrire_Lignes(Fichier_Station(nom.mid(Indicatif_Station().size())), Liste_Prefixes->modele()->Lignes()))
        Message(QStringLiteral("Erreur d'ecriture du fichier ") + nom + QStringLiteral(", il n'a pas ete enregistre"));
}

DPF_Simple::DPF_Simple()
    : Fenetre_Diplome({QStringLiteral("Diplôme DPF Simple"), QStringLiteral("Diplôme DPF"),
                       {QStringLiteral("HF"), QStringLiteral("THF")},
                       {QStringLiteral("PHONIE"), QStringLiteral("CW")}, false,
                       Entete_Resultats("Provinces", 2, 25, false),
                       12, QStringLiteral("   Liste des provinces confirmés du DPF simple "), Entete_Provinces(25),
                       QStringLiteral("DPF_simple")})
{
    Liste_Prefixes = Resultat;
    connect(Afficher, &QPushButton::clicked, this, &DPF_Simple::Afficher_Click);
}

void DPF_Simple::Afficher_Click()
{
    Sous_Chargement(QStringLiteral("diplôme DPF simple"), [this] {
        const QString groupe = Bande_E->Texte(), mode = Mode_E->Texte();
        Resultat_Simple r = Compter_DPF_Simple(Lignes_Log(), Depuis_QString(groupe), Depuis_QString(mode));
        Montrer_Compte(std::move(r.lignes), Verdict_DPF_Simple(r.nombre, groupe, mode), groupe, mode);
    });
}
