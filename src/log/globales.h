// The program-wide values shared by the windows and procedures of the logbook.
#pragma once

#include <QString>
#include <string>

struct Globales {
    // Running station: call sign in stored form ("/" written "_"), "FXXXX" when none.
    QString Indicatif_Station = QStringLiteral("FXXXX");
    QString Locator_Station = QStringLiteral("------");
    int Index_Bande = 0;
    int Nb_Activite = 0;

    // In-memory log.
    int Nombre_QSO = 0;
    std::string Ligne_Selectionnee;
    int Numero_Selectionne = 0;
    int Position_Insertion = 0;
    bool Clic_Liste_Actif = false;
    bool Mode_Edition = false;
    std::string Indicatif_Origine;
    std::string Departement_Origine;
    std::string Locator_Origine;
    std::string Activite_Origine;

    // QSO being typed.
    std::string Ligne_Log;
    std::string Bande_Saisie;
    std::string Indicatif_Saisi;
    std::string Prefixe_Saisi;
    std::string Prefixe_Nouveau;
    std::string Departement_Saisi;
    std::string Locator_Nomenclature;
    std::string Departement_Nomenclature;
    std::string Locator_Nomenclature_Origine;
    std::string Locator_QSO;
    std::string Etat_Departement;
    std::string Nouveau_Carre;
    std::string Dernier_Indicatif;
    std::string RSTE_Saisi;

    // Worked board.
    std::string Bande_Tableau;
    int Nombre_Contactes = 0;

    // Backups.
    QString Chemin_Sauvegarde;
    int Numero_Sauvegarde = 1;
    QString Delta_Sauvegarde = QStringLiteral("10");
    int Sauvegarde_ADIF = 0;
    int Sauvegarde_Fin = 0;
    bool Message_Export_Adif = false;

    // Folder of the file last imported or exported (ADIF, EDI, own layout, label ADIF), where the
    // import dialog opens; empty until the first one.
    QString Dossier_Echanges;

    // Prefix rebuild running.
    bool MAJ_Prefixe_En_Cours = false;
    bool Liste_QSL_Preremplie = false;
    int Mode_Nomenclature = 0;
    QString Adresse_Web;

    // Results of the locator geometry.
    std::string Distance;
    float Azimut = 0;
};

Globales &G();
// Back to the values of a program start (tests).
void Reinitialiser_Globales();

// "Setup " followed by the running call sign: the settings section of the running station.
QString Section_Station();
// The running call sign shown to the operator ("_" turned back into "/").
QString Indicatif_Affiche();
// Files of the running station in the program folder.
QString Fichier_Station(const QString &suffixe); // "<call><suffixe>"
