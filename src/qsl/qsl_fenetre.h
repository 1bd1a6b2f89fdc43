// "Gestion QSL": the entry point of QSL management, opening the QSL lists by state and the
// several-QSO QSL window.
#pragma once

#include "platform/widgets/ui.h"

class QSL : public Fiche
{
    Q_OBJECT
public:
    QSL();
    void Form_Load() override;

    QLabel *Label1;                                   // "GESTION DES QSL's"
    QPushButton *Multiple;                            // "QSL's à multiples QSO's"
    QPushButton *Command1, *Command2, *Command3, *Command4;

    void Multiple_Click();
    // The four list buttons: Command1 "Non_Env", Command2 "Non_Rec", Command3 "Env_non_Rec",
    // Command4 "Rec_non_Env".
    void Liste_Click(const QString &type);
    void Form_Unload() { close(); }
};
