/*
 * A fixed-size dialog with a prefix field, a country field and an Add button. A click passes both
 * texts, as typed, to Ajout_Ligne_Prefixe. The window hides only when that call reports success,
 * so a refused entry stays on screen with its text for correction.
 */
#include "main_window/ajout_prefixe.h"

#include "log/prefixe.h"
#include "platform/fichiers.h"

Ajout_Prefixe::Ajout_Prefixe()
{
    setWindowTitle(QStringLiteral("Ajout Préfixe"));
    resize(Twips(4200), Twips(3120));
    // Fixing the size to the size just set locks the window at its twips dimensions.
    setFixedSize(size());

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 0, 3960, 735);
    Label1 = new QLabel(QStringLiteral("Ajout d'un préfixe"), Frame1);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 13.5, true));
    Label1->setAlignment(Qt::AlignCenter);
    Placer_Twips(Label1, 120, 200, 3720, 375);

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 840, 3960, 2160);
    Label2 = new QLabel(QStringLiteral("Préfixe"), Frame2);
    Placer_Twips(Label2, 240, 240, 975, 255);
    Label3 = new QLabel(QStringLiteral("Nom du Pays"), Frame2);
    Placer_Twips(Label3, 1440, 240, 2295, 255);
    // Typed exactly: a prefix in lower case is kept so (it then matches no call sign).
    N_Prefixe = new Champ(Frame2, false);
    Placer_Twips(N_Prefixe, 240, 540, 975, 315);
    N_Pays = new Champ(Frame2, false);
    Placer_Twips(N_Pays, 1440, 540, 2295, 315);
    Fond(N_Prefixe, Couleurs::Jaune_Clair);
    Fond(N_Pays, Couleurs::Jaune_Clair);
    Ajouter = new QPushButton(QStringLiteral("Ajouter"), Frame2);
    Placer_Twips(Ajouter, 1320, 1260, 1335, 495);

    connect(Ajouter, &QPushButton::clicked, this, &Ajout_Prefixe::Ajouter_Click);
}

void Ajout_Prefixe::Form_Load()
{
    Centrer(this);
}

void Ajout_Prefixe::Ajouter_Click()
{
    // No trimming or case change is done here; the texts go to Ajout_Ligne_Prefixe exactly as
    // typed.
    if (Ajout_Ligne_Prefixe(Depuis_QString(N_Prefixe->text()), Depuis_QString(N_Pays->text())))
        hide();
}
