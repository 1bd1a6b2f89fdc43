// The castle-list web window of a département.
#pragma once

#include "platform/ui.h"

class Liste_DFCF1 : public Fiche
{
    Q_OBJECT
public:
    Liste_DFCF1();
    void Form_Load() override;
};
