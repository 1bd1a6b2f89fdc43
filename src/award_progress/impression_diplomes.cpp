#include "award_progress/fenetres_diplomes.h"

#include "platform/services.h"

void Fenetre_Diplome::Imprimer_Click()
{
    if (Resultat->Nombre() == 0) {
        Message(QStringLiteral("Rien a imprimer"));
        return;
    }
}
