// "Nomenclature.txt": the usual département and locator of known correspondents.
#pragma once

#include <string>

// Both outputs empty when the call has no line; a one-character département gets a "0" in front.
void Lecture_Nomenclature(const std::string &indicatif, std::string &departement, std::string &locator);
// Replaces every line of the call by the new record, or adds it last. False when the file could
// not be rewritten (the operator has been told; the file is unchanged).
bool Ecriture_Nomenclature(const std::string &indicatif, const std::string &departement,
                           const std::string &locator);
