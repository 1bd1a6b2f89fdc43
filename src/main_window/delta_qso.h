// The backup settings window.
#pragma once

#include "platform/ui.h"

class Delta_QSO : public Fiche
{
    Q_OBJECT
public:
    Delta_QSO();
    void Form_Load() override;
};
