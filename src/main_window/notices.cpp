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
    Decharger<Flash_Sauvegarde>();
    auto &f = Fenetre<Flash_Sauvegarde>();
    f.Label2->setText(ligne1);
    f.Label1->setText(ligne2);
    f.Montrer_Et_Attendre();
}

void Afficher_Chargement()
{
    // Each opening is a new notice: its second line names the running station of that moment.
    Decharger<Chargement>();
    Fenetre<Chargement>().Montrer_Et_Attendre();
}
