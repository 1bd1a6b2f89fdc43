// Bounds-safe readers for fixed-column text.
//
// Every record the program reads from a file is a string of Windows-1252 bytes in which one
// character is one column. These helpers never throw and never read past the end: a column range
// beyond the text gives "" like Basic's Mid$, and a number reader gives 0 where Basic's Val would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Columns [debut, debut + longueur) counted from 1; "" past the end, shorter at the end.
std::string Mid(std::string_view texte, int debut, int longueur);
// Columns from debut (counted from 1) to the end of the text.
std::string Mid(std::string_view texte, int debut);
// The first n characters (all of them when the text is shorter).
std::string Left(std::string_view texte, int n);
// The last n characters.
std::string Right(std::string_view texte, int n);
// The character at column c (counted from 1), or '\0' past the end.
char Car(std::string_view texte, int c);

// Blanks (spaces only, as Basic's Trim$) removed at either end.
std::string Trim(std::string_view texte);
std::string RTrim(std::string_view texte);

// The text left-aligned and filled with blanks to exactly largeur characters (cut when longer).
std::string Cadre(std::string_view texte, int largeur);
// The text right-aligned in largeur characters (cut on the left when longer).
std::string Cadre_Droite(std::string_view texte, int largeur);

// Basic's Val: leading blanks skipped, an optional sign, digits, an optional decimal part with
// a '.', an optional exponent; whatever follows is ignored. A text that does not begin with a
// number gives 0.
double Val(std::string_view texte);
// Val made whole (truncated towards zero), clamped to the range of int.
int Val_Entier(std::string_view texte);

// Upper case of Windows-1252 text, the accented letters included (é -> É, à -> À, ç -> Ç,
// œ -> Œ, ÿ -> Ÿ); ß and µ, which have no capital in the code page, are kept.
std::string Majuscules(std::string_view texte);
void Majuscules_1252(std::string &texte);
// ASCII lower case; bytes outside A-Z are kept as they are.
std::string Minuscules(std::string_view texte);

// True when every character is a digit 0-9 (and there is at least one).
bool Est_Nombre(std::string_view texte);

// A word of a column heading and the column (counted from 1) it starts in.
struct Libelle {
    std::string texte;
    int colonne;
};
// A heading line holding each word from its column, blanks between; a word whose column is
// already taken starts one blank after the word before.
std::string Ligne_De_Libelles(const std::vector<Libelle> &libelles);
