// The locator-field maps: the chooser "Selection Locator" and the nine windows "Carré <field>",
// one class driven by the table of fields, each showing the best QSL state of its 100 squares
// on one band.
#pragma once

#include "maps/champs_locator.h"
#include "maps/plan_carte.h"

class Select_Locator : public Fiche
{
    Q_OBJECT
public:
    Select_Locator();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label1, *Label2, *Label3;
    Combo *Bande_T, *Liste_Locator;
    QPushButton *Command1;

    void Command1_Click();
};

class Carte_Champ : public Fiche
{
    Q_OBJECT
public:
    explicit Carte_Champ(int champ);
    void Form_Load() override;

    const int champ;
    QGroupBox *Frame1;
    QLabel *Label1, *Bande_Carre;
    QLabel *Picture1;
    std::array<Case_Carte *, 100> Dep{};
};

// The window of field i (0..8 in the order of Champs_Carte), loaded when it is not.
Carte_Champ &Fenetre_Champ(int i);

// Colours the window of `champ` (when it names one of the nine) for `bande` and makes the main
// window's board follow that field; returns the number of squares of the field worked there.
int Coloriage_Carte_Locator(const QString &bande, const QString &champ);
