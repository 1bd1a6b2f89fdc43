// QSL state of the QSOs in the station log file: marking a QSO as QSL received or sent (its
// state digit raised and the day's date written in the matching QSL date field), for one QSO or
// for a batch in one rewrite, and the look-ups "was a QSL already sent / received".
//
// States (record column 135): "1" (or blank) nothing, "2" sent, "3" received, "4" both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class Sens_QSL { Recue, Envoyee };

// The value of the state digit of a record (0 for a blank or anything that is not a digit).
int Code_QSL_De(std::string_view record);

// The record after marking its QSL as received / sent when its state is `code`, with `date`
// (dd/mm/yy) written in the received / sent date field; "" when the update does not change it
// (received: states 3 and 4; sent: states 2 and 4; any state outside 0-4) or when the record is
// shorter than a full record (it cannot hold the fields).
std::string Record_QSL_Mis_A_Jour(std::string_view record, int code, Sens_QSL sens, std::string_view date);

// The day's date as dd/mm/yy: in UTC when the main window's option "Heure en UTC" is on (the
// stored option when the main window is not there), else in local time.
std::string Date_QSL_Du_Jour();

enum class Resultat_QSL {
    Mis_A_Jour,   // the log file holds the new record
    Inchange,     // the state would not be raised: nothing written
    Introuvable,  // the QSO is no longer in the file as it was: nothing written, operator told
    Echec         // the file could not be read or written: unchanged, operator told
};

// Marks the selected QSO of the running log (its Ligne_Selectionnee: number, blank, record) as QSL
// received / sent according to code_qsl, the QSO's current QSL state given by the caller (the
// value of its state digit, a blank digit giving 0): every line of the station log equal to its
// record is replaced through the scratch file "Temporaire4.txt"; Ligne_Selectionnee then carries
// the new record. It keeps its value on any other result.
Resultat_QSL Enregistrement_QSL_Recue(int code_qsl);
Resultat_QSL Enregistrement_QSL_Envoyee(int code_qsl);

// A batch of QSOs marked in one rewrite of the station log. Each list line names its QSO by its
// number and its record: the QSO is the file line of that number when it still equals the record,
// else the first line of the file that does; a line that differs in any column, its QSL state and
// dates included, is another QSO. QSOs found nowhere are left out and reported.
struct Bilan_QSL {
    int mis_a_jour = 0;
    int inchanges = 0;
    std::vector<std::string> introuvables;  // the list lines of the QSOs not found
    bool ecrit = true;                      // false: the file could not be read or written
};
// The lines to write in place of `fichier` (the log's lines), and the tally. Pure.
Bilan_QSL Appliquer_QSL(std::vector<std::string> &fichier, const std::vector<std::string> &lignes_liste,
                        Sens_QSL sens, std::string_view date);
// Applies the batch to the station log file (one atomic rewrite, none when nothing changes).
// A file that cannot be read or written is reported and left as it was.
Bilan_QSL Enregistrement_QSL_Lot(const std::vector<std::string> &lignes_liste, Sens_QSL sens);

// True when the running station's log file holds a QSO with this call sign (the first 10
// characters of its call field, trimmed) and band (8 characters from column 50, trimmed), exact
// comparisons, whose QSL was sent (states 2, 4) / received (states 3, 4). Stops at the first
// such QSO; a log that cannot be read answers false.
bool Controle_QSL_Envoyee(const std::string &indicatif, const std::string &bande);
bool Controle_QSL_Recue(const std::string &indicatif, const std::string &bande);
