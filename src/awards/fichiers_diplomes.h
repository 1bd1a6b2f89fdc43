// The files of the separate award programs: where each one is, its duplicate scan, and the
// append of one line followed by the export notice.
//
// The award programs are other programs: their settings are only read and their files only read
// and appended to in place, a line cut by a stop made whole later (Ajouter_Ligne_Entiere). A file
// is never created, and nothing is written in the award program's folder but the line.
#pragma once

#include "awards/lignes_diplomes.h"

#include <QString>
#include <string>
#include <string_view>

// How one award program's file is found and scanned.
struct Regle_Fichier_Diplome {
    const char *procedure;      // the procedure's name, for reading the table
    const char *application;    // the program's settings application
    enum Nom { Suffixe, Challenge, Activite } nom;
    const char *suffixe;        // after "<call>" ("_DFCF.log"; "" for DCS; "_Challenge_DFCF_" + year + ".txt")
    const char *programme;      // the program's name, in the notice and the messages
    const char *premiere_ligne; // first line of the duplicate message
    const char *activation;     // words before the reference in that message
    int cle_debut, cle_largeur; // the columns compared with the reference
    bool cle_nette;             // both sides compared without their outer blanks
    int date_debut;             // the 8-character date shown for a duplicate
    bool classe_bande;          // the line's band class must equal the QSO's
    enum Code { Aucun, Province, Region } code;
    bool ajoute_toujours;       // the line is appended even when the reference is there (WFF)
    bool premiere_occurrence;   // the first matching line gives the date (else the last)
};
const Regle_Fichier_Diplome &Regle_De(Fichier_Diplome f);

// The Italian province codes of DCI and region codes of DAI (compared exactly).
bool Code_Province_DCI(std::string_view code);
bool Code_Region_DAI(std::string_view code);

// One pass over a program's file.
struct Resultat_Scan {
    bool deja = false;         // a line holds the reference (and the band class, where it counts)
    std::string date;          // the date of the line that decides
    bool code_present = false; // a line holds the reference's first two characters in columns 35-36
};
Resultat_Scan Scanner_Fichier_Diplome(std::string_view octets, const Regle_Fichier_Diplome &regle,
                                      std::string_view reference, std::string_view classe);

// An award program counts as installed when its "Indicatif Station" is not "FXXXX".
bool Programme_Installe(const QString &application);

// The program's file, or the reason why it may not be used (a French sentence naming nothing:
// the caller names the program). activite: the award name of the multi-activities file.
struct Fichier_Cible {
    QString chemin;
    QString erreur;
};
Fichier_Cible Fichier_Du_Programme(const Regle_Fichier_Diplome &regle, const std::string &activite = {});

// The steps of one append: find the file, scan it, append unless the reference is there (WFF:
// always), show the notice or tell the duplicate, and the DCI/DAI code checks. Returns Deja (1
// when the reference was already in the file). The window of the one-QSO export shows no notice,
// names no program in its duplicate message and checks no code.
struct Options_Ajout {
    bool notice = true;
    bool nom_programme = true;
    bool controle_code = true;
};
int Ajouter_QSO(Fichier_Diplome f, const std::string &reference, const std::string &classe, const std::string &ligne,
                const std::string &activite = {}, Options_Ajout options = {});

