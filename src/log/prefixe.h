// The prefix statistics file "<call>_Prefixe.txt" and the list "<call>_Absent.txt".
#pragma once

#include <string>
#include <vector>

// Look-up when a call sign is confirmed: may show the new-prefix notice and the unknown-prefix
// message. pays and prefixe are left as they were when no line matches.
void Cherche_Prefixe_Nouveau(const std::vector<std::string> &liste_qso, const std::string &indicatif,
                             const std::string &bande, std::string &pays, std::string &prefixe);

enum class Etat_Modif_Prefixe { OK, Fichier_Absent, Erreur };
// Marks the call sign's prefix as worked on the band ("0" -> "1"). Fichier_Absent: the caller
// opens the missing-file window; Erreur: the file could not be rewritten (already reported).
Etat_Modif_Prefixe Modif_Prefixe_Nouveau(const std::string &indicatif, const std::string &bande,
                                         std::string &drapeau, std::string &pays, std::string &prefixe);

// Rebuilds the prefix file and the absent list from the whole log (with its message and notice).
void Mise_A_Jour_Prefixe();
