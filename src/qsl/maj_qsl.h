// QSL state of the QSOs in the station log file: marking QSOs as QSL received or sent (each
// state digit raised and the day's date written in the matching QSL date field), a batch in one
// rewrite or the selected QSO alone, and the look-ups "was a QSL already sent / received".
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

// The selected QSO alone: the program's Ligne_Selectionnee (number, blank, record), whose state
// the caller gives as `Code_QSL` (the value of its state digit, a blank giving 0), is marked as
// QSL received / sent by the state table of Record_QSL_Mis_A_Jour with the day's date. Every line
// of the station log equal to its record takes the new record (Remplace_Ligne_Fichier), and
// Ligne_Selectionnee then holds the number and blank followed by the new record. The in-memory
// log's lines are not touched: the caller reloads them. On any other result nothing is written
// and Ligne_Selectionnee keeps its value.
struct Resultat_QSL {
    enum Etat {
        Mis_A_Jour,   // the log file holds the new record
        Inchange,     // the state would not be raised: nothing written, nothing said
        Introuvable,  // no complete record, or none such in the file: nothing written, operator told
        Echec         // the file could not be read or written: unchanged, operator told
    } etat = Inchange;
    std::string Nouvelle_Ligne_QSO;  // the rebuilt record, when Mis_A_Jour
};
Resultat_QSL Enregistrement_QSL_Recue(int Code_QSL);
Resultat_QSL Enregistrement_QSL_Envoyee(int Code_QSL);

// True when the running station's log file holds a QSO with this call sign (its call field
// trimmed) and band (8 characters from column 50, trimmed), both compared exactly, whose QSL was
// sent (states 2, 4) / received (states 3, 4). A log that cannot be read answers false.
bool Controle_QSL_Envoyee(const std::string &indicatif, const std::string &bande);
bool Controle_QSL_Recue(const std::string &indicatif, const std::string &bande);
