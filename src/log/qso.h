// The QSO record (199 fixed columns) and the list line (5-character number, a blank, the record).
#pragma once

#include "platform/colonnes.h"

#include <array>
#include <string>
#include <string_view>

constexpr int Longueur_Enregistrement = 199;
constexpr int Longueur_Ligne_Liste = 205;
constexpr int Decalage_Liste = 6;          // list column = record column + 6
// The log's limit: the most QSOs whose numbers the list line's five characters hold.
constexpr int Nombre_QSO_Maximum = 99999;

// Fields of Enregistrement_QSO: first column (1-based) and width.
struct Champ_Record {
    int debut;
    int largeur;
};
namespace Col {
constexpr Champ_Record Date{1, 10};
constexpr Champ_Record Indicatif{11, 12};
constexpr Champ_Record Debut{23, 7};
constexpr Champ_Record Fin{30, 7};
constexpr Champ_Record Departement{37, 5};
constexpr Champ_Record Locator{42, 8};
constexpr Champ_Record Bande{50, 10};
constexpr Champ_Record Mode{60, 9};
constexpr Champ_Record RST_Envoye{69, 10};
constexpr Champ_Record RST_Recu{79, 10};
constexpr Champ_Record QTH{89, 22};
constexpr Champ_Record Prenom{111, 24};
constexpr Champ_Record Etat_QSL{135, 1};
constexpr Champ_Record Date_QSL_Envoyee{137, 8};
constexpr Champ_Record Date_QSL_Recue{146, 8};
constexpr Champ_Record Distance{155, 6};
constexpr Champ_Record Azimut{161, 4};
constexpr Champ_Record Activite{165, 4};
constexpr Champ_Record Remarques{169, 30};
} // namespace Col

// The heading words of a record's fields from the date to the QTH or award reference (`qth`, its
// word in Windows-1252), each at its field's first column in lines that hold the record from
// `colonne_record` on; the first name too when `prenom` is set.
std::vector<Libelle> Libelles_Record(int colonne_record, std::string_view qth, bool prenom = false);

// The values of one QSO, each cut to its column when the record is built.
struct Champs_QSO {
    std::string date, indicatif, debut, fin, departement, locator, bande, mode, rst_envoye, rst_recu,
        qth, prenom, etat_qsl = "1", date_qsl_envoyee, date_qsl_recue, distance, azimut, activite = "0",
        remarques;
};
// Exactly 199 columns: each value left-aligned, blank-filled and cut to its width, "*" last.
std::string Construire_Enregistrement(const Champs_QSO &c);

// A field of a record, untrimmed / trimmed.
std::string Champ_De(std::string_view record, Champ_Record c);
std::string Champ_Net(std::string_view record, Champ_Record c);

// The 5-character right-aligned number and the blank in front of a record.
std::string Numero_Liste(int numero);
std::string Ligne_Liste(int numero, std::string_view record);
// The record of a list line: its columns 7 to 205.
std::string Record_De_Ligne(std::string_view ligne);
// The number a list line carries (its first five characters).
int Numero_De_Ligne(std::string_view ligne);

// The band texts, in their order everywhere.
inline constexpr std::array<const char *, 17> Liste_Bandes = {
    "1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "10 Mhz", "14 Mhz", "18 Mhz", "21 Mhz", "24 Mhz", "28 Mhz",
    "50 Mhz", "144 Mhz", "432 Mhz", "1.3 Ghz", "2.3 Ghz", "5.7 Ghz", "10 Ghz", "24 Ghz"};
// Position of a band text in Liste_Bandes, -1 when it is none of them (exact comparison).
int Index_Bande_De(std::string_view bande);
// The same comparing in upper case ("144 MHZ" is "144 Mhz").
int Index_Bande_Majuscules(std::string_view bande);

inline constexpr std::array<const char *, 15> Liste_Modes = {
    "AM", "ATV", "CW", "FM", "HELL", "JT44", "MFSK", "MT63", "PACKET", "PSK31", "RTTY", "SSB", "SSTV",
    "THROB", "FT8"};

// The nine locator fields of the board, in the order of its list.
inline constexpr std::array<const char *, 9> Carres_DDFM = {"IO", "IN", "IM", "JO", "JN", "JM", "KO", "KN", "KM"};

// Two-digit year of a dd/mm/yy date to four digits: 50-99 -> 19yy, 00-49 -> 20yy.
int Annee_Complete(int aa);
