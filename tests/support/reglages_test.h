// Settings a test writes to set the stage.
#pragma once

#include "log/globales.h"
#include "log/reglages.h"

#include <gtest/gtest.h>

// Writes one text setting in the running station's section; fails the test when the store could
// not be written.
inline void Ecrire_Reglage_Station(const QString &cle, const QString &valeur)
{
    EXPECT_TRUE(Reglages::Ecrire(Section_Station(), cle, valeur)) << cle.toStdString();
}
