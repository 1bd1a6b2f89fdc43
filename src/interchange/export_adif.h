// ADIF export of the station log.
#pragma once

// Writes "Log_<call>_<yyyy_mm_dd_hhmm>.adi" beside the backups, from the whole log or the range
// chosen in Export_Adif. Returns true when a file was written.
bool Exporter_Log_Adif();
