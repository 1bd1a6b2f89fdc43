#include "log/journal.h"

// Placeholder bodies: the log store is being built.
Etat_Chargement Lire_Log(const QString &, std::vector<std::string> &) { return Etat_Chargement::Absent; }
bool Ajout_Ligne_Log(const std::string &) { return false; }
bool Reecriture_Log(const Modele_Lignes &) { return false; }
bool Suppression_QSO(Modele_Lignes &, int) { return false; }
bool Modification_QSO(Modele_Lignes &, const std::string &, const std::string &, int) { return false; }
bool Insertion_QSO_Chronologique(Modele_Lignes &, const std::string &) { return false; }
bool Trier_Lignes(Modele_Lignes &) { return false; }
bool Remplace_Ligne_Fichier(const std::string &, const std::string &, const QString &) { return false; }
