// The window "Moteur de recherche": finds the QSOs of the log list by one criterion, lists them
// with their QSL marks, hands one back to the main window, prints the result or saves it as a
// text extract.
#pragma once

#include "platform/widgets/ui.h"
#include "tools/recherche.h"

#include <array>
#include <string>

class Recherche_Indicatif : public Fiche
{
    Q_OBJECT
public:
    Recherche_Indicatif();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3;
    QLabel *Label1, *Label3, *Label13;
    // Option1[1..5] and their fields, indexed by the criterion's number (entry 0 unused).
    std::array<Option *, 6> Option1{};
    Champ *Indica, *Data, *Depa, *Loca, *Refa;
    Liste *QSO_Effectues;
    QPushButton *Imprimer, *Enregistrer, *Command1;

    // The result line last double-clicked.
    std::string Ligne_Choisie;

    // Runs the search of the chosen option and fills QSO_Effectues.
    void Recherche_QSO();

    void Option1_Click(int index);
    // Enter in a criterion field: that field's checks, then the search.
    void Champ_Entree(int index);
    void QSO_Effectues_DblClick();
    void Imprimer_Click();
    void Enregistrer_Click();

    // The field of option `index` (1 to 5).
    Champ *Champ_De_Critere(int index) const;
    // The option chosen (1 to 5).
    int Option_Choisie() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};
