// ADIF export of the station log.
//
// The export reads the station log file itself ("<call>.log"), never the list of the main
// window, and writes "Log_<call>_<yyyy_mm_dd_hhmm>.adi" into the folder of the backup prefix
// "Chemin Sauvegarde". Each QSO becomes one line of ADIF fields ended by "<eor>".
#pragma once

#include <QDateTime>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

// ---- pure building ------------------------------------------------------------------------

// ADIF band name of a band text of the log, compared trimmed and in upper case ("144 Mhz" ->
// "2m"); an ADIF band name kept as the band text ("60M") in lower case; "XX.m" for any other
// text.
std::string Bandes_ADIF(std::string_view bande);

// One data field: the tag text (holding "<", the name and ":"), the value's length, ">", the
// value ("<BAND:" and "2m" give "<BAND:2>2m").
std::string Texte_Champ_ADIF(std::string_view balise, std::string_view valeur);

// The ADIF line of one 199-column record: call, locator, band, mode, first name, date, start and
// end times, reports, remarks, QTH, département, the award and the two QSL flags, each field
// followed by a blank except the last, which "<eor>" follows directly. Optional fields with an
// empty value are left out. A date or time that is not a real one is left out too (`champ_omis`
// then true); control bytes of a damaged line become blanks. Short or damaged records give
// empty values, never a failure.
// The award goes in the application field APP_TERVANE_ACTIVITE: the name at the QSO's position
// in `activites` (the station's award list, Windows-1252), written when the position is that of
// an award other than the plain QSO (position 0) and its name is not blank.
std::string Ligne_ADIF(std::string_view record, bool *champ_omis = nullptr,
                       const std::vector<std::string> *activites = nullptr);

// True for a log line that holds no QSO: empty, or nothing but blanks and control bytes. The
// export leaves it out.
bool Ligne_Sans_QSO(std::string_view record);

// QSO_DATE of a record dated dd/mm/yy: yyyymmdd, years 50-99 in the 1900s, 00-49 in the 2000s;
// "" when columns 1-8 are not a date of the calendar.
std::string Date_ADIF(std::string_view record);

// The six header lines; the first names the station as shown to the operator (with "/").
std::vector<std::string> Entete_ADIF(const QString &indicatif_affiche);

// "Log_<call>_<yyyy_mm_dd_hhmm>.adi" for the stored call sign ("/" already written "_").
QString Nom_Fichier_ADIF(const QString &indicatif_stocke, const QDateTime &moment);

// ---- the folder of the backups ---------------------------------------------------------------

// The folder where the ADIF copy goes: the folder part of the stored "Chemin Sauvegarde" of the
// running station, whatever stem the operator chose. Empty when the key is absent or unusable,
// or the folder does not exist.
QString Dossier_Export_ADIF();

// ---- the export ---------------------------------------------------------------------------

// What to export: the whole log, or the QSOs numbered debut to fin as typed.
struct Choix_Export_Adif {
    bool complet = true;
    std::string debut, fin;
};

// Set by a caller just before an export when the export is to tell the operator where it wrote
// the file; every export clears it when it ends.
bool &Message_Export_Adif();

// Exports the whole log or the range chosen. Refuses an incomplete or reversed range and an end
// beyond the log, an unusable folder and a missing log, each with a message. After a successful
// write it tells where the file went when Message_Export_Adif is set. Message_Export_Adif is
// false again whenever it returns. Returns true only when the ADIF file was written.
bool Exporter_Log_Adif(const Choix_Export_Adif &choix);

// The ADIF copy that goes with a backup: always the whole log, whatever an open Export_Adif
// window shows, and that window is left as it is. Message_Export_Adif works as above; failures
// are told in a message box. Returns true only when the ADIF file was written.
bool Exporter_Log_Adif_Complet();
