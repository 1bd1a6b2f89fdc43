// What the other windows use of the main window (log/services_principaux.h): its side of the log's
// loading, the loading notice, the board's mode and bands, the entry fields they read, refill or
// focus, the station's call as shown and the UTC option.
#include "main_window/ddfm.h"

#include "main_window/gestion_erreur.h"
#include "main_window/notices.h"
#include "main_window/progression.h"

void DDFM::Debut_Chargement_Log()
{
    Actif_Avant_Chargement = isEnabled();
    Clavier_Chargement.emplace(std::initializer_list<QWidget *>{this});
}

void DDFM::Fin_Chargement_Log()
{
    Frame4->setTitle(QStringLiteral("QSO numéro ") + QString::number(Log_QSO->Nombre() + 1));
    setEnabled(Actif_Avant_Chargement);
    Clavier_Chargement.reset();
    show();
}

void DDFM::Signaler_Fichier_Absent(const QString &extension)
{
    Gestion_Erreur::Signaler_Fichier_Absent(extension);
}

void DDFM::Afficher_Chargement()
{
    ::Afficher_Chargement();
}

void DDFM::Montrer_Chargement(const QString &premiere_ligne)
{
    Decharger<Chargement>();
    Chargement &n = Fenetre<Chargement>();
    n.Label2->setText(premiere_ligne);
    n.Montrer_Sans_Attendre();
}

void DDFM::Fermer_Chargement()
{
    Decharger<Chargement>();
}

void DDFM::Afficher_Notice(const QString &premiere_ligne, const QString &seconde_ligne)
{
    Afficher_Flash_Sauvegarde(premiere_ligne, seconde_ligne);
}

void DDFM::Montrer_Progression()
{
    Fenetre<Progression>().Montrer_Sans_Attendre();
}

void DDFM::Fermer_Progression()
{
    Decharger<Progression>();
}

bool DDFM::Tableau_Departements() const
{
    return Option1_1->isChecked();
}

QString DDFM::Texte_Bande_DDFM() const
{
    return Bande_DDFM->Texte();
}

void DDFM::Texte_Carre_DDFM(const QString &champ)
{
    Carre_DDFM->Texte(champ);
}

QString DDFM::Texte_Bande_A() const
{
    return Bande_A->Texte();
}

void DDFM::Recharger_Activites(const QStringList &activites, int choix)
{
    Activ_A->clear();
    Activ_A->addItems(activites);
    Activ_A->Selectionner(choix);
}

void DDFM::Focus_Indicatif_A()
{
    Indicatif_A->setEnabled(true);
    Indicatif_A->setFocus();
}

void DDFM::Focus_Remarques_A()
{
    Remarques_A->setFocus();
}

QString DDFM::Texte_I_Station() const
{
    return I_Station->text();
}

bool DDFM::Heure_UTC() const
{
    return Option_Active(Mnu_UTC_Oui);
}
