// The values the program shares between its windows while it runs: the running station, its
// backup settings, the prefix rebuild's state, the nomenclature editor's mode, the rules window's
// address. The log and the main window hold and set them here; the other windows read them
// through log/station_courante.h and log/prefixe.h.
#pragma once

#include "log/station_courante.h"

#include <QString>

struct Globales {
    // Running station: call sign in stored form ("/" written "_"), "FXXXX" when none.
    QString Indicatif_Station = QStringLiteral("FXXXX");
    QString Locator_Station = QStringLiteral("------");
    int Nb_Activite = 0;

    // Backups.
    QString Chemin_Sauvegarde;
    int Numero_Sauvegarde = 1;
    QString Delta_Sauvegarde = QStringLiteral("10");
    int Sauvegarde_ADIF = 0;
    int Sauvegarde_Fin = 0;

    // Prefix rebuild running.
    bool MAJ_Prefixe_En_Cours = false;
    // What the nomenclature editor's Enregistrer does (1 change, 2 add, 3 delete); it outlives
    // the editor.
    int Mode_Nomenclature = 0;

    // The address the rules window shows.
    QString Adresse_Web;
};

Globales &G();
// Back to the values of a program start (tests).
void Reinitialiser_Globales();
