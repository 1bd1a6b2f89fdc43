// What the windows opened from the main window use of it: the in-memory log it shows, and the
// few controls and services they read or ask for (reloading the log, the worked board, the entry
// fields they give the focus to, the loading notice). The main window DDFM is the program's
// implementation; a test may install a small one of its own.
#pragma once

#include "log/log_en_memoire.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class Combo;

class Services_Principaux
{
public:
    // The one made last of those alive is the running implementation (Principal()).
    Services_Principaux();
    virtual ~Services_Principaux();
    Services_Principaux(const Services_Principaux &) = delete;
    Services_Principaux &operator=(const Services_Principaux &) = delete;

    // ---- the log ----------------------------------------------------------------------------
    // The in-memory log, shown by the list Liste_QSO; selecting a line runs that list's Click.
    virtual Log_En_Memoire &Log() = 0;
    // The window's part of Chargement_Log (log/chargement_log.h). Before the list is emptied: the
    // window stays drawn but disabled, its focus remembered. Once the list holds the log: the
    // entry frame reads "QSO numéro " and the log's count + 1, the window is enabled again with
    // its focus back, and shown.
    virtual void Debut_Chargement_Log() = 0;
    virtual void Fin_Chargement_Log() = 0;
    // The error window of a missing station file "<call><extension>", which ends the program.
    virtual void Signaler_Fichier_Absent(const QString &extension) = 0;

    // ---- the loading notice Chargement ------------------------------------------------------
    // Shown modally: returns once it has closed itself.
    virtual void Afficher_Chargement() = 0;
    // Shown with this first line without waiting; Fermer_Chargement closes it.
    virtual void Montrer_Chargement(const QString &premiere_ligne) = 0;
    virtual void Fermer_Chargement() = 0;

    // ---- the notices of the prefix file -----------------------------------------------------
    // The two-line notice of a new prefix, shown modally: returns once it has closed itself.
    virtual void Afficher_Notice(const QString &premiere_ligne, const QString &seconde_ligne) = 0;
    // The notice Progression while the prefix file is rebuilt: shown without waiting, or brought
    // back to the front when it is up; Fermer_Progression closes it.
    virtual void Montrer_Progression() = 0;
    virtual void Fermer_Progression() = 0;

    // ---- the worked board -------------------------------------------------------------------
    // Colours the board for `bande` in département mode (Option1 "Dpt"), makes it the board's
    // band (Bande_DDFM and Bande_Tableau) with its count in Nombre_Contactes (Coloriage_Dpt_DDFM)
    // and captions Frame3 with the count, `legende` and the band. A band outside the program's
    // list leaves the board on the band it shows.
    virtual void Recompter_Tableau(const std::string &bande, const QString &legende) = 0;
    // The board recounted as it stands, after QSL states changed in the log: départements on the
    // band it shows, or locator squares of its band and field.
    virtual void Recompter_Tableau_QSL() = 0;
    // True while the board shows départements (Option1 "Dpt"), false for locator squares.
    virtual bool Tableau_Departements() const = 0;
    // The board's band list Bande_DDFM: its text.
    virtual QString Texte_Bande_DDFM() const = 0;
    // The locator field the board shows in locator mode (Carre_DDFM); setting it recolours
    // nothing.
    virtual void Texte_Carre_DDFM(const QString &champ) = 0;
    // The band the board, or a map, last counted (Bande_Tableau), and the count of the last
    // colouring of the board or a map (Nombre_Contactes). The maps note theirs here.
    virtual std::string Bande_Tableau() const = 0;
    virtual void Noter_Bande_Tableau(const std::string &bande) = 0;
    virtual int Nombre_Contactes() const = 0;
    virtual void Noter_Nombre_Contactes(int nombre) = 0;

    // ---- the entry line ---------------------------------------------------------------------
    // The entry band Bande_A: its text.
    virtual QString Texte_Bande_A() const = 0;
    // The award box Activ_A (the station's award list, the award of the QSO typed or shown)
    // filled again with these awards, entry `choix` selected as a click would.
    virtual void Recharger_Activites(const QStringList &activites, int choix) = 0;
    // True while a QSO opened by a double-click in the log list is edited in the entry fields
    // (Mode_Edition).
    virtual bool Mode_Edition() const = 0;
    // The locator the nomenclature gave for the call being typed (Locator_Nomenclature) emptied:
    // the département confirmed next gets none from it.
    virtual void Vider_Locator_Nomenclature() = 0;
    // The call-sign field Indicatif_A enabled and focused; the remarks field Remarques_A focused.
    virtual void Focus_Indicatif_A() = 0;
    virtual void Focus_Remarques_A() = 0;

    // ---- the station and the options --------------------------------------------------------
    // The running station's call as shown (I_Station): "/" where the stored call has "_".
    virtual QString Texte_I_Station() const = 0;
    // Options > "Heure en UTC" > "Oui" (Mnu_UTC_Oui) is checked.
    virtual bool Heure_UTC() const = 0;
};

// The running implementation: the main window (nullptr before it is made and after it is gone).
Services_Principaux *Principal();

// The lines of the running log; empty when there is no main window.
const std::vector<std::string> &Lignes_Log();
// The number of QSOs of the running log (Nombre_QSO); 0 when there is no main window.
int Nombre_QSO();
// The selected QSO of the running log (Log_En_Memoire::Ligne_Selectionnee); "" when there is no
// main window.
std::string Ligne_Selectionnee();
