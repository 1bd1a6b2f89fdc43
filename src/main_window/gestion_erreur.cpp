#include "main_window/gestion_erreur.h"

// Placeholder: the window is being built.
Gestion_Erreur::Gestion_Erreur() {}
void Gestion_Erreur::Form_Load() {}
