// The windows that change the station's award list: "Ajout d'un diplôme" and the restoration of
// the list saved by the last backup.
#pragma once

#include "platform/widgets/ui.h"

#include <QListWidget>

class Ajout_Activite : public Fiche
{
    Q_OBJECT
public:
    Ajout_Activite();
    void Form_Load() override;

    QLabel *Titre;
    Liste *Activ_Exist;
    Champ *Nom_Activ;
    QPushButton *Command1;
    QGroupBox *Frame_Conseils;

    // Adds the typed award (when it may be added), refills the main window's award list, closes.
    void Command1_Click();

protected:
    // Closing, by "Ajouter", the title bar or Escape, rewrites the station's award file from
    // the store.
    void done(int r) override;
    void closeEvent(QCloseEvent *e) override;
};

class Restoration_Activite : public Fiche
{
    Q_OBJECT
public:
    Restoration_Activite();
    // Lists the saved award list; false (after telling the operator) when it cannot be read.
    bool Lecture_Sauvegarde_Activite();

    Liste *Liste_Fichiers;
    QPushButton *Ecriture_BDR;

    // Asks, then writes the listed names to the store; closes whatever the answer.
    void Ecriture_BDR_Click();
};

// The menus' openings: the restoration window shows only when its saved list was read.
void Montrer_Ajout_Activite();
void Montrer_Restoration_Activite();
