// The window "Ajout Préfixe" that appends a prefix line to the prefix file (Ajout_Ligne_Prefixe,
// log/prefixe.h). It is hidden, not unloaded, after each addition: its fields keep their text for
// the next showing.
#pragma once

#include "platform/widgets/ui.h"

class Ajout_Prefixe : public Fiche
{
    Q_OBJECT
public:
    Ajout_Prefixe();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label1, *Label2, *Label3;
    Champ *N_Prefixe, *N_Pays;
    QPushButton *Ajouter;

    void Ajouter_Click();
};
