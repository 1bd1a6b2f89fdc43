// The editor of "Nomenclature.txt".
#pragma once

#include "platform/ui.h"

class Fichier_Nomenclature : public Fiche
{
    Q_OBJECT
public:
    Fichier_Nomenclature();
    void Form_Load() override;
};
