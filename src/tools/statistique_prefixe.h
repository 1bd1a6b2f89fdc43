// The window "Statistiques Préfixes": prefixes worked on one band.
#pragma once

#include "platform/ui.h"

class Statistique_Prefixe : public Fiche
{
    Q_OBJECT
public:
    Statistique_Prefixe();
    void Form_Load() override;
};
