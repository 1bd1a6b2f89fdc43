// The lines of the award programs' files, exact to the character, from one QSO.
#include "awards/lignes_diplomes.h"
#include "log/qso.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The fixture QSO: RTTY on 14 Mhz, reports 599 sent and 579 received, Corsica typed "2a", QSL
// received only (state 3).
std::string Qso(const std::string &qth, const std::string &etat_qsl = "3", const std::string &bande = "14 Mhz",
                const std::string &rst_envoye = "599")
{
    // Every field is set so that each award layout has something to place. The expected lines then
    // recase or cut these values: "2a" shows as "2A", RTTY as "RTT" and Jean as "JEAN".
    Champs_QSO c;
    c.date = "09/07/21";
    c.indicatif = "F5XYZ";
    c.debut = "14:25";
    c.fin = "14:30";
    c.departement = "2a";
    c.bande = bande;
    c.mode = "RTTY";
    c.rst_envoye = rst_envoye;
    c.rst_recu = "579";
    c.qth = qth;
    c.prenom = "Jean";
    c.etat_qsl = etat_qsl;
    c.activite = "1";
    c.remarques = "Chateau de test";
    // The fields go through Construire_Enregistrement and then Ligne_Liste with number 12, so
    // Lignes_Diplome receives a list line rather than bare fields.
    return Ligne_Liste(12, Construire_Enregistrement(c));
}

using F = Fichier_Diplome;

// Pieces of the fixture as they stand in every layout.
const std::string Call = "F5XYZ       ";
// Prenom spans 15 columns and Remarques 30. The first name is upper-cased, and both are padded
// with blanks to their column.
const std::string Prenom = "JEAN           ";
const std::string Remarques = "Chateau de test               ";
// Thirty blank remark columns, for the DPLF line, which carries no remark text.
const std::string B30(30, ' ');

} // namespace

// Every line Lignes_Diplome returns must match the expected file, key, band class and text, in
// order. Worked width for DFCF: 12 call + 6 département + 15 first name + 42 from the reference to
// the sent report + 30 remarks + " *" gives 107, the figure in longueurs.
TEST(Lignes_Diplomes, EveryLayoutFromOneQso)
{
    // attendus lists the lines in the order they are expected. Under DCI, a VA reference adds a
    // DCS line keyed "DCI  VA122", while IM122 yields only the DCI line.
    struct Cas {
        int type;
        std::string qth;
        std::vector<Envoi_Diplome> attendus;
    };
    // The keys show how each award reads the QTH. DMI pads "0571" to five characters, TDC pads to
    // six and WFF to ten. DCF and DFF keep the first seven characters. BCA keeps the lower-case
    // "lg060" while putting "LG" in the département column.
    const Cas cas[] = {
        {Diplome::DFCF, "DFCF 89125",
         {{F::Challenge_DFCF, "89125", "", "09/07/21  89125  Chateau Contacte        F5XYZ       "},
          {F::DFCF, "89125", "HF",
           Call + " 2A   " + Prenom + " 89125 09/07/21 14:25 RTT 14 Mhz  579 599 " + Remarques + " *"}}},
        {Diplome::DMF, "DMF 59025",
         {{F::Challenge_DMF, "59025", "", "09/07/21  59025  Moulin Contacte         F5XYZ       "},
          {F::DMF, "59025", "HF",
           Call + " 2A   " + Prenom + " 59025 09/07/21 14:25 RTT 14 Mhz  579 599 " + Remarques + " *"}}},
        {Diplome::DCI, "DCI IM122",
         {{F::DCI, "IM122", "",
           Call + "      " + Prenom + " IM122 09/07/21 14:25 RTT 14 Mhz  579 599 " + std::string(67, ' ')}}},
        {Diplome::DCI, "DCI VA122",
         {{F::DCI, "VA122", "",
           Call + "      " + Prenom + " VA122 09/07/21 14:25 RTT 14 Mhz  579 599 " + std::string(67, ' ')},
          {F::DCS, "DCI  VA122", "",
           Call + " DCI  VA122 09/07/21 14:25 RTT 14 Mhz  599 " + std::string(63, ' ') + "599"}}},
        {Diplome::DAI, "DAI PM0571",
         {{F::DAI, "PM0571", "",
           Call + "      " + Prenom + " PM0571 09/07/21 14:25 RTT 14 Mhz  579 599 " + std::string(62, ' ')}}},
        {Diplome::DPLF, "DPLF PB141",
         {{F::DPLF, "PB141", "", Call + " 2A   " + Prenom + " PB141 09/07/21 14:25 RTT 14 Mhz  579 599 " + B30 + "  "}}},
        {Diplome::DCS, "DCS GE001",
         {{F::DCS, "DCS  GE001", "", Call + " DCS  GE001 09/07/21 14:25 RTT 14 Mhz  599 " + Remarques + "   599 "}}},
        {Diplome::BCA, "BCA lg060",
         {{F::BCA, "lg060", "HF",
           Call + " LG   " + Prenom + " lg060 09/07/21 14:25 RTT 14 Mhz  579 599 " + Remarques + " *"}}},
        {Diplome::DMI, "DMI 0571",
         {{F::DMI, "0571 ", "",
           Call + "      " + Prenom + " 0571  09/07/21 14:25 RTT 14 Mhz  579 599 " + std::string(67, ' ')}}},
        {Diplome::WFF, "WFF FFF-001",
         {{F::WFF, "FFF-001   ", "",
           Call + " WFF FFF-001    09/07/21 14:25 RTT 14 Mhz  599 579 " + Remarques + std::string(31, ' ') + "*  "}}},
        {Diplome::TDC, "TDC 45241",
         {{F::TDC, "45241 ", "",
           Call + " 2A 45241    09/07/21 14:25 RTT 14 Mhz  579 599 " + std::string(73, ' ') + "*"}}},
        {Diplome::DLF, "DLF 89001",
         {{F::DLF, "89001", "", Call + " 2A   " + Prenom + " 89001 09/07/21 14:25 RTT 14 Mhz  579 599 " + Remarques + "  "}}},
        {Diplome::DOHF, "DOHF 89EC001",
         {{F::DOHF, "89EC001", "",
           Call + " 2A   " + Prenom + " 89EC001 09/07/21 14:25 RTT 14 Mhz  579 599 " + Remarques + "  "}}},
        {Diplome::DCPF, "DCPF 45PR001",
         {{F::DCPF, "45PR001", "",
           Call + " 2A " + Prenom + " 45PR001 09/07/21 14:25 RTT 14 Mhz  579 599 " + Remarques + "  "}}},
        {Diplome::DAF, "DAF 31001A",
         {{F::DAF, "31001A", "",
           Call + " 2A   " + Prenom + " 31001A09/07/21 14:25 RTT 14 Mhz  579 599 " + Remarques + "  "}}},
        {Diplome::DCF, "DCF-308c",
         {{F::DCF, "DCF-308", "", Call + " 2A " + Prenom + " DCF-308 09/07/21 14:25 RTT 14 Mhz  579 599 " + Remarques + "  "}}},
        {Diplome::DFF, "DFF 31FA001",
         {{F::DFF, "DFF 31F", "", Call + " 2A " + Prenom + " DFF 31F 09/07/21 14:25 RTT 14 Mhz  579 599 " + Remarques + "  "}}},
    };
    // Expected widths per file. DCS is absent because its line ends with the sent report, so its
    // width follows the report's length.
    const std::map<F, std::size_t> longueurs = {
        {F::Challenge_DFCF, 53}, {F::Challenge_DMF, 53}, {F::DFCF, 107}, {F::DMF, 107}, {F::BCA, 107}, {F::DLF, 107},
        {F::DPLF, 107},          {F::DOHF, 109},         {F::DCPF, 107}, {F::DCF, 107}, {F::DFF, 107}, {F::DAF, 107},
        {F::DCI, 142},           {F::DMI, 142},          {F::DAI, 138},  {F::TDC, 134}, {F::WFF, 127}};
    for (const Cas &c : cas) {
        // One loop covers every award, so SCOPED_TRACE tags each failure with its case's QTH.
        SCOPED_TRACE(c.qth);
        const auto envois = Lignes_Diplome(c.type, Qso(c.qth));
        // ASSERT_EQ ends the case on a count mismatch, so the index loop below never reads past
        // attendus.
        ASSERT_EQ(envois.size(), c.attendus.size());
        for (std::size_t i = 0; i < envois.size(); ++i) {
            EXPECT_EQ(envois[i].fichier, c.attendus[i].fichier);
            EXPECT_EQ(envois[i].cle, c.attendus[i].cle);
            EXPECT_EQ(envois[i].classe, c.attendus[i].classe);
            EXPECT_EQ(envois[i].ligne, c.attendus[i].ligne);
            // Only files listed in longueurs get a width check.
            if (longueurs.count(envois[i].fichier))
                EXPECT_EQ(envois[i].ligne.size(), longueurs.at(envois[i].fichier));
        }
    }
    // The DCS lines: the whole report sent from column 89 (then a blank) and from column 119.
    EXPECT_EQ(Lignes_Diplome(Diplome::DCS, Qso("DCS GE001", "3", "14 Mhz", "5NN+"))[0].ligne.size(), 88u + 4u + 1u);
    // In the DCS line derived from DCI, the report column keeps three characters of the sent
    // report ("5NN"), and the whole report closes the line.
    EXPECT_EQ(Lignes_Diplome(Diplome::DCI, Qso("DCI CO001", "3", "14 Mhz", "5NN+"))[1].ligne,
              Call + " DCI  CO001 09/07/21 14:25 RTT 14 Mhz  5NN " + std::string(63, ' ') + "5NN+");
}

TEST(Lignes_Diplomes, ShortChallengeReferenceAndQslMarks)
{
    // A four-character reference: the challenge line is one shorter, the log keeps 5 columns.
    const auto dfcf = Lignes_Diplome(Diplome::DFCF, Qso("DFCF 8912"));
    EXPECT_EQ(dfcf[0].ligne, "09/07/21  8912  Chateau Contacte        F5XYZ       ");
    EXPECT_EQ(dfcf[0].cle, "8912");
    EXPECT_EQ(dfcf[1].cle, "8912 ");
    // Offset 34 is the reference column: 12 call + 6 département + 15 first name + 1 blank.
    EXPECT_EQ(dfcf[1].ligne.substr(34, 5), "8912 ");

    // Marks by QSL state: DFCF column 107, TDC 134, WFF received 125 and sent 127.
    const struct {
        // etat is the QSL state put in the fixture; recue and envoyee are the marks expected for a
        // received and a sent QSL.
        const char *etat;
        char recue, envoyee;
    } marques[] = {{"1", ' ', ' '}, {"2", ' ', '*'}, {"3", '*', ' '}, {"4", '*', '*'}};
    for (const auto &m : marques) {
        SCOPED_TRACE(m.etat);
        // Index 106 is the last column of the 107-wide DFCF line, the '*' of the expected lines
        // above.
        EXPECT_EQ(Lignes_Diplome(Diplome::DFCF, Qso("DFCF 89125", m.etat))[1].ligne[106], m.recue);
        // In the TDC line, 25 columns of call, département and reference, 35 from the date to the
        // reports and 73 blanks put the mark at index 133.
        EXPECT_EQ(Lignes_Diplome(Diplome::TDC, Qso("TDC 45241", m.etat))[0].ligne[133], m.recue);
        const std::string wff = Lignes_Diplome(Diplome::WFF, Qso("WFF FFF-001", m.etat))[0].ligne;
        // The WFF line has 63 columns up to the reports (sent before received here), then 30 of
        // remarks and 31 blanks, which puts the received mark at 124 and the sent mark two columns
        // later at 126.
        EXPECT_EQ(wff[124], m.recue);
        EXPECT_EQ(wff[126], m.envoyee);
    }
}

TEST(Lignes_Diplomes, BandClasses)
{
    const struct {
        const char *bande, *classe;
    } cas[] = {{"1.8 Mhz", "HF"}, {" 28 Mhz ", "HF"}, {"50 Mhz", "HF"},  {"10 Mhz", ""},    {"144 Mhz", "VHF"},
               {"432 Mhz", "UHF"}, {"1.3 Ghz", ""},   {"24 Ghz", ""},   {"14 MHZ", ""},    {"", ""}};
    // Blanks around the band name are accepted (" 28 Mhz " is HF), but the case of the name is not
    // ("14 MHZ" has no class); 10 Mhz and the Ghz bands have no class either.
    for (const auto &c : cas)
        EXPECT_EQ(Classes_Bande(c.bande), c.classe) << c.bande;
    // The QSO's class goes with its DFCF, DMF and BCA lines.
    EXPECT_EQ(Lignes_Diplome(Diplome::BCA, Qso("BCA LG060", "1", "432 Mhz"))[0].classe, "UHF");
    // Index 1 is the DMF log line, the one that carries a class; a band without a class leaves it
    // empty.
    EXPECT_EQ(Lignes_Diplome(Diplome::DMF, Qso("DMF 59025", "1", "10 Mhz"))[1].classe, "");
}

TEST(Lignes_Diplomes, MultiActivitiesReferenceAndLine)
{
    const struct {
        const char *activite, *qth, *reference;
    } cas[] = {{"DIFI", "DIFI 55012R", "55012R    "},
               {"DCF", "DCF-308c", "308c      "},
               {"DFCF", "DFCF 89125", "89125     "},
               {"WFF", "WFF FFF-001", "001       "},
               {"QSO", "PARIS", "S         "},
               {"DIFI", "DIFI", "          "},
               {"DIFI", "DIFI 1234567890AB", "1234567890"}};
    // The reference always comes out ten characters wide: a bare "DIFI" gives ten blanks, and a
    // longer reference keeps its first ten.
    for (const auto &c : cas)
        EXPECT_EQ(Reference_Multi_Activites(c.activite, Qso(c.qth)), c.reference) << c.qth;

    // Worked width: 33 columns up to the end of the first name, 11 for the ten-column reference
    // and its blank, 35 from the date to the sent report, 30 of remarks and two closing blanks
    // give 111.
    const std::string ligne = Log_Multi_Activites(Qso("DIFI 55012R"), "55012R    ");
    EXPECT_EQ(ligne, Call + " 2A   " + Prenom + " 55012R    09/07/21 14:25 RTT 14 Mhz  579 599 " + Remarques + "  ");
    EXPECT_EQ(ligne.size(), 111u);
}
