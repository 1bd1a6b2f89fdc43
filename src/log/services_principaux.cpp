/*
 * Tracks the live Services_Principaux objects as a stack: construction pushes, destruction
 * removes, and Principal gives the top one. The log readers go through Principal and fall back to
 * empty lines, 0 or "" when none is alive.
 */
#include "log/services_principaux.h"

#include <algorithm>

namespace {
// The implementations alive, the last made last: when it goes, the one before serves again.
std::vector<Services_Principaux *> &En_Service()
{
    static std::vector<Services_Principaux *> v;
    return v;
}
} // namespace

Services_Principaux::Services_Principaux()
{
    En_Service().push_back(this);
}

Services_Principaux::~Services_Principaux()
{
    auto &v = En_Service();
    // Removes by value, so an object destroyed before a later one leaves the later one in service.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Services_Principaux *Principal()
{
    return En_Service().empty() ? nullptr : En_Service().back();
}

const std::vector<std::string> &Lignes_Log()
{
    // Static, so the reference returned still exists after the call.
    static const std::vector<std::string> aucune;
    Services_Principaux *p = Principal();
    return p ? p->Log().Lignes() : aucune;
}

int Nombre_QSO()
{
    Services_Principaux *p = Principal();
    return p ? p->Log().Nombre() : 0;
}

std::string Ligne_Selectionnee()
{
    Services_Principaux *p = Principal();
    return p ? p->Log().Ligne_Selectionnee() : std::string();
}
