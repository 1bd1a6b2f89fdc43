// The station coordinates window.
#pragma once

#include "platform/ui.h"

class Station_C : public Fiche
{
    Q_OBJECT
public:
    Station_C();
    void Form_Load() override;
};
