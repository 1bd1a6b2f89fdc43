#include "platform/pannes.h"

#include <utility>

namespace Pannes_Ecriture {

namespace {

struct Etat {
    Controle controle;
    int ecritures = 0;
};

Etat &etat()
{
    static Etat e;
    return e;
}

} // namespace

void Installer(Controle controle)
{
    etat().controle = std::move(controle);
    etat().ecritures = 0;
}

void Echouer_A(int rang, bool suivantes)
{
    Installer([rang, suivantes](int n) { return rang > 0 && (n == rang || (suivantes && n > rang)); });
}

int Ecritures()
{
    return etat().ecritures;
}

bool Ecriture_Refusee()
{
    Etat &e = etat();
    const int rang = ++e.ecritures;
    return e.controle && e.controle(rang);
}

} // namespace Pannes_Ecriture
