// "Nomenclature.txt": the usual département and locator of known correspondents.
//
// One line per call sign: the call in columns 1-10, a blank, the département in columns 12-13, a
// blank, the locator in columns 15-20; each field is read without its blanks. A call sign longer
// than 10 characters has no room in the file: it is never found and never written.
#pragma once

#include "platform/fichiers.h"
#include "platform/modele_lignes.h"

#include <string>
#include <string_view>

constexpr int Largeur_Indicatif_Nomenclature = 10;

QString Chemin_Nomenclature();

// The three fields of one line, without blanks.
struct Champs_Nomenclature {
    std::string indicatif, departement, locator;
};
Champs_Nomenclature Lire_Ligne_Nomenclature(std::string_view ligne);

// Both outputs empty when the call has no line; a one-character département gets a "0" in front.
// A missing or unreadable file is reported and gives empty outputs.
void Lecture_Nomenclature(const std::string &indicatif, std::string &departement, std::string &locator);
// The line written by the recording: call padded to 11, département padded to 3, the locator.
std::string Enregistrement_Nomenclature(const std::string &indicatif, const std::string &departement,
                                        const std::string &locator);
// Replaces every line of the call by the new record, or adds it last, through the scratch file
// "Temporaire5.txt" renamed over the file. False when nothing was written (the operator has been
// told; the file is unchanged): the file missing or unreadable, a call longer than 10 characters,
// a failed write.
bool Ecriture_Nomenclature(const std::string &indicatif, const std::string &departement,
                           const std::string &locator);

// The editor's load: empties the list and the main window's Locator_Nomenclature (the locator the
// nomenclature gave for the call being typed), then fills the list with every line of the file in
// the sorted list's order. False when the file is missing or unreadable (the
// operator has been told; the list is then empty).
bool Chargement_Nomenclature(Modele_Lignes &liste);
// The order of the editor's sorted list (letter case ignored).
bool Avant_Dans_Liste_Triee(std::string_view a, std::string_view b);
