// The département maps: "Départements contactés" (best QSL state of each département on one
// band, from the in-memory log) and "Carte_Activations" (the same for the QSOs of one award, read
// from the log file).
#pragma once

#include "maps/departements.h"
#include "maps/plan_carte.h"

class Carte : public Fiche
{
    Q_OBJECT
public:
    Carte();
    void Form_Load() override;

    QGroupBox *Frame1;
    QLabel *Nb_Carte, *Label4, *Bande_Carte, *Label1, *Label2;
    Combo *Bande_S;
    QLabel *Picture1;
    Cases_Departements Dep{};
    QLineEdit *Text1, *Text2, *Text3, *Text4;
    QLabel *SQ, *QE, *QR, *DC;
    QLabel *Label8, *Label11, *Label10, *Label9;

    void Bande_S_Click();
};

// Recolours the boxes of Carte for `bande`; gives back the number of départements worked there
// and the number of boxes of each QSL colour.
int Coloriage_Carte_Departements(Carte &carte, const std::string &bande, Comptes_Couleurs &comptes);

class Carte_Acti : public Fiche
{
    Q_OBJECT
public:
    Carte_Acti();
    void Form_Load() override;

    QGroupBox *Frame1;
    QLabel *NB_Activ, *Label4, *Label6, *Label5, *Bande_Carte, *Label1, *Label3;
    Combo *Bande_A, *Activite_A;
    QPushButton *Aff_Carte;
    QLabel *Picture1, *Label2, *TotDep, *Label16;
    Cases_Departements Dep{};
    QLineEdit *Text1, *Text5, *Text4, *Text3;
    QLabel *Label15, *Label14, *Label13, *Label12;
    QLabel *Label8, *Label11, *Label10, *Label9;

    void Aff_Carte_Click();
    // Colours the boxes for the award selected in Activite_A on `bande`; gives back the number of
    // matching QSOs and the box count of each colour. False, nothing changed, when the log file
    // cannot be read (the operator is told).
    bool Coloriage_Carte_Activations(const std::string &bande, int &nombre, Comptes_Couleurs &comptes);
};
