// The QSO chooser for QSL labels, "Selection QSO": the upper list offers QSOs, a click moves one
// to the chosen list below and back; "Imprimer étiquettes ou exporter fichier" opens the label
// window, which reads the chosen list.
//
// Both lists hold QSO lines with their QSL marks (Ligne_Marques_QSL, 129 characters): the QSO
// number in the first five characters, a blank, record columns 1-110, the sent and received
// marks. The label window finds each chosen QSO in the main list by the line's first 110
// characters, so a QSO edited or renumbered since it was chosen is never mistaken for another.
#pragma once

#include "platform/widgets/ui.h"

#include <string>
#include <vector>

// Program-wide: true when a QSL list fills the chooser (its load then reads no file and the QSL
// list appends its lines), false when the chooser offers the QSOs of the log file not yet
// QSL-sent. The main window's label menu sets it false, the QSL lists set it true before they
// first touch the chooser.
bool &Liste_QSL_Preremplie();

class Select_QSO : public Fiche
{
    Q_OBJECT
public:
    Select_QSO();
    void Form_Load() override;

    QLabel *Titre;         // "Sélection des QSO pour impression étiquettes"
    QLabel *Label3, *Label1, *Label4, *Label5, *Label6;
    Liste *Liste_QSO;      // offered QSOs
    Liste *Liste_Imprime;  // chosen QSOs, in the order chosen
    QPushButton *Command1; // "Tri par Call"
    QPushButton *Select_All, *Impression, *Quitter;

    // Appends lines handed over by a QSL list to the offered list, in one go.
    void Ajouter_Lignes(const std::vector<std::string> &lignes);
    // The chosen lines, first to last (empty when the chooser is not loaded).
    static std::vector<std::string> Lignes_Choisies();

    void Liste_QSO_Click();
    void Liste_Imprime_Click();
    void Select_All_Click();
    void Command1_Click();
    void Impression_Click();
    void Quitter_Click();

protected:
    // Escape closes the window as "Quitter" does: the next opening reads the log again.
    void reject() override;
    void closeEvent(QCloseEvent *e) override;
};

// The column heading above both lists and the QSL lists, and the legend of the marks.
QString Entete_Colonnes_QSL();
extern const char *const Legende_Marques_QSL;

// The offered lines for the records of a log file (line n is QSO n): every QSO whose QSL has not
// been sent (state other than "2" and "4"), as Ligne_Marques_QSL lines, in log order.
std::vector<std::string> Lignes_Non_Envoyees(const std::vector<std::string> &records);

// "Tri par Call": the lines in the order of a sorted list box (text order, letter case ignored)
// applied to each line from its 15th character on, then its first 14 (number, blank, date):
// one call sign's QSOs follow each other by start time.
void Trier_Par_Indicatif(std::vector<std::string> &lignes);
