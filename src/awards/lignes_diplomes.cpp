#include "awards/lignes_diplomes.h"

#include "log/qso.h"
#include "platform/colonnes.h"

#include <algorithm>

namespace {

// A record column of the list line, at its full width: a short line gives blanks, so that every
// column of the built line stays where the award program reads it.
std::string Piece(std::string_view ligne_liste, int colonne, int largeur)
{
    return Cadre(Mid(ligne_liste, colonne + Decalage_Liste, largeur), largeur);
}

std::string Blancs(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The pieces of the QSO that the layouts are made of.
struct Pieces {
    std::string indicatif, departement, prenom, date, heure, mode, bande, rst_recu, rst_envoye, remarques;
    char etat_qsl;
    std::string report_entier; // the whole report sent, for the end of the DCS lines

    explicit Pieces(std::string_view l)
        : indicatif(Piece(l, 11, 12)), departement(Majuscules(Piece(l, 37, 2))), prenom(Majuscules(Piece(l, 111, 15))),
          date(Piece(l, 1, 8)), heure(Piece(l, 23, 5)), mode(Piece(l, 60, 3)), bande(Piece(l, 50, 7)),
          rst_recu(Piece(l, 79, 3)), rst_envoye(Piece(l, 69, 3)), remarques(Piece(l, 169, 30)),
          etat_qsl(Piece(l, 135, 1)[0]), report_entier(RTrim(Piece(l, 69, 10)))
    {
    }
    std::string Marque_Recue() const { return etat_qsl == '3' || etat_qsl == '4' ? "*" : " "; }
    std::string Marque_Envoyee() const { return etat_qsl == '2' || etat_qsl == '4' ? "*" : " "; }
    // Date, time, mode, band and the two reports, each behind one blank, in this order (with
    // the report sent first where the layout says so).
    std::string Milieu(bool envoye_d_abord = false) const
    {
        const std::string &r1 = envoye_d_abord ? rst_envoye : rst_recu;
        const std::string &r2 = envoye_d_abord ? rst_recu : rst_envoye;
        return date + " " + heure + " " + mode + " " + bande + " " + r1 + " " + r2 + " ";
    }
};

// Where each award's reference stands in the record, and how wide it is.
struct Colonnes_Reference {
    int debut, largeur;
};
constexpr std::array<Colonnes_Reference, 16> References = {{
    {94, 5}, // DFCF
    {93, 5}, // DMF
    {93, 5}, // DCI
    {93, 6}, // DAI
    {94, 5}, // DPLF
    {93, 5}, // DCS
    {93, 5}, // BCA
    {93, 5}, // DMI
    {93, 10}, // WFF
    {93, 6}, // TDC
    {93, 5}, // DLF
    {94, 7}, // DOHF
    {94, 7}, // DCPF
    {93, 6}, // DAF
    {89, 7}, // DCF: the award code is part of the reference
    {89, 7}, // DFF: likewise
}};

// The challenge files: date, reference without its blanks, what was contacted, call sign.
std::string Fichier_Challenge(const Pieces &p, const std::string &reference, const char *contacte)
{
    return p.date + "  " + Trim(reference) + "  " + Cadre(contacte, 22) + "  " + p.indicatif;
}

// The 107-column log of DFCF, DMF, BCA, DLF and DPLF, and the 109-column DOHF log (a wider
// reference, no mark).
std::string Log_Diplome_Externe(const Pieces &p, const std::string &departement, const std::string &reference,
                                const std::string &remarques, const std::string &fin)
{
    return p.indicatif + " " + departement + "   " + p.prenom + " " + reference + " " + p.Milieu() + remarques + fin;
}

// DCPF, DCF and DFF: one blank around the département, a 7-character reference.
std::string Log_Reference_7(const Pieces &p, const std::string &reference)
{
    return p.indicatif + " " + p.departement + " " + p.prenom + " " + reference + " " + p.Milieu() + p.remarques + "  ";
}

// DCI, DMI (142 columns) and DAI (138): no département, no remarks.
std::string Log_Italie(const Pieces &p, const std::string &reference, int blancs_fin)
{
    return p.indicatif + Blancs(6) + p.prenom + " " + reference + " " + p.Milieu() + Blancs(60 + blancs_fin);
}

// The DCS file: a DCS QSO, or the copy of a DCI QSO of province VA, VB or CO.
std::string Log_DCS(const Pieces &p, const std::string &cle, bool copie_dci)
{
    const std::string debut = p.indicatif + " " + cle + " " + p.date + " " + p.heure + " " + p.mode + " " + p.bande +
                              " " + p.rst_envoye + " ";
    if (copie_dci)
        return debut + Blancs(63) + p.report_entier;
    return debut + p.remarques + Blancs(3) + p.report_entier + " ";
}

} // namespace

std::string Classes_Bande(std::string_view bande)
{
    static constexpr std::array<const char *, 9> hf = {"1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "14 Mhz", "18 Mhz",
                                                         "21 Mhz",  "24 Mhz",  "28 Mhz",  "50 Mhz"};
    const std::string b = Trim(bande);
    if (std::find(hf.begin(), hf.end(), b) != hf.end())
        return "HF";
    if (b == "144 Mhz")
        return "VHF";
    if (b == "432 Mhz")
        return "UHF";
    return "";
}

std::string Reference_Diplome(int type, std::string_view ligne_liste)
{
    if (type < 1 || type > 16)
        return "";
    const Colonnes_Reference c = References[static_cast<std::size_t>(type - 1)];
    return Piece(ligne_liste, c.debut, c.largeur);
}

std::vector<Envoi_Diplome> Lignes_Diplome(int type, std::string_view ligne_liste)
{
    using F = Fichier_Diplome;
    const Pieces p(ligne_liste);
    const std::string ref = Reference_Diplome(type, ligne_liste);
    const std::string classe = Classes_Bande(p.bande);
    switch (type) {
    case Diplome::DFCF:
        return {{F::Challenge_DFCF, Trim(ref), "", Fichier_Challenge(p, ref, "Chateau Contacte")},
                {F::DFCF, ref, classe, Log_Diplome_Externe(p, p.departement, ref, p.remarques, " " + p.Marque_Recue())}};
    case Diplome::DMF:
        return {{F::Challenge_DMF, Trim(ref), "", Fichier_Challenge(p, ref, "Moulin Contacte")},
                {F::DMF, ref, classe, Log_Diplome_Externe(p, p.departement, ref, p.remarques, " " + p.Marque_Recue())}};
    case Diplome::DCI: {
        std::vector<Envoi_Diplome> e = {{F::DCI, ref, "", Log_Italie(p, ref, 7)}};
        const std::string province = Left(ref, 2);
        if (province == "VA" || province == "VB" || province == "CO")
            e.push_back({F::DCS, "DCI  " + ref, "", Log_DCS(p, "DCI  " + ref, true)});
        return e;
    }
    case Diplome::DAI:
        return {{F::DAI, ref, "", Log_Italie(p, ref, 2)}};
    case Diplome::DPLF:
        return {{F::DPLF, ref, "", Log_Diplome_Externe(p, p.departement, ref, Blancs(30), "  ")}};
    case Diplome::DCS:
        return {{F::DCS, "DCS  " + ref, "", Log_DCS(p, "DCS  " + ref, false)}};
    case Diplome::BCA:
        return {{F::BCA, ref, classe,
                 Log_Diplome_Externe(p, Majuscules(Left(ref, 2)), ref, p.remarques, " " + p.Marque_Recue())}};
    case Diplome::DMI:
        return {{F::DMI, ref, "", Log_Italie(p, ref, 7)}};
    case Diplome::WFF:
        return {{F::WFF, ref, "",
                 p.indicatif + " WFF " + ref + " " + p.Milieu(true) + p.remarques + Blancs(31) + p.Marque_Recue() + " " +
                     p.Marque_Envoyee()}};
    case Diplome::TDC:
        return {{F::TDC, ref, "",
                 p.indicatif + " " + p.departement + " " + ref + "   " + p.Milieu() + Blancs(73) + p.Marque_Recue()}};
    case Diplome::DLF:
        return {{F::DLF, ref, "", Log_Diplome_Externe(p, p.departement, ref, p.remarques, "  ")}};
    case Diplome::DOHF:
        return {{F::DOHF, ref, "", Log_Diplome_Externe(p, p.departement, ref, p.remarques, "  ")}};
    case Diplome::DCPF:
        return {{F::DCPF, ref, "", Log_Reference_7(p, ref)}};
    case Diplome::DAF:
        return {{F::DAF, ref, "",
                 p.indicatif + " " + p.departement + "   " + p.prenom + " " + ref + p.Milieu() + p.remarques + "  "}};
    case Diplome::DCF:
        return {{F::DCF, ref, "", Log_Reference_7(p, ref)}};
    case Diplome::DFF:
        return {{F::DFF, ref, "", Log_Reference_7(p, ref)}};
    default:
        return {};
    }
}

std::string Reference_Multi_Activites(const std::string &activite, std::string_view ligne_liste)
{
    const std::string qth = Trim(Piece(ligne_liste, 89, 20));
    std::string reference = Cadre(Mid(qth, static_cast<int>(activite.size()) + 2), 10);
    if (activite == "WFF")
        reference = Cadre(Mid(reference, 5), 10);
    return reference;
}

std::string Log_Multi_Activites(std::string_view ligne_liste, const std::string &reference)
{
    const Pieces p(ligne_liste);
    return p.indicatif + " " + p.departement + "   " + p.prenom + " " + Cadre(reference, 10) + p.Milieu() + p.remarques +
           "  ";
}
