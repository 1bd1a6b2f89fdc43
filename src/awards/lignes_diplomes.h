// The lines of the separate award programs' files, cut from one QSO at fixed columns.
//
// Every award program reads its own file by column: each layout below is exact to the
// character. The QSO is always a list line (a blank-led number, then the 199-column record).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The award keywords looked for in a QSO's QTH field, in the order they are tried; the award
// type is the position + 1 (1 DFCF ... 16 DFF).
inline constexpr std::array<const char *, 16> Diplomes_Exportes = {"DFCF", "DMF", "DCI",  "DAI",  "DPLF", "DCS",
                                                                   "BCA",  "DMI", "WFF",  "TDC",  "DLF",  "DOHF",
                                                                   "DCPF", "DAF", "DCF",  "DFF"};
namespace Diplome {
enum Type : int {
    DFCF = 1, DMF, DCI, DAI, DPLF, DCS, BCA, DMI, WFF, TDC, DLF, DOHF, DCPF, DAF, DCF, DFF
};
}

// The files an award QSO may be appended to.
enum class Fichier_Diplome {
    Challenge_DFCF, DFCF, Challenge_DMF, DMF, DCI, DAI, DPLF, DCS, BCA, DMI, WFF, TDC, DLF, DOHF, DCPF,
    DAF, DCF, DFF, Multi_Activites
};

// The band class of the duplicate test of DFCF, DMF and BCA: "HF" (1.8 to 28 Mhz except 10 Mhz,
// and 50 Mhz), "VHF" (144 Mhz), "UHF" (432 Mhz), "" for every other text. Outer blanks ignored.
std::string Classes_Bande(std::string_view bande);

// One line to append: which file, the key its duplicate scan compares, the QSO's band class (DFCF,
// DMF, BCA) and the line itself.
struct Envoi_Diplome {
    Fichier_Diplome fichier;
    std::string cle;
    std::string classe;
    std::string ligne;
    bool operator==(const Envoi_Diplome &) const = default;
};

// The reference of an award, cut from its fixed record columns (blanks kept).
std::string Reference_Diplome(int type, std::string_view ligne_liste);
// The lines of one award type for one QSO, in the order they are appended. The two DCS layouts
// end with the QSO's own report sent.
std::vector<Envoi_Diplome> Lignes_Diplome(int type, std::string_view ligne_liste);

// The multi-activities program: the QSO's reference for an award name (the QTH less the award
// name and one blank, on 10 columns; WFF then loses the "FFF-" part) and its 111-column line.
std::string Reference_Multi_Activites(const std::string &activite, std::string_view ligne_liste);
std::string Log_Multi_Activites(std::string_view ligne_liste, const std::string &reference);
