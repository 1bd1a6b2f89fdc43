// The window "Ajout Préfixe" that appends a prefix line to the prefix file.
#pragma once

#include "platform/ui.h"

class Ajout_Prefixe : public Fiche
{
    Q_OBJECT
public:
    Ajout_Prefixe();
    void Form_Load() override;
};
