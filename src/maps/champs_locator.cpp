/*
 * Holds the fixed layout of the nine locator-field windows and computes where each square's box
 * goes. The table is built once and read by index. Index_Champ maps a field name to that index,
 * and Place_Carre uses both to place box n of a field.
 */
#include "maps/champs_locator.h"

const std::array<Champ_Carte, Nombre_Champs> &Champs_Carte()
{
    // Each row follows Champ_Carte's member order, and the row order fixes the index every caller
    // uses.
    static const std::array<Champ_Carte, Nombre_Champs> t = {{
        {"IM", 10695, 6570, 10455, 1320, 7080, {120, 840, 10455, 5655}, 692, 377},
        {"IN", 10575, 6765, 10335, 1320, 7080, {120, 960, 10335, 5655}, 688, 372},
        {"IO", 10695, 6720, 10455, 1320, 7080, {120, 960, 10575, 5655}, 692, 377},
        {"JM", 10665, 6690, 10455, 1080, 6840, {120, 960, 10455, 5655}, 691, 375},
        {"JN", 10650, 6735, 10455, 1560, 7200, {120, 960, 10575, 5655}, 692, 372},
        {"JO", 10665, 6720, 10455, 1200, 6960, {120, 960, 10455, 5655}, 693, 371},
        {"KM", 10560, 6720, 10335, 1320, 7080, {120, 960, 10335, 5655}, 702, 374},
        {"KN", 10560, 6720, 10335, 1200, 6960, {120, 960, 10335, 5655}, 707, 380},
        {"KO", 10800, 6705, 10575, 1080, 6960, {120, 960, 10575, 5655}, 701, 372},
    }};
    return t;
}

int Index_Champ(const QString &nom)
{
    for (int i = 0; i < Nombre_Champs; ++i)
        if (nom == QLatin1String(Champs_Carte()[static_cast<std::size_t>(i)].nom))
            return i;
    return -1;
}

QRect Place_Carre(int champ, int n)
{
    // Column a and row b form a grid of 960 by 480 twips with row 9 at the top. For n 37, a is 3
    // and b is 7, so the left is 720 + 2880 = 3600 and the top is 480 + 480 × 2 = 1440.
    const int a = n / 10, b = n % 10;
    int gauche = 720 + 960 * a;
    int hauteur = 300;
    const QString nom = champ >= 0 && champ < Nombre_Champs
                            ? QLatin1String(Champs_Carte()[static_cast<std::size_t>(champ)].nom)
                            : QString();
    // Three fields get per-box nudges. An out-of-range field has an empty name and keeps the plain
    // grid.
    if (nom == QLatin1String("JM") && (a == 1 || a == 2 || a == 3 || a == 9))
        gauche -= 120;
    else if (nom == QLatin1String("KN") && a == 5)
        gauche += 120;
    else if (nom == QLatin1String("JN") && n == 19)
        hauteur = 285;
    return {gauche, 480 + 480 * (9 - b), 375, hauteur};
}
