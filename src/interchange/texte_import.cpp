/*
 * Decides how the bytes of an imported file are encoded and turns each imported value into the
 * Windows-1252 bytes of the log. Analyser_Codage strips a UTF-8 byte-order mark, or else asks
 * Est_Utf8_Valide, and yields the flag that Valeur_1252 later takes for every value. Valeur_1252
 * copies plain values as they are and sends the others through Utf8_Vers_1252. Utf8_Vers_1252
 * decodes each sequence into a code point and hands it to Ajouter_Approche. Ajouter_Approche tries
 * the code page byte first, then the plain-letter table, then Qt's decomposition, and otherwise
 * writes "?".
 */
#include "interchange/texte_import.h"

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view Bom_Utf8 = "\xEF\xBB\xBF";

// Unicode code points of the Windows-1252 bytes 0x80-0x9F (0 for the five unused bytes).
constexpr std::array<char32_t, 32> Haut_1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Letters without a decomposition that still have an obvious plain form.
struct Approche {
    char32_t c;
    const char *texte;
};
constexpr Approche Lettres_Simples[] = {
    {0x0131, "i"}, {0x0141, "L"}, {0x0142, "l"}, {0x0110, "D"}, {0x0111, "d"}, {0x0126, "H"},
    {0x0127, "h"}, {0x0166, "T"}, {0x0167, "t"}, {0x013F, "L"}, {0x0140, "l"}, {0x014A, "N"},
    {0x014B, "n"}, {0x0138, "k"}, {0x2010, "-"}, {0x2011, "-"}, {0x2012, "-"}, {0x2015, "-"},
    {0x2032, "'"}, {0x2033, "\""}, {0x2212, "-"}, {0x00A0, " "}};

// The Windows-1252 byte of a code point, or -1 when the code page lacks it.
int Octet_1252(char32_t c)
{
    // Below 0x80 and from 0xA0 to 0xFF a Windows-1252 byte equals its code point, so U+00E9 gives
    // byte 0xE9 directly.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // Only the range 0x80-0x9F differs: the index of a match in Haut_1252 gives byte 0x80 + i, so
    // index 0 gives 0x80.
    for (int i = 0; i < 32; ++i)
        if (Haut_1252[static_cast<std::size_t>(i)] == c && c != 0)
            return 0x80 + i;
    return -1;
}

// Appends the closest bytes for one code point. For U+0151 ("ő"), Octet_1252 and Lettres_Simples
// find nothing; its decomposition is "o" plus a non-spacing mark, the mark is skipped and "o" is
// appended. `profondeur` bounds the recursion through nested decompositions to four levels.
void Ajouter_Approche(char32_t c, std::string &sortie, int profondeur = 0)
{
    const int o = Octet_1252(c);
    if (o >= 0) {
        sortie += static_cast<char>(o);
        return;
    }
    for (const auto &a : Lettres_Simples)
        if (a.c == c) {
            sortie += a.texte;
            return;
        }
    // A single QChar holds only code points up to U+FFFF, so anything above that, and anything
    // past depth 4, ends as "?".
    if (c <= 0xFFFF && profondeur < 4) {
        const QChar q(static_cast<char16_t>(c));
        const QString d = q.decomposition();
        if (!d.isEmpty()) {
            const std::size_t avant = sortie.size();
            for (const QChar x : d) {
                // Accents are dropped, and a lone surrogate half is no character of its own.
                if (x.category() == QChar::Mark_NonSpacing || x.category() == QChar::Mark_Enclosing ||
                    x.isSurrogate())
                    continue;
                Ajouter_Approche(x.unicode(), sortie, profondeur + 1);
            }
            // If every part of the decomposition was skipped, nothing was appended, and the
            // character falls through to the cases below.
            if (sortie.size() > avant)
                return;
        }
        // A lone combining mark adds nothing.
        if (q.category() == QChar::Mark_NonSpacing)
            return;
    }
    sortie += '?';
}

} // namespace

// Skips ASCII quickly and checks each multi-byte sequence. Lead bytes C0, C1 and F5-FF are
// refused. The narrowed second-byte ranges refuse overlong forms (after E0 and F0), surrogates
// (after ED) and code points past U+10FFFF (after F4).
bool Est_Utf8_Valide(std::string_view t)
{
    const auto *p = reinterpret_cast<const unsigned char *>(t.data());
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time.
        while (i + 8 <= n) {
            std::uint64_t bloc;
            __builtin_memcpy(&bloc, p + i, 8);
            // Any byte of the eight with its high bit set stops the fast path; that byte is then
            // checked one at a time below.
            if (bloc & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t suite;
        unsigned char min2 = 0x80, max2 = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            suite = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2;
            if (c == 0xE0)
                min2 = 0xA0;
            else if (c == 0xED)
                max2 = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3;
            if (c == 0xF0)
                min2 = 0x90;
            else if (c == 0xF4)
                max2 = 0x8F;
        } else {
            return false;
        }
        // The last continuation byte sits at i + suite, so it must be below n. A lone "\xC3" at
        // the end gives i=0, suite=1, n=1, and the text is refused.
        if (i + suite >= n)
            return false;
        if (p[i + 1] < min2 || p[i + 1] > max2)
            return false;
        for (std::size_t k = 2; k <= suite; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += suite + 1;
    }
    return true;
}

Texte_Source Analyser_Codage(std::string_view octets)
{
    Texte_Source s;
    if (octets.substr(0, 3) == Bom_Utf8) {
        s.corps = octets.substr(3);
        s.utf8 = true;
    } else {
        s.corps = octets;
        s.utf8 = Est_Utf8_Valide(octets);
    }
    return s;
}

// Never fails: each bad lead byte becomes one "?" and only that byte is consumed, so the bytes
// after it are read again as new sequences.
void Utf8_Vers_1252(std::string_view t, std::string &sortie)
{
    const auto *p = reinterpret_cast<const unsigned char *>(t.data());
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            sortie += static_cast<char>(c);
            ++i;
            continue;
        }
        std::size_t suite = 0;
        char32_t cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            suite = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            suite = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            suite = 3;
            cp = c & 0x07;
        } else {
            sortie += '?';
            ++i;
            continue;
        }
        std::size_t k = 1;
        // Gathers continuation bytes until one is missing or the text ends.
        for (; k <= suite && i + k < n && (p[i + k] & 0xC0) == 0x80; ++k)
            cp = (cp << 6) | (p[i + k] & 0x3F);
        // For "\xE2\x82A", k stops at 2: one "?" is written, i moves past the two bytes, and "A"
        // is read next.
        if (k <= suite) {
            // Cut or broken sequence: one "?" for what was read of it.
            sortie += '?';
            i += k;
            continue;
        }
        i += suite + 1;
        // Two-byte overlong forms cannot occur here because leads C0 and C1 were already turned
        // into "?".
        const bool trop_long = (suite == 2 && cp < 0x800) || (suite == 3 && cp < 0x10000);
        if (trop_long || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            sortie += '?';
            continue;
        }
        Ajouter_Approche(cp, sortie);
    }
}

std::string Valeur_1252(std::string_view octets, bool utf8)
{
    // The usual value: no line break or control character, nothing to decode. Its blanks are
    // trimmed and it is copied once.
    bool simple = true;
    for (const char c : octets) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Without UTF-8, high bytes are already Windows-1252, so only control characters rule out
        // the fast path.
        if (u < 0x20 || u == 0x7F || (utf8 && u >= 0x80)) {
            simple = false;
            break;
        }
    }
    if (simple) {
        std::size_t debut = 0, fin = octets.size();
        while (debut < fin && octets[debut] == ' ')
            ++debut;
        while (fin > debut && octets[fin - 1] == ' ')
            --fin;
        return std::string(octets.substr(debut, fin - debut));
    }
    std::string v;
    v.reserve(octets.size());
    bool ascii = true;
    for (const char c : octets)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    // A value that is pure ASCII needs no decoding even in a UTF-8 file.
    if (utf8 && !ascii)
        Utf8_Vers_1252(octets, v);
    else
        v.assign(octets);
    // Line breaks vanish (a value written over two lines is one text); other control
    // characters would break the fixed columns: blanks.
    std::size_t j = 0;
    // Compacts in place. "AB\r\nC\tD" becomes "ABC D".
    for (std::size_t i = 0; i < v.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(v[i]);
        if (c == '\r' || c == '\n')
            continue;
        v[j++] = (c < 0x20 || c == 0x7F) ? ' ' : static_cast<char>(c);
    }
    v.resize(j);
    std::size_t debut = 0, fin = v.size();
    while (debut < fin && v[debut] == ' ')
        ++debut;
    while (fin > debut && v[fin - 1] == ' ')
        --fin;
    if (debut > 0 || fin < v.size())
        v = v.substr(debut, fin - debut);
    return v;
}

