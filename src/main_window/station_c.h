// The station coordinates window: longitude and latitude as typed, kept in the settings store
// (section "Setup " without a call sign). Nothing else in the program reads them.
#pragma once

#include "platform/widgets/ui.h"

class Station_C : public Fiche
{
    Q_OBJECT
public:
    Station_C();
    void Form_Load() override;

    QGroupBox *Frame1;
    QGroupBox *Cadre_Coordonnees; // the frame that holds the fields
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    Champ *La_Long, *La_Lat;
    QPushButton *Enregistrer;

    void Enregistrer_Click();
};
