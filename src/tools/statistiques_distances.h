// The window "Statistiques distances": the QSOs of the eight bands from 50 MHz up counted by
// distance class, with the number of QSOs, the largest and the average distance of each band,
// read afresh from the station's log file at each opening.
#pragma once

#include "platform/widgets/ui.h"

#include <array>
#include <string>
#include <vector>

constexpr int Nombre_Bandes_Distance = 8;
constexpr int Nombre_Classes_Distance = 11;

// The bands, indexed by k (1 to 8) as the window's control arrays; entry 0 unused.
inline constexpr std::array<const char *, 9> Bandes_Distance = {
    "", "144 Mhz", "432 Mhz", "1.3 Ghz", "2.3 Ghz", "5.7 Ghz", "10 Ghz", "24 Ghz", "50 Mhz"};

// The class (1 to 11) of a distance in whole kilometres: up to 100, then one per hundred, 1000
// and more in the last. A negative distance counts in the first.
int Classe_Distance(int km);

struct Statistiques_Distances {
    // Indexed by band k (1 to 8) and class c (1 to 11); entries 0 unused.
    std::array<std::array<int, Nombre_Classes_Distance + 1>, Nombre_Bandes_Distance + 1> nombre{};
    std::array<int, Nombre_Bandes_Distance + 1> maxi{};
    std::array<long long, Nombre_Bandes_Distance + 1> somme{};
    // QSOs of band k kept out of the classes because their distance is blank or "?" (no locator).
    std::array<int, Nombre_Bandes_Distance + 1> sans_distance{};
    // The QSOs of band k counted at their distance, in the classes.
    int Avec_Distance(int k) const;
    // Every QSO of band k, with a distance or without.
    int Total(int k) const;
    // The whole part of the average distance of the QSOs that have one; -1 when their sum is 0.
    long long Moyenne(int k) const;
};

// One pass over the log's records. A QSO without distance (blank, or "?" when it has no
// locator) counts in its band's total but is left out of the classes and the average.
Statistiques_Distances Calculer_Statistiques_Distances(const std::vector<std::string> &records);

// The line under the grid that says how many QSOs were left out of the classes and averages,
// band by band in the order of the columns.
QString Texte_Sans_Distance(const Statistiques_Distances &s);

class Statistiques : public Fiche
{
    Q_OBJECT
public:
    Statistiques();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label1;
    // Under the grid: the QSOs left out of the classes and averages for want of a distance.
    QLabel *Label_Sans_Distance;
    // Text11[1..88]: the class cells; Tot, Moy, Voir indexed by band k (1 to 8).
    std::array<QLineEdit *, Nombre_Bandes_Distance * Nombre_Classes_Distance + 1> Text11{};
    std::array<QLineEdit *, Nombre_Bandes_Distance + 1> Tot{}, Moy{};
    std::array<QPushButton *, Nombre_Bandes_Distance + 1> Voir{};

    void Voir_Click(int k);
    // Selects in the main list the last QSO of this band whose distance field reads `distance`,
    // and hides the window; nothing when no QSO matches.
    void Selection_QSO_Distance(const std::string &bande, const std::string &distance);
};
