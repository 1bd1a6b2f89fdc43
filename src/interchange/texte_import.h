// Text of the files that other programs write: UTF-8 (with or without byte-order mark) or
// Windows-1252, brought to the Windows-1252 bytes of the station log.
#pragma once

#include <string>
#include <string_view>

// The bytes of an imported file without its byte-order mark, and how to read them: as UTF-8
// when the file had a UTF-8 byte-order mark or is valid UTF-8, otherwise as Windows-1252.
struct Texte_Source {
    std::string_view corps;
    bool utf8 = false;
};
Texte_Source Analyser_Codage(std::string_view octets);

// True when the bytes are well-formed UTF-8 (no overlong form, no surrogate, nothing past
// U+10FFFF). Plain ASCII is valid UTF-8.
bool Est_Utf8_Valide(std::string_view octets);

// Appends the Windows-1252 bytes of a UTF-8 text. A character that Windows-1252 lacks becomes
// its plain letter when it has one ("ł" -> "l", "ő" -> "o"), otherwise "?"; a malformed
// sequence becomes "?".
void Utf8_Vers_1252(std::string_view utf8, std::string &sortie);

// The Windows-1252 bytes of an imported value: decoded, line breaks removed, other control
// characters turned into blanks, blanks trimmed at either end.
std::string Valeur_1252(std::string_view octets, bool utf8);

