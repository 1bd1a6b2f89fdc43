// The log list: a click shows a QSO read-only and makes it the selected QSO, a double-click
// opens it for editing, "Effacer" deletes it, "Date" and "Trier le log" sort the log.
#include "main_window/ddfm.h"

#include "log/geometrie.h"
#include "log/journal.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "log/station_courante.h"
#include "main_window/notices.h"
#include "platform/colonnes.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/services.h"
#include "tools/recherche_indicatif.h"

namespace {

// A field of a record as the list shows it: columns [debut, debut + largeur), trimmed.
QString Zone(const std::string &record, int debut, int largeur)
{
    return Vers_QString(Trim(Mid(record, debut, largeur)));
}

std::string Texte_De(const QLineEdit *e)
{
    return Depuis_QString(e->text());
}

// The record without its QSL state and QSL dates (columns 135-154): what the QSL updates of
// other windows may change in a line while it is open for editing.
std::string Cle_Sans_QSL(const std::string &ligne)
{
    std::string r = Record_De_Ligne(ligne);
    if (r.size() > 134)
        r.replace(134, std::min<std::size_t>(20, r.size() - 134), std::min<std::size_t>(20, r.size() - 134), ' ');
    return r;
}

} // namespace

void DDFM::Afficher_Distance_Azimut()
{
    const std::string station = Depuis_QString(L_Station->text());
    std::string locator = Texte_De(Locator_A);
    if (locator.empty()) {
        Azimut_A->setText(QStringLiteral("?"));
        Distance_A->setText(QStringLiteral("?"));
    } else if (locator == station) {
        Azimut_A->setText(QStringLiteral("?"));
        Distance_A->setText(QStringLiteral("0"));
    } else if (!Locator_Calculable(locator) || !Locator_Calculable(station)) {
        // A short locator (imported QSOs), a damaged one, or a station without a locator gives
        // no position: no stale or made-up value is shown.
        Azimut_A->setText(QStringLiteral("?"));
        Distance_A->setText(QStringLiteral("?"));
    } else {
        if (const std::optional<int> azimut = Calcul_Azimut(station, locator))
            Azimut_A->setText(QString::number(*azimut));
        if (const std::optional<std::string> distance = Calcul_Distance(station, locator))
            Distance_A->setText(Vers_QString(*distance));
    }
}

void DDFM::Afficher_QSO(const std::string &ligne, bool edition)
{
    const std::string r = Record_De_Ligne(ligne);
    auto remplir = [edition](QLineEdit *e, const QString &t) {
        e->setText(t);
        e->setEnabled(edition);
    };
    auto remplir_combo = [edition](Combo *c, const QString &t) {
        c->Texte(t);
        c->setEnabled(edition);
    };
    remplir(Indicatif_A, Zone(r, 11, 12));
    remplir(Depart_A, Zone(r, 37, 3));
    remplir(Locator_A, Zone(r, 42, 6));
    remplir_combo(Bande_A, Zone(r, 50, 8));
    remplir_combo(Mode_A, Zone(r, 60, 7));
    // The award index names an entry of the award list, or none.
    const std::string index_texte = Trim(Mid(r, 165, 2));
    const int index = index_texte.empty() ? -1 : Val_Entier(index_texte);
    if (edition) {
        Activ_A->Selectionner(index >= 0 && index < Activ_A->count() ? index : -1);
        if (Activ_A->currentIndex() < 0)
            Activ_A->Texte(QString());
    } else {
        Activ_A->Texte(index >= 0 && index < Activ_A->count() ? Activ_A->itemText(index) : QString());
    }
    Activ_A->setEnabled(edition);
    remplir(Date_A, Zone(r, 1, 8));
    remplir(Debut_A, Zone(r, 23, 5));
    remplir(Fin_A, Zone(r, 30, 5));
    remplir(RSTE_A, Zone(r, 69, 8));
    remplir(RSTR_A, Zone(r, 79, 8));
    remplir(Prenom_A, Zone(r, 111, 15));
    remplir(QTH_A, Zone(r, 89, 20));
    // QSL marks: a state other than 1-4 leaves both boxes as they were.
    const QString x = QStringLiteral("X");
    switch (Car(r, Col::Etat_QSL.debut)) {
    case '1': QSLE_A->clear(); QSLR_A->clear(); break;
    case '2': QSLE_A->setText(x); QSLR_A->clear(); break;
    case '3': QSLE_A->clear(); QSLR_A->setText(x); break;
    case '4': QSLE_A->setText(x); QSLR_A->setText(x); break;
    default: break;
    }
    QSLE_A->setEnabled(edition);
    QSLR_A->setEnabled(edition);
    Afficher_Distance_Azimut();
    remplir(Remarques_A, Zone(r, 169, 30));
}

void DDFM::Liste_QSO_Click()
{
    const int i = Log_QSO->Index();
    if (!Etat.Clic_Liste_Actif || i < 0)
        return;
    const std::string ligne = Log_QSO->Ligne(i);
    Log_QSO->Noter_Selection(ligne, i + 1);
    Frame4->setTitle(QStringLiteral("QSO numéro ") + QString::number(Log_QSO->Numero_Selectionne()));
    Effacer->setEnabled(true);
    Fond(Effacer, Couleurs::Vert_Clair);
    Afficher_QSO(ligne, false);
    Etat.Departement_Origine = Texte_De(Depart_A);
    Etat.Indicatif_Origine = Texte_De(Indicatif_A);
    Etat.Locator_Origine = Texte_De(Locator_A);
}

bool DDFM::Refuser_Pendant_MAJ_Prefixe()
{
    if (!MAJ_Prefixe_En_Cours())
        return false;
    Message(QStringLiteral(" Mise a jour du fichier Prefixe en cours "));
    return true;
}

void DDFM::Verrouiller_Journal(bool verrouille)
{
    if (verrouille) {
        if (Verrous_Journal++ > 0)
            return;
        Liste_Active_Avant = Liste_QSO->isEnabled();
        Effacer_Actif_Avant = Effacer->isEnabled();
        Date_Active_Avant = Date->isEnabled();
        Clavier_Verrou_Journal.emplace(std::initializer_list<QWidget *>{Liste_QSO, Effacer, Date});
        Menus_Avant_Verrou.clear();
        for (QAction *a : {Mnu_Tri_Log, Mnu_MAJ_Prefixe, Mnu_Import_EDI, Mnu_Import_ADIF, Mnu_Import_VRN, Mnu_RAZ_All,
                           Mnu_Restauration, Mnu_Indicatif, Mnu_Prefixe}) {
            Menus_Avant_Verrou.emplace_back(a, a->isEnabled());
            a->setEnabled(false);
        }
        return;
    }
    if (Verrous_Journal == 0 || --Verrous_Journal > 0)
        return;
    Liste_QSO->setEnabled(Liste_Active_Avant);
    Effacer->setEnabled(Effacer_Actif_Avant);
    Date->setEnabled(Date_Active_Avant);
    for (const auto &[a, actif] : Menus_Avant_Verrou)
        a->setEnabled(actif);
    Menus_Avant_Verrou.clear();
    Clavier_Verrou_Journal.reset();
}

void DDFM::Mise_A_Jour_Prefixe_Verrouillee()
{
    // The rebuild lets window events run: the log waits for its end.
    Verrouiller_Journal(true);
    Mise_A_Jour_Prefixe();
    Verrouiller_Journal(false);
}

int DDFM::QSO_A_Traiter()
{
    const int i = Log_QSO->Index();
    if (i < 0) {
        Message(QStringLiteral("Selectionnez d'abord un QSO"));
        return -1;
    }
    return Refuser_Pendant_MAJ_Prefixe() ? -1 : i;
}

void DDFM::Liste_QSO_DblClick()
{
    if (!Etat.Clic_Liste_Actif)
        return;
    const int i = QSO_A_Traiter();
    if (i < 0)
        return;
    Ligne_Editee = Log_QSO->Ligne(i);
    Numero_Edite = i + 1;
    Etat.Mode_Edition = true;
    Afficher_QSO(Ligne_Editee, true);
    Etat.Activite_Origine = Activ_A->currentIndex() >= 0 ? Depuis_QString(Activ_A->currentText()) : std::string();
    Liste_DFCF->setVisible(Activ_A->Texte() == QStringLiteral("DFCF"));
    Enregistrer->setEnabled(true);
    Fond(Enregistrer, Couleurs::Vert_Clair);
    Enregistrer->setText(QStringLiteral("Valider"));
    for (QPushButton *b : {Recherche, Effacer}) {
        Fond(b, Couleurs::Face_Bouton());
        b->setEnabled(false);
    }
    Frame4->setTitle(QStringLiteral("QSO numéro ") + Vers_QString(Trim(Left(Ligne_Editee, 5))));
    Etat.Clic_Liste_Actif = false;

    // The board follows the QSO's band, in département mode, with its caption, as a band chosen
    // on the board itself would (a band outside the list leaves it on its own).
    Recompter_Tableau(Depuis_QString(Bande_A->Texte()), QStringLiteral(" Départements sur "));
    Indicatif_A->setFocus();
}

int DDFM::Position_QSO_Edite() const
{
    const auto &lignes = Liste_QSO->modele()->Lignes();
    const int n = static_cast<int>(lignes.size());
    const int attendu = Numero_Edite - 1;
    if (attendu >= 0 && attendu < n && lignes[static_cast<std::size_t>(attendu)] == Ligne_Editee)
        return attendu;
    // The line may have been changed meanwhile by another window (QSL marks) or renumbered by a
    // sort: the QSO is found again by its record, QSL columns aside, nearest place first.
    const std::string cle = Cle_Sans_QSL(Ligne_Editee);
    if (attendu >= 0 && attendu < n && Cle_Sans_QSL(lignes[static_cast<std::size_t>(attendu)]) == cle)
        return attendu;
    for (int i = 0; i < n; ++i)
        if (Cle_Sans_QSL(lignes[static_cast<std::size_t>(i)]) == cle)
            return i;
    return -1;
}

void DDFM::Effacer_Click()
{
    if (Etat.Mode_Edition)
        return;
    const int i = QSO_A_Traiter();
    if (i < 0)
        return;
    const QString indicatif = Vers_QString(Trim(Mid(Log_QSO->Ligne(i), Col::Indicatif.debut + Decalage_Liste,
                                                     Col::Indicatif.largeur)));
    // Enter alone deletes nothing: Non is the default answer.
    if (services().Message_Refus_Par_Defaut(QStringLiteral("Effacer le QSO avec la station ") + indicatif +
                                                QStringLiteral(" ?"),
                                            Boutons::Oui_Non) != Reponse::Oui)
        return;
    if (!Suppression_QSO(*Liste_QSO->modele(), i))
        return; // the list and the file are as they were; the operator has been told
    Log_QSO->Surligner(-1);

    // Entry ready for a new QSO; the band keeps the band of the deleted QSO.
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Indicatif_A, Depart_A, Locator_A, Date_A, Debut_A, Fin_A,
                                                           Prenom_A, QTH_A, Remarques_A, Distance_A, Azimut_A,
                                                           QSLE_A, QSLR_A})
        e->clear();
    Mode_A->Texte(QStringLiteral("SSB"));
    RSTE_A->setText(QStringLiteral("59"));
    RSTR_A->setText(QStringLiteral("59"));
    for (QWidget *w : std::initializer_list<QWidget *>{Indicatif_A, Depart_A, Locator_A, Bande_A, Mode_A, Activ_A,
                                                       Date_A, Debut_A, Fin_A, RSTE_A, RSTR_A, Prenom_A, QTH_A,
                                                       Remarques_A})
        Fond(w, Couleurs::Jaune_Clair);
    for (QWidget *w : std::initializer_list<QWidget *>{Depart_A, Locator_A, Mode_A, Activ_A, Date_A, Debut_A, Fin_A,
                                                       RSTE_A, RSTR_A, Prenom_A, QTH_A, Remarques_A, QSLE_A, QSLR_A})
        w->setEnabled(false);
    Bande_A->setEnabled(true);
    Indicatif_A->setEnabled(true);
    Indicatif_A->setFocus();
    Fond(Indicatif_A, Couleurs::Vert_Clair);

    Recompter_Tableau(Depuis_QString(Bande_A->Texte()), QStringLiteral(" Départements sur "));

    // The rebuild starts the prefix file afresh from the blank table, without the prefixes added
    // by hand: Non is the default answer.
    if (services().Message_Refus_Par_Defaut(
            QStringLiteral("L'indicatif ") + indicatif +
                // One short line each, so that the box wraps no word alone.
                QStringLiteral(" a été éffacé\r\ns'il avait donné lieu a un nouveau prefixe\r\n"
                               "voulez vous effectuer la mise a jour du fichier Prefixe\u00a0?"),
            Boutons::Oui_Non, Icone::Question) == Reponse::Oui)
        Mise_A_Jour_Prefixe_Verrouillee();

    Log_QSO->Selectionner(Log_QSO->Nombre() - 1);
    Annuler_Tout(); // also sets the buttons back for a new QSO
}

void DDFM::Trier_Log()
{
    if (Refuser_Pendant_MAJ_Prefixe())
        return;
    Afficher_Chargement();
    Laisser_Evenements_Maintenant();
    if (!Trier_Lignes(*Liste_QSO->modele()))
        return; // the list and the file are as they were; the operator has been told
    Log_QSO->Selectionner(Log_QSO->Nombre() - 1);
}

void DDFM::Date_Click()
{
    Trier_Log();
    Annuler->setFocus();
}

// The button is disabled while a QSO is edited.
void DDFM::Recherche_Click()
{
    Fenetre<Recherche_Indicatif>().Montrer();
}
