// The window "Ajout Préfixe" that appends a prefix line to the prefix file. It is hidden, not
// unloaded, after each addition: its fields keep their text for the next showing.
#pragma once

#include "platform/ui.h"

class Ajout_Prefixe : public Fiche
{
    Q_OBJECT
public:
    Ajout_Prefixe();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label1, *Label2, *Label3;
    Champ *N_Prefixe, *N_Pays;
    QPushButton *Ajouter;

    void Ajouter_Click();
};

// The line appended for a prefix and a country, exactly as typed: the prefix padded to 7, 17 flags
// "0", two blanks, the country.
std::string Ligne_Ajout_Prefixe(const std::string &prefixe, const std::string &pays);
