// "Carte Europe des locators contactés": the squares of the nine fields IM..KO worked on one band
// (or on all of them) marked on one map, and the file of the QSOs whose square has no label.
#pragma once

#include "maps/europe.h"
#include "platform/widgets/ui.h"

#include <array>

class Carte_Europe : public Fiche
{
    Q_OBJECT
public:
    Carte_Europe();
    void Form_Load() override;

    QGroupBox *Frame2;
    QLabel *Label3, *NbGc, *Label6, *Bande;
    Combo *Bande_T;
    QPushButton *Command1;
    QLabel *Picture1;
    Liste *Liste_Err;
    // cel[k] is the label of square k (1..633); cel[0] is unused.
    std::array<QLabel *, Nombre_Cel + 1> cel{};

    void Command1_Click();
    void Trace_Carte_Europe(const QString &bande);
    // Marked: red and bold; not marked: black, not bold.
    void Marquer(int k, bool marque);
    bool Marque(int k) const { return k >= 1 && k <= Nombre_Cel && marques_[static_cast<std::size_t>(k)]; }

private:
    std::bitset<Nombre_Cel + 1> marques_;
    QFont normale_, grasse_;
};

// "Carres non references.txt" in the program folder.
QString Fichier_Non_References();
