// The three imports of the Fichier menu: ADIF, EDI and the program's own layout (.vrn).
//
// An import reads and converts the whole chosen file first, then merges its QSOs into the
// station log as one block (see fusion_import.h) and replaces the log in one atomic step
// through its scratch file. Whatever fails (unreadable file, no QSO, a bad line, a failed
// write), the log stays byte for byte as it was and the operator is told why.
#pragma once

#include "interchange/fusion_import.h"

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class Format_Import { ADIF, EDI, VRN };

// What the imports read of the main window.
struct Contexte_Import {
    // The station's locator as the main window shows it (distances of imported QSOs).
    std::string locator_station;
    // The log list before the import (first names of earlier QSOs for ADIF); may be null.
    const std::vector<std::string> *liste_qso = nullptr;
    // The station's award list (the award of each ADIF QSO written by the log's export).
    QStringList activites;
};

struct Bilan_Import {
    bool ecrit = false;   // the log was replaced by the merged log
    QString erreur;       // why nothing was imported ("" when the import went through)
    int nombre = 0;       // QSOs added
    // ADIF values replaced by a default: message text and number of records.
    std::vector<std::pair<QString, int>> remplacements;
};

// The open-file dialog's filter of a format (every case of the extension is shown).
QString Filtre_Import(Format_Import f);
// The scratch file of a format, in the program folder: "Temporaire8.txt" for ADIF,
// "Temporaire7.txt" for the others.
QString Fichier_Temporaire_Import(Format_Import f);

// Reads and converts a whole import file held in memory.
Bloc_Import Lire_Fichier_Import(Format_Import f, std::string_view octets, const Contexte_Import &contexte);

// Imports one file into the log at chemin_log: reads and converts the file, merges the block,
// writes the merged log to the scratch file and renames it over the log. A missing log is an
// empty log. On any failure the log is unchanged and `erreur` tells why.
Bilan_Import Importer_Fichier(Format_Import f, const QString &fichier, const QString &chemin_log,
                              const QString &chemin_temporaire, const Contexte_Import &contexte);

// The folder where the import dialog opens: that of the last file imported or exported, else the
// operator's home folder (never the program's working folder).
QString Dossier_Dialogue_Import();
// Notes the folder of a file just chosen for an import or written by an export.
void Noter_Dossier_Echanges(const QString &fichier);

// The menu step without the window refresh: the file dialog ("selectionnez un fichier ou
// quitter" when cancelled), the import into the running station's log, and the message of a
// failure.
Bilan_Import Executer_Import(Format_Import f, const Contexte_Import &contexte);

// One message for all the values an ADIF import replaced: each text with its record count.
QString Resume_Remplacements(const std::vector<std::pair<QString, int>> &remplacements);

// The Click of the three menu entries: Executer_Import, then the refresh of the main window
// (reload, board, then the sort for ADIF, or the selection of the last QSO and the rebuild of
// the prefix file for the others) and the ADIF summary. They live with the main window
// (main_window/ddfm_imports.cpp), whose list and board they refresh.
void Importer_ADIF();
void Importer_EDI();
void Importer_VRN();
