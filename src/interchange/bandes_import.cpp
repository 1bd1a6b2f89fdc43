/*
 * Turns the band and frequency values of imported files into the band text of the log.
 * Bande_Cle_ADIF looks a written band name up in Cles. Bande_Frequence finds the range of Plages
 * that holds a frequency. Bande_Frequence_Texte feeds Frequence_MHz into Bande_Frequence and, for
 * a whole number that lies in no range, falls back on Cles_Frequence. A non-negative band index in
 * these tables points into Liste_Bandes.
 */
#include "interchange/bandes_import.h"

#include "log/qso.h"
#include "platform/colonnes.h"

namespace {

struct Cle_Bande {
    std::string_view cle;
    int bande; // index in Liste_Bandes
};
// The band names of ADIF and the short keys of older files.
constexpr Cle_Bande Cles[] = {
    {"160M", 0},   {"160", 0},     {"1.8", 0},    {"80M", 1},   {"80", 1},    {"3.5", 1},   {"3.6", 1},
    {"3", 1},      {"40M", 2},     {"40", 2},     {"7", 2},     {"30M", 3},   {"30", 3},    {"10", 3},
    {"20M", 4},    {"20", 4},      {"14", 4},     {"17M", 5},   {"17", 5},    {"18", 5},    {"15M", 6},
    {"15", 6},     {"21", 6},      {"12M", 7},    {"12", 7},    {"24", 7},    {"10M", 8},   {"28", 8},
    {"6M", 9},     {"6", 9},       {"50", 9},     {"2M", 10},   {"2", 10},    {"144", 10},  {"145", 10},
    {"70CM", 11},  {"70", 11},     {"432", 11},   {"23CM", 12}, {"23", 12},   {"1300", 12}, {"13CM", 13},
    {"13", 13},    {"2300", 13},   {"6CM", 14},   {"5660", 14}, {"5700", 14}, {"3CM", 15},  {"10000", 15},
    {"1.25CM", 16}, {"1.25", 16},  {"24000", 16}};

struct Plage {
    double bas, haut; // MHz, both included
    int bande;        // index in Liste_Bandes, -1 for a band the log has no text for
    std::string_view nom; // ADIF band name
};
// The band table of ADIF.
constexpr Plage Plages[] = {
    {0.1357, 0.1378, -1, "2190M"},  {0.472, 0.479, -1, "630M"},   {0.501, 0.504, -1, "560M"},
    {1.8, 2.0, 0, "160M"},          {3.5, 4.0, 1, "80M"},         {5.06, 5.45, -1, "60M"},
    {7.0, 7.3, 2, "40M"},           {10.1, 10.15, 3, "30M"},      {14.0, 14.35, 4, "20M"},
    {18.068, 18.168, 5, "17M"},     {21.0, 21.45, 6, "15M"},      {24.890, 24.99, 7, "12M"},
    {28.0, 29.7, 8, "10M"},         {40, 45, -1, "8M"},           {50, 54, 9, "6M"},
    {54.000001, 69.9, -1, "5M"},    {70, 71, -1, "4M"},           {144, 148, 10, "2M"},
    {222, 225, -1, "1.25M"},        {420, 450, 11, "70CM"},       {902, 928, -1, "33CM"},
    {1240, 1300, 12, "23CM"},       {2300, 2450, 13, "13CM"},     {3300, 3500, -1, "9CM"},
    {5650, 5925, 14, "6CM"},        {10000, 10500, 15, "3CM"},    {24000, 24250, 16, "1.25CM"},
    {47000, 47200, -1, "6MM"},      {75500, 81000, -1, "4MM"},    {119980, 123000, -1, "2.5MM"},
    {134000, 149000, -1, "2MM"},    {241000, 250000, -1, "1MM"},  {300000, 7500000, -1, "SUBMM"}};

// The round frequencies (MHz) among the keys of older files.
constexpr Cle_Bande Cles_Frequence[] = {
    {"3", 1},   {"7", 2},     {"10", 3},    {"14", 4},    {"18", 5},    {"21", 6},     {"24", 7},
    {"28", 8},  {"50", 9},    {"144", 10},  {"145", 10},  {"432", 11},  {"1300", 12},  {"2300", 13},
    {"5660", 14}, {"5700", 14}, {"10000", 15}, {"24000", 16}};

} // namespace

std::string Bande_Cle_ADIF(std::string_view cle)
{
    // Linear search where the first match wins. The match is exact and case-sensitive, so "20m"
    // finds nothing. The bare "10" is the 10 MHz key (index 3), while "10M" is the 10 m band
    // (index 8).
    for (const auto &c : Cles)
        if (cle == c.cle)
            return Liste_Bandes[static_cast<std::size_t>(c.bande)];
    return {};
}

std::string Bande_Frequence(double mhz)
{
    // The round names of two bands lie just below their range: "10 MHz", "24 MHz".
    if (mhz == 10.0)
        return Liste_Bandes[3];
    if (mhz == 24.0)
        return Liste_Bandes[7];
    // The ranges are disjoint: 5M starts at 54.000001, so 54 stays 6M. The first match is
    // therefore the only one. For example, 14.074 falls in 14.0-14.35 and gives Liste_Bandes[4].
    for (const auto &p : Plages)
        if (mhz >= p.bas && mhz <= p.haut)
            return p.bande >= 0 ? std::string(Liste_Bandes[static_cast<std::size_t>(p.bande)]) : std::string(p.nom);
    return {};
}

std::string Bande_Frequence_Texte(std::string_view texte)
{
    const std::string t = Trim(texte);
    std::string b = Bande_Frequence(Frequence_MHz(t));
    if (b.empty() && Est_Nombre(t)) {
        std::size_t i = 0;
        // Leading zeros are skipped but the last character is kept, so "0003" is compared as "3"
        // and "0" stays "0".
        while (i + 1 < t.size() && t[i] == '0')
            ++i;
        // Only the whole remainder matches a key. "3" reads as 3.0 MHz, below the 3.5-4.0 range,
        // so it finds {"3", 1} and gives Liste_Bandes[1]. "30" lies in no range and matches no
        // key, so it gives "".
        for (const auto &c : Cles_Frequence)
            if (t.compare(i, std::string::npos, c.cle) == 0)
                return Liste_Bandes[static_cast<std::size_t>(c.bande)];
    }
    return b;
}

bool Est_Autre_Bande_ADIF(std::string_view nom)
{
    // Only rows with index -1 count, so a band of the log such as "20M" gives false; the
    // comparison is exact and case-sensitive.
    for (const auto &p : Plages)
        if (p.bande < 0 && nom == p.nom)
            return true;
    return false;
}

double Frequence_MHz(std::string_view texte)
{
    std::string t(texte);
    // Every comma becomes a dot before Val reads the text, so "14,074" reads as 14.074.
    for (char &c : t)
        if (c == ',')
            c = '.';
    return Val(t);
}
