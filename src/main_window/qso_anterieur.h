// The look-up of a call sign among the earlier QSOs of the log list, when it is confirmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct QSO_Anterieur {
    bool trouve = false;  // the call has at least one earlier QSO
    std::string prenom;   // first name of the oldest of its QSOs that carries one ("" when none does)
    std::string date;     // the date of that QSO, "" when none carries a first name
};

// Scans the list lines in order for the call (list columns 17-28 without blanks, compared
// exactly) and stops at the first of its QSOs whose first name (record columns 111-125) is not
// blank.
QSO_Anterieur Chercher_QSO_Anterieur(const std::vector<std::string> &lignes, std::string_view indicatif);
