/*
 * Lays out the export notice in twips and shows a new one for each export, waiting until it closes
 * itself.
 */
#include "awards/flash_export.h"

Flash_Export::Flash_Export() : Notice(3000)
{
    resize(Twips(3510), Twips(750));
    Placer_Twips(Frame1, 0, 0, 3495, 735);
    Placer_Twips(Label2, 120, 120, 3255, 255);
    Placer_Twips(Label1, 120, 360, 3255, 255);
    Label2->setText(QStringLiteral("Exportation effectuée"));
}

void Afficher_Flash_Export(const QString &programme)
{
    // The previous notice is unloaded first, so each call shows a new window.
    Decharger<Flash_Export>();
    auto &f = Fenetre<Flash_Export>();
    f.Label1->setText(QStringLiteral("vers ") + programme);
    f.Montrer_Et_Attendre();
}
