/*
 * Implements the fixed-column helpers: substring readers that clamp 1-based column ranges to the
 * text, blank trimming and padding, a Basic-style Val parser, Windows-1252 case mapping and a
 * heading-line builder. Apart from Majuscules_1252, which rewrites its argument in place and backs
 * Majuscules, each takes a view and leaves it unchanged. No function keeps state, so calls can
 * come in any order.
 */
#include "platform/colonnes.h"

#include <cmath>
#include <climits>
#include <cstdlib>

std::string Mid(std::string_view texte, int debut, int longueur)
{
    // A start before column 1 gives "" rather than being moved to column 1 as the two-argument Mid
    // does, so Mid("ABC", 0, 2) is "".
    if (debut < 1 || longueur <= 0)
        return {};
    const std::size_t d = static_cast<std::size_t>(debut - 1);
    if (d >= texte.size())
        return {};
    // substr cuts the length at the end of the text: Mid("ABCDE", 4, 5) gives d = 3 and "DE".
    return std::string(texte.substr(d, static_cast<std::size_t>(longueur)));
}

std::string Mid(std::string_view texte, int debut)
{
    if (debut < 1)
        debut = 1;
    const std::size_t d = static_cast<std::size_t>(debut - 1);
    if (d >= texte.size())
        return {};
    return std::string(texte.substr(d));
}

std::string Left(std::string_view texte, int n)
{
    if (n <= 0)
        return {};
    // substr with a count past the end keeps the whole text, so Left("AB", 5) is "AB".
    return std::string(texte.substr(0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view texte, int n)
{
    if (n <= 0)
        return {};
    const std::size_t k = static_cast<std::size_t>(n);
    if (k >= texte.size())
        return std::string(texte);
    // Right("ABCDE", 2): k = 2 and the copy starts at offset 3, giving "DE".
    return std::string(texte.substr(texte.size() - k));
}

char Car(std::string_view texte, int c)
{
    if (c < 1 || static_cast<std::size_t>(c) > texte.size())
        return '\0';
    return texte[static_cast<std::size_t>(c - 1)];
}

std::string RTrim(std::string_view texte)
{
    std::size_t n = texte.size();
    while (n > 0 && texte[n - 1] == ' ')
        --n;
    return std::string(texte.substr(0, n));
}

std::string Trim(std::string_view texte)
{
    std::size_t i = 0;
    std::size_t n = texte.size();
    while (i < n && texte[i] == ' ')
        ++i;
    // The second loop stops at i, so an all-blank text gives "" instead of running back past the
    // start.
    while (n > i && texte[n - 1] == ' ')
        --n;
    return std::string(texte.substr(i, n - i));
}

std::string Cadre(std::string_view texte, int largeur)
{
    if (largeur <= 0)
        return {};
    // Cadre("AB", 4): substr keeps "AB" and resize pads it to "AB  "; a longer text is cut to
    // largeur.
    std::string r(texte.substr(0, static_cast<std::size_t>(largeur)));
    r.resize(static_cast<std::size_t>(largeur), ' ');
    return r;
}

std::string Cadre_Droite(std::string_view texte, int largeur)
{
    if (largeur <= 0)
        return {};
    const std::size_t l = static_cast<std::size_t>(largeur);
    // Cadre_Droite("ABCDE", 3) keeps the last three, "CDE"; Cadre_Droite("7", 3) gives "  7".
    if (texte.size() >= l)
        return std::string(texte.substr(texte.size() - l));
    return std::string(l - texte.size(), ' ') + std::string(texte);
}

double Val(std::string_view texte)
{
    std::size_t i = 0;
    const std::size_t n = texte.size();
    while (i < n && (texte[i] == ' ' || texte[i] == '\t'))
        ++i;
    double signe = 1.0;
    if (i < n && (texte[i] == '+' || texte[i] == '-')) {
        if (texte[i] == '-')
            signe = -1.0;
        ++i;
    }
    double v = 0.0;
    bool chiffres = false;
    // Digits build up in a double: "1.25" gives v = 1, then 2 × 0.1 and 5 × 0.01 are added.
    while (i < n && texte[i] >= '0' && texte[i] <= '9') {
        v = v * 10.0 + (texte[i] - '0');
        chiffres = true;
        ++i;
    }
    if (i < n && texte[i] == '.') {
        ++i;
        double f = 0.1;
        while (i < n && texte[i] >= '0' && texte[i] <= '9') {
            v += (texte[i] - '0') * f;
            f /= 10.0;
            chiffres = true;
            ++i;
        }
    }
    // With no digit before or after the point ("-", ".", "e5") the result is 0 and no exponent is
    // read.
    if (!chiffres)
        return 0.0;
    if (i < n && (texte[i] == 'e' || texte[i] == 'E')) {
        std::size_t j = i + 1;
        int se = 1;
        if (j < n && (texte[j] == '+' || texte[j] == '-')) {
            if (texte[j] == '-')
                se = -1;
            ++j;
        }
        int e = 0;
        bool ce = false;
        // Reading stops once e reaches 400, so e stays below 4000 and cannot overflow int; 10 to
        // the 400th is already infinite in a double.
        while (j < n && texte[j] >= '0' && texte[j] <= '9' && e < 400) {
            e = e * 10 + (texte[j] - '0');
            ce = true;
            ++j;
        }
        if (ce)
            v *= std::pow(10.0, se * e);
    }
    return signe * v;
}

int Val_Entier(std::string_view texte)
{
    const double v = Val(texte);
    // An infinite result such as Val("1e400") gives 0, not INT_MAX.
    if (!std::isfinite(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    // The cast truncates toward zero: "-2.7" gives -2.
    return static_cast<int>(v);
}

void Majuscules_1252(std::string &t)
{
    // Byte by byte; ß (0xDF) and µ (0xB5) fall in no range and are kept.
    for (char &ch : t) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z')
            ch = static_cast<char>(c - 32);
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            ch = static_cast<char>(c - 32); // à-þ -> À-Þ, ÷ kept
        else if (c == 0x9A || c == 0x9C || c == 0x9E)
            ch = static_cast<char>(c - 16); // š œ ž -> Š Œ Ž
        else if (c == 0xFF)
            ch = static_cast<char>(0x9F); // ÿ -> Ÿ
    }
}

std::string Majuscules(std::string_view texte)
{
    std::string r(texte);
    Majuscules_1252(r);
    return r;
}

std::string Minuscules(std::string_view texte)
{
    std::string r(texte);
    for (char &c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

bool Est_Nombre(std::string_view texte)
{
    if (texte.empty())
        return false;
    for (char c : texte)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string Ligne_De_Libelles(const std::vector<Libelle> &libelles)
{
    std::string t;
    for (const Libelle &l : libelles) {
        // With {"NOM", 1} and {"VILLE", 10}, "NOM" is padded to nine characters so VILLE starts in
        // column 10; a first word at column 1 gets no leading blank.
        if (static_cast<int>(t.size()) < l.colonne - 1)
            t.resize(static_cast<std::size_t>(l.colonne - 1), ' ');
        else if (!t.empty())
            t += ' ';
        t += l.texte;
    }
    return t;
}
