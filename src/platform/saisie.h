// The rule an entry field applies to every text that comes into it, however it comes: typed,
// pasted (keyboard, context menu, middle click), dropped or committed by an input method. The
// text a field holds is written to the program's Windows-1252 files: a character they cannot hold
// is refused with a message naming it, never replaced, and a text that carries one is refused
// whole. Each other character is taken as a typed one would be.
#pragma once

#include <QChar>
#include <QString>
#include <utility>
#include <vector>

struct Regle_Saisie {
    // Small letters become their capitals where Windows-1252 has one (é -> É, œ -> Œ, ÿ -> Ÿ;
    // ß and µ stay as they are).
    bool majuscules = false;
    // A one-line field leaves control characters out (tabs, line breaks), as it does a typed Tab.
    // A field of several lines takes tabs and line breaks and leaves the other ones out.
    bool une_ligne = true;
    // Characters the field always takes as others ("/" -> "_" in a station's call sign).
    std::vector<std::pair<QChar, QChar>> remplacements;
};

// What a field makes of a text that comes in.
struct Texte_Admis {
    // What goes into the field (nothing when a character was refused).
    QString texte;
    // The first character the files cannot hold (two units for a character beyond the 16-bit
    // range, an emoji); empty when every character is taken.
    QString refuse;
};

Texte_Admis Admettre(const Regle_Saisie &regle, const QString &texte);

// The message that names a refused character: `seul` when it was the whole text (a typed key),
// else the text that carried it is said to be refused.
QString Message_Caractere_Refuse(const QString &caractere, bool seul);
