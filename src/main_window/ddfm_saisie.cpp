// Head of the entry chain: band, call sign, département and locator, with their look-ups in the
// log list, the prefix file and the nomenclature, and the distance and azimuth boxes.
#include "main_window/ddfm.h"

#include "log/dates.h"
#include "log/etat_qsl.h"
#include "log/geometrie.h"
#include "log/nomenclature.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "log/tableau.h"
#include "log/tables.h"
#include "main_window/controles_saisie.h"
#include "main_window/notices.h"
#include "main_window/qso_anterieur.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"

namespace {

// Commence_Par_Chiffre returns true only for a non-empty text whose first character is an ASCII
// digit. So "75" and the typed "2a" pass, while a two-letter US state code such as "ny" does not.
bool Commence_Par_Chiffre(const std::string &t)
{
    return !t.empty() && t[0] >= '0' && t[0] <= '9';
}

} // namespace

// Passer_A marks the confirmed field light yellow, then enables the next field in light green and
// gives it the focus.
void DDFM::Passer_A(QWidget *confirme, QLineEdit *suivant)
{
    Fond(confirme, Couleurs::Jaune_Clair);
    suivant->setEnabled(true);
    Fond(suivant, Couleurs::Vert_Clair);
    suivant->setFocus();
    // A value the program proposes (from the nomenclature, the QSO edited) is typed over.
    suivant->selectAll();
}

// Afficher_Distance_Azimut gives false without touching the boxes when the trimmed locator has
// fewer than six characters, e.g. the square "JN18". It gives true once both locators pass
// Locator_Calculable.
bool DDFM::Afficher_Distance_Azimut(const std::string &locator)
{
    std::string b = locator;
    if (Trim(b).size() < 6)
        return false;
    const std::string station = Depuis_QString(L_Station->text());
    if (!Locator_Calculable(b) || !Locator_Calculable(station)) {
        // No place for one of them (a station without a locator, a damaged nomenclature line):
        // no distance rather than one computed from nothing.
        Azimut_A->setText(QStringLiteral("?"));
        Distance_A->setText(QStringLiteral("?"));
        return false;
    }
    // Each box is set only when its calculation yields a value. A box whose calculation gives
    // nothing keeps its previous text, and the method still returns true.
    if (const std::optional<int> azimut = Calcul_Azimut(station, b))
        Azimut_A->setText(QString::number(*azimut));
    if (const std::optional<std::string> distance = Calcul_Distance(station, b))
        Distance_A->setText(Vers_QString(*distance));
    return true;
}

// Reopening the band disables the call-sign field, so entry restarts from the band.
void DDFM::Bande_A_Click()
{
    Fond(Indicatif_A, Couleurs::Jaune_Clair);
    Indicatif_A->setEnabled(false);
    Fond(Bande_A, Couleurs::Vert_Clair);
}

// Bande_A_Entree accepts a band only when Index_Bande_De finds it. Its list position is stored in
// the settings, and a failed write is reported without stopping the entry.
void DDFM::Bande_A_Entree()
{
    Etat.Bande_Saisie = Depuis_QString(Bande_A->Texte());
    const int position = Bande_A->Index();
    if (Index_Bande_De(Etat.Bande_Saisie) >= 0) {
        // The board follows the band confirmed, in département mode; a refused band leaves it
        // as it was.
        Recompter_Tableau(Etat.Bande_Saisie, QStringLiteral(" Départements sur "));
        Fond(Bande_A, Couleurs::Jaune_Clair);
        Indicatif_A->setEnabled(true);
        Fond(Indicatif_A, Couleurs::Vert_Clair);
        Indicatif_A->setFocus();
        if (!Reglages::Ecrire_Station_Entier(Reglages::Cle::Bande_Utilisee, position))
            Reglages::Signaler_Echec_Reglages();
        return;
    }
    Message(QStringLiteral("Attention vous ne pouver selectionner que les bandes proposées"));
    Bande_A->Texte(QStringLiteral("144 Mhz"));
    Bande_A->setFocus();
}

// Indicatif_A_Entree skips all look-ups in edit mode, so the edited QSO's département and locator
// stay as recorded.
void DDFM::Indicatif_A_Entree()
{
    const QString texte = Indicatif_A->text();
    if (const auto refus = Refus_Indicatif(texte)) {
        Message(*refus);
        Indicatif_A->setFocus();
        return;
    }
    const std::string champ = Depuis_QString(texte);
    // The upper-cased call feeds the prefix and nomenclature look-ups. The text as typed is what
    // searches the earlier QSOs.
    Etat.Indicatif_Saisi = Majuscules(champ);
    if (Etat.Mode_Edition) {
        Passer_A(Indicatif_A, Depart_A);
        return;
    }
    const std::vector<std::string> &lignes = Liste_QSO->modele()->Lignes();

    // Earlier QSOs of the call: the first name of the oldest one that carries one.
    const QSO_Anterieur anterieur = Chercher_QSO_Anterieur(lignes, champ);
    if (!anterieur.date.empty())
        Label5->setText(QStringLiteral("Contacté le ") + Vers_QString(anterieur.date));
    else
        Label5->setText(QStringLiteral("Nouvel indicatif"));
    // A call never worked gets no first name left over from the call typed before it.
    Prenom_A->setText(Vers_QString(anterieur.prenom));

    std::string pays;
    Cherche_Prefixe_Nouveau(lignes, Etat.Indicatif_Saisi, Depuis_QString(Bande_A->Texte()), pays, Etat.Prefixe_Saisi);
    Etat.Prefixe_Nouveau = "O";

    std::string departement, locator;
    // Departement_Nomenclature keeps the raw nomenclature code, while Departement_Saisi is turned
    // into the shown form. Depart_A_Entree maps "2a" and "2b" back to "96" and "97" on
    // confirmation.
    Lecture_Nomenclature(Etat.Indicatif_Saisi, departement, locator);
    Etat.Departement_Saisi = departement;
    Etat.Locator_Nomenclature = locator;
    Etat.Departement_Nomenclature = departement;
    Etat.Locator_Nomenclature_Origine = locator;
    if (Etat.Departement_Saisi == "96")
        Etat.Departement_Saisi = "2a";
    else if (Etat.Departement_Saisi == "97")
        Etat.Departement_Saisi = "2b";
    Depart_A->setText(Vers_QString(Etat.Departement_Saisi));
    Locator_A->setText(Vers_QString(Etat.Locator_Nomenclature));
    // A distance is shown only when the nomenclature gives a locator different from the station's
    // own.
    if (!Etat.Locator_Nomenclature.empty() && Locator_A->text() != L_Station->text())
        Afficher_Distance_Azimut(Etat.Locator_Nomenclature);

    Passer_A(Indicatif_A, Depart_A);
    // The call is kept as typed, not upper-cased, so that Ind_Bis_Click can put it back.
    Etat.Dernier_Indicatif = Depuis_QString(Indicatif_A->text());
}

// Only numeric départements get an estimate, taken from the locator of their prefecture. The red
// background sets this estimate apart from one computed from a typed locator, which
// Locator_A_Entree turns yellow.
void DDFM::Estimer_Distance_Departement()
{
    if (!Commence_Par_Chiffre(Etat.Departement_Saisi))
        return;
    Etat.Locator_QSO = Locator_Prefecture(Etat.Departement_Saisi);
    if (Etat.Locator_QSO.empty() || Vers_QString(Etat.Locator_QSO) == L_Station->text())
        return;
    if (Afficher_Distance_Azimut(Etat.Locator_QSO)) {
        Fond(Azimut_A, Couleurs::Rouge_Clair);
        Fond(Distance_A, Couleurs::Rouge_Clair);
    }
}

// Depart_A_Entree lower-cases the text before the mapping, so "2A" and "2a" both become "96".
void DDFM::Depart_A_Entree()
{
    QString texte = Depart_A->text();
    if (const auto refus = Refus_Departement(texte)) {
        Message(*refus);
        Depart_A->setFocus();
        return;
    }
    texte = texte.toLower();
    Depart_A->setText(texte);
    const std::string champ = Depuis_QString(texte);
    Etat.Departement_Saisi = champ == "2a" ? "96" : champ == "2b" ? "97" : champ;

    if (Etat.Mode_Edition) {
        if (!Etat.Departement_Saisi.empty())
            Estimer_Distance_Departement();
        Fond(Depart_A, Couleurs::Jaune_Clair);
    } else {
        // Outside edit mode, the département estimate is made only on VHF bands.
        if (!Etat.Departement_Saisi.empty() && Bande_VHF(Etat.Bande_Saisie))
            Estimer_Distance_Departement();
        if (!Etat.Departement_Saisi.empty()) {
            Etat.Etat_Departement =
                Etat_QSL_Departement(Liste_QSO->modele()->Lignes(), Etat.Departement_Saisi, Depuis_QString(Bande_A->Texte()));
            // An empty state means no QSL state was found for this département on the shown band.
            // Only that case gets the new-département treatment.
            if (Etat.Etat_Departement.empty()) {
                if (!Commence_Par_Chiffre(Etat.Departement_Saisi)) {
                    // Two letters: a US state, whose name goes to the QTH.
                    QTH_A->setText(Vers_QString(Nom_Etat_US(Majuscules(champ))));
                    Etat.QTH_Propose = Depuis_QString(QTH_A->text());
                    Depart_A->clear();
                } else {
                    Afficher_Flash_Sauvegarde(QStringLiteral("Nouveau département "), QStringLiteral("le ") + texte);
                    // A number outside 0 to Nombre_Cellules-1 colours no cell, so the index into
                    // Dpt never leaves the grid.
                    const int cellule = Val_Entier(Etat.Departement_Saisi);
                    if (cellule >= 0 && cellule < Nombre_Cellules)
                        Fond(Dpt[static_cast<std::size_t>(cellule)], Couleurs::Rouge_Clair);
                }
            }
        }
        Option1_1->Selectionner();
        Fond(Depart_A, Couleurs::Jaune_Clair);
        // When not editing, the locator field is reset to the nomenclature's locator, replacing
        // whatever it held.
        Locator_A->setText(Vers_QString(Etat.Locator_Nomenclature));
    }
    Passer_A(Depart_A, Locator_A);
}

// Locator_A_Entree clears Nouveau_Carre before the check, so a square from an earlier QSO never
// carries over. The square is the first four characters, e.g. "JN18EU" gives "JN18".
void DDFM::Locator_A_Entree()
{
    const QString texte = Locator_A->text();
    const std::string locator = Depuis_QString(texte);
    if (const auto refus = Refus_Locator(texte)) {
        Message(*refus);
        Locator_A->setFocus();
        return;
    }
    Fond(Locator_A, Couleurs::Jaune_Clair);
    Fond(Mode_A, Couleurs::Vert_Clair);
    // While a QSO is edited its own band counts, not the band last confirmed for a new QSO.
    const std::string bande = Etat.Mode_Edition ? Depuis_QString(Bande_A->Texte()) : Etat.Bande_Saisie;
    if (!locator.empty() && Bande_VHF(bande)) {
        Etat.Nouveau_Carre.clear();
        if (Etat_QSL_Carre(Liste_QSO->modele()->Lignes(), locator, bande).empty()) {
            Message(QStringLiteral("Attention nouveau moyen carré le ") + Vers_QString(Left(locator, 4)));
            Etat.Nouveau_Carre = Left(locator, 4);
        }
    }
    if (locator.empty()) {
        Azimut_A->setText(QStringLiteral("?"));
        Distance_A->setText(QStringLiteral("?"));
    } else if (texte == L_Station->text()) {
        Azimut_A->setText(QStringLiteral("?"));
        Distance_A->setText(QStringLiteral("0"));
    } else {
        Afficher_Distance_Azimut(locator);
    }
    Fond(Azimut_A, Couleurs::Jaune_Clair);
    Fond(Distance_A, Couleurs::Jaune_Clair);
    Mode_A->setEnabled(true);
    Mode_A->setFocus();
}

// Ind_Bis_Click restores the last call confirmed by Indicatif_A_Entree outside edit mode. It only
// fills the field and does not confirm it.
void DDFM::Ind_Bis_Click()
{
    Indicatif_A->setText(Vers_QString(Etat.Dernier_Indicatif));
    Indicatif_A->setFocus();
}
