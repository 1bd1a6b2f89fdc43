// "Impression du fichier log": the whole log printed or saved as text, or a range of QSO numbers
// printed.
#pragma once

#include "platform/widgets/ui.h"

class Print_Log : public Fiche
{
    Q_OBJECT
public:
    Print_Log();
    void Form_Load() override;

    QLabel *Label1;                      // title
    QGroupBox *Frame1, *Frame2;          // "Impression Totale", "Impression de N° a  N°"
    QPushButton *Command2, *Command3;    // whole log: print, save as text
    QLabel *Label2, *Label3;
    Champ *Debut_Ligne, *Fin_Ligne;
    QPushButton *Command1;               // print the range

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};
