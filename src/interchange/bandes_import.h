// Band of an imported QSO, from an ADIF band name or a frequency.
#pragma once

#include <string>
#include <string_view>

// The Liste_Bandes text of an ADIF BAND value (upper case): the band names of ADIF ("20M",
// "70CM", "1.25CM") and the short keys that older files use ("20", "14", "144"...). "" when the
// value names none of the 17 bands of the log.
std::string Bande_Cle_ADIF(std::string_view cle);

// The band of a frequency in MHz, by the ranges of the ADIF band table: the Liste_Bandes text
// for the 17 bands of the log (1.8-2.0 -> "1.8 Mhz" ... 24000-24250 -> "24 Ghz"), the ADIF
// band name for the others ("60M", "4M", "2190M"), "" for a frequency in no band.
std::string Bande_Frequence(double mhz);

// The band of a FREQ value (MHz, "." or "," as decimal separator): by the ranges above, and
// for a whole number of MHz that lies in no range, by the round keys of older files ("3" ->
// "3.5 Mhz", "18" -> "18 Mhz", "5700" -> "5.7 Ghz"). "" when it names no band.
std::string Bande_Frequence_Texte(std::string_view texte);

// True for an ADIF band name outside the 17 bands of the log, in upper case ("60M", "4M",
// "2190M", "33CM").
bool Est_Autre_Bande_ADIF(std::string_view nom);

// A frequency written with "." or "," as decimal separator ("14.074", "14,074"); 0 when the
// text does not begin with a number.
double Frequence_MHz(std::string_view texte);
