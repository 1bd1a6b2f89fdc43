// The station log: the file "<call>.log" and the in-memory list of numbered lines that the main
// window shows (Liste_QSO). Every change of the list ends with the file equal to the list.
#pragma once

#include "platform/fichiers.h"
#include "platform/ui.h"

#include <QString>
#include <string>
#include <vector>

enum class Etat_Chargement { OK, Absent, Illisible, Trop_Long };

// Reads a log file into numbered list lines (number, blank, the line as read).
Etat_Chargement Lire_Log(const QString &chemin, std::vector<std::string> &lignes_liste);

// Appends the record and CR LF to the running station's log. On failure tells the operator
// ("Erreur ...") and returns false; the file keeps its former content.
bool Ajout_Ligne_Log(const std::string &record);
// Rewrites the running station's log from the list (columns 7 to 205 of each line), atomically.
// On failure tells the operator and returns false; the file is then unchanged.
bool Reecriture_Log(const Modele_Lignes &liste);

// Log edits on the in-memory list; each ends with Reecriture_Log. When the rewrite fails the list
// is put back as it was and false is returned.
bool Suppression_QSO(Modele_Lignes &liste, int index);
bool Modification_QSO(Modele_Lignes &liste, const std::string &ancienne, const std::string &nouvelle,
                      int numero_selectionne);
// Inserts a 199-character record in date order; sets G().Position_Insertion.
bool Insertion_QSO_Chronologique(Modele_Lignes &liste, const std::string &record);
// Sorts by date, start time and call sign, renumbers, rewrites the date and start time from the
// sort key (the notice and the selection are the caller's).
bool Trier_Lignes(Modele_Lignes &liste);
// In the file named (relative to the program folder), every line equal to `ancienne` becomes
// `nouvelle`, through the scratch file "Temporaire4.txt" renamed over the file.
bool Remplace_Ligne_Fichier(const std::string &ancienne, const std::string &nouvelle, const QString &nom);
