// Great-circle distance and initial bearing between two Maidenhead locators, positions taken at
// the centre of the 6-character sub-square, on a sphere of circumference 40076.59 km.
#pragma once

#include <optional>
#include <string>

namespace Geodesie {
// The decimal value of pi the distances are computed with (the last digit of many results
// depends on it).
constexpr double Pi = 3.141592654;
constexpr double Circonference_Terre = 40076.59;
constexpr double Rayon_Terre = Circonference_Terre / Pi / 2;
constexpr double Rad_Deg = 180 / Pi;
constexpr double Pi_Sur_2 = Pi / 2;
} // namespace Geodesie

int Rang_Lettre(char lettre);
double Longitude_Locator(const std::string &locator); // radians
double Latitude_Locator(const std::string &locator);  // radians
// -arcsin(x) for x in [-1, 1] (clamped outside it).
double Arc_Cosinus_Partiel(double x);

// B is replaced by its first six characters once trimmed; with fewer than six, nothing is
// computed (no value: the caller keeps the distance it had). Otherwise the distance in whole km
// as decimal digits.
std::optional<std::string> Calcul_Distance(const std::string &A, std::string &B);
// The bearing in whole degrees (0..360); with fewer than six characters in B (trimmed), no value
// (the caller keeps the bearing it had).
std::optional<int> Calcul_Azimut(const std::string &A, const std::string &B);

// True when the text, without blanks at either end, is a 6-character locator the computations
// give a place for: two letters, two digits, two letters (either case). Anything else (a blank
// or short locator, "------", "ZZZZZZ", bytes of a damaged record) has no place: callers show
// "?" rather than a distance computed from it.
bool Locator_Calculable(const std::string &locator);

// The same computations as plain functions (B must have six characters once trimmed).
long Distance_Km(const std::string &A, const std::string &B);
int Azimut_Degres(const std::string &A, const std::string &B);
