// Lines appended to the files the program adds to line by line (the station log, the prefix file),
// which may also have been edited by hand.
//
// An append writes its line and CR LF in one write and syncs the file; when the sync fails, the
// line is taken back. A write cut short whose beginning cannot be taken back, or a machine stopped
// in the middle of one, leaves the file ending with the beginning of a line. Which bytes are such a
// beginning is a matter of the file's rule of lines (Regle_Lignes), the very test the start's
// repair of the file's end applies: what follows the last line end, once whole lines written one
// after the other without their ends are told apart, is either a whole line that only lacks its end
// (a line typed by hand), which an append ends before its own, or the beginning of a line, which
// the start takes out of the file and keeps aside. A file that ends with such a beginning is known
// from its own content, by every append and every rewrite of it: nothing goes after it, and no
// rewrite makes it a line or drops it untold, until the start's repair has set it aside.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The rule of a file's lines.
struct Regle_Lignes {
    // True when a line (without its end) is a whole one; empty: every line is.
    std::function<bool(std::string_view)> entiere;
    // When not 0, the length of every whole line: whole lines written one after the other without
    // their ends are told apart.
    std::size_t longueur = 0;

    bool Entiere(std::string_view ligne) const { return !entiere || entiere(ligne); }
};

// What follows a file's last line end, bytes holding no line end, as the rule reads it.
struct Fin_Ouverte {
    std::size_t entieres = 0; // how many bytes at its start are whole lines (each `longueur` long)
    std::string_view reste;   // what follows them
    bool debut = false;       // `reste` is the beginning of a line, no whole one
};
Fin_Ouverte Lire_Fin_Ouverte(std::string_view fin, const Regle_Lignes &regle);

// The beginning of a line that the file ends with, by its rule; none when it ends with a line end,
// with a whole line lacking its end, or when it is absent. `illisible` (when given) tells that its
// end could not be read (none is then given).
std::optional<std::string> Debut_De_Ligne_Final(const QString &chemin, const Regle_Lignes &regle,
                                                 bool *illisible = nullptr);

// Appends one line and CR LF to the file. When its last line has no line end and is a whole one by
// the rule, one is written first, so the new line never joins it; when the file ends with the
// beginning of a line, nothing is appended: false, and `debut_reste` (when given) holds that
// beginning. An absent file is created when `creer` is true; otherwise the call fails and creates
// nothing. The line is synced with the file, and with its folder when the append made the file:
// once the call returns true, the line is on the disk. False when the file is read-only or the
// write or its sync fails: the line is then taken back, and the file is as it was.
// What is reported always agrees with what the file holds. A line whose sync failed and that
// cannot be taken back either is in the file, as is a line whose write stopped only short of its
// line end: the append counts as done (true) and the operator is told that the disk did not
// confirm it. A write cut short inside the line whose beginning cannot be taken back leaves that
// beginning at the file's end: false, and `debut_reste` (when given) holds it; whether it is the
// beginning of a line by the rule (the file then takes nothing more) is the caller's to tell.
bool Ajouter_Ligne_Separee(const QString &chemin, std::string_view ligne, bool creer, const Regle_Lignes &regle,
                           std::optional<std::string> *debut_reste = nullptr);
// Tells the operator that the line just appended to the file is in it, but that the disk did not
// confirm it (its sync failed, or its line end could not be written, and it could not be taken
// back).
void Signaler_Ligne_Non_Confirmee(const QString &fichier);
