// A QSL list: the QSOs of the log in one QSL state group (its Type_Liste_QSL), with their count; a
// double-click goes back to the QSO in the log, "Imprimer les QSL" hands the list to the label
// chooser.
#pragma once

#include "platform/widgets/ui.h"

class QSL_NE_NR : public Fiche
{
    Q_OBJECT
public:
    QSL_NE_NR();
    void Form_Load() override;
    // The rest of the load, for the list of this type ("Non_Env", "Non_Rec", "Env_non_Rec" or
    // "Rec_non_Env", the button of the QSL window that opens it): its name as caption end and
    // title, its QSOs and their count. Any other type lists nothing.
    void Charger_Liste(const QString &type);

    QString Type_Liste_QSL; // the list shown

    QLabel *Label2, *Label5, *Label4;  // "Liste des ", the count, the list's name
    QLabel *Label3;                    // column heading
    Liste *Liste_des_QSL;
    QLabel *Label1;                    // legend of the marks
    QPushButton *Command1, *Imprimer;  // "Quitter", "Imprimer les QSL"

    void Liste_des_QSL_DblClick();
    void Imprimer_Click();
    void Command1_Click();
};
