// The station set-up window "Identification de la station".
#pragma once

#include "platform/ui.h"

class Station : public Fiche
{
    Q_OBJECT
public:
    Station();
    void Form_Load() override;
};
