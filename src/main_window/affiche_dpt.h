// The list of the QSOs of one cell of the worked board, on every band; a double-click on one of
// them shows that QSO in the main window's log list.
#pragma once

#include "platform/widgets/ui.h"

class Affiche_Dpt : public Fiche
{
    Q_OBJECT
public:
    Affiche_Dpt();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label2;        // heading: count and cell
    QLabel *Label1;        // column header
    Liste *QSO_DU_Dep;     // one Ligne_Marques_QSL per QSO
    QLabel *Label3;        // legend of the marks
    QPushButton *Quitter;

    // The column header over the lines (241 characters).
    static QString Entete();

    void QSO_DU_Dep_DblClick();
    void Quitter_Click();
};
