// "Impression d'une activité": the QSOs of one award on one band, printed or saved as text.
#pragma once

#include "platform/widgets/ui.h"

class Print_Activite : public Fiche
{
    Q_OBJECT
public:
    Print_Activite();
    void Form_Load() override;

    QLabel *Label1, *Label2, *Label3;  // title, "Bande", "Activité"
    Combo *Bande_Z;
    Combo *Imp_Activite;
    QPushButton *Impression, *Enregistrer;

    void Impression_Click();
    void Enregistrer_Click();

private:
    // The award index of the chosen entry (its list position + 1), 0 when none is chosen.
    int Index_Choisi() const;
};
