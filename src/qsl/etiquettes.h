// The label window "Impression étiquettes": the label options (sheet, language, label type,
// transceiver and antenna, a pause after each sheet), two sample labels, and two actions on the
// QSOs chosen in Select_QSO: print the labels, or write them as an ADIF file for a label
// program. Either may then mark those QSOs as QSL sent. Closing it closes the chooser too.
#pragma once

#include "log/reglages.h"
#include "platform/widgets/ui.h"
#include "qsl/rangee_etiquettes.h"

#include <array>

class Etiquettes : public Fiche
{
    Q_OBJECT
public:
    Etiquettes();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6;
    QLabel *Label2;
    Option *Type_1, *Type_2;
    QLabel *Label10, *Label11, *Label12, *Label13, *Label14;
    QLabel *Label9, *Label5, *Label15, *Label16, *Label19;
    Option *Etiqu_1, *Etiqu_2, *Etiqu_3, *Etiqu_4;
    QCheckBox *Arret_Imp;
    std::array<Option *, 3> Langue{}; // indexed 1 and 2
    QLabel *Label1, *Label20, *Label7, *Label21;
    Champ *RxTx, *Antenne;
    QPushButton *ADIF, *Imprime;

    void Langue_Click(int index);
    void Imprime_Click();
    void ADIF_Click();

    // The sheet option selected (1 to 4; 0 when none is).
    int Planche_Choisie() const;
    // The options of the labels as the window stands (texts trimmed).
    Options_Etiquettes Options() const;

    // Marks the chosen QSOs as QSL sent in the main list and rewrites the log from it.
    void MAJ_QSL_Envoyees();

protected:
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    // Stores the transceiver and antenna texts as typed, with the other settings given; tells the
    // operator when the store could not be written.
    void Ecrire_Reglages(Reglages::Ecritures autres = {});
    // Asks whether the log is to be updated; marks on Yes.
    void Proposer_MAJ();
};
