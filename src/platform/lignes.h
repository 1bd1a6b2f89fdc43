// Text of the program's files: Windows-1252 bytes, lines ended by CR LF.
//
// Readers take CR LF, LF alone and CR alone as line ends; writers always end each line with CR LF.
// A record is kept as its bytes (one character = one byte = one column) and becomes a QString only
// at the widget boundary.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Lignes = std::vector<std::string>;

// Goes through the lines of raw bytes: CR LF, LF alone and CR alone each end a line, and a last
// line without its end counts. Each byte is looked at once, whatever the line ends.
class Lecteur_Lignes
{
public:
    explicit Lecteur_Lignes(std::string_view octets);
    // The next line, without its end; false past the last line.
    bool Suivante(std::string_view &ligne);
    // The offset of the first byte of the line Suivante gave last.
    std::size_t Debut() const { return debut_; }

private:
    std::size_t Chercher(char c, std::size_t depuis) const;
    std::string_view octets_;
    std::size_t position_ = 0, debut_ = 0, cr_, lf_;
};

// Splits raw bytes into lines as Lecteur_Lignes reads them.
Lignes Decouper_Lignes(std::string_view octets);
// True for the bytes that end a line (CR, LF).
inline bool Fin_De_Ligne(char c)
{
    return c == '\n' || c == '\r';
}

// The file's raw bytes; std::nullopt when it cannot be read.
std::optional<std::string> Lire_Octets(const QString &chemin);
// Every line of the file; std::nullopt when the file does not exist or cannot be read.
std::optional<Lignes> Lire_Lignes(const QString &chemin);

// Windows-1252 bytes <-> QString, at the widget boundary.
QString Vers_QString(std::string_view octets);
std::string Depuis_QString(const QString &texte);
// True when every character of the text exists in Windows-1252.
bool Representable_1252(const QString &texte);
