/*
 * Counts confirmed QSOs of the log list for the DDFM and DPF award windows and turns the counts
 * into verdict captions. QSO_Confirme cuts each list line into views and drops QSOs that are
 * unconfirmed or lack a metropolitan département. Cle_De then maps each QSO to its département or
 * province key, and Comptage_Confirmes keeps one line per key, the one that sorts first.
 * Compter_Simple feeds a single counter, Compter_5B one counter per band row of Bandes_5B, and the
 * Verdict functions compare the results with fixed thresholds. The province index is built once,
 * on the first call of Provinces_DPF.
 */
#include "award_progress/comptage_diplomes.h"

#include "log/nomenclature.h"
#include "log/qso.h"
#include "log/vue_colonnes.h"

#include <algorithm>

namespace {

// ASCII letters only: 'a' to 'z' become 'A' to 'Z', and every other byte comes back unchanged.
constexpr char Majuscule(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// Sorted-list order: letter case ignored; two lines that differ only in case keep a fixed order.
bool Avant(std::string_view a, std::string_view b)
{
    // The case-blind order decides first; byte order settles only a tie, e.g. "2A ..." before "2a
    // ..." because 'A' is 65 and 'a' is 97. This way the sort and the kept line never depend on
    // input order.
    if (Avant_Dans_Liste_Triee(a, b))
        return true;
    if (Avant_Dans_Liste_Triee(b, a))
        return false;
    return a < b;
}

// A province name, padded with blanks and returned as stored by Provinces_DPF, and the département
// keys it covers.
struct Province {
    const char *nom;
    std::initializer_list<const char *> departements;
};

// The 22 provinces of the DPF award; every département stands in exactly one of them.
const Province Table_Provinces[] = {
    {"Alsace              ", {"67", "68"}},
    {"Aquitaine           ", {"24", "33", "40", "47", "64"}},
    {"Auvergne            ", {"03", "15", "43", "63"}},
    {"Basse-Normandie     ", {"14", "50", "61"}},
    {"Bourgogne           ", {"21", "58", "71", "89"}},
    {"Bretagne            ", {"22", "29", "35", "56"}},
    {"Centre              ", {"18", "28", "36", "37", "41", "45"}},
    {"Champagne           ", {"08", "10", "51", "52"}},
    {"Corse               ", {"2A", "2B"}},
    {"Franche-Comte       ", {"25", "39", "70", "90"}},
    {"Haute-Normandie     ", {"27", "76"}},
    {"Langedoc-Rousillon  ", {"11", "30", "34", "48", "66"}},
    {"Limousin            ", {"19", "23", "87"}},
    {"Lorraine            ", {"54", "55", "57", "88"}},
    {"Midi-Pyrenees       ", {"09", "12", "31", "32", "46", "65", "81", "82"}},
    {"Nord                ", {"59", "62"}},
    {"Pays-de-Loire       ", {"44", "49", "53", "72", "85"}},
    {"Picardie            ", {"02", "60", "80"}},
    {"Poitou-Charentes    ", {"16", "17", "79", "86"}},
    {"Provence-Cote-d'Azur", {"04", "05", "06", "13", "83", "84"}},
    {"Ile-de-France       ", {"75", "77", "78", "91", "92", "93", "94", "95"}},
    {"Rhone-Alpes         ", {"01", "07", "26", "38", "42", "69", "73", "74"}},
};

// Index of a département key: 0-94 for "01".."95", 95 and 96 for "2A" and "2B"; -1 otherwise.
int Index_Departement(std::string_view d)
{
    // Anything but exactly two characters, such as "1" or "075", has no index.
    if (d.size() != 2)
        return -1;
    // Corsica is tested before the digit check because 'A' and 'B' are not digits: "2a" gives 95,
    // "2B" gives 96.
    if (d[0] == '2' && (Majuscule(d[1]) == 'A' || Majuscule(d[1]) == 'B'))
        return Majuscule(d[1]) == 'A' ? 95 : 96;
    if (!Chiffre(d[0]) || !Chiffre(d[1]))
        return -1;
    const int n = (d[0] - '0') * 10 + (d[1] - '0');
    // "75" gives 74. "00", "20" and "96" to "99" give -1; "20" does so because Corsica is written
    // 2A or 2B.
    return n >= 1 && n <= 95 && n != 20 ? n - 1 : -1;
}

std::array<const char *, 97> Construire_Index_Provinces()
{
    // Slots start null. Each département of Table_Provinces writes its province's name at its
    // index, e.g. "67" puts Alsace in slot 66.
    std::array<const char *, 97> t{};
    for (const Province &p : Table_Provinces)
        for (const char *d : p.departements)
            t[static_cast<std::size_t>(Index_Departement(d))] = p.nom;
    return t;
}

std::string Cle_Departement(std::string_view d)
{
    // Expects two characters. QSO_Confirme has already checked the field with
    // Departement_Metropole before any key is made.
    return {Majuscule(d[0]), Majuscule(d[1])};
}

// The key and the shown text of a QSO for an award: nothing when it has none.
struct Cle_Tete {
    std::string cle;
    std::string_view tete;
};
std::optional<Cle_Tete> Cle_De(Diplome d, const QSO_Diplome &q)
{
    // The DDFM branch always gives a key: the upper-case field, shown as stored.
    if (d == Diplome::DDFM)
        return Cle_Tete{Cle_Departement(q.departement), q.departement};
    const std::string_view p = Provinces_DPF(q.departement);
    if (p.empty())
        return std::nullopt;
    return Cle_Tete{std::string(p), p};
}

template <class Filtre>
Resultat_5B Compter_5B(const std::vector<std::string> &liste, Diplome d, std::string_view separateur, Filtre compte)
{
    // One counter per row of Bandes_5B, so a département confirmed on two bands counts once on
    // each of those rows.
    std::array<Comptage_Confirmes, Nombre_Rangs_5B> rangs;
    for (const std::string &l : liste) {
        const auto q = QSO_Confirme(l);
        if (!q)
            continue;
        // Bands outside Bandes_5B, such as "24 Mhz", are skipped before the group filter is asked.
        const auto it = std::find(Bandes_5B.begin(), Bandes_5B.end(), q->bande);
        if (it == Bandes_5B.end())
            continue;
        const int rang = static_cast<int>(it - Bandes_5B.begin());
        if (!compte(rang))
            continue;
        if (const auto c = Cle_De(d, *q))
            rangs[static_cast<std::size_t>(rang)].Ajouter(c->cle, c->tete, separateur, q->record);
    }
    Resultat_5B r;
    // Rows are appended in Bandes_5B order, and empty rows add nothing. Every listed row except
    // row 15 is followed by an empty line. Example: rows 0 and 3 holding 2 and 1 keys give lines
    // a, b, blank, c, blank, with total 3 and bandes 2.
    for (int i = 0; i < Nombre_Rangs_5B; ++i) {
        const auto &rang = rangs[static_cast<std::size_t>(i)];
        if (rang.Nombre() == 0)
            continue;
        for (std::string &l : rang.Lignes())
            r.lignes.push_back(std::move(l));
        r.par_bande[static_cast<std::size_t>(i)] = rang.Nombre();
        // total adds up the rows' counts, so a key found on several rows counts once per row.
        r.total += rang.Nombre();
        ++r.bandes;
        if (i < Nombre_Rangs_5B - 1)
            r.lignes.emplace_back();
    }
    return r;
}

template <class Filtre>
Resultat_Simple Compter_Simple(const std::vector<std::string> &liste, Diplome d, std::string_view separateur,
                               Filtre compte)
{
    Comptage_Confirmes c;
    for (const std::string &l : liste) {
        const auto q = QSO_Confirme(l);
        // The filter sees the whole QSO; the count is the number of distinct keys that pass it.
        if (!q || !compte(*q))
            continue;
        if (const auto k = Cle_De(d, *q))
            c.Ajouter(k->cle, k->tete, separateur, q->record);
    }
    return {c.Lignes(), c.Nombre()};
}

// The award thresholds of a five-band group: the total, and the lines each of rows
// premier..dernier (0-based, inclusive) must list; 5 bands in every group.
struct Seuils_5B {
    const char *groupe;
    int total;
    int premier, dernier;
    int par_bande;
};

std::optional<Verdict> Verdict_5B(const Resultat_5B &r, const QString &groupe, std::initializer_list<Seuils_5B> seuils,
                                  const QString &bravo, const QString &avec, const QString &manque)
{
    for (const Seuils_5B &s : seuils) {
        if (groupe != QLatin1String(s.groupe))
            continue;
        // The award is reached only when the total meets the threshold, at least five rows list
        // something, and every row from premier to dernier lists at least par_bande keys.
        bool obtenu = r.total >= s.total && r.bandes >= 5;
        for (int i = s.premier; i <= s.dernier; ++i)
            obtenu = obtenu && r.par_bande[static_cast<std::size_t>(i)] >= s.par_bande;
        if (obtenu)
            return Verdict{bravo + groupe, QString(), true};
        // When the total is reached but the bands fall short, s.total - r.total is negative, and
        // Nombre_Legende writes its minus sign without a blank. Bandes_Plafonnees keeps the count
        // of missing bands at 0 or more.
        return Verdict{QStringLiteral("Avec ") + Nombre_Legende(r.total) + avec + groupe,
                       QStringLiteral("Il vous manque ") + Nombre_Legende(s.total - r.total) + manque +
                           Nombre_Legende(5 - r.Bandes_Plafonnees()) + QStringLiteral(" bande(s)"),
                       false};
    }
    // A group text that matches no threshold entry, e.g. "VHF" for DPF, gets no verdict.
    return std::nullopt;
}

} // namespace

// ---- départements and provinces ------------------------------------------------------------

bool Departement_Metropole(std::string_view departement)
{
    return Index_Departement(departement) >= 0;
}

std::string_view Provinces_DPF(std::string_view departement)
{
    // Built on the first call as a function-local static, then shared by every later lookup.
    static const auto index = Construire_Index_Provinces();
    const int i = Index_Departement(departement);
    return i < 0 ? std::string_view() : std::string_view(index[static_cast<std::size_t>(i)]);
}

// ---- band and mode classes -----------------------------------------------------------------

std::string_view Classe_Mode_DDFM(std::string_view mode)
{
    // Exact, case-sensitive match: "ssb" falls into the empty class, and the empty class counts
    // for nothing.
    if (mode == "SSB" || mode == "FM")
        return "SSB";
    return mode == "CW" ? "CW" : "";
}

std::string_view Groupe_Mode_DPF(std::string_view mode)
{
    if (mode == "SSB" || mode == "FM")
        return "PHONIE";
    return mode == "CW" ? "CW" : "";
}

std::string_view Groupe_Bande_DPF(std::string_view bande)
{
    static constexpr std::string_view hf[] = {"1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "10 Mhz", "14 Mhz",
                                              "18 Mhz",  "21 Mhz",  "24 Mhz",  "28 Mhz"};
    // Exact text match against the nine HF band texts; any other text, empty included, is THF.
    return std::find(std::begin(hf), std::end(hf), bande) != std::end(hf) ? "HF" : "THF";
}

// ---- the QSOs that may count -----------------------------------------------------------------

std::optional<QSO_Diplome> QSO_Confirme(std::string_view ligne)
{
    // Only QSL states "3" and "4" go on. The département is checked next, before the other fields
    // are cut.
    const std::string_view etat = Mid_Vue(ligne, Decalage_Liste + Col::Etat_QSL.debut, 1);
    if (etat != "3" && etat != "4")
        return std::nullopt;
    // Every field is a view into ligne, so the returned QSO is usable only while that line lives.
    QSO_Diplome q;
    q.departement = Mid_Vue(ligne, Decalage_Liste + Col::Departement.debut, 2);
    if (!Departement_Metropole(q.departement))
        return std::nullopt;
    q.record = Mid_Vue(ligne, Decalage_Liste + 1, Longueur_Enregistrement);
    q.bande = Trim_Vue(Mid_Vue(ligne, Decalage_Liste + Col::Bande.debut, 8));
    q.mode = Trim_Vue(Mid_Vue(ligne, Decalage_Liste + Col::Mode.debut, 7));
    return q;
}

// ---- the counting rule -------------------------------------------------------------------------

void Comptage_Confirmes::Ajouter(const std::string &cle, std::string_view tete, std::string_view separateur,
                                 std::string_view record)
{
    std::string ligne;
    ligne.reserve(tete.size() + separateur.size() + record.size());
    ligne.append(tete).append(separateur).append(record);
    // try_emplace inserts an empty placeholder only for a new key. The line then replaces the kept
    // one when the key is new or when it sorts first. So of "2a 01/..." and "2A 05/..." under key
    // "2A", the first one stays, whatever the input order.
    auto [it, nouvelle] = premieres_.try_emplace(cle, std::string());
    if (nouvelle || Avant(ligne, it->second))
        it->second = std::move(ligne);
}

std::vector<std::string> Comptage_Confirmes::Lignes() const
{
    std::vector<std::string> lignes;
    lignes.reserve(premieres_.size());
    for (const auto &[cle, ligne] : premieres_)
        lignes.push_back(ligne);
    // The map is ordered by the exact bytes of the key, so the lines are sorted again in Avant's
    // case-blind order.
    std::sort(lignes.begin(), lignes.end(), [](const std::string &a, const std::string &b) { return Avant(a, b); });
    for (std::string &l : lignes)
        l.insert(0, 1, ' ');
    return lignes;
}

// ---- one band ----------------------------------------------------------------------------------

Resultat_Simple Compter_DDFM_Simple(const std::vector<std::string> &liste, std::string_view bande, std::string_view mode)
{
    const std::string_view b = Trim_Vue(bande);
    return Compter_Simple(liste, Diplome::DDFM, " ", [&](const QSO_Diplome &q) {
        // The empty class never matches, so a mode outside SSB, FM and CW cannot pass even when
        // the requested mode is empty.
        return q.bande == b && Classe_Mode_DDFM(q.mode) == mode && !mode.empty();
    });
}

Resultat_Simple Compter_DPF_Simple(const std::vector<std::string> &liste, std::string_view groupe, std::string_view mode)
{
    const std::string_view g = Trim_Vue(groupe);
    return Compter_Simple(liste, Diplome::DPF, "   ", [&](const QSO_Diplome &q) {
        return Groupe_Bande_DPF(q.bande) == g && Groupe_Mode_DPF(q.mode) == mode && !mode.empty();
    });
}

int Seuil_DPF_Simple(const QString &groupe)
{
    // Exactly "HF" gives 22; any other text, "THF" or unknown, gives 16.
    return groupe == QLatin1String("HF") ? 22 : 16;
}

Verdict Verdict_DDFM_Simple(int nombre, const QString &bande, const QString &mode)
{
    // Example: 90 confirmed départements fall short of 96, and the second caption reads "Il vous
    // manque 6 ...".
    if (nombre >= Seuil_DDFM_Simple)
        return {QStringLiteral("Bravo vous pouvez obtenir le diplôme DDFM ") + bande + QLatin1Char(' ') + mode,
                QString(), true};
    return {QStringLiteral("Vous ne pouvez pas encore obtenir le diplôme DDFM simple ") + bande + QLatin1Char(' ') +
                mode,
            QStringLiteral("Il vous manque ") + Nombre_Legende(Seuil_DDFM_Simple - nombre) +
                QStringLiteral(" département(s) confirmé(s)"),
            false};
}

Verdict Verdict_DPF_Simple(int nombre, const QString &groupe, const QString &mode)
{
    const int seuil = Seuil_DPF_Simple(groupe);
    if (nombre >= seuil)
        return {QStringLiteral("Avec") + Nombre_Legende(nombre) +
                    QStringLiteral(" Provinces confirmées vous pouvez obtenir le diplôme DPF simple ") + groupe +
                    QLatin1Char(' ') + mode,
                QString(), true};
    return {QStringLiteral("Vous ne pouvez pas encore obtenir le diplôme DPF simple ") + groupe + QLatin1Char(' ') +
                mode,
            QStringLiteral("Il vous manque ") + Nombre_Legende(seuil - nombre) +
                QStringLiteral(" provinces(s) confirmée(s)"),
            false};
}

// ---- five bands -------------------------------------------------------------------------------

const std::array<const char *, Nombre_Rangs_5B> Bandes_5B = {
    "1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "10 Mhz",  "14 Mhz",  "18 Mhz",  "21 Mhz", "28 Mhz",
    "50 Mhz",  "144 Mhz", "432 Mhz", "1.3 Ghz", "2.3 Ghz", "5.7 Ghz", "10 Ghz", "24 Ghz"};

bool Rang_Compte_DDFM_5B(int rang, const QString &groupe)
{
    // Rows 0-7 (1.8 to 28 MHz) count only for HF, row 8 (50 MHz) only for VHF, and rows 9-15 for
    // every group text except HF.
    if (rang < 8)
        return groupe == QLatin1String("HF");
    if (rang == 8)
        return groupe == QLatin1String("VHF");
    return groupe != QLatin1String("HF");
}

bool Rang_Compte_DPF_5B(int rang, const QString &groupe)
{
    if (rang < 8)
        return groupe == QLatin1String("HF");
    // Unlike DDFM, the DPF count takes row 8 (50 MHz) for every group, HF included.
    if (rang == 8)
        return true;
    return groupe != QLatin1String("HF");
}

Resultat_5B Compter_DDFM_5B(const std::vector<std::string> &liste, const QString &groupe)
{
    // The row flags are worked out once here, so the QString comparisons are not repeated for
    // every QSO.
    std::array<bool, Nombre_Rangs_5B> comptes{};
    for (int i = 0; i < Nombre_Rangs_5B; ++i)
        comptes[static_cast<std::size_t>(i)] = Rang_Compte_DDFM_5B(i, groupe);
    return Compter_5B(liste, Diplome::DDFM, " ", [&](int r) { return comptes[static_cast<std::size_t>(r)]; });
}

Resultat_5B Compter_DPF_5B(const std::vector<std::string> &liste, const QString &groupe)
{
    std::array<bool, Nombre_Rangs_5B> comptes{};
    for (int i = 0; i < Nombre_Rangs_5B; ++i)
        comptes[static_cast<std::size_t>(i)] = Rang_Compte_DPF_5B(i, groupe);
    return Compter_5B(liste, Diplome::DPF, "  ", [&](int r) { return comptes[static_cast<std::size_t>(r)]; });
}

std::optional<Verdict> Verdict_DDFM_5B(const Resultat_5B &r, const QString &groupe)
{
    // Each entry gives the group, the total, the first and last row, and the keys needed per row.
    // HF needs 300 over rows 0-7 with 10 each; VHF needs 250 over rows 8-15 and THF 250 over rows
    // 9-15, with 5 each.
    return Verdict_5B(r, groupe, {{"HF", 300, 0, 7, 10}, {"VHF", 250, 8, 15, 5}, {"THF", 250, 9, 15, 5}},
                      QStringLiteral("Bravo vous pouvez obtenir le diplôme DDFM 5 bandes "),
                      QStringLiteral(" départements confirmés vous ne pouvez pas encore obtenir le diplôme DDFM 5 bandes "),
                      QStringLiteral(" département(s) confirmé(s) et"));
}

std::optional<Verdict> Verdict_DPF_5B(const Resultat_5B &r, const QString &groupe)
{
    // DPF has no VHF entry, so that group text gets no verdict.
    return Verdict_5B(r, groupe, {{"HF", 110, 0, 7, 10}, {"THF", 80, 9, 15, 5}},
                      QStringLiteral("Bravo vous pouvez obtenir le diplôme DPF 5 bandes "),
                      QStringLiteral(" provinces confirmées vous ne pouvez pas encore obtenir le diplôme DPF 5 bandes "),
                      QStringLiteral(" provinces(s) confirmée(s) et"));
}

QString Nombre_Legende(int n)
{
    // Examples: 6 gives " 6", 0 gives " 0", -3 gives "-3".
    return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}
