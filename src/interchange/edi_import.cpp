#include "interchange/edi_import.h"

#include "interchange/bandes_import.h"
#include "interchange/geometrie_import.h"
#include "interchange/texte_import.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

namespace {

bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The file's lines in Windows-1252: LF, CR LF, or CR alone as line end.
Lignes Lignes_1252(std::string_view octets)
{
    const Texte_Source s = Analyser_Codage(octets);
    std::string texte;
    if (s.utf8) {
        texte.reserve(s.corps.size());
        Utf8_Vers_1252(s.corps, texte);
    } else {
        texte.assign(s.corps);
    }
    return Decouper_Lignes(texte);
}

// The fields of a record line, split at ";".
std::vector<std::string_view> Champs(std::string_view ligne)
{
    std::vector<std::string_view> c;
    std::size_t debut = 0;
    while (true) {
        const std::size_t p = ligne.find(';', debut);
        if (p == std::string_view::npos) {
            c.push_back(ligne.substr(debut));
            break;
        }
        c.push_back(ligne.substr(debut, p - debut));
        debut = p + 1;
    }
    return c;
}

std::string Champ(const std::vector<std::string_view> &c, std::size_t n)
{
    // n counted from 1; a missing field is blank; a control character would break the columns.
    return n <= c.size() ? Valeur_1252(c[n - 1], false) : std::string();
}

struct Mot_Bande {
    const char *mot;
    int bande;
};
// Wavelength names seen in PBand lines.
constexpr Mot_Bande Longueurs[] = {{"160M", 0}, {"80M", 1},  {"40M", 2},   {"30M", 3},   {"20M", 4},   {"17M", 5},
                                   {"15M", 6},  {"12M", 7},  {"10M", 8},   {"6M", 9},    {"2M", 10},   {"70CM", 11},
                                   {"23CM", 12}, {"13CM", 13}, {"6CM", 14}, {"3CM", 15}, {"1.25CM", 16}, {"12MM", 16}};

// The short names in GHz of the microwave bands, rounded either way ("1.2 GHz" is 23 cm).
constexpr Mot_Bande Noms_GHz[] = {{"1.2", 12}, {"1.3", 12}, {"2.3", 13}, {"2.4", 13}, {"5.7", 14},
                                  {"5.8", 14}, {"10", 15},  {"24", 16}};

// A number of exactly `n` digits.
bool Chiffres(std::string_view t, std::size_t n)
{
    return t.size() == n && Est_Nombre(t);
}

// The date and time of a record line: its first field a date yymmdd or yyyymmdd, its second
// a time hhmm, blanks around either allowed. False for a line that is no record.
struct Debut_Record {
    std::string date; // yymmdd or yyyymmdd
    std::string heure;
};
bool Lire_Debut(const std::vector<std::string_view> &c, Debut_Record &d)
{
    if (c.size() < 3)
        return false;
    d.date = Trim(c[0]);
    d.heure = Trim(c[1]);
    return (Chiffres(d.date, 6) || Chiffres(d.date, 8)) && Chiffres(d.heure, 4);
}

} // namespace

std::string Mode_EDI(std::string_view code)
{
    const std::string c = Trim(code);
    if (!Est_Nombre(c))
        return c;
    // Compared as a number: leading zeros do not count.
    std::size_t i = 0;
    while (i + 1 < c.size() && c[i] == '0')
        ++i;
    if (c.size() - i != 1)
        return c;
    switch (c[i]) {
    case '1': return "SSB";
    case '2':
    case '3':
    case '4': return "CW";
    case '5': return "AM";
    case '6': return "FM";
    case '7': return "RTTY";
    case '8': return "SSTV";
    case '9': return "ATV";
    default: return "AUTRE";
    }
}

std::string Bande_EDI(std::string_view pband)
{
    // A control character would break the record's columns.
    const std::string ecrit = Valeur_1252(pband, false);
    std::string n;
    for (const char c : Majuscules(ecrit))
        if (c != ' ')
            n += c == ',' ? '.' : c;
    if (n.empty())
        return ecrit;
    for (const auto &l : Longueurs)
        if (n == l.mot)
            return Liste_Bandes[static_cast<std::size_t>(l.bande)];
    // A number then its unit.
    std::size_t i = 0;
    while (i < n.size() && (Chiffre(n[i]) || n[i] == '.'))
        ++i;
    if (i == 0)
        return ecrit;
    const std::string nombre = n.substr(0, i);
    const std::string unite = n.substr(i);
    std::string b;
    if (unite.empty() || unite == "MHZ") {
        // A bare number is in MHz, as contest programs write it ("144", "1296", "10368").
        b = Bande_Frequence_Texte(nombre);
    } else if (unite == "GHZ") {
        b = Bande_Frequence(Val(nombre) * 1000);
        for (const auto &g : Noms_GHz)
            if (b.empty() && nombre == g.mot)
                b = Liste_Bandes[static_cast<std::size_t>(g.bande)];
    } else if (unite == "KHZ") {
        b = Bande_Frequence(Val(nombre) / 1000);
    }
    return Index_Bande_De(b) >= 0 ? b : ecrit;
}

Bloc_Import Lire_EDI(std::string_view octets, const std::string &locator_station)
{
    Bloc_Import b;
    Geometrie_Import geometrie(locator_station);
    const Lignes lignes = Lignes_1252(octets);
    std::string bande;
    std::size_t i = 0;
    bool section = false;
    for (; i < lignes.size(); ++i) {
        const std::string &l = lignes[i];
        if (Left(l, 11) == "[QSORecords") {
            section = true;
            ++i;
            break;
        }
        if (Left(l, 5) == "PBand")
            bande = Bande_EDI(Mid(l, 7));
    }
    if (!section) {
        b.erreur = QStringLiteral("Le fichier n'a pas de section [QSORecords : ce n'est pas un fichier EDI, "
                                  "rien n'a été importé.");
        return b;
    }
    // Only a new "[" section ends the records; a line that is no record (empty, blanks and
    // semicolons) is passed over.
    std::size_t illisible = 0;
    for (; i < lignes.size(); ++i) {
        const std::string &l = lignes[i];
        if (Left(l, 1) == "[")
            break;
        const auto c = Champs(l);
        Debut_Record d;
        if (!Lire_Debut(c, d)) {
            if (illisible == 0 && l.find_first_not_of(" ;\t") != std::string::npos)
                illisible = i + 1;
            continue;
        }
        // yyyymmdd keeps its last two year digits in the record, and its century for the merge.
        const int o = static_cast<int>(d.date.size()) - 6;
        const std::string aa = Mid(d.date, o + 1, 2), mm = Mid(d.date, o + 3, 2), jj = Mid(d.date, o + 5, 2);
        Champs_QSO q;
        q.date = jj + "/" + mm + "/" + aa;
        q.debut = Mid(d.heure, 1, 2) + ":" + Mid(d.heure, 3, 2);
        q.fin = q.debut;
        q.indicatif = Champ(c, 3);
        q.mode = Mode_EDI(Champ(c, 4));
        q.rst_envoye = Champ(c, 5) + Champ(c, 6);
        q.rst_recu = Champ(c, 7) + Champ(c, 8);
        q.locator = Champ(c, 10);
        const Geometrie_Import::Resultat geo = geometrie.Calculer(Locator_A_Calculer(q.locator));
        q.distance = geo.distance;
        q.azimut = geo.azimut;
        q.bande = bande;
        q.etat_qsl = "1";
        q.activite = "0";
        if (b.records.empty()) {
            if (d.date.size() == 8) {
                b.premier.annee = Val_Entier(Left(d.date, 4));
            } else {
                // The merge's year rule: 51-99 is 19yy, 00-50 is 20yy.
                const int a = Val_Entier(aa);
                b.premier.annee = a >= 51 ? 1900 + a : 2000 + a;
            }
            b.premier.mois = Val_Entier(mm);
            b.premier.jour = Val_Entier(jj);
            b.premier.heure = Val_Entier(Mid(d.heure, 1, 2));
            b.premier.minute = Val_Entier(Mid(d.heure, 3, 2));
        }
        b.records.push_back(Construire_Enregistrement(q));
    }
    if (b.records.empty()) {
        if (illisible > 0)
            b.erreur = QStringLiteral("La ligne %1 du fichier n'est pas un QSO lisible :\r\n\r\n%2\r\n\r\n"
                                      "rien n'a été importé.")
                           .arg(illisible)
                           .arg(Vers_QString(Valeur_1252(lignes[illisible - 1], false)));
        else
            b.erreur = QStringLiteral("Le fichier ne contient aucun QSO : rien n'a été importé.");
    }
    return b;
}
