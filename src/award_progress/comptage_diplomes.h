// The counts of the DDFM and DPF award windows over the in-memory log, without widgets.
//
// Every window counts confirmed QSOs only (QSL received: state "3" or "4") that carry a real
// département of metropolitan France, and lists for each key (département or province) the
// QSO whose line sorts first, letter case ignored: the line is the key, a separator and the
// whole record, so the record with the lowest date text (dd/mm/yy) wins.
#pragma once

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// ---- départements and provinces ------------------------------------------------------------

// A département field (the two characters as stored) that names one of the 96 départements of
// metropolitan France: "01" to "95" but "20", and "2A"/"2B" in either case.
bool Departement_Metropole(std::string_view departement);
// The province of the DPF award of a département field (looked up in upper case), its name
// filled with blanks to 20 characters; empty when the field names no département.
std::string_view Provinces_DPF(std::string_view departement);

// ---- band and mode classes -----------------------------------------------------------------

// "SSB" for SSB and FM, "CW" for CW, empty for every other mode.
std::string_view Classe_Mode_DDFM(std::string_view mode);
// "PHONIE" for SSB and FM, "CW" for CW, empty for every other mode.
std::string_view Groupe_Mode_DPF(std::string_view mode);
// "HF" for 1.8 to 28 MHz (10 and 24 MHz included), "THF" for every other band text.
std::string_view Groupe_Bande_DPF(std::string_view bande);

// ---- the QSOs that may count -----------------------------------------------------------------

// What the award windows read from a log list line (views into that line).
struct QSO_Diplome {
    std::string_view record;       // the 199-column record
    std::string_view departement;  // record columns 37-38, as stored
    std::string_view bande;        // blanks trimmed
    std::string_view mode;         // blanks trimmed
};
// The QSO of a log list line when it is confirmed and its département is one of metropolitan
// France; nothing otherwise (short or garbled lines included).
std::optional<QSO_Diplome> QSO_Confirme(std::string_view ligne);

// ---- the counting rule -------------------------------------------------------------------------

// Keeps, for each key, the line that sorts first (letter case ignored), and gives them back in
// that order, each preceded by one blank.
class Comptage_Confirmes
{
public:
    // A QSO of key `cle` (compared exactly): its line is `tete` (the key as shown), the
    // separator and the record.
    void Ajouter(const std::string &cle, std::string_view tete, std::string_view separateur,
                 std::string_view record);
    std::vector<std::string> Lignes() const;
    int Nombre() const { return static_cast<int>(premieres_.size()); }

private:
    std::map<std::string, std::string> premieres_;
};

// The two awards. A QSO's key is its département in upper case (DDFM: "2a" and "2A" are one
// département), shown as stored; or its province (DPF).
enum class Diplome { DDFM, DPF };

// ---- one band ----------------------------------------------------------------------------------

struct Resultat_Simple {
    std::vector<std::string> lignes;  // one per key, in sorted order
    int nombre = 0;
};
// DDFM on one band: the QSOs whose band is `bande` (blanks trimmed) and whose mode class is
// `mode`, one line per département: " ", the département as stored, " ", the record.
Resultat_Simple Compter_DDFM_Simple(const std::vector<std::string> &liste, std::string_view bande,
                                    std::string_view mode);
// DPF on one band group: the QSOs whose band group is `groupe` (blanks trimmed) and whose mode
// group is `mode`, one line per province: " ", the province, three blanks, the record.
Resultat_Simple Compter_DPF_Simple(const std::vector<std::string> &liste, std::string_view groupe,
                                   std::string_view mode);

constexpr int Seuil_DDFM_Simple = 96;
// 22 provinces in "HF", 16 otherwise.
int Seuil_DPF_Simple(const QString &groupe);

// The verdict lines of a count.
struct Verdict {
    QString label1;
    QString label4;
    bool obtenu = false;
};
Verdict Verdict_DDFM_Simple(int nombre, const QString &bande, const QString &mode);
Verdict Verdict_DPF_Simple(int nombre, const QString &groupe, const QString &mode);

// ---- five bands -------------------------------------------------------------------------------

constexpr int Nombre_Rangs_5B = 16;
// The band rows of the five-band windows, in their order (the bands without "24 Mhz").
extern const std::array<const char *, Nombre_Rangs_5B> Bandes_5B;

struct Resultat_5B {
    std::vector<std::string> lignes;             // row after row, an empty line after rows 1-15 that list any
    std::array<int, Nombre_Rangs_5B> par_bande{}; // lines of each row
    int total = 0;
    int bandes = 0;                              // rows that list any
    int Bandes_Plafonnees() const { return bandes > 5 ? 5 : bandes; }
};
// Whether row r (0-based) of Bandes_5B counts for the group text (compared exactly).
bool Rang_Compte_DDFM_5B(int rang, const QString &groupe);
bool Rang_Compte_DPF_5B(int rang, const QString &groupe);
// DDFM: lines " ", département, " ", record. DPF: " ", province, two blanks, record.
Resultat_5B Compter_DDFM_5B(const std::vector<std::string> &liste, const QString &groupe);
Resultat_5B Compter_DPF_5B(const std::vector<std::string> &liste, const QString &groupe);

// The verdict of a group; nothing for a group text without thresholds.
std::optional<Verdict> Verdict_DDFM_5B(const Resultat_5B &r, const QString &groupe);
std::optional<Verdict> Verdict_DPF_5B(const Resultat_5B &r, const QString &groupe);

// A whole number as the award captions write it: one blank in front when zero or positive, the
// minus sign alone when negative.
QString Nombre_Legende(int n);
