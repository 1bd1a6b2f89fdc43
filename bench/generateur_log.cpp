/*
 * Generates deterministic synthetic log records for the benchmarks and fuzz checks.
 * Generer_Records splits 1990–2026 into equal slices of minutes and puts one QSO in each slice, so
 * the records come out in date order. Each field is drawn from a local 64-bit generator, either
 * directly or through weighted tables, and the fields are then passed to
 * Construire_Enregistrement. Generer_Fichier_Log joins the same records with CR LF. A seed gives
 * the same output only while the order of the draws stays fixed: any added, removed or reordered
 * draw changes every later record.
 */
#include "generateur_log.h"

#include "log/geometrie.h"
#include "log/qso.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <string_view>

namespace {

// A small generator of its own, so that a seed gives the same log on every library.
class Hasard
{
public:
    // The seed is mixed into the starting state, so seeds 1 and 2 start from different states.
    explicit Hasard(unsigned graine) : etat_(0x9E3779B97F4A7C15ull ^ graine) {}
    std::uint64_t Suivant()
    {
        // Each call advances the state by a fixed step, then scrambles that value; the state
        // itself only ever moves by the step.
        std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Entre(int min, int max) // inclusive
    {
        // Reduces the draw modulo the width of the range; max must be at least min, e.g. Entre(5,
        // 9) gives one of 5 values.
        return min + static_cast<int>(Suivant() % static_cast<std::uint64_t>(max - min + 1));
    }
    // True for draws 1 to pour_cent, e.g. Chance(70) holds on 70 of the 100 outcomes.
    bool Chance(int pour_cent) { return Entre(1, 100) <= pour_cent; }
    template <class T, std::size_t N>
    const T &Parmi(const std::array<T, N> &a)
    {
        return a[static_cast<std::size_t>(Entre(0, static_cast<int>(N) - 1))];
    }

private:
    std::uint64_t etat_;
};

// Keeps only the last two digits, zero-padded: 7 gives "07" and 125 gives "25".
std::string Deux(int v)
{
    std::string s(2, '0');
    s[0] = static_cast<char>('0' + (v / 10) % 10);
    s[1] = static_cast<char>('0' + v % 10);
    return s;
}

std::string Date_Texte(const QDate &d)
{
    return Deux(d.day()) + '/' + Deux(d.month()) + '/' + Deux(d.year() % 100);
}

char Lettre(Hasard &h)
{
    return static_cast<char>('A' + h.Entre(0, 25));
}

// Windows-1252 bytes: é E9, è E8, ê EA, ç E7, ô F4, ë EB, ï EF, à E0, É C9, â E2.
constexpr std::array<std::string_view, 14> Prenoms = {
    "Jean", "Fran\xe7ois", "H\xe9l\xe8ne", "J\xe9r\xf4me", "Ga\xebl", "Ana\xefs", "Marc", "Andr\xe9",
    "Ren\xe9", "Beno\xeet", "Claude", "Thierry", "Fr\xe9" "d\xe9ric", "Pierre"};
constexpr std::array<std::string_view, 12> Villes = {
    "Rennes", "Saint-\xc9tienne", "Besan\xe7on", "Orl\xe9" "ans", "N\xeemes", "Lyon", "Brest",
    "Ch\xe2teauroux", "Mont\xe9limar", "Lille", "B\xe9ziers", "Pau"};
constexpr std::array<std::string_view, 12> Remarques = {
    "", "", "", "Tr\xe8s bon signal", "QSB profond", "Activation ch\xe2teau", "Exp\xe9" "dition \xe9t\xe9",
    "Premi\xe8re liaison", "Contest de f\xe9vrier", "Portable en for\xeat", "QRM \xe0 l'\xe9" "coute",
    "Op\xe9rateur tr\xe8s sympa"};
constexpr std::array<std::string_view, 8> Prefixes_Etrangers = {"DL", "ON", "G", "EA", "I", "HB9", "PA", "OE"};
constexpr std::array<std::string_view, 8> Prefixes_Francais = {"F1", "F4", "F5", "F6", "F8", "F0", "TK5", "F"};
// The award list of a new station, in its order: a QSO stores the position.
constexpr std::array<std::string_view, 5> Diplomes = {"QSO", "DFCF", "DMF", "DIFI", "DIFM"};
// Bands weighted towards the busiest ones.
constexpr std::array<int, 24> Bandes_Ponderees = {10, 10, 10, 10, 11, 11, 4, 4, 4, 2, 2, 1,
                                                  8, 8, 9, 0, 3, 5, 6, 7, 12, 13, 14, 15};
constexpr std::array<int, 12> Modes_Ponderes = {11, 11, 11, 2, 2, 3, 14, 14, 9, 10, 0, 8};

std::string Indicatif(Hasard &h, bool &francais)
{
    francais = h.Chance(70);
    std::string c;
    if (francais) {
        c = std::string(h.Parmi(Prefixes_Francais));
        // Only the bare "F" gets a digit; the other prefixes already carry one, e.g. "F" + "3" +
        // "AB" gives "F3AB".
        if (c == "F")
            c += std::to_string(h.Entre(1, 9));
    } else {
        c = std::string(h.Parmi(Prefixes_Etrangers));
        c += static_cast<char>('0' + h.Entre(1, 9));
    }
    const int lettres = h.Entre(2, 3);
    for (int i = 0; i < lettres; ++i)
        c += Lettre(h);
    if (h.Chance(4))
        c += "/P";
    return c; // at most 10 characters
}

// Two field letters from a table, two digits, and two letters in A–X (0 to 23).
std::string Locator(Hasard &h, bool francais)
{
    static constexpr std::array<std::string_view, 5> champs_fr = {"IN", "JN", "JN", "IN", "JO"};
    static constexpr std::array<std::string_view, 6> champs_dx = {"JO", "JN", "IO", "IM", "KN", "JM"};
    std::string l(francais ? h.Parmi(champs_fr) : h.Parmi(champs_dx));
    l += static_cast<char>('0' + h.Entre(0, 9));
    l += static_cast<char>('0' + h.Entre(0, 9));
    l += static_cast<char>('A' + h.Entre(0, 23));
    l += static_cast<char>('A' + h.Entre(0, 23));
    return l;
}

std::string Departement(Hasard &h)
{
    // 98 outcomes: 0 becomes "01" and 20 becomes "35", so each of those two values comes up twice
    // as often as the others.
    const int d = h.Entre(0, 97);
    if (d == 96)
        return "2a";
    if (d == 97)
        return "2b";
    if (d == 20) // no "20" since Corsica was split
        return "35";
    return Deux(d == 0 ? 1 : d);
}

} // namespace

std::vector<std::string> Generer_Records(int n, unsigned graine)
{
    Hasard h(graine);
    std::vector<std::string> records;
    // n of zero or less gives an empty vector, and no minutes are divided by it.
    if (n <= 0)
        return records;
    records.reserve(static_cast<std::size_t>(n));

    const QDate premier(1990, 1, 1);
    const QDate dernier(2026, 12, 31);
    // Minutes between QSOs so that n QSOs spread over 1990-2026.
    const long long minutes_total = static_cast<long long>(premier.daysTo(dernier)) * 24 * 60;
    // 13,513 days give 19,458,720 minutes; for n = 32,767 the step is 593 minutes, and for 99,999
    // it is 194.
    const long long pas_moyen = std::max<long long>(1, minutes_total / n);
    const std::string station = "JN18DQ";

    for (int i = 0; i < n; ++i) {
        // One QSO somewhere in each slice of the period: in date order, never past its end.
        const long long minute =
            i * pas_moyen + h.Entre(0, static_cast<int>(std::min<long long>(pas_moyen - 1, 1 << 30)));
        const QDate jour = premier.addDays(minute / (24 * 60));
        const int m = static_cast<int>(minute % (24 * 60));

        Champs_QSO c;
        bool francais = false;
        c.date = Date_Texte(jour);
        c.indicatif = Indicatif(h, francais);
        c.debut = Deux(m / 60) + ':' + Deux(m % 60);
        // The end time is 1–15 minutes after the start, clamped at 23:59 so it never wraps into
        // the next day.
        const int m_fin = std::min(m + h.Entre(1, 15), 24 * 60 - 1);
        c.fin = Deux(m_fin / 60) + ':' + Deux(m_fin % 60);
        // Because of short-circuiting, foreign calls make no draw here.
        c.departement = francais && h.Chance(90) ? Departement(h) : std::string();
        c.locator = Locator(h, francais);
        c.bande = Liste_Bandes[static_cast<std::size_t>(h.Parmi(Bandes_Ponderees))];
        c.mode = Liste_Modes[static_cast<std::size_t>(h.Parmi(Modes_Ponderes))];
        const bool cw = c.mode == "CW" || c.mode == "RTTY" || c.mode == "PSK31";
        c.rst_envoye = cw ? "599" : "59";
        // A three-digit report for CW-like modes, e.g. "579", otherwise two digits, e.g. "57".
        c.rst_recu = cw ? "5" + std::to_string(h.Entre(5, 9)) + "9" : "5" + std::to_string(h.Entre(5, 9));
        if (h.Chance(10))
            c.rst_envoye += std::to_string(h.Entre(100, 999)); // contest serial
        int activite = 0;
        if (h.Chance(15)) {
            activite = h.Entre(1, 4);
            // Uses indices 1–4 only, never "QSO", e.g. "DMF 35-412".
            c.qth = std::string(Diplomes[static_cast<std::size_t>(activite)]) + ' ' + c.departement + '-' +
                    std::to_string(h.Entre(100, 999));
        } else {
            c.qth = std::string(h.Parmi(Villes));
        }
        c.activite = h.Chance(3) ? "-1" : std::to_string(activite);
        c.prenom = std::string(h.Parmi(Prenoms));
        // States 2 and 4 get a sent date 1–60 days later, and states 3 and 4 get a received date
        // 61–400 days later.
        const int etat = h.Entre(1, 4);
        c.etat_qsl = std::to_string(etat);
        if (etat == 2 || etat == 4)
            c.date_qsl_envoyee = Date_Texte(jour.addDays(h.Entre(1, 60)));
        if (etat == 3 || etat == 4)
            c.date_qsl_recue = Date_Texte(jour.addDays(h.Entre(61, 400)));
        if (h.Chance(2)) {
            c.distance = "?";
            c.azimut = "?";
        } else {
            c.distance = std::to_string(Distance_Km(station, c.locator));
            c.azimut = std::to_string(Azimut_Degres(station, c.locator));
        }
        c.remarques = std::string(h.Parmi(Remarques));
        records.push_back(Construire_Enregistrement(c));
    }
    return records;
}

std::string Generer_Fichier_Log(int n, unsigned graine)
{
    const auto records = Generer_Records(n, graine);
    std::string tout;
    // Two extra bytes per record for the CR LF.
    tout.reserve(records.size() * (Longueur_Enregistrement + 2));
    for (const auto &r : records) {
        tout += r;
        tout += "\r\n";
    }
    return tout;
}
