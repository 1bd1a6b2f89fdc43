/*
 * Holds two fixed tables keyed by award code: prefill texts for the QTH and remarks fields, and
 * reference rules. Controle_Reference checks a QTH against the first rule whose award matches. The
 * two tables cover different awards. Some prefilled awards have no rule and are held only to the
 * overall QTH length, while WFF and WLF have rules but no prefill.
 */
#include "main_window/references.h"

#include <array>

namespace {

struct Ligne_Prefill {
    const char *award;
    const char *qth;
    const char *remarques; // nullptr: the remarks are left as they are
};

// Searched in order by exact award code. Each QTH text holds the code and a separator, which is a
// space for all awards but DCF, whose text ends with a dash.
constexpr std::array<Ligne_Prefill, 26> Table_Prefill{{
    {"DFCF", "DFCF ", "C. "},   {"DMF", "DMF ", "M. "},     {"DIFI", "DIFI ", "I. "},
    {"DIFM", "DIFM ", "I. "},   {"DPLF", "DPLF ", "P. "},   {"ARLH", "ARLH ", "P. "},
    {"IOTA", "IOTA ", "I. "},   {"BCA", "BCA ", "C. "},     {"DCI", "DCI ", "C. "},
    {"DCS", "DCS ", "C. "},     {"CASHOTA", "CASHOTA ", "C. "}, {"ARP", "ARP ", nullptr},
    {"DLI", "DLI ", "L. "},     {"WIM", "WIM ", "M. "},     {"WAB", "WAB ", nullptr},
    {"WASL", "WASL ", "L. "},   {"DAI", "DAI ", "A. "},     {"DMI", "DMI ", "M. "},
    {"TDC", "TDC ", "T. "},     {"DLF", "DLF ", "L. "},     {"DCPF", "DCPF ", "C. "},
    {"DOHF", "DOHF ", "O. "},   {"DAF", "DAF ", "A. "},     {"DCF", "DCF-", "C. "},
    {"DFF", "DFF ", "F. "},     {"DVFF", "DVFF ", "V. "},
}};

// One award's reference rule. A length range of 0..0 with `tiret` means "any length, with a
// dash"; a département position of 0 means the award is tied to no département.
struct Regle {
    // Compared exactly with the award text. Entries with a zero département position leave
    // message_departement null, since it is read only when the position is above zero.
    const char *award;
    int longueur_min;
    int longueur_max;
    bool tiret;
    int position_departement; // 1-based position of the département's first digit
    const char *message_longueur;
    const char *message_departement;
};

constexpr int Longueur_Maxi_QTH = 20;

// The table is built on the first call and kept for the program's life; every caller gets a
// reference to the same array.
const std::array<Regle, 21> &Table_Regles()
{
    static const std::array<Regle, 21> t{{
        {"DFCF", 10, 10, false, 6, "Attention 10 caracteres pour le DFCF ex 'DFCF 89125'",
         "Le n° du DFCF ne correspond pas au n° du departement"},
        {"DMF", 9, 9, false, 5, "Attention 9 caracteres pour le DMF ex 'DMF 59025'",
         "Le n° du DMF ne correspond pas au n° du departement"},
        {"DCI", 9, 9, false, 0, "Attention 9 caracteres pour le DCI ex 'DCI IM122'", nullptr},
        {"DAI", 10, 10, false, 0, "Attention 10 caracteres pour le DAI ex 'DAI PM0571'", nullptr},
        {"DPLF", 10, 10, false, 0, "Attention 10 caracteres pour le DPLF ex 'DPLF PB141'", nullptr},
        {"DIFI", 11, 11, false, 6, "Attention 11 caracteres pour le DIFI ex 'DIFI 55012R'",
         "Le n° du DIFI ne correspond pas au n° du departement"},
        {"DIFM", 10, 10, false, 0, "Attention 10 caracteres pour le DIFM ex 'DIFM AT071'", nullptr},
        {"ARLH", 11, 11, false, 0, "Attention 11 caracteres pour le ARLH ex 'ARLH FRA373'", nullptr},
        {"IOTA", 10, 10, false, 0, "Attention 10 caracteres pour le IOTA ex 'IOTA EU064'", nullptr},
        {"BCA", 9, 9, false, 0, "Attention 9 caracteres pour le BCA ex 'BCA LG060'", nullptr},
        {"DMI", 8, 8, false, 0, "Attention 8 caracteres pour le DMI ex 'DMI 0571'", nullptr},
        {"WFF", 0, 0, true, 0, "Attention le format doit etre de la forme : FFF-001", nullptr},
        {"TDC", 9, 9, false, 5, "Attention 9 caracteres pour le TDC ex 'TDC 45241'",
         "Le n° du TDC ne correspond pas au n° du departement"},
        {"DCPF", 12, 12, false, 6, "Attention 12 caracteres pour le DCPF ex 'DCPF 45PR001'",
         "Le n° du DCPF ne correspond pas au n° du departement"},
        {"DLF", 9, 9, false, 5, "Attention 9 caracteres pour le DLF ex 'DLF 89001'",
         "Le n° du DLF ne correspond pas au n° du departement"},
        {"DOHF", 12, 12, false, 6, "Attention 12 caracteres pour le DOHF ex 'DOHF 89EC001'",
         "Le n° du DOHF ne correspond pas au n° du departement"},
        {"DVFF", 12, 12, false, 8, "Attention 12 caracteres pour le DVFF ex 'DVFF GA18001'",
         "Le n° du DVFF ne correspond pas au n° du departement"},
        {"DFF", 11, 11, false, 5, "Attention 11 caracteres pour le DFF ex 'DFF 31FA001'",
         "Le n° du DFF ne correspond pas au n° du departement"},
        {"DAF", 10, 10, false, 5, "Attention 10 caracteres pour le DAF ex 'DAF 31001A'",
         "Le n° du DAF ne correspond pas au n° du departement"},
        {"DCF", 7, 8, false, 0, "Attention 7 ou 8 caracteres pour le DCF ex 'DCF-308c'", nullptr},
        {"WLF", 7, 7, false, 0, "Attention 7 caracteres pour le WLF ex 'WLF 002'", nullptr},
    }};
    return t;
}

} // namespace

Prefill Prefill_Reference(const QString &award)
{
    if (award == QLatin1String("QSO"))
        return {};
    for (const auto &l : Table_Prefill)
        if (award == QLatin1String(l.award))
            return {QString::fromLatin1(l.qth),
                    l.remarques ? std::optional<QString>(QString::fromLatin1(l.remarques)) : std::nullopt};
    // An award absent from the prefill table still gets its own code and a space with no remark:
    // "WFF" gives "WFF ".
    return {award + QLatin1Char(' '), std::nullopt};
}

std::optional<QString> Controle_Reference(const QString &award, const QString &qth,
                                          const QString &departement_field)
{
    // The length is counted in QString units and checked first for every award, including those
    // with no rule.
    if (qth.size() > Longueur_Maxi_QTH)
        return QStringLiteral("Attention 20 caracteres maxi pour le QTH");
    for (const Regle &r : Table_Regles()) {
        if (award != QLatin1String(r.award))
            continue;
        // WFF, the only rule with tiret set, accepts any length containing a '-'. The other rules
        // need min ≤ length ≤ max; for example, DCF accepts 7 or 8 characters.
        const bool forme = r.tiret ? qth.contains(QLatin1Char('-'))
                                   : qth.size() >= r.longueur_min && qth.size() <= r.longueur_max;
        if (!forme)
            return QString::fromUtf8(r.message_longueur);
        if (r.position_departement > 0) {
            // Both sides in lower case: Corsica may stand as 2A in a QSO that came from a file.
            const QString digits = qth.mid(r.position_departement - 1, 2).toLower();
            if (digits != departement_field.toLower())
                return QString::fromUtf8(r.message_departement);
        }
        // The first rule for the award decides; a later entry with the same code would never be
        // read.
        return std::nullopt;
    }
    // An award with no rule is accepted once the overall length check has passed.
    return std::nullopt;
}

std::optional<QString> Remarque_Reference(const QString &award, const QString &qth)
{
    if (award != QLatin1String("DCPF"))
        return std::nullopt;
    // Reads index 7, two characters long: "DCPF 45CA001" gives "CA" and so "C. ", while "DCPF
    // 45PR001" gives "PR" and so "P. ". A text too short to reach index 7 also gives "P. ".
    return qth.mid(7, 2) == QLatin1String("CA") ? QStringLiteral("C. ") : QStringLiteral("P. ");
}
