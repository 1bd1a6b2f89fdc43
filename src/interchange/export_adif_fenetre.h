// The window of the ADIF export: whole log or a range of QSO numbers.
#pragma once

#include "platform/ui.h"

class Export_Adif : public Fiche
{
    Q_OBJECT
public:
    Export_Adif();
    void Form_Load() override;
};
