// What the main window keeps between its handlers: the values the entry chain carries from one
// field to the next and to the recording, the state of the log list's clicks and of the edit, and
// the worked board's band and count.
#pragma once

#include <string>

struct Etat_DDFM {
    // ---- the QSO being typed (entry chain, recording) ----------------------------------------
    int Index_Bande = 0;                       // stored band ("bande Utilisee") selected in Bande_A
    std::string Bande_Saisie;                  // band confirmed in Bande_A
    std::string Indicatif_Saisi;               // call sign confirmed, in capitals
    std::string Prefixe_Saisi;                 // its prefix, found in the prefix file
    std::string Prefixe_Nouveau;               // "O": the recording marks the prefix worked
    std::string Departement_Saisi;             // département confirmed (Corsica "96"/"97")
    std::string Locator_Nomenclature;          // locator the nomenclature gave for the call
    std::string Departement_Nomenclature;      // département it gave, kept for the recording
    std::string Locator_Nomenclature_Origine;  // locator it gave, kept for the recording
    std::string Locator_QSO;                   // reference locator of the département typed
    std::string Etat_Departement;              // best QSL state of the département on the band
    std::string Nouveau_Carre;                 // locator square never worked on the band, or ""
    std::string Dernier_Indicatif;             // call sign last confirmed (button Ind_Bis)
    std::string RSTE_Saisi;                    // report sent confirmed
    std::string QTH_Propose;                   // QTH proposed from a US state code, or ""
    std::string Ligne_Log;                     // the record or list line last recorded

    // ---- the log list --------------------------------------------------------------------------
    bool Clic_Liste_Actif = false;             // a click on the list shows and selects a QSO
    bool Mode_Edition = false;                 // a QSO opened by double-click is being edited
    std::string Indicatif_Origine;             // call sign the list's click last showed
    std::string Departement_Origine;           // département it showed
    std::string Locator_Origine;               // locator it showed
    std::string Activite_Origine;              // award of the QSO opened by the last double-click

    // ---- the worked board ----------------------------------------------------------------------
    std::string Bande_Tableau;                 // band the board, or a map, last counted
    int Nombre_Contactes = 0;                  // count of the last colouring of the board or a map
};
