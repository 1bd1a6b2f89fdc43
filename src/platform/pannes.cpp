#include "platform/pannes.h"

#include <utility>

namespace Pannes_Ecriture {

namespace {

struct Compteur {
    Controle controle;
    int rangs = 0;

    void Installer(Controle c)
    {
        controle = std::move(c);
        rangs = 0;
    }
    bool Refuse()
    {
        const int rang = ++rangs;
        return controle && controle(rang);
    }
};

Compteur &etat()
{
    static Compteur e;
    return e;
}

Compteur &synchronisations()
{
    static Compteur s;
    return s;
}

Controle Au_Rang(int rang, bool suivantes)
{
    return [rang, suivantes](int n) { return rang > 0 && (n == rang || (suivantes && n > rang)); };
}

} // namespace

void Installer(Controle controle)
{
    etat().Installer(std::move(controle));
}

void Echouer_A(int rang, bool suivantes)
{
    Installer(Au_Rang(rang, suivantes));
}

int Ecritures()
{
    return etat().rangs;
}

bool Ecriture_Refusee()
{
    return etat().Refuse();
}

void Installer_Synchronisations(Controle controle)
{
    synchronisations().Installer(std::move(controle));
}

void Echouer_Synchronisation_A(int rang, bool suivantes)
{
    Installer_Synchronisations(Au_Rang(rang, suivantes));
}

int Synchronisations()
{
    return synchronisations().rangs;
}

bool Synchronisation_Refusee()
{
    return synchronisations().Refuse();
}

} // namespace Pannes_Ecriture
