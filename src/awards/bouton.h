// A push button placed in twips, as the award windows lay theirs out.
#pragma once

#include "platform/widgets/ui.h"

inline QPushButton *Bouton(QWidget *parent, const QString &texte, int gauche, int haut, int largeur, int hauteur)
{
    auto *b = new QPushButton(texte, parent);
    Placer_Twips(b, gauche, haut, largeur, hauteur);
    return b;
}
