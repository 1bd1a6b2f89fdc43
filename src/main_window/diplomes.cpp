#include "main_window/diplomes.h"

// Placeholder bodies: the award programs' exports are being built.
Resultat_Export_Diplomes Exporter_Diplomes() { return {}; }
void Exporter_Multi_Activites(const QString &, int &installe, QString &programme)
{
    installe = 0;
    programme.clear();
}
