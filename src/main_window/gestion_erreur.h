// The missing-file error window.
#pragma once

#include "platform/ui.h"

class Gestion_Erreur : public Fiche
{
    Q_OBJECT
public:
    Gestion_Erreur();
    void Form_Load() override;
};
