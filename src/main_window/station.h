// The station set-up window "Identification de la station", the station's files and their
// creation from the blank templates.
#pragma once

#include "log/reglages.h"
#include "platform/fichiers.h"
#include "platform/widgets/ui.h"

#include <functional>
#include <vector>

class Station : public Fiche
{
    Q_OBJECT
public:
    Station();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    Liste *Liste_Indicatifs;
    Champ *New_Indicatif, *New_Locator;
    QPushButton *Validation, *Quitter;

    void Liste_Indicatifs_DblClick();
    void New_Indicatif_Entree();
    void New_Locator_Entree();
    void Validation_Click();

    // How the start-up shows the window modally at the first installation. Empty: Montrer_Modal.
    // Tests put a function here that drives the window without a nested event loop.
    static std::function<void(Station &)> Affichage_Modal;

private:
    // The line double-clicked last: a station of the list, or "NOUVEL INDICATIF".
    bool nouvel_indicatif_ = false;
};

// The list entry of a station: the call left-aligned in 12 characters, a blank, the locator.
QString Entree_Station(const QString &indicatif, const QString &locator);

// One copy of a blank template over a station file.
struct Copie_Modele {
    QString modele; // full path of the template
    QString cible;  // full path of the station file
};
// Replaces each target by its template. Every template is read and every copy written beside its
// target first: when one of them fails nothing at all is replaced. The targets are then replaced
// in order, each atomically. On failure `erreur` says what went wrong.
bool Copier_Modeles(const std::vector<Copie_Modele> &copies, QString &erreur);

// The files of a new station, written beside their places under their own names (the station
// file's name followed by Suffixe_Station_En_Attente) and not yet put there. Dropped before
// Enregistrer_Nouvelle_Station, they leave nothing behind.
extern const QString Suffixe_Station_En_Attente;
struct Fichiers_Station {
    Fichiers_En_Attente prets{Suffixe_Station_En_Attente};
};
// Prepares the files of a new station ("<call>_Prefixe.txt", "_Absent.txt", "_Activite.txt" and
// "<call>.log") from the pristine templates shipped with the program, after removing what an
// earlier validation of that call may have left prepared. An existing non-empty file is to be
// replaced only when the operator agrees; `activite_gardee` (when given) tells whether an existing
// award file is kept so. False (already reported) on failure.
bool Creation_Fichiers_Station(const QString &indicatif, Fichiers_Station &fichiers, bool *activite_gardee = nullptr);
// Stores a new station and puts its prepared files in place, the log last, as one step whose
// point of no return is the settings' write: until it the store and the program folder are as
// they were; from it the station exists. A file that cannot be put in place then brings the files
// and the store back as they were; should the store not come back, the files stay prepared and the
// next start puts them in place (Achever_Station_En_Attente). False (already reported) when the
// station was not made.
bool Enregistrer_Nouvelle_Station(const Reglages::Ecritures &reglages, Fichiers_Station &fichiers,
                                  const QString &indicatif);
// At start-up, for the running station: files that a validation prepared and stored the station
// for, but could not put in place before the program stopped, are put in place now, the log last,
// and a file of the station still missing then comes from its template. The files prepared for any
// other station, by a validation that stopped before storing it, are removed. False (already
// reported) when the running station could not be completed: its files then wait for the next
// start.
bool Achever_Station_En_Attente(const QString &indicatif);

// Completes a station that arrives with its log (migrated from the older application), which is
// the running station: each missing companion file is created as for a new station, none that
// exists is replaced, and a missing prefix file is rebuilt from the log; the station joins the
// list of the station window when it is not in it. False (already reported) when a file could
// not be written.
bool Completer_Station(const QString &indicatif, const QString &locator);
