#include "main_window/notices.h"

#include "log/globales.h"

Chargement::Chargement() : Notice(3000)
{
    Label2->setText(QStringLiteral("Chargement du log"));
}

void Chargement::Form_Load()
{
    Label1->setText(QStringLiteral("de ") + G().Indicatif_Station);
}

Flash_Sauvegarde::Flash_Sauvegarde() : Notice(3000) {}

void Afficher_Flash_Sauvegarde(const QString &ligne1, const QString &ligne2)
{
    auto &f = Fenetre<Flash_Sauvegarde>();
    f.Label2->setText(ligne1);
    f.Label1->setText(ligne2);
    f.Montrer_Et_Attendre();
}

void Afficher_Chargement()
{
    Fenetre<Chargement>().Montrer_Et_Attendre();
}
