/*
 * Builds the station coordinates window and moves the longitude and latitude between its two
 * fields and the settings store. The constructor lays out a fixed-size window in twips and wires
 * the Enregistrer button. Form_Load centres the window and fills the fields from section
 * Setup_Coordonnees, with "0.00E" and "0.00N" as the defaults. Enregistrer_Click refuses an empty
 * field, writes both keys, and closes the window only once they are stored.
 */
#include "main_window/station_c.h"

#include "log/reglages.h"
#include "platform/services.h"

using namespace Reglages;

Station_C::Station_C()
{
    setWindowTitle(QStringLiteral("Coordonnées de la station"));
    setFixedSize(Twips(4575), Twips(3495));
    setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 60, 4335, 615);
    Label2 = Etiquette(Frame1, QStringLiteral("Coordonnées de la station"), 120, 180, 4095, 315, Qt::AlignCenter);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));

    Cadre_Coordonnees = new QGroupBox(this);
    Placer_Twips(Cadre_Coordonnees, 120, 720, 4335, 1935);
    Label5 = Etiquette(Cadre_Coordonnees, QStringLiteral("2 chiffres apres la virgule "), 120, 180, 4095, 255,
                       Qt::AlignCenter);
    Label3 = Etiquette(Cadre_Coordonnees, QStringLiteral("Longitude"), 120, 600, 1215, 315);
    La_Long = new Champ(Cadre_Coordonnees, false);
    Placer_Twips(La_Long, 1440, 600, 1335, 315);
    Label6 = Etiquette(Cadre_Coordonnees, QStringLiteral("ex : 2.31E"), 2880, 600, 1335, 315);
    Label4 = Etiquette(Cadre_Coordonnees, QStringLiteral("Latitude"), 120, 1200, 1215, 315);
    La_Lat = new Champ(Cadre_Coordonnees, false);
    Placer_Twips(La_Lat, 1440, 1200, 1335, 315);
    Label1 = Etiquette(Cadre_Coordonnees, QStringLiteral("ex : 48.52N"), 2880, 1200, 1335, 315);
    // Both fields get the same centred text and light yellow background.
    for (Champ *c : {La_Long, La_Lat}) {
        c->setAlignment(Qt::AlignCenter);
        Fond(c, Couleurs::Jaune_Clair);
    }

    Enregistrer = new QPushButton(QStringLiteral("Enregistrer"), this);
    Placer_Twips(Enregistrer, 1440, 2820, 1695, 435);
    connect(Enregistrer, &QPushButton::clicked, this, &Station_C::Enregistrer_Click);
}

void Station_C::Form_Load()
{
    Centrer(this);
    La_Long->setText(Lire(Setup_Coordonnees, Cle::Longitude, QStringLiteral("0.00E")));
    La_Lat->setText(Lire(Setup_Coordonnees, Cle::Latitude, QStringLiteral("0.00N")));
}

void Station_C::Enregistrer_Click()
{
    // Only emptiness is checked. A field holding only blanks passes, and "2.31e" is accepted and
    // then stored uppercased as "2.31E".
    if (La_Long->text().isEmpty()) {
        services().Message(QStringLiteral("Entrez une longitude ex 2.31E"));
        return;
    }
    if (La_Lat->text().isEmpty()) {
        services().Message(QStringLiteral("Entrez une latitude ex 48.53N"));
        return;
    }
    // Both keys are queued in one Ecritures and written by a single Enregistrer call. On failure
    // the window stays open with the typed values, so the operator can try again.
    Ecritures e;
    e.Texte(Setup_Coordonnees, Cle::Longitude, La_Long->text().toUpper())
        .Texte(Setup_Coordonnees, Cle::Latitude, La_Lat->text().toUpper());
    if (!e.Enregistrer()) {
        Signaler_Echec_Reglages(QStringLiteral("Les coordonnées de la station n'ont pas été enregistrées."));
        return;
    }
    close();
}
