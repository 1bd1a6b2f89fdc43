/*
 * Filters the log list's lines by one criterion and builds the text extract of the result.
 * Rechercher_QSO upper-cases the criterion when needed, cuts each line's column with
 * Valeur_Comparee and tests it with Correspond, which chooses a prefix, substring or star rule.
 * Each line kept becomes a result line with its QSL marks. Document_Extrait then wraps those lines
 * in a title and a heading.
 */
#include "tools/recherche.h"

#include "log/marques_qsl.h"
#include "log/qso.h"
#include "platform/colonnes.h"

namespace {

// An empty c matches every v. A v shorter than c never matches, because substr then stops at v's
// end.
bool Commence_Par(std::string_view v, std::string_view c)
{
    return v.substr(0, c.size()) == c;
}

// The value a criterion is compared with, in the list line's columns.
std::string Valeur_Comparee(std::string_view ligne, Critere_Recherche critere)
{
    // The call sign and the date are trimmed. The other three columns are compared as they stand,
    // blanks included, which matters for a locator criterion such as "*ABC", since it is tested
    // against the column's end.
    switch (critere) {
    case Critere_Recherche::Indicatif: return Trim(Mid(ligne, 17, 10));
    case Critere_Recherche::Date: return Trim(Mid(ligne, 7, 8));
    case Critere_Recherche::Departement: return Mid(ligne, 43, 2);
    case Critere_Recherche::Locator: return Mid(ligne, 48, 6);
    case Critere_Recherche::Reference: return Mid(ligne, 95, 20);
    }
    return {};
}

// The criterion text as it is compared: the call sign and the date in upper case.
std::string Texte_Compare(Critere_Recherche critere, std::string_view texte)
{
    if (critere == Critere_Recherche::Indicatif || critere == Critere_Recherche::Date)
        return Majuscules(texte);
    return std::string(texte);
}

bool Correspond(std::string_view valeur, Critere_Recherche critere, std::string_view c)
{
    // The département is a plain prefix test and the reference a plain substring test, so a "*" in
    // either is an ordinary character.
    switch (critere) {
    case Critere_Recherche::Departement: return Commence_Par(valeur, c);
    case Critere_Recherche::Reference: return valeur.find(c) != std::string_view::npos;
    default: return Correspond_Joker(valeur, c);
    }
}

} // namespace

bool Correspond_Joker(std::string_view v, std::string_view c)
{
    const bool debut = !c.empty() && c.front() == '*';
    const bool fin = !c.empty() && c.back() == '*';
    // With both ends starred, "*F5*" finds F5 anywhere. A lone "*" counts as both ends, so it
    // arrives here with size 1.
    if (debut && fin) {
        if (c.size() <= 2)
            return true; // "*" or "**": nothing between the stars
        return v.find(c.substr(1, c.size() - 2)) != std::string_view::npos;
    }
    if (debut) {
        const std::string_view s = c.substr(1);
        // The length check keeps substr in range: "*ABC" tested against "AB" gives false.
        return v.size() >= s.size() && v.substr(v.size() - s.size()) == s;
    }
    if (fin)
        return Commence_Par(v, c.substr(0, c.size() - 1));
    return Commence_Par(v, c);
}

std::vector<std::string> Rechercher_QSO(const std::vector<std::string> &lignes, Critere_Recherche critere,
                                        std::string_view texte)
{
    // The text is cased once, before the loop, not for each line.
    const std::string c = Texte_Compare(critere, texte);
    std::vector<std::string> r;
    for (const std::string &l : lignes)
        if (Correspond(Valeur_Comparee(l, critere), critere, c))
            r.push_back(Ligne_Marques_QSL(l));
    return r;
}

std::string Entete_Recherche()
{
    return Entete_Marques_QSL("QTH ou N\xB0 activation");
}

std::string Entete_Extrait(bool papier)
{
    const int qsl = papier ? 0 : -1; // in the file the two QSL labels stand one column further left
    return Ligne_De_Libelles({{"N\xB0", 4},        {"Date", 9},   {"Indicatif", 17}, {"Debut", 29},
                              {"Fin", 37},         {"Dpt", 43},   {"Locator", 48},   {"Bande", 56},
                              {"Mode", 66},        {"RstE", 75},  {"RstR", 85},      {"Ref", 98},
                              {"QSLE", 119 + qsl}, {"QSLR", 127 + qsl}});
}

std::vector<std::string> Document_Extrait(const std::vector<std::string> &resultats, std::string_view indicatif,
                                          const QDate &date, bool papier)
{
    std::vector<std::string> d;
    // Five lines besides the results: the title, the heading, the two blanks around the heading
    // and the closing blank.
    d.reserve(resultats.size() + 5);
    d.push_back("          Extrait du log de " + std::string(indicatif) + " le " +
                date.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    d.emplace_back();
    d.push_back(Entete_Extrait(papier));
    d.emplace_back();
    d.insert(d.end(), resultats.begin(), resultats.end());
    d.emplace_back();
    return d;
}

QString Nom_Extrait(const QString &indicatif, const QDate &date)
{
    // Day, month and two-digit year are joined by underscores, so the name holds no "/".
    return indicatif + QStringLiteral("_Extrait_log_") + date.toString(QStringLiteral("dd_MM_yy"));
}
