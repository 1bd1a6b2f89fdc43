// Import of an ADIF file (.adi): a reader of the standard form, and the conversion of each
// record into one 199-column record of the station log.
#pragma once

#include "interchange/fusion_import.h"
#include "interchange/geometrie_import.h"

#include <QHash>
#include <QStringList>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One field of a record: its tag name as written (any case) and its value, as many bytes of
// the file as the tag declares.
struct Champ_ADIF {
    std::string_view nom;
    std::string_view valeur;
};

struct Enregistrement_ADIF {
    std::vector<Champ_ADIF> champs;
    // The first field whose name is exactly `nom` (given in upper case), in any case; nullptr
    // when the record has none. BAND_RX is not BAND.
    const Champ_ADIF *Champ(std::string_view nom) const;
};

// Reads the records of an ADIF file held in memory (the views point into it).
// - A UTF-8 byte-order mark is skipped; the file is UTF-8 when it had one or is valid UTF-8,
//   otherwise Windows-1252 (Utf8()).
// - A file that starts with "<" has no header; otherwise the header runs to the first <EOH>,
//   and a file without <EOH> is read from its start.
// - A tag is <NAME>, <NAME:length> or <NAME:length:type>; the value is the next `length`
//   bytes, whatever they hold ("<", line breaks). Text between fields is ignored.
// - A record ends at <EOR> wherever it stands; an <EOH> met among the records drops the fields
//   read before it (header fields of a file that starts with "<"). The text after the last
//   <EOR> gives a record only when it holds a CALL.
class Lecteur_ADIF
{
public:
    explicit Lecteur_ADIF(std::string_view octets);
    bool Utf8() const { return utf8_; }
    // The next record (its fields replace those of r); false at the end of the file.
    bool Suivant(Enregistrement_ADIF &r);

private:
    std::string_view t_;
    std::size_t pos_ = 0;
    bool utf8_ = false;
};

// What the conversion reads of the main window.
struct Contexte_ADIF {
    // The station's locator as the main window shows it.
    std::string locator_station;
    // The lines of the log list before the import (first names of earlier QSOs); may be null.
    const std::vector<std::string> *liste_qso = nullptr;
    // The station's award list, in its order: a QSO whose Champ_ADIF_Activite names one of them
    // (in any case) takes its position; any other QSO is a plain QSO (position 0).
    QStringList activites;
};

// The application field in which the log's ADIF export writes each QSO's award name.
inline constexpr std::string_view Champ_ADIF_Activite = "APP_TERVANE_ACTIVITE";

// The four messages of values replaced by a default.
inline constexpr const char *Message_Date_Absente = "Date absente, remplacée par 01/01/2000";
inline constexpr const char *Message_Heure_Absente = "Heure absente, remplacée par 00:00";
inline constexpr const char *Message_Indicatif_Absent = "Indicatif absent, remplacé par FXXXX";
inline constexpr const char *Message_Bande_Absente = "Bande absente, remplacée par 1.8 Mhz";

struct Champs_Lus;

// Converts records one by one, counting the values it replaced.
class Convertisseur_ADIF
{
public:
    explicit Convertisseur_ADIF(Contexte_ADIF contexte);
    // The 199-column record (values in upper case, each cut to its column); `moment` receives
    // the QSO's date (four-digit year) and start time.
    std::string Convertir(const Enregistrement_ADIF &r, bool utf8, Moment_QSO *moment = nullptr);
    // The same from the fields of the record already found.
    std::string Convertir(const Champs_Lus &r, bool utf8, Moment_QSO *moment = nullptr);
    // Each message and the number of records it concerned, in the order date, time, call, band
    // (messages of no record left out).
    std::vector<std::pair<QString, int>> Remplacements() const;

private:
    std::string Prenom_Anterieur(const std::string &indicatif);
    Contexte_ADIF ctx_;
    Geometrie_Import geometrie_;
    int comptes_[4] = {0, 0, 0, 0};
    bool index_fait_ = false;
    std::unordered_map<std::string, std::string> prenoms_;
    // The award names of the list, case-folded, and the position of the first of each.
    QHash<QString, int> activites_;
};

// The band of a record: BAND when it names a band (an ADIF band outside the 17 of the log
// keeps its ADIF name), else FREQ (Bande_Frequence_Texte); "" when neither gives one.
std::string Bande_ADIF(const std::string &band, const std::string &freq);

// Reads and converts the whole file. A record with none of CALL, QSO_DATE and TIME_ON holds no
// QSO and is skipped. No record: `erreur` says so.
Bloc_Import Lire_ADIF(std::string_view octets, const Contexte_ADIF &contexte);
