// The window "Statistiques Préfixes": the prefixes worked on one band, read from the station's
// prefix file (which it never writes).
#pragma once

#include "platform/widgets/ui.h"

#include <string>
#include <vector>

class Statistique_Prefixe : public Fiche
{
    Q_OBJECT
public:
    Statistique_Prefixe();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label1, *Label2;
    Combo *Bande_E;
    Liste *Liste_Prefixes;

    void Bande_E_Click();
};

// The list lines of the prefixes worked on band number `bande` (0-based in Liste_Bandes), in the
// sorted list's order: two blanks, the prefix in 5 characters, a blank, the country.
std::vector<std::string> Prefixes_Contactes(const std::vector<std::string> &lignes_prefixe, int bande);
