// The window "Statistiques des QSO's": the number of QSOs of the log, with French and with
// foreign stations, and for every award its QSOs and the shares of QSL cards sent and received,
// read afresh from the station's log file when the window opens.
#pragma once

#include "platform/widgets/ui.h"

#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

// True when the call sign, as stored, is French: first character "F", or first two one of TH,
// TK, TM, TP, TQ, TV, TW, HW, HX, HY (exact, case-sensitive).
bool Indicatif_Francais(std::string_view indicatif);

// The share in per cent, whole part, of `partie` in `total`: " 0" to " 9", "10" to "99", "100";
// " 0" when the total is 0.
std::string Pourcentage_QSL(int partie, int total);

struct Compte_Activite {
    int qso = 0, envoyees = 0, recues = 0;
};

struct Statistiques_QSO {
    int total = 0;
    int francais = 0;
    // Indexed by the award index; QSOs whose index is not one of them (no award chosen: "-1",
    // or an index past the list) count in the totals only.
    std::vector<Compte_Activite> activites;
};

// One pass over the log's records; `nombre_activites` award entries are counted.
Statistiques_QSO Calculer_Statistiques_QSO(const std::vector<std::string> &records, int nombre_activites);

// The list line of one award: four blanks, the name in 7 characters (a longer one is kept
// whole), five blanks, the QSO count in 5, five blanks, the sent count in 5, " (", the share,
// "%)", five blanks, the received count in 5, " (", the share, "%)"; a count of more than five
// digits is kept whole too.
std::string Ligne_Activite(std::string_view nom, const Compte_Activite &c);

class Statistique_QSO : public Fiche
{
    Q_OBJECT
public:
    Statistique_QSO();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label2, *Label3, *Label4, *Label5, *Label6, *Label8, *Label19;
    QLabel *NbQSO, *NbFR, *NbET;
    Liste *StatActivite;
};
