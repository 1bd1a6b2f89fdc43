// The QSL lists of the log (QSOs by QSL state), the search of the several-QSO window and its
// signed confirmation sheet. Pure functions of the main list's lines.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

struct Liste_QSL_Definie {
    const char *type;     // the list's type, as the QSL window's buttons name it
    QString nom;          // the list's name, as the title and the caption end
    const char *etats;    // the state digits listed
};
// The four lists; nullptr for any other type.
const Liste_QSL_Definie *Definition_Liste_QSL(const QString &type);

// The Ligne_Marques_QSL of every main-list line whose state digit is one of `etats`, in order.
std::vector<std::string> Lignes_Liste_QSL(const std::vector<std::string> &liste_qso, std::string_view etats);

// The main-list lines, unchanged and in order, whose call sign contains `texte` (case-sensitive;
// an empty text is in every call) and whose QSL is not yet sent (states 1, 3) / not yet received
// (states 1, 2).
std::vector<std::string> Recherche_QSL(const std::vector<std::string> &liste_qso, const std::string &texte,
                                       bool non_envoyees);

// The confirmation sheet of the ticked lines: heading, blocks of 24 QSOs each closed by the
// signature line, the last block padded to 25 lines before its signature.
std::vector<std::string> Feuille_Confirmation(const std::vector<std::string> &cochees,
                                              const std::string &indicatif_saisi,
                                              const std::string &indicatif_station);
