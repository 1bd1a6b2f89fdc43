// Distance and azimuth of imported QSOs from the station's locator, computed as the entry and
// the ADIF import compute them, so that imported QSOs count at their distance.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

class Geometrie_Import
{
public:
    // The station's locator as the main window shows it.
    explicit Geometrie_Import(const std::string &locator_station);

    struct Resultat {
        std::string locator;  // the QSO's locator once checked, "" when it is none
        std::string distance; // whole km as digits, "" when not computed
        std::string azimut;   // whole degrees as digits, "" when not computed
    };
    // `locator`: the QSO's locator in upper case, at most 6 characters. A blank one gives
    // nothing. One that is not a 4- or 6-character locator is dropped; a 4-character one is
    // completed with "LL". Distance and azimuth are left blank for the station's own locator
    // (as shown, or once completed) and when the station's locator is not a valid one.
    Resultat Calculer(std::string locator);

private:
    std::string station_lu_; // the station's locator as shown, trimmed
    std::string station_;    // the station's locator, checked (and completed)
    bool station_valide_ = false;
    // Logs hold the same squares again and again: each is computed once.
    std::unordered_map<std::string, std::pair<std::string, std::string>> calcules_;
};

// The same for a locator as a log record or another program stores it: blanks at either end
// removed, its first 6 characters, in upper case.
std::string Locator_A_Calculer(std::string_view locator);
