// Bounds-safe column views for the hot loops over the in-memory log: the same columns as Mid
// (1-based, "" past the end, shorter at the end) without copying the text.
#pragma once

#include <cstddef>
#include <string_view>

inline std::string_view Mid_Vue(std::string_view texte, int debut, int longueur)
{
    if (debut < 1 || longueur <= 0)
        return {};
    const std::size_t d = static_cast<std::size_t>(debut - 1);
    if (d >= texte.size())
        return {};
    return texte.substr(d, static_cast<std::size_t>(longueur));
}

// Blanks removed at either end, as Trim.
inline std::string_view Trim_Vue(std::string_view t)
{
    std::size_t a = 0, b = t.size();
    while (a < b && t[a] == ' ')
        ++a;
    while (b > a && t[b - 1] == ' ')
        --b;
    return t.substr(a, b - a);
}
