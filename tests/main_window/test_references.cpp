/*
 * These tests check three reference functions, each driven by a table of cases. Prefill_Reference
 * gives what an award code puts into the QTH and remarks. Controle_Reference gives the refusal a
 * QTH earns against its award and département, or nothing when the QTH is accepted.
 * Remarque_Reference gives the DCPF remark. Every result is an optional string, compared through
 * Texte so that "nothing" can be written in the tables as a plain string.
 */
#include "main_window/references.h"

#include <gtest/gtest.h>

namespace {
// An empty optional becomes "<rien>", so it stays distinct from an empty string and prints
// readably when an expectation fails.
std::string Texte(const std::optional<QString> &t)
{
    return t ? t->toStdString() : std::string("<rien>");
}
} // namespace

TEST(References, PrefillOfEachKindOfAward)
{
    const struct {
        const char *award;
        const char *qth;      // nullptr: QTH left alone
        const char *remarques; // nullptr: remarks left alone
    } cas[] = {
        {"QSO", nullptr, nullptr},       // a plain contact gets nothing
        {"DFCF", "DFCF ", "C. "},
        {"DCF", "DCF-", "C. "},          // the one award written with a dash
        {"ARP", "ARP ", nullptr},        // prefilled QTH, remarks kept
        {"WAB", "WAB ", nullptr},
        {"DVFF", "DVFF ", "V. "},
        {"WFF", "WFF ", nullptr},        // checked but not in the prefill table
        {"MONDIPLOME", "MONDIPLOME ", nullptr}, // an award the operator added
        {"dfcf", "dfcf ", nullptr},      // codes compare exactly
    };
    for (const auto &c : cas) {
        // The codes are plain ASCII, so Latin-1 conversion keeps them exact. In particular, "dfcf"
        // stays in lower case and must get only the QTH prefill, without the DFCF remark.
        const Prefill p = Prefill_Reference(QString::fromLatin1(c.award));
        // A null field in the table stands for no value, which Texte shows as "<rien>".
        EXPECT_EQ(Texte(p.qth), c.qth ? c.qth : "<rien>") << c.award;
        EXPECT_EQ(Texte(p.remarques), c.remarques ? c.remarques : "<rien>") << c.award;
    }
}

TEST(References, CheckTableAwardDepartementQth)
{
    // ok is a null pointer, so accepted rows read as ok and expect "<rien>".
    const char *ok = nullptr;
    const struct {
        const char *award;
        const char *departement;
        const char *qth;
        const char *refus;
    } cas[] = {
        {"DFCF", "89", "DFCF 89125", ok},
        {"DFCF", "89", "DFCF 2A001", "Le n° du DFCF ne correspond pas au n° du departement"},
        {"DFCF", "89", "DFCF 8912", "Attention 10 caracteres pour le DFCF ex 'DFCF 89125'"},
        {"DFCF", "2a", "DFCF 2A001", ok},
        {"DFCF", "2A", "DFCF 2a001", ok},   // a Corsican QSO read back from a file
        {"DFCF", "", "DFCF 89125", "Le n° du DFCF ne correspond pas au n° du departement"},
        {"DMF", "59", "DMF 59025", ok},
        {"DMF", "58", "DMF 59025", "Le n° du DMF ne correspond pas au n° du departement"},
        {"DIFI", "55", "DIFI 55012R", ok},
        {"DIFI", "55", "DIFI 5501R", "Attention 11 caracteres pour le DIFI ex 'DIFI 55012R'"},
        {"TDC", "45", "TDC 45241", ok},
        {"DCPF", "45", "DCPF 45CA001", ok},
        {"DCPF", "44", "DCPF 45CA001", "Le n° du DCPF ne correspond pas au n° du departement"},
        {"DLF", "89", "DLF 89001", ok},
        {"DOHF", "89", "DOHF 89EC001", ok},
        {"DVFF", "18", "DVFF GA18001", ok},   // département at position 8
        {"DVFF", "18", "DVFF 18GA001", "Le n° du DVFF ne correspond pas au n° du departement"},
        {"DFF", "31", "DFF 31FA001", ok},
        {"DAF", "31", "DAF 31001A", ok},
        {"DAF", "31", "DAF 3100A", "Attention 10 caracteres pour le DAF ex 'DAF 31001A'"},
        {"DCI", "", "DCI IM122", ok},         // no département needed
        {"DAI", "", "DAI PM057", "Attention 10 caracteres pour le DAI ex 'DAI PM0571'"},
        {"DPLF", "", "DPLF PB14", "Attention 10 caracteres pour le DPLF ex 'DPLF PB141'"},
        {"DIFM", "", "DIFM AT071", ok},
        {"ARLH", "", "ARLH FRA37", "Attention 11 caracteres pour le ARLH ex 'ARLH FRA373'"},
        {"IOTA", "", "IOTA EU064", ok},
        {"BCA", "", "BCA LG06", "Attention 9 caracteres pour le BCA ex 'BCA LG060'"},
        {"DMI", "", "DMI 0571", ok},
        {"WFF", "", "WFF FFF-001", ok},
        {"WFF", "", "WFF FFF 001", "Attention le format doit etre de la forme : FFF-001"},
        {"DCF", "", "DCF-308C", ok},
        {"DCF", "", "DCF-308", ok},
        {"DCF", "", "DCF-30", "Attention 7 ou 8 caracteres pour le DCF ex 'DCF-308c'"},
        {"WLF", "", "WLF 002", ok},
        {"WLF", "", "WLF 0002", "Attention 7 caracteres pour le WLF ex 'WLF 002'"},
        {"QSO", "", "12345678901234567890", ok},
        {"QSO", "", "123456789012345678901", "Attention 20 caracteres maxi pour le QTH"},
        {"DFCF", "89", "DFCF 89125 CHATEAU DE X", "Attention 20 caracteres maxi pour le QTH"},
        {"ARP", "", "ARP 1", ok},             // prefilled only: any length
        {"MONDIPLOME", "", "N'IMPORTE QUOI", ok},
    };
    // Several rows show which refusal comes first. An empty département against a DFCF number
    // gives the mismatch message, not a length one. A 23-character DFCF QTH gets the 20-character
    // QTH limit, not its own format check. In the Corsican rows, 2a and 2A match in either case.
    for (const auto &c : cas) {
        const auto r = Controle_Reference(QString::fromLatin1(c.award), QString::fromLatin1(c.qth),
                                          QString::fromLatin1(c.departement));
        EXPECT_EQ(Texte(r), c.refus ? c.refus : "<rien>") << c.award << " / " << c.departement << " / " << c.qth;
    }
}

TEST(References, DcpfRemarkFollowsTheKindOfReference)
{
    // For DCPF the remark follows the letters after the département: CA gives "C. " and PR gives
    // "P. ".
    EXPECT_EQ(Texte(Remarque_Reference(QStringLiteral("DCPF"), QStringLiteral("DCPF 45CA001"))), "C. ");
    EXPECT_EQ(Texte(Remarque_Reference(QStringLiteral("DCPF"), QStringLiteral("DCPF 45PR001"))), "P. ");
    // Another award gets nothing, even with a QTH shaped like a DCPF reference.
    EXPECT_EQ(Texte(Remarque_Reference(QStringLiteral("DFCF"), QStringLiteral("DFCF 45CA001"))), "<rien>");
}
