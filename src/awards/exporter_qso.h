// The one-QSO export window: the selected QSO sent, on the operator's word, to one of five award
// programs (the two challenges, DCI, DAI, DPLF). No menu opens it.
#pragma once

#include "awards/lignes_diplomes.h"
#include "platform/widgets/ui.h"

class Exporter_QSO : public Fiche
{
    Q_OBJECT
public:
    Exporter_QSO();
    // Shows the QSO and the program found for it; "Exporter" is enabled only for an installed one.
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label9, *Label10;
    QPushButton *C_Oui, *C_Non;

    // The award of the program "Exporter" writes to (1 to 16 in the order of Diplomes_Exportes),
    // 0 before one is found.
    int Type_Diplome = 0;

    void C_Oui_Click();
    void C_Non_Click();

    // Appends the prepared line unless the reference is in the program's file (no notice, no code
    // check), then closes the window.
    void Cherche_Double(const Envoi_Diplome &envoi);
};
