// The backup settings window: backup prefix, interval between periodic backups, ADIF copy and
// backup at closing.
#pragma once

#include "log/reglages.h"
#include "platform/widgets/ui.h"

class Delta_QSO : public Fiche
{
    Q_OBJECT
public:
    Delta_QSO();
    void Form_Load() override;

    QGroupBox *Frame3, *Frame2;
    QLabel *Label4;               // title
    QLabel *Label3;               // "Repertoire de sauvegarde automatique actuel  :"
    QLineEdit *Le_Chemin;
    QPushButton *New_Rep;
    QLabel *Label1;               // "Nombre de QSO entre 2 sauvegardes"
    Champ *Val_Delta;
    QCheckBox *Sauve_ADIF, *Sauve_Fin;
    QPushButton *Enregistrer;

    void New_Rep_Click();
    void Enregistrer_Click();

private:
    // The prefix chosen through New_Rep (or read at load), stored by Enregistrer. Kept here so
    // that a periodic backup that reads the store meanwhile cannot undo the operator's choice.
    QString chemin_;
    // The two backup switches as they are ticked, to store.
    Reglages::Ecritures Interrupteurs() const;
};
