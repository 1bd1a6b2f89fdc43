// The list of the QSOs of one cell of the worked board.
#pragma once

#include "platform/ui.h"

class Affiche_Dpt : public Fiche
{
    Q_OBJECT
public:
    Affiche_Dpt();
    void Form_Load() override;
};
