/*
 * Computes distance and azimuth from the station's locator. The constructor keeps the trimmed
 * locator as shown, and also its checked, completed form. Calculer checks each QSO locator and
 * caches results per completed locator.
 */
#include "interchange/geometrie_import.h"

#include "log/dates.h"
#include "log/geometrie.h"
#include "platform/colonnes.h"

Geometrie_Import::Geometrie_Import(const std::string &locator_station)
{
    station_ = Trim(locator_station);
    station_lu_ = station_;
    std::string s = station_;
    // Controle_Locator works on a copy, which it may complete. `station_` takes that form only
    // when it is valid.
    station_valide_ = Controle_Locator(s) == 0;
    if (station_valide_)
        station_ = s;
}

Geometrie_Import::Resultat Geometrie_Import::Calculer(std::string locator)
{
    Resultat r;
    // A locator equal to the station's as shown is kept, but it gets no distance.
    if (!locator.empty() && locator != station_lu_) {
        if (Controle_Locator(locator) != 0) {
            locator.clear();
        } else if (locator != station_ && station_valide_) {
            // The cache key is the checked locator, so "JN18" and "JN18LL" share one entry.
            auto it = calcules_.find(locator);
            if (it == calcules_.end())
                it = calcules_
                         .emplace(locator, std::make_pair(std::to_string(Distance_Km(station_, locator)),
                                                          std::to_string(Azimut_Degres(station_, locator))))
                         .first;
            r.distance = it->second.first;
            r.azimut = it->second.second;
        }
    }
    r.locator = std::move(locator);
    return r;
}

std::string Locator_A_Calculer(std::string_view locator)
{
    // " jn18du12 " gives "JN18DU".
    return Majuscules(Left(Trim(locator), 6));
}
