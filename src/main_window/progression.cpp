#include "main_window/progression.h"

Progression::Progression() : Notice(3000, false)
{
    // One centred label wrapped on two lines across the frame.
    Label2->setText(QStringLiteral("   Mise a jour des préfixes  en cours      d'actualisation"));
    Label2->setWordWrap(true);
    Placer_Twips(Label2, 60, 60, 2775, 615);
    Label1->clear();
    Label1->hide();
}
