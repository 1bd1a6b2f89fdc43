#include "interchange/edi_import.h"

#include "interchange/bandes_import.h"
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
    if (texte.find('\n') == std::string::npos && texte.find('\r') != std::string::npos)
        for (char &c : texte)
            if (c == '\r')
                c = '\n';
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
    const double valeur = Val(n.substr(0, i));
    const std::string unite = n.substr(i);
    double mhz;
    if (unite == "MHZ")
        mhz = valeur;
    else if (unite == "GHZ")
        mhz = valeur * 1000;
    else if (unite == "KHZ")
        mhz = valeur / 1000;
    else
        return ecrit;
    const std::string b = Bande_Frequence(mhz);
    return Index_Bande_De(b) >= 0 ? b : ecrit;
}

bool Est_Record_EDI(std::string_view l)
{
    if (l.size() < 12)
        return false;
    for (std::size_t i = 0; i < 6; ++i)
        if (!Chiffre(l[i]))
            return false;
    if (l[6] != ';' || l[11] != ';')
        return false;
    for (std::size_t i = 7; i < 11; ++i)
        if (!Chiffre(l[i]))
            return false;
    return true;
}

Bloc_Import Lire_EDI(std::string_view octets)
{
    Bloc_Import b;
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
    for (; i < lignes.size(); ++i) {
        const std::string &l = lignes[i];
        if (!Est_Record_EDI(l))
            break;
        const auto c = Champs(l);
        Champs_QSO q;
        q.date = Mid(l, 5, 2) + "/" + Mid(l, 3, 2) + "/" + Mid(l, 1, 2);
        q.debut = Mid(l, 8, 2) + ":" + Mid(l, 10, 2);
        q.fin = q.debut;
        q.indicatif = Champ(c, 3);
        q.mode = Mode_EDI(Champ(c, 4));
        q.rst_envoye = Champ(c, 5) + Champ(c, 6);
        q.rst_recu = Champ(c, 7) + Champ(c, 8);
        q.locator = Champ(c, 10);
        q.bande = bande;
        q.etat_qsl = "1";
        q.activite = "0";
        if (b.records.empty()) {
            // The merge's year rule: 51-99 is 19yy, 00-50 is 20yy.
            const int aa = Val_Entier(Mid(l, 1, 2));
            b.premier.annee = aa >= 51 ? 1900 + aa : 2000 + aa;
            b.premier.mois = Val_Entier(Mid(l, 3, 2));
            b.premier.jour = Val_Entier(Mid(l, 5, 2));
            b.premier.heure = Val_Entier(Mid(l, 8, 2));
            b.premier.minute = Val_Entier(Mid(l, 10, 2));
        }
        b.records.push_back(Construire_Enregistrement(q));
    }
    if (b.records.empty())
        b.erreur = QStringLiteral("Le fichier ne contient aucun QSO : rien n'a été importé.");
    return b;
}
