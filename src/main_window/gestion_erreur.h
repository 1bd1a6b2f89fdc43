// The missing-file error window: a file of the running station is missing from the program
// folder. Both of its buttons, and its close box, end the program.
#pragma once

#include "platform/widgets/ui.h"

class Gestion_Erreur : public Fiche
{
    Q_OBJECT
public:
    Gestion_Erreur();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label2;                       // "ERREUR 53"
    QLabel *Label3, *Label6, *Label7, *Label8, *Label9;
    QLabel *Ind_Station, *Ind_Station1;   // the running call, set at load
    QLabel *Err_Departement;              // suffix of the missing file, set by the caller
    QPushButton *Initialisation, *Quitter;

    void Initialisation_Click();
    void Quitter_Click();
    // True once the operator has made a choice (or closed the window).
    bool Choix_Fait() const { return choix_fait_; }

    // Shows the window for the missing file "<call><suffixe>" and waits, letting window events
    // run, until the operator's choice ends the program.
    static void Signaler_Fichier_Absent(const QString &suffixe);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void Terminer();
    bool choix_fait_ = false;
};
