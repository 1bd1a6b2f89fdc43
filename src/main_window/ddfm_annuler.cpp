// Clearing the entry: the line made ready for a new QSO, with the band, award and mode last
// confirmed, and the Click of "Annuler la saisie en cours".
#include "main_window/ddfm.h"

#include "log/reglages.h"
#include "platform/fichiers.h"

namespace {

// A stored list position that names no entry of its list (a mode typed outside the list is
// stored as -1, a shortened list, a hand-edited setting) selects the first entry.
int Position_Valide(int position, int nombre)
{
    return position >= 0 && position < nombre ? position : 0;
}

} // namespace

void DDFM::Annuler_Tout()
{
    namespace C = Reglages::Cle;

    Etat.Index_Bande = Position_Valide(Reglages::Lire_Station_Entier(C::Bande_Utilisee, 0), Bande_A->count());
    Bande_A->Selectionner(Etat.Index_Bande);

    Activ_A->Selectionner(Position_Valide(Reglages::Lire_Station_Entier(C::Activite, 0), Activ_A->count()));

    const int mode = Position_Valide(Reglages::Lire_Station_Entier(C::Mode_Utilise, 0), Mode_A->count());
    Liste_DFCF->hide();
    Mode_A->Selectionner(mode);

    Etat.Mode_Edition = false;

    for (QLineEdit *c : {static_cast<QLineEdit *>(Indicatif_A), static_cast<QLineEdit *>(Depart_A),
                         static_cast<QLineEdit *>(Locator_A)}) {
        c->clear();
        Fond(c, Couleurs::Jaune_Clair);
    }
    for (QWidget *c : {static_cast<QWidget *>(Bande_A), static_cast<QWidget *>(Mode_A),
                       static_cast<QWidget *>(Activ_A)})
        Fond(c, Couleurs::Jaune_Clair);
    for (Champ *c : {Date_A, Debut_A, Fin_A}) {
        c->clear();
        Fond(c, Couleurs::Jaune_Clair);
    }
    for (Champ *c : {RSTR_A, RSTE_A}) {
        c->setText(QStringLiteral("59"));
        Fond(c, Couleurs::Jaune_Clair);
    }
    for (Champ *c : {Prenom_A, QTH_A}) {
        c->clear();
        Fond(c, Couleurs::Jaune_Clair);
    }
    Etat.QTH_Propose.clear();
    for (Champ *c : {QSLE_A, QSLR_A}) {
        c->setEnabled(false);
        c->clear();
    }
    for (QLineEdit *c : {static_cast<QLineEdit *>(Remarques_A), Distance_A, Azimut_A}) {
        c->clear();
        Fond(c, Couleurs::Jaune_Clair);
    }

    // The board shows the départements of the entry band just restored; its caption and band
    // list name that band too.
    Recompter_Tableau(Depuis_QString(Bande_A->Texte()), QStringLiteral(" Départements sur "));

    Label5->setText(QStringLiteral("Indicatif"));

    Bande_A->setEnabled(true);
    Indicatif_A->setEnabled(true);
    for (QWidget *c : std::initializer_list<QWidget *>{Depart_A, Locator_A, Mode_A, Activ_A, Date_A, Debut_A, Fin_A,
                                                       RSTR_A, RSTE_A, Prenom_A, QTH_A, Remarques_A})
        c->setEnabled(false);

    Indicatif_A->setFocus();
    Fond(Indicatif_A, Couleurs::Vert_Clair);

    Fond(Enregistrer, Couleurs::Face_Bouton());
    Enregistrer->setEnabled(false);
    Annuler->setEnabled(true);
    Recherche->setEnabled(true);
    Fond(Recherche, Couleurs::Vert_Clair);
    Fond(Effacer, Couleurs::Face_Bouton());
    Effacer->setEnabled(false);

    Frame4->setTitle(QStringLiteral("QSO numéro ") + QString::number(Log_QSO->Nombre() + 1));
}

void DDFM::Annuler_Click()
{
    Annuler_Tout();
    Etat.Clic_Liste_Actif = true;
}
