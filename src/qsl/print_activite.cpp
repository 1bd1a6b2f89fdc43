/*
 * Runs the window that prints one award's QSOs on one band or saves them as text. Form_Load fills
 * the band list and the award list from the station settings. Both buttons then turn the chosen
 * entry into an award index with Index_Choisi and hand it, with the combo texts, to the
 * activations code.
 */
#include "qsl/print_activite.h"

#include "log/qso.h"
#include "log/reglages.h"
#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/fichiers.h"
#include "platform/services.h"
#include "qsl/activations.h"

Print_Activite::Print_Activite()
{
    setWindowTitle(QStringLiteral("Impression d'une activité"));
    setFixedSize(Twips(5400), Twips(3360));

    Label1 = Etiquette(this, QStringLiteral("Impression d'une activité"), 120, 120, 5160, 375, Qt::AlignCenter);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));
    Label2 = Etiquette(this, QStringLiteral("Bande"), 240, 720, 2280, 255, Qt::AlignCenter);
    Bande_Z = new Combo(this, false);
    Placer_Twips(Bande_Z, 240, 1020, 2280, 315);
    Label3 = Etiquette(this, QStringLiteral("Activité"), 2880, 720, 2280, 255, Qt::AlignCenter);
    Imp_Activite = new Combo(this, false);
    Placer_Twips(Imp_Activite, 2880, 1020, 2280, 315);

    Impression = new QPushButton(QStringLiteral("Impression"), this);
    Placer_Twips(Impression, 240, 2280, 2280, 435);
    Enregistrer = new QPushButton(QStringLiteral("Enregistrement"), this);
    Placer_Twips(Enregistrer, 2880, 2280, 2280, 435);
    for (QPushButton *b : {Impression, Enregistrer})
        b->setAutoDefault(false);

    connect(Impression, &QPushButton::clicked, this, &Print_Activite::Impression_Click);
    connect(Enregistrer, &QPushButton::clicked, this, &Print_Activite::Enregistrer_Click);
}

void Print_Activite::Form_Load()
{
    Centrer(this);
    for (const char *b : Liste_Bandes)
        Bande_Z->addItem(QString::fromLatin1(b));
    // The band shown at opening is the third entry of Liste_Bandes.
    Bande_Z->Selectionner(2);
    const QStringList activites = Reglages::Lire_Activites(2, QStringLiteral("Err6"));
    // The count passed on includes the first entry, which is not offered in the list below.
    Noter_Nb_Activite(static_cast<int>(activites.size()));
    // The first entry is left out, so combo position p is award index p + 1. For example, the
    // first combo entry is activites[1].
    for (int i = 1; i < activites.size(); ++i)
        Imp_Activite->addItem(activites[i]);
    if (Imp_Activite->count() > 0)
        Imp_Activite->Selectionner(0);
    else
        Imp_Activite->setPlaceholderText(QStringLiteral("aucun diplôme"));
}

int Print_Activite::Index_Choisi() const
{
    // A combo with nothing chosen has index -1, which gives 0 here; both buttons refuse that
    // value.
    return Imp_Activite->currentIndex() + 1;
}

void Print_Activite::Impression_Click()
{
    if (Index_Choisi() < 1) {
        services().Message(QStringLiteral("Aucun diplôme n'est enregistré pour cette station : rien à imprimer."));
        return;
    }
    // The window closes only when the printout succeeds, so a cancelled one can be tried again.
    if (Impression_Activations(Index_Choisi(), Imp_Activite->Texte(), Bande_Z->Texte()))
        close();
}

void Print_Activite::Enregistrer_Click()
{
    if (Index_Choisi() < 1) {
        services().Message(QStringLiteral("Aucun diplôme n'est enregistré pour cette station : rien à enregistrer."));
        return;
    }
    const QString nom =
        Export_Texte_Activations(Lignes_Log(), Index_Choisi(), Imp_Activite->Texte(), Bande_Z->Texte());
    // An empty name means nothing was saved, and then no message is shown.
    if (!nom.isEmpty())
        services().Message(QStringLiteral("Enregistré sous le nom : ") + nom);
}
