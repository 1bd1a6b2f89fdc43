// The record button: a typed QSO becomes a line of the log (appended, or inserted in date order),
// or an edited QSO replaces the one opened by the double-click; then the entry is made ready for
// the next QSO.
#include "main_window/ddfm.h"

#include "interchange/export_adif.h"
#include "log/dates.h"
#include "log/geometrie.h"
#include "log/globales.h"
#include "log/journal.h"
#include "log/nomenclature.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "log/tableau.h"
#include "awards/export_diplomes.h"
#include "awards/lignes_diplomes.h"
#include "main_window/controles_saisie.h"
#include "main_window/gestion_erreur.h"
#include "main_window/references.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"
#include "platform/widgets/garde_focus.h"

#include <algorithm>
#include <array>

namespace {

template <std::size_t N> bool Dans(const std::array<const char *, N> &liste, const QString &nom)
{
    return std::any_of(liste.begin(), liste.end(), [&](const char *n) { return nom == QLatin1String(n); });
}

// The widths the entry accepts for each field. The record keeps its fixed columns whatever was
// typed into a field after it was confirmed: each text is cut to the width the entry accepts.
namespace Largeur {
constexpr int Date = 8, Heure = 5, Departement = 2, Locator = 6, Mode = 7, Report = 8, QTH = 20, Prenom = 15,
              Remarques = 30;
}

std::string Texte_De(const QLineEdit *e)
{
    return Depuis_QString(e->text());
}

// Corsica is held as "96"/"97" and shown "2a"/"2b".
std::string Departement_Affiche(const std::string &d)
{
    if (d == "96")
        return "2a";
    if (d == "97")
        return "2b";
    return d;
}

const QString Pas_De_Logiciel = QStringLiteral("Pas de logiciel de gestion de ce diplôme installé sur cet ordinateur ");

} // namespace

bool DDFM::Controler_Bande_Saisie()
{
    const std::string bande = Depuis_QString(Bande_A->Texte());
    if (Index_Bande_De(bande) >= 0)
        return true;
    // An edited QSO keeps a band that an import wrote, as long as the operator leaves it alone.
    if (Etat.Mode_Edition && !Ligne_Editee.empty() &&
        bande == Trim(Mid(Record_De_Ligne(Ligne_Editee), Col::Bande.debut, 8)))
        return true;
    Message(QStringLiteral("Attention vous ne pouver selectionner que les bandes proposées"));
    return false;
}

Champs_QSO DDFM::Champs_Saisie()
{
    Champs_QSO c;
    c.date = Left(Texte_De(Date_A), Largeur::Date);
    c.indicatif = Texte_De(Indicatif_A);
    c.debut = Left(Texte_De(Debut_A), Largeur::Heure);
    c.fin = Left(Texte_De(Fin_A), Largeur::Heure);
    c.departement = Left(Texte_De(Depart_A), Largeur::Departement);
    c.locator = Left(Texte_De(Locator_A), Largeur::Locator);
    c.bande = Depuis_QString(Bande_A->Texte());
    c.mode = Left(Depuis_QString(Mode_A->Texte()), Largeur::Mode);
    c.rst_envoye = Left(Texte_De(RSTE_A), Largeur::Report);
    c.rst_recu = Left(Texte_De(RSTR_A), Largeur::Report);
    c.qth = Left(Texte_De(QTH_A), Largeur::QTH);
    c.prenom = Left(Texte_De(Prenom_A), Largeur::Prenom);
    c.etat_qsl = "1";
    c.distance = Texte_De(Distance_A);
    c.azimut = Texte_De(Azimut_A);
    const int activite = Activ_A->Index();
    if (activite == -1)
        Message(QStringLiteral("Debug : Activation_A = -1"));
    c.activite = std::to_string(activite);
    c.remarques = Majuscules(Left(Texte_De(Remarques_A), Largeur::Remarques));
    return c;
}

bool DDFM::Controler_Champs_Saisie()
{
    if (!Controler_Bande_Saisie())
        return false;
    const bool edition = Etat.Mode_Edition;
    // An edited QSO keeps the values it was opened with (an import may have written values that
    // the entry would refuse): only what the operator changed is checked. Each value is compared
    // with the columns that the edit showed in its field.
    const std::string ancien = edition ? Record_De_Ligne(Ligne_Editee) : std::string();
    const bool date_auto = !edition && Option_Active(Mnu_Auto_Oui);
    // The edit records the remarks trimmed.
    const QString remarques = edition ? Remarques_A->text().trimmed() : Remarques_A->text();
    struct Controle {
        QWidget *champ;
        QString texte;
        int debut, largeur;
        std::optional<QString> refus;
    };
    auto t = [](const QLineEdit *e) { return e->text(); };
    const Controle controles[] = {
        {Indicatif_A, t(Indicatif_A), 11, 12, Refus_Indicatif(t(Indicatif_A))},
        {Depart_A, t(Depart_A), 37, 3, Refus_Departement(t(Depart_A))},
        {Locator_A, t(Locator_A), 42, 6, Refus_Locator(t(Locator_A))},
        {Mode_A, Mode_A->Texte(), 60, 7, Refus_Mode(Mode_A->Texte())},
        {Date_A, t(Date_A), 1, 8, Refus_Date(t(Date_A))},
        {Debut_A, t(Debut_A), 23, 5, Refus_Debut(t(Debut_A))},
        // With the automatic date the end time is the clock's, set at recording.
        {Fin_A, t(Fin_A), 30, 5, date_auto ? std::nullopt : Refus_Fin(t(Fin_A))},
        {RSTE_A, t(RSTE_A), 69, 8, Refus_Report_Envoye(t(RSTE_A))},
        {RSTR_A, t(RSTR_A), 79, 8, Refus_Report_Recu(t(RSTR_A))},
        {Prenom_A, t(Prenom_A), 111, 15, Refus_Prenom(t(Prenom_A))},
        {QTH_A, t(QTH_A), 89, 20, Controle_Reference(Activ_A->Texte(), t(QTH_A), t(Depart_A))},
        {Remarques_A, remarques, 169, 30, Refus_Remarques(remarques)},
    };
    for (const Controle &c : controles) {
        if (!c.refus)
            continue;
        if (edition && Depuis_QString(c.texte) == Trim(Mid(ancien, c.debut, c.largeur)))
            continue;
        Message(*c.refus);
        c.champ->setEnabled(true);
        c.champ->setFocus();
        return false;
    }
    return true;
}

void DDFM::Enregistrer_Click()
{
    NB_Debug->setText(QStringLiteral("1"));
    // Every value the entry chain checks is checked again: nothing is recorded that the chain
    // would refuse, and nothing is cut to fit its column.
    if (!Controler_Champs_Saisie())
        return;
    // The log and the prefix file wait for the end of a prefix-file rebuild.
    if (Refuser_Pendant_MAJ_Prefixe())
        return;
    if (Etat.Mode_Edition)
        Enregistrer_QSO_Edite();
    else
        Enregistrer_Nouveau_QSO();
}

void DDFM::Enregistrer_Nouveau_QSO()
{
    if (Log_QSO->Nombre() >= Nombre_QSO_Maximum) {
        // Beyond the limit the log could not be loaded again.
        services().Message(QStringLiteral("Attention, le log contient déjà %1 QSO, le maximum : "
                                          "ce QSO n'est pas enregistré.")
                               .arg(Nombre_QSO_Maximum),
                           Boutons::OK, Icone::Exclamation);
        return;
    }
    NB_Debug->setText(QStringLiteral("2"));
    // A read-only log takes no QSO: refused before the prefix file is touched.
    if (!Log_Modifiable())
        return;

    // Prefix statistics: the prefix is now worked on this band. The new prefix file is written
    // aside now and put in place only once the QSO is in the log: stopped at any moment, the
    // program leaves the prefix file as far as the log or behind it, never ahead (a prefix marked
    // worked without its QSO would never be announced as new again).
    Modif_Prefixe prefixe;
    if (Etat.Prefixe_Nouveau == "O") {
        std::string drapeau, pays;
        prefixe = Preparer_Modif_Prefixe(Texte_De(Indicatif_A), Depuis_QString(Bande_A->Texte()), drapeau, pays,
                                         Etat.Prefixe_Saisi);
        if (prefixe.Etat() == Etat_Modif_Prefixe::Fichier_Absent) {
            // Nothing is recorded: the log stays as it was and the QSO in the entry fields, ready
            // to be recorded once the file is back (the missing-file window would end the program).
            services().Message(QStringLiteral("Le fichier ") + G().Indicatif_Station +
                                   QStringLiteral("_Prefixe.txt est absent : le QSO n'est pas enregistré, il reste "
                                                  "dans la saisie.\r\n\r\nRecréez le fichier par Outils, « Mise a "
                                                  "jour du fichier Préfixe », puis enregistrez le QSO."),
                               Boutons::OK, Icone::Exclamation);
            return;
        }
        // A prefix file that could not be read or written aside (read-only, full disk) has been
        // told: the QSO stays in the entry, nothing recorded.
        if (prefixe.Etat() == Etat_Modif_Prefixe::Erreur)
            return;
    }

    // Nomenclature: offer to store a département or locator that differs from what it gave.
    const std::string locator = Texte_De(Locator_A);
    const std::string &dpt = Etat.Departement_Saisi;
    if (!dpt.empty() && dpt[0] >= '0' && dpt[0] <= '9' &&
        (locator != Etat.Locator_Nomenclature_Origine || dpt != Etat.Departement_Nomenclature)) {
        const std::string dpt_nomenclature =
            Etat.Departement_Nomenclature.empty() ? "XX" : Departement_Affiche(Etat.Departement_Nomenclature);
        const std::string loc_nomenclature =
            Etat.Locator_Nomenclature_Origine.empty() ? "XXXXXX" : Etat.Locator_Nomenclature_Origine;
        const std::string question = "Remplacer ou ajouter dans la nomenclature\r\n    " + Etat.Indicatif_Saisi +
                                     " D\xe9partement " + dpt_nomenclature + " Locator " + loc_nomenclature +
                                     "\r\n                   par\r\n    " + Etat.Indicatif_Saisi + " d\xe9partement " +
                                     Departement_Affiche(dpt) + " Locator " + locator;
        // Oui replaces what the nomenclature gave for the call: then Non is the default answer.
        const bool remplace = !Etat.Departement_Nomenclature.empty() || !Etat.Locator_Nomenclature_Origine.empty();
        const Reponse r = remplace ? services().Message_Refus_Par_Defaut(Vers_QString(question), Boutons::Oui_Non)
                                   : services().Message(Vers_QString(question), Boutons::Oui_Non);
        if (r == Reponse::Oui) {
            NB_Debug->setText(QStringLiteral("3"));
            Ecriture_Nomenclature(Etat.Indicatif_Saisi, dpt, locator);
        }
    }

    if (!Etat.Nouveau_Carre.empty())
        NB_Debug->setText(QStringLiteral("5"));
    NB_Debug->setText(QStringLiteral("6"));

    const bool date_auto = Option_Active(Mnu_Auto_Oui);
    if (date_auto) {
        const std::string heure = Option_Active(Mnu_UTC_Oui) ? Heure_Courante_UTC() : Heure_Courante_Locale();
        Fin_A->setText(Vers_QString(Left(heure, 5)));
    }

    Etat.Ligne_Log = Construire_Enregistrement(Champs_Saisie());
    const std::string record = Etat.Ligne_Log;

    Enregistrer->setText(QStringLiteral("QSO Suivant"));
    Fond(Enregistrer, Couleurs::Face_Bouton());
    // The button is disabled while the QSO is written: a refused write enables it again and gives
    // it back the keyboard it had, so that Return after the box tries again instead of reaching
    // « Annuler la saisie en cours ».
    const Garde_Focus pendant_l_ecriture({Enregistrer});

    // The caption names the QSO after the one being recorded.
    Frame4->setTitle(QStringLiteral("QSO numéro ") + QString::number(Log_QSO->Nombre() + 2));

    // The list's click handler makes the new line the selected QSO, which the export reads.
    Etat.Clic_Liste_Actif = true;
    bool ecrit;
    if (date_auto) {
        NB_Debug->setText(QStringLiteral("7"));
        ecrit = Ajout_Ligne_Log(record);
        if (ecrit) {
            Etat.Ligne_Log = Ligne_Liste(Log_QSO->Nombre() + 1, record);
            Liste_QSO->modele()->Ajouter(Etat.Ligne_Log);
            Log_QSO->Selectionner(Log_QSO->Nombre() - 1);
        }
    } else {
        NB_Debug->setText(QStringLiteral("8"));
        const std::optional<int> position = Insertion_QSO_Chronologique(*Liste_QSO->modele(), record);
        ecrit = position.has_value();
        if (ecrit)
            Log_QSO->Selectionner(*position - 1);
    }
    if (!ecrit) {
        // The log file and the list are as they were (the operator has been told), and the
        // prefix file too: the QSO stays in the entry fields, ready to be recorded again.
        Frame4->setTitle(QStringLiteral("QSO numéro ") + QString::number(Log_QSO->Nombre() + 1));
        Enregistrer->setEnabled(true);
        Fond(Enregistrer, Couleurs::Vert_Clair);
        return;
    }
    // The QSO is in the log: now the prefix file may say so.
    if (!prefixe.Mettre_En_Place())
        services().Message(QStringLiteral("Le QSO est enregistré, mais le fichier ") + G().Indicatif_Station +
                               QStringLiteral("_Prefixe.txt n'a pas pu être mis à jour : il est resté tel qu'il "
                                              "était.\r\n\r\nMettez-le à jour par Outils, « Mise a jour du "
                                              "fichier Préfixe »."),
                           Boutons::OK, Icone::Exclamation);
    if (date_auto && Option_Active(Mnu_Exp_Oui))
        Exporter_QSO_Enregistre();

    // The board counts the new QSO: it shows the QSO's band, with its caption and band list.
    Recompter_Tableau(Depuis_QString(Bande_A->Texte()), QStringLiteral(" Départements sur "));
    Sauvegarde_Periodique();
    Fond(Effacer, Couleurs::Face_Bouton());
    Effacer->setEnabled(false);
    Preparer_QSO_Suivant();
}

void DDFM::Exporter_QSO_Enregistre()
{
    const QString activite = Activ_A->Texte();
    if (Dans(Diplomes_Exportes, activite)) {
        if (Exporter_Diplomes().trouve == 0)
            Message(Pas_De_Logiciel);
    }
    if (Dans(Activites_Multi, activite)) {
        int installe = 0;
        QString programme;
        Exporter_Multi_Activites(activite, installe, programme);
        if (installe == 0)
            Message(Pas_De_Logiciel);
    }
}

void DDFM::Sauvegarde_Periodique()
{
    auto &g = G();
    if (g.Sauvegarde_Fin != 0)
        return;
    // Counted in double: the interval is the stored text as the operator left it, and a value
    // past the range of a float (such as "1e39") would be undefined there.
    const double seuil = static_cast<double>(g.Numero_Sauvegarde) + Val(Depuis_QString(g.Delta_Sauvegarde));
    if (seuil > static_cast<double>(Log_QSO->Nombre()))
        return;
    // A failed backup leaves the counter where it was: the next QSO tries again.
    if (!Sauvegarde_Auto()) {
        services().Message(QStringLiteral("La sauvegarde automatique des fichiers de la station ") + Indicatif_Affiche() +
                               QStringLiteral(" a échoué.\r\n\r\nVérifiez le répertoire de sauvegarde dans Options, "
                                              "Paramètres de sauvegarde."),
                           Boutons::OK, Icone::Exclamation);
        return;
    }
    if (g.Sauvegarde_ADIF == 1) {
        // The copy that goes with a backup holds the whole log, whatever an open export
        // window shows, and leaves that window as it is.
        Message_Export_Adif() = true;
        Exporter_Log_Adif_Complet();
    }
    Noter_Sauvegarde();
}

void DDFM::Enregistrer_QSO_Edite()
{
    for (auto [boite, nom] : {std::pair{QSLE_A, "E"}, std::pair{QSLR_A, "R"}}) {
        const QString t = boite->text();
        if (!t.isEmpty() && t != QStringLiteral("X")) {
            Message(QStringLiteral("Click de la sourie dans la fenetre 'Qsl %1'").arg(QLatin1String(nom)));
            return;
        }
    }

    // The values of the QSO as it was opened for editing.
    const std::string ancien_record = Record_De_Ligne(Ligne_Editee);
    const std::string indicatif_avant = Trim(Mid(ancien_record, 11, 12));
    const std::string departement_avant = Trim(Mid(ancien_record, 37, 3));
    const std::string locator_avant = Trim(Mid(ancien_record, 42, 6));

    if (Texte_De(Locator_A) != locator_avant)
        Afficher_Distance_Azimut();
    NB_Debug->setText(QStringLiteral("9"));

    // The line that holds the QSO opened by the double-click, wherever another window may have
    // moved it since; it alone is replaced.
    const int position = Position_QSO_Edite();
    if (position < 0) {
        Message(QStringLiteral("Le QSO en cours de modification n'est plus dans le log : cliquez sur \"Annuler la "
                               "saisie en cours\""));
        return;
    }
    const int numero = position + 1;
    const std::string ligne_actuelle = Log_QSO->Ligne(position);

    // The entry fields, the call sign and the locator upper-cased, the remarks trimmed first,
    // the QSL state from the two boxes.
    Champs_QSO c = Champs_Saisie();
    c.indicatif = Majuscules(c.indicatif);
    c.locator = Majuscules(c.locator);
    c.remarques = Majuscules(Left(Trim(Texte_De(Remarques_A)), Largeur::Remarques));
    // A field left as the double-click showed it keeps the whole value the record held: an
    // imported département, mode, locator, report, first name or QTH may be longer than its
    // entry field.
    auto garder = [&ancien_record](std::string &valeur, const std::string &saisi, int affiche, Champ_Record col) {
        if (saisi == Trim(Mid(ancien_record, col.debut, affiche)) || saisi == Champ_Net(ancien_record, col))
            valeur = Champ_Net(ancien_record, col);
    };
    garder(c.departement, Texte_De(Depart_A), 2, Col::Departement);
    garder(c.locator, Texte_De(Locator_A), 6, Col::Locator);
    if (Texte_De(Locator_A) == locator_avant) {
        c.distance = Champ_Net(ancien_record, Col::Distance);
        c.azimut = Champ_Net(ancien_record, Col::Azimut);
    }
    garder(c.mode, Depuis_QString(Mode_A->Texte()), 7, Col::Mode);
    garder(c.rst_envoye, Texte_De(RSTE_A), 8, Col::RST_Envoye);
    garder(c.rst_recu, Texte_De(RSTR_A), 8, Col::RST_Recu);
    garder(c.prenom, Texte_De(Prenom_A), 15, Col::Prenom);
    garder(c.qth, Texte_De(QTH_A), 20, Col::QTH);
    garder(c.remarques, Trim(Texte_De(Remarques_A)), 30, Col::Remarques);
    const bool qsle = QSLE_A->text() == QStringLiteral("X");
    const bool qslr = QSLR_A->text() == QStringLiteral("X");
    c.etat_qsl = qsle ? (qslr ? "4" : "2") : (qslr ? "3" : "1");
    std::string record = Construire_Enregistrement(c);
    // The 18 columns of the QSL dates stay those of the QSO, also for a mark the edit removed.
    record.replace(Col::Date_QSL_Envoyee.debut - 1, 18,
                   Cadre(Mid(Record_De_Ligne(ligne_actuelle), Col::Date_QSL_Envoyee.debut, 18), 18));
    Etat.Ligne_Log = Ligne_Liste(numero, record);

    if (Taille_Fichier(Fichier_Station(QStringLiteral(".log"))) == Longueur_Enregistrement + 2) {
        Message(QStringLiteral("Il doit y avoir au moins DEUX QSO d'enregistré pour pouvoir modifier le premier QSO"));
        return;
    }

    Etat.Clic_Liste_Actif = true;
    NB_Debug->setText(QStringLiteral("10"));
    if (!Modification_QSO(*Liste_QSO->modele(), ligne_actuelle, Etat.Ligne_Log, numero)) {
        // The list and the file are as they were (the operator has been told): the edit stays open.
        Etat.Clic_Liste_Actif = false;
        return;
    }
    NB_Debug->setText(QStringLiteral("12"));

    Log_QSO->Selectionner(numero - 1);
    for (QWidget *w : std::initializer_list<QWidget *>{Indicatif_A, Bande_A})
        w->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{Depart_A, Locator_A, Mode_A, Activ_A, Date_A, Debut_A, Fin_A,
                                                       RSTR_A, RSTE_A, Prenom_A, QTH_A, Remarques_A})
        w->setEnabled(false);
    for (Champ *q : {QSLR_A, QSLE_A}) {
        q->clear();
        q->setEnabled(false);
    }
    Fond(Enregistrer, Couleurs::Face_Bouton());
    Enregistrer->setEnabled(false);
    Enregistrer->setText(QStringLiteral("QSO Suivant"));
    Recherche->setEnabled(true);
    Fond(Recherche, Couleurs::Vert_Clair);
    Annuler->setEnabled(true);
    Fond(Effacer, Couleurs::Face_Bouton());
    Effacer->setEnabled(false);
    Etat.Mode_Edition = false;
    Ligne_Editee.clear();
    Numero_Edite = 0;

    // The board is recounted for the QSO's band (its band, département or QSL state may have
    // changed): by locator square when only the locator changed on a band that has squares, else
    // by département; a band outside the list leaves the board on its own.
    const std::string bande = Bande_Du_Tableau(Depuis_QString(Bande_A->Texte()));
    if (Texte_De(Locator_A) != locator_avant && Texte_De(Depart_A) == departement_avant && !Bande_HF(bande)) {
        Bande_DDFM->Texte(Vers_QString(bande));
        Etat.Nombre_Contactes = Coloriage_Carres_DDFM(bande, Depuis_QString(Carre_DDFM->Texte()));
        Option1_1->Effacer();
        Titre_Tableau_Carres();
    } else {
        Recompter_Tableau(bande, QStringLiteral(" Départements sur "));
    }
    // The rebuild starts the prefix file afresh from the blank table, without the prefixes added
    // by hand: Annuler is the default answer.
    if (Texte_De(Indicatif_A) != indicatif_avant &&
        services().Message_Refus_Par_Defaut(
            Vers_QString("L'indicatif " + indicatif_avant +
                         " a \xe9t\xe9 modifi\xe9\r\ns'il avait donn\xe9 lieu a un nouveau prefixe\r\n"
                         "voulez vous effectuer la mise a jour du fichier Prefixe\xa0?"),
            Boutons::OK_Annuler, Icone::Question) == Reponse::OK)
        Mise_A_Jour_Prefixe_Verrouillee();
    Preparer_QSO_Suivant();
}

void DDFM::Preparer_QSO_Suivant()
{
    Liste_DFCF->hide();
    NB_Debug->setText(QStringLiteral("13"));
    Bande_A->setEnabled(true);
    // A stored position that names no entry of its list selects the first entry, as when the
    // entry is cleared.
    auto position = [](const QString &cle, const Combo *liste) {
        const int p = Reglages::Lire_Station_Entier(cle, 0);
        return p >= 0 && p < liste->count() ? p : 0;
    };
    Etat.Index_Bande = position(Reglages::Cle::Bande_Utilisee, Bande_A);
    Bande_A->Selectionner(Etat.Index_Bande);
    Mode_A->Selectionner(position(Reglages::Cle::Mode_Utilise, Mode_A));
    for (QLineEdit *e : {Indicatif_A, Depart_A, Locator_A})
        e->clear();
    Mode_A->setEnabled(false);
    if (Option_Active(Mnu_Auto_Oui))
        Date_A->clear();
    Activ_A->Selectionner(position(Reglages::Cle::Activite, Activ_A));
    Activ_A->setEnabled(false);
    Debut_A->clear();
    Fin_A->clear();
    for (Champ *r : {RSTR_A, RSTE_A}) {
        r->setText(QStringLiteral("59"));
        r->setEnabled(false);
    }
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Prenom_A, QTH_A, Distance_A, Azimut_A, Remarques_A})
        e->clear();
    Label5->setText(QStringLiteral("Indicatif"));
    for (QWidget *w : std::initializer_list<QWidget *>{Bande_A, Depart_A, Date_A})
        Fond(w, Couleurs::Jaune_Clair);
    Indicatif_A->setEnabled(true);
    Indicatif_A->setFocus();
    Fond(Indicatif_A, Couleurs::Vert_Clair);
    // The caption of Frame4 stays as the list's click left it: the number of the QSO just
    // recorded, which the record selected.
    Etat.Clic_Liste_Actif = true;
}
