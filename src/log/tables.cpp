/*
 * Fixed lookup tables behind bounds-checked accessors. A 101-entry locator table is indexed by
 * cell number, either directly or from a trimmed decimal text that goes through the same range
 * check. A table of two-letter codes and names is searched one entry at a time.
 */
#include "log/tables.h"

#include "platform/colonnes.h"

#include <array>

namespace {

// 101 entries, so every number from 0 to 100 accepted by Locator_Prefecture indexes it.
constexpr std::array<const char *, 101> Table_Locators_Prefectures = {
    "JN07MN", "JN26QC", "JN19RL", "JN16OL", "JN34EH", "JN34DP", "JN33OX", "JN24EQ", "JN29HO", "JN02RX",
    "JN28DG", "JN13GC", "JN14IF", "JN23OM", "IN99UA", "JN15HB", "JN05CR", "IN95OS", "JN17EC", "JN05VJ",
    "",       "JN27JK", "IN88NJ", "JN06WC", "JN05ID", "JN37ED", "JN24NO", "JN09MC", "JN08QH", "IN78XH",
    "JN24DA", "JN03RO", "JN03FO", "IN94PP", "JN13PM", "IN98DC", "JN06SU", "JN07HJ", "JN25TE", "JN26TU",
    "IN93MM", "JN07PO", "JN25CR", "JN15TD", "IN97FI", "JN17DW", "JN04RQ", "JN04FQ", "JN14SM", "IN97QN",
    "IN99GC", "JN28EU", "JN28PC", "IN98PC", "JN38CO", "JN28QW", "IN87MQ", "JN38HW", "JN17PG", "JO10SF",
    "JN19EN", "JN08BS", "JO10FK", "JN15NL", "IN93NE", "JN03DF", "JN12HV", "JN38RP", "JN37PU", "JN25UH",
    "JN37AQ", "JN26HO", "JN07BX", "JN35GJ", "JN36FA", "JN18EU", "JN09OR", "JN18LQ", "JN08WU", "IN96UR",
    "JN19HQ", "JN13CS", "JN03OU", "JN33EK", "JN23PX", "IN96GO", "JN06FM", "JN05OT", "JN38FF", "JN17US",
    "JN37KO", "JN18CO", "JN18CS", "JN18FS", "JN18GT", "JN19DC", "JN41MW", "JN42NJ", "",       "",
    ""};

// Code and name are kept as C strings and turned into std::string only when returned.
struct Etat {
    const char *code;
    const char *nom;
};

// The codes are all different, so the first-match search below finds the same entry whatever the
// order; the names are returned exactly as written here.
constexpr std::array<Etat, 49> Etats_US = {{
    {"CT", "Connecticut"},     {"ME", "Maine "},          {"MA", "Massachusetts "}, {"NH", "New Hampshire"},
    {"RI", "Rhode Island "},   {"VT", "Vermont "},        {"NJ", "New Jersey "},    {"NY", "New York "},
    {"DE", "Delaware "},       {"DC", "District of Columbia"}, {"MD", "Maryland"},  {"PA", "Pennsylvania "},
    {"AL", "Alabama"},         {"FL", "Florida"},         {"GA", "Georgia "},       {"KY", "Kentucky "},
    {"NC", "North Carolina "}, {"SC", "South Carolina"},  {"TN", "Tennessee "},     {"VA", "Virginia "},
    {"AR", "Arkansas "},       {"LA", "Louisiana "},      {"MS", "Mississippi "},   {"NM", "New Mexico "},
    {"OK", "Oklahoma "},       {"TX", "Texas"},           {"CA", "California "},    {"AZ", "Arizona "},
    {"ID", "Idaho "},          {"MT", "Montana "},        {"NV", "Nevada "},        {"OR", "Oregon "},
    {"UT", "Utah"},            {"WA", "Washington "},     {"WY", "Wyoming "},       {"MI", "Michigan "},
    {"OH", "Ohio "},           {"WV", "West Virginia"},   {"IL", "Illinois "},      {"IN", "Indiana "},
    {"WI", "Wisconsin "},      {"CO", "Colorado "},       {"IA", "Iowa "},          {"KS", "Kansas "},
    {"MN", "Minnesota "},      {"MO", "Missouri "},       {"NE", "Nebraska "},      {"ND", "North Dakota "},
    {"SD", "South Dakota "},
}};

} // namespace

std::string Locator_Prefecture(int numero)
{
    // The range is checked before the cast, so a negative number never turns into a huge index.
    if (numero < 0 || numero > 100)
        return {};
    // A blank entry gives an empty string, the same result as an out-of-range number.
    return Table_Locators_Prefectures[static_cast<std::size_t>(numero)];
}

std::string Locator_Prefecture(const std::string &numero)
{
    // Blanks are trimmed first, so " 7 " is read as 7.
    const std::string t = Trim(numero);
    // Texts longer than three characters are refused before conversion, so "0005" gives "" even
    // though its value is 5.
    if (!Est_Nombre(t) || t.size() > 3)
        return {};
    // The converted value still goes through the int overload's 0..100 check, so "150" gives "".
    return Locator_Prefecture(Val_Entier(t));
}

std::string Nom_Etat_US(const std::string &code)
{
    // Exact comparison, so "ct" finds nothing.
    for (const Etat &e : Etats_US)
        if (code == e.code)
            return e.nom;
    return {};
}
