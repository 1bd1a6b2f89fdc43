// The settings scheme: every application, section and key the logbook reads or writes, with
// the defaults of its readers and the forms of its values. Every read and write of the store
// goes through here.
#pragma once

#include "platform/registre.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Reglages {

// Applications.
inline const QString Application = QStringLiteral("Tervane");
inline const QString Ancienne_Application = QStringLiteral("DDFM");

// Sections of "Tervane".
inline const QString Setup = QStringLiteral("Setup");
inline const QString Setup_Coordonnees = QStringLiteral("Setup "); // the word and one blank
QString Section_De(const QString &indicatif_stocke);                // "Setup <call>"

// Keys.
namespace Cle {
inline const QString Indicatif_Station = QStringLiteral("Indicatif Station");
inline const QString Locator_Station = QStringLiteral("Locator Station");
inline const QString Nombre_Indicatif = QStringLiteral("Nombre Indicatif");
inline QString Indicatif(int n) { return QStringLiteral("Indicatif") + QString::number(n); }
inline const QString Chemin_Repertoire = QStringLiteral("Chemin Repertoire");
inline const QString Longitude = QStringLiteral("Longitude");
inline const QString Latitude = QStringLiteral("Latitude");
inline const QString Bande_Utilisee = QStringLiteral("bande Utilisee");
inline const QString Mode_Utilise = QStringLiteral("Mode Utilise");
inline const QString Activite = QStringLiteral("Activite");
inline const QString Heure_UTC = QStringLiteral("Heure UTC");
inline const QString Separateur = QStringLiteral("Separateur");
inline const QString Date_Automatique = QStringLiteral("Date Automatique");
inline const QString Exporter_QSO = QStringLiteral("Exporter QSO");
inline const QString NB_Activite = QStringLiteral("NB Activite");
inline QString Activite_N(int i) { return QStringLiteral("Activite") + QString::number(i); }
inline const QString Revision = QStringLiteral("Revision");
inline const QString Chemin_Sauvegarde = QStringLiteral("Chemin Sauvegarde");
inline const QString Numero_Sauvegarde = QStringLiteral("Numero Sauvegarde");
inline const QString Delta_Sauvegarde = QStringLiteral("Delta Sauvegarde");
inline const QString Sauvegarde_ADIF = QStringLiteral("Sauvegarde ADIF");
inline const QString Sauvegarde_Fin = QStringLiteral("Sauvegarde Fin");
inline const QString Transceiver = QStringLiteral("Transceiver");
inline const QString Antenne = QStringLiteral("Antenne");
inline const QString Language = QStringLiteral("Language");
inline const QString Type_Etiquette = QStringLiteral("Type etiquette");
inline const QString Format_Etiquette = QStringLiteral("Format etiquette");
} // namespace Cle

// The separate award programs' stores, read by the export to the award programs and never
// written: one application each, whose section "Setup " (with its blank) holds "Indicatif
// Station" (Pas_De_Station: the program is not installed) and "Chemin Repertoire" (its folder,
// Pas_De_Chemin when absent). The two challenge programs also hold "Annee Challenge" ("XXXX" when
// absent) in the section "Setup " followed by the call read from their own "Indicatif Station".
inline const QStringList Programmes_Diplomes = {
    QStringLiteral("Acti_Multi"), QStringLiteral("Challenge_DFCF"), QStringLiteral("Challenge_DMF"),
    QStringLiteral("DFCF"),       QStringLiteral("DMF"),            QStringLiteral("DCI"),
    QStringLiteral("DAI"),        QStringLiteral("DPLF"),           QStringLiteral("DCS_SSD"),
    QStringLiteral("BCA"),        QStringLiteral("DMI"),            QStringLiteral("WFF"),
    QStringLiteral("TDC"),        QStringLiteral("DLF"),            QStringLiteral("DOHF"),
    QStringLiteral("DCPF"),       QStringLiteral("DAF"),            QStringLiteral("DCF"),
    QStringLiteral("DFF")};
namespace Cle {
inline const QString Annee_Challenge = QStringLiteral("Annee Challenge");
} // namespace Cle
inline const QString Pas_D_Annee_Challenge = QStringLiteral("XXXX");

// Defaults that more than one reader shares.
inline const QString Pas_De_Station = QStringLiteral("FXXXX");
inline const QString Pas_De_Locator = QStringLiteral("------");
inline const QString Pas_De_Chemin = QStringLiteral("X:\\XXXXXXX");

// ---- raw access (application "Tervane") ----
// A write returns false when the store could not be written: it then holds its former values, and
// so do the reads that follow. The caller tells the operator (Signaler_Echec_Reglages) and keeps
// its former values in memory.
QString Lire(const QString &section, const QString &cle, const QString &defaut);
int Lire_Entier(const QString &section, const QString &cle, int defaut);
bool Lire_Booleen(const QString &section, const QString &cle, bool defaut);
bool Ecrire(const QString &section, const QString &cle, const QString &valeur);
bool Ecrire_Entier(const QString &section, const QString &cle, int valeur);
bool Ecrire_Booleen(const QString &section, const QString &cle, bool valeur);

// ---- the running station's section (built afresh from Indicatif_Station at each call) ----
QString Lire_Station(const QString &cle, const QString &defaut);
int Lire_Station_Entier(const QString &cle, int defaut);
bool Lire_Station_Booleen(const QString &cle, bool defaut);
bool Ecrire_Station_Entier(const QString &cle, int valeur);
bool Ecrire_Station_Booleen(const QString &cle, bool valeur);

// Several keys written together, in one write of the store: all of them or none.
class Ecritures
{
public:
    Ecritures &Texte(const QString &section, const QString &cle, const QString &valeur);
    Ecritures &Entier(const QString &section, const QString &cle, int valeur);
    Ecritures &Booleen(const QString &section, const QString &cle, bool valeur);
    // In the running station's section.
    Ecritures &Station(const QString &cle, const QString &valeur);
    Ecritures &Station_Entier(const QString &cle, int valeur);
    Ecritures &Station_Booleen(const QString &cle, bool valeur);
    [[nodiscard]] bool Enregistrer() const;

private:
    std::vector<Base_Registre::Valeur> valeurs_;
};

// Tells the operator that the settings could not be written, naming the store's file; the
// consequence (what was not done) ends the message, by default that the former settings stay.
void Signaler_Echec_Reglages(const QString &consequence = QString());
QString Texte_Echec_Reglages(const QString &consequence = QString());

// Section "Setup": the running station, with a call that is not a safe file-name stem read as
// "FXXXX".
QString Lire_Indicatif_Station();
QString Lire_Locator_Station();

// The most awards a station may list: a record's award index column holds at most 4 digits.
constexpr int Nombre_Activites_Maximum = 10000;
// The award list of the running station: "NB Activite" (default defaut_nombre) names, each
// "Activite<i>" with defaut_nom when absent. A stored count that is not a whole number of
// 0..Nombre_Activites_Maximum is read as the default.
QStringList Lire_Activites(int defaut_nombre, const QString &defaut_nom);
// True when "NB Activite" is stored but is not such a count.
bool Nombre_Activites_Errone();
// Rewrites the running station's award file "<call>_Activite.txt" from its settings ("NB
// Activite" default 2, names default "XXX"), atomically. False (already reported) on failure.
// While a set of the station's files left under way would replace it, the file is left for the
// next start, which writes it from the settings once the set is whole.
bool Ecrire_Fichier_Activite();

// The section of a new station, up to "Chemin Sauvegarde" = the program folder, added to the
// writes; Creer_Section_Station writes it alone. False when the store could not be written
// (nothing of the section is then stored).
void Ajouter_Section_Station(Ecritures &e, const QString &indicatif, const QString &locator);
bool Creer_Section_Station(const QString &indicatif, const QString &locator);

// A number read from the store: the leading number of the text, 0 when there is none.
int Nombre_De(const QString &texte);
// A whole number written in decimal: an optional "-" and 1 to 9 digits, nothing else.
std::optional<int> Entier_Strict(const QString &texte);
// The stored text of a key of the running station's section; nothing when the key is absent.
std::optional<QString> Lire_Station_Present(const QString &cle);

} // namespace Reglages
