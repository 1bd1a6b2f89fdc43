/*
 * Builds the main window's menu bar and connects each entry to a handler of this window, to a
 * window shown through Fenetre<...>().Montrer(), or to a free function such as the three imports.
 * Construire_Menus must run before any code that reads the Mnu_ pointers; Verrouiller_Journal, for
 * one, disables the sort, prefix, import, reset, restore and station entries through them during a
 * prefix rebuild. The Options submenus are Oui/Non pairs of checkable entries: Choisir_Option
 * writes the chosen value to the settings store and, through Cocher_Option, keeps exactly one
 * entry of the pair marked. Timer1_Timer refreshes the clock labels, and the remaining handlers
 * answer the entries placed directly on the bar.
 */
#include "main_window/ddfm.h"

#include "award_progress/fenetres_diplomes.h"
#include "award_progress/reglement.h"
#include "awards/ajout_activite.h"
#include "awards/export_diplomes.h"
#include "awards/statistique_dfcf.h"
#include "interchange/delta_qso.h"
#include "interchange/export_adif_fenetre.h"
#include "interchange/imports.h"
#include "log/dates.h"
#include "log/globales.h"
#include "log/prefixe.h"
#include "log/reglages.h"
#include "main_window/ajout_prefixe.h"
#include "main_window/fichier_nomenclature.h"
#include "main_window/station.h"
#include "maps/carte.h"
#include "maps/carte_europe.h"
#include "maps/carte_locator.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"
#include "qsl/print_activite.h"
#include "qsl/print_log.h"
#include "qsl/qsl_fenetre.h"
#include "qsl/select_qso.h"
#include "tools/notes.h"
#include "tools/statistique_prefixe.h"
#include "tools/statistique_qso.h"
#include "tools/statistiques_distances.h"

#include <QMenuBar>

namespace {
// Adds a plain entry at the end of the menu, so the entries appear in the order of the calls
// below.
QAction *Entree(QMenu *m, const QString &texte)
{
    return m->addAction(texte);
}
// Adds a checkable entry, used for the Oui/Non halves of each option.
QAction *Entree_Option(QMenu *m, const QString &texte)
{
    QAction *a = m->addAction(texte);
    // Checkable means Qt flips the entry's own mark before triggered is emitted, which is why
    // Choisir_Option has to work out the previous state from the other entry of the pair.
    a->setCheckable(true);
    return a;
}
} // namespace

void DDFM::Construire_Menus()
{
    // menuBar() creates the bar on its first call; the menus then appear left to right in the
    // order of the addMenu and addAction calls.
    QMenuBar *barre = menuBar();
    Mnu_Fichier = barre->addMenu(QStringLiteral("Fichier"));
    Mnu_RAZ_All = Entree(Mnu_Fichier, QStringLiteral("Remise a zéro des fichiers log et préfixe"));
    Mnu_Sauvegarde = Entree(Mnu_Fichier, QStringLiteral("Effectuer une sauvegarde des fichiers"));
    Mnu_Restauration = Entree(Mnu_Fichier, QStringLiteral("Restauration des fichiers log et préfixe"));
    Mnu_Import_EDI = Entree(Mnu_Fichier, QStringLiteral("Importer un fichier au format EDI"));
    Mnu_Import_ADIF = Entree(Mnu_Fichier, QStringLiteral("Importer un fichier au format ADIF"));
    Mnu_Import_VRN = Entree(Mnu_Fichier, QStringLiteral("Importer un fichier au format Tervane"));
    Mnu_Export_Adif = Entree(Mnu_Fichier, QStringLiteral("Exporter le fichier log au format ADIF"));
    Mnu_Quitter = Entree(Mnu_Fichier, QStringLiteral("Quitter Orbel_Tervane"));

    Mnu_Station = barre->addMenu(QStringLiteral("Station"));
    Mnu_Indicatif = Entree(Mnu_Station, QStringLiteral("Indicatif et locator de la station"));

    mnu_Options = barre->addMenu(QStringLiteral("Options"));
    Mnu_Date_Auto = mnu_Options->addMenu(QStringLiteral("Date Automatique"));
    Mnu_Auto_Oui = Entree_Option(Mnu_Date_Auto, QStringLiteral("Oui"));
    Mnu_Auto_Non = Entree_Option(Mnu_Date_Auto, QStringLiteral("Non"));
    Mnu_Heure_UTC = mnu_Options->addMenu(QStringLiteral("Heure en UTC"));
    Mnu_UTC_Oui = Entree_Option(Mnu_Heure_UTC, QStringLiteral("Oui"));
    Mnu_UTC_Non = Entree_Option(Mnu_Heure_UTC, QStringLiteral("Non"));
    Mnu_Separateur = mnu_Options->addMenu(QStringLiteral("Séparateur  \":\" et \"/\" automatique"));
    Mnu_Sep_Oui = Entree_Option(Mnu_Separateur, QStringLiteral("Oui"));
    Mnu_Sep_Non = Entree_Option(Mnu_Separateur, QStringLiteral("Non"));
    Mnu_Exp = mnu_Options->addMenu(QStringLiteral("Exporter les QSO"));
    Mnu_Exp_Oui = Entree_Option(Mnu_Exp, QStringLiteral("Oui"));
    Mnu_Exp_Non = Entree_Option(Mnu_Exp, QStringLiteral("Non"));
    Mnu_Val_Sauve = Entree(mnu_Options, QStringLiteral("Paramètres de sauvegarde"));

    Mnu_Outils = barre->addMenu(QStringLiteral("Outils"));
    Mnu_MAJ_Prefixe = Entree(Mnu_Outils, QStringLiteral("Mise a jour du fichier Préfixe"));
    Mnu_Nomenclature = Entree(Mnu_Outils, QStringLiteral("Edition du fichier Nomenclature"));
    Mnu_Prefixe = Entree(Mnu_Outils, QStringLiteral("Ajout d'un préfixe DXCC"));
    Mnu_Restau_Activite = Entree(Mnu_Outils, QStringLiteral("Restauration de la liste diplomes"));
    Mnu_Tri_Log = Entree(Mnu_Outils, QStringLiteral("Trier le log"));

    Mnu_Activite = barre->addMenu(QStringLiteral("Diplômes"));
    Mnu_Ajout_Activite = Entree(Mnu_Activite, QStringLiteral("Ajout d'un diplôme"));

    Mnu_Carte = barre->addMenu(QStringLiteral("Cartes"));
    Mnu_Carte_Dpt = Entree(Mnu_Carte, QStringLiteral("des départements contactés"));
    Mnu_Carte_Loc = Entree(Mnu_Carte, QStringLiteral("des locators contactés (details)"));
    Mnu_carte_Europe = Entree(Mnu_Carte, QStringLiteral("Europe des locators contactés"));
    Mnu_Carte_Activation = Entree(Mnu_Carte, QStringLiteral("des départements activés"));

    Mnu_Statistique = barre->addMenu(QStringLiteral("Statistiques"));
    Mnu_Stat_QSO = Entree(Mnu_Statistique, QStringLiteral("générales des QSO"));
    Mnu_Stat_Dist = Entree(Mnu_Statistique, QStringLiteral("distances des stations contactées"));
    Mnu_Stat_Prefixe = Entree(Mnu_Statistique, QStringLiteral("des préfixes contactés"));
    Mnu_Stat_DFCF = Entree(Mnu_Statistique, QStringLiteral("des QSO par diplômes"));

    Mnu_Imprim = barre->addMenu(QStringLiteral("Imprimer"));
    Mnu_Imprime_Tout = Entree(Mnu_Imprim, QStringLiteral("le log de la station"));
    Mnu_Print_Activite = Entree(Mnu_Imprim, QStringLiteral("le log d'un diplôme"));
    Mnu_Print_QSL = Entree(Mnu_Imprim, QStringLiteral("des étiquettes pour QSL"));

    Mnu_Notes = barre->addAction(QStringLiteral("Notes"));
    Mnu_Gerer_QSL = barre->addAction(QStringLiteral("Gérer les QSL"));
    Mnu_Cluster = barre->addAction(QStringLiteral("Afficher le cluster"));
    Mnu_Exporter = barre->addAction(QStringLiteral("Exporter le QSO"));

    Mnu_Dip_DDFM = barre->addMenu(QStringLiteral("DDFM"));
    Mnu_DDFM = Entree(Mnu_Dip_DDFM, QStringLiteral("DDFM Simple"));
    Mnu_DDFM_5B = Entree(Mnu_Dip_DDFM, QStringLiteral("DDFM 5 bandes"));
    Mnu_Reglement_DDFM = Entree(Mnu_Dip_DDFM, QStringLiteral("Reglement"));
    Mnu_DPF = barre->addMenu(QStringLiteral("DPF"));
    Mnu_DPF_Simple = Entree(Mnu_DPF, QStringLiteral("DPF simple"));
    Mnu_DPF_5B = Entree(Mnu_DPF, QStringLiteral("DPF 5 bandes"));
    Mnu_Reglement_DPF = Entree(Mnu_DPF, QStringLiteral("Reglement "));

    Mnu_Aide = barre->addMenu(QStringLiteral("Aide"));
    Mnu_Historique = Entree(Mnu_Aide, QStringLiteral("Historique"));
    Mnu_Mode_Emploi = Entree(Mnu_Aide, QStringLiteral("Mode d'emploi"));
    Mnu_A_Propos = Entree(Mnu_Aide, QStringLiteral("A Propos de "));

    // Windows of the QSL, award, award-progress, map and statistics subsystems that this
    // program does not have yet: their entries stay visible and disabled.
    for (QAction *a : {Mnu_DDFM, Mnu_DDFM_5B,
                       Mnu_Reglement_DDFM, Mnu_DPF_Simple, Mnu_DPF_5B, Mnu_Reglement_DPF})
        a->setEnabled(false);

    connect(Mnu_Gerer_QSL, &QAction::triggered, this, &DDFM::Mnu_Gerer_QSL_Click);

    // Fichier.
    connect(Mnu_RAZ_All, &QAction::triggered, this, &DDFM::Mnu_RAZ_All_Click);
    connect(Mnu_Sauvegarde, &QAction::triggered, this, &DDFM::Mnu_Sauvegarde_Click);
    connect(Mnu_Restauration, &QAction::triggered, this, &DDFM::Mnu_Restauration_Click);
    // The imports go through the free functions, which refuse to start while the prefix file is
    // being rebuilt.
    connect(Mnu_Import_EDI, &QAction::triggered, this, [] { Importer_EDI(); });
    connect(Mnu_Import_ADIF, &QAction::triggered, this, [] { Importer_ADIF(); });
    connect(Mnu_Import_VRN, &QAction::triggered, this, [] { Importer_VRN(); });
    connect(Mnu_Export_Adif, &QAction::triggered, this, [] { Fenetre<Export_Adif>().Montrer(); });
    connect(Mnu_Quitter, &QAction::triggered, this, &QWidget::close);

    // Station.
    connect(Mnu_Indicatif, &QAction::triggered, this, [] { Fenetre<Station>().Montrer(); });

    // Imprimer: the QSO chooser for labels, filled from the log file.
    connect(Mnu_Print_QSL, &QAction::triggered, this, [] {
        Liste_QSL_Preremplie() = false;
        Fenetre<Select_QSO>().Montrer();
    });
    // The log printouts, the range boxes emptied; the printouts of one award.
    connect(Mnu_Imprime_Tout, &QAction::triggered, this, [] {
        Fenetre<Print_Log>().Debut_Ligne->clear();
        Fenetre<Print_Log>().Fin_Ligne->clear();
        Fenetre<Print_Log>().Montrer();
    });
    connect(Mnu_Print_Activite, &QAction::triggered, this, [] { Fenetre<Print_Activite>().Montrer(); });

    // Options.
    using namespace Reglages;
    // Each row pairs the two entries of one option with its settings key; cle refers to a key
    // constant owned by Reglages.
    const struct {
        QAction *oui, *non;
        const QString &cle;
    } options[] = {{Mnu_Auto_Oui, Mnu_Auto_Non, Cle::Date_Automatique},
                   {Mnu_UTC_Oui, Mnu_UTC_Non, Cle::Heure_UTC},
                   {Mnu_Sep_Oui, Mnu_Sep_Non, Cle::Separateur},
                   {Mnu_Exp_Oui, Mnu_Exp_Non, Cle::Exporter_QSO}};
    // Every pair gets two connections, one per entry, differing only in the value passed on.
    for (const auto &o : options) {
        QAction *oui = o.oui, *non = o.non;
        // The key is copied into a QString because the lambdas outlive the local options array;
        // capturing o or the reference would leave them pointing at a destroyed row.
        const QString cle = o.cle;
        connect(oui, &QAction::triggered, this, [this, oui, non, cle] { Choisir_Option(oui, non, cle, true); });
        connect(non, &QAction::triggered, this, [this, oui, non, cle] { Choisir_Option(oui, non, cle, false); });
    }
    connect(Mnu_Val_Sauve, &QAction::triggered, this, [] { Fenetre<Delta_QSO>().Montrer(); });

    // Outils.
    connect(Mnu_MAJ_Prefixe, &QAction::triggered, this, [] { Mise_A_Jour_Prefixe(); });
    connect(Mnu_Nomenclature, &QAction::triggered, this, [] { Fenetre<Fichier_Nomenclature>().Montrer(); });
    connect(Mnu_Prefixe, &QAction::triggered, this, [] { Fenetre<Ajout_Prefixe>().Montrer(); });
    // Trier_Log itself refuses while the prefix rebuild runs, so this entry needs no check of its
    // own.
    connect(Mnu_Tri_Log, &QAction::triggered, this, &DDFM::Trier_Log);

    // Cartes.
    connect(Mnu_Carte_Dpt, &QAction::triggered, this, [] { Fenetre<Carte>().Montrer(); });
    connect(Mnu_Carte_Loc, &QAction::triggered, this, [] { Fenetre<Select_Locator>().Montrer(); });
    connect(Mnu_carte_Europe, &QAction::triggered, this, [] { Fenetre<Carte_Europe>().Montrer(); });
    connect(Mnu_Carte_Activation, &QAction::triggered, this, [] { Fenetre<Carte_Acti>().Montrer(); });

    // Statistiques.
    connect(Mnu_Stat_Prefixe, &QAction::triggered, this, [] { Fenetre<Statistique_Prefixe>().Montrer(); });
    connect(Mnu_Stat_QSO, &QAction::triggered, this, [] { Fenetre<Statistique_QSO>().Montrer(); });
    // The distance statistics are computed afresh at each opening.
    connect(Mnu_Stat_Dist, &QAction::triggered, this, [] {
        Decharger<Statistiques>();
        Fenetre<Statistiques>().Montrer();
    });
    connect(Mnu_Notes, &QAction::triggered, this, [] { Fenetre<Notes>().Montrer(); });
    connect(Mnu_Stat_DFCF, &QAction::triggered, this, [] { Fenetre<Statistique_DFCF>().Montrer(); });

    // Diplômes, and the award list's restoration (Outils).
    connect(Mnu_Ajout_Activite, &QAction::triggered, this, [] { Montrer_Ajout_Activite(); });
    connect(Mnu_Restau_Activite, &QAction::triggered, this, [] { Montrer_Restoration_Activite(); });

    // Entries of the bar itself.
    connect(Mnu_Cluster, &QAction::triggered, this, &DDFM::Mnu_Cluster_Click);
    connect(Mnu_Exporter, &QAction::triggered, this, &DDFM::Mnu_Exporter_Click);

    // DDFM, DPF.
    for (QAction *a : {Mnu_DDFM, Mnu_DDFM_5B, Mnu_Reglement_DDFM, Mnu_DPF_Simple, Mnu_DPF_5B, Mnu_Reglement_DPF})
        a->setEnabled(true);
    connect(Mnu_DDFM, &QAction::triggered, this, [] { Fenetre<DDFM_Simple>().Montrer(); });
    connect(Mnu_DDFM_5B, &QAction::triggered, this, [] { Fenetre<DDFM_5B>().Montrer(); });
    // Unlike the map and statistics entries, the two rules entries call a handler rather than
    // showing a window.
    connect(Mnu_Reglement_DDFM, &QAction::triggered, this, [] { Mnu_Reglement_DDFM_Click(); });
    connect(Mnu_DPF_Simple, &QAction::triggered, this, [] { Fenetre<DPF_Simple>().Montrer(); });
    connect(Mnu_DPF_5B, &QAction::triggered, this, [] { Fenetre<DPF_5B>().Montrer(); });
    connect(Mnu_Reglement_DPF, &QAction::triggered, this, [] { Mnu_Reglement_DPF_Click(); });

    // Aide.
    connect(Mnu_Historique, &QAction::triggered, this, [this] { services().Message(Historique); });
    // Revision is read when the entry is clicked, not when the menu is built.
    connect(Mnu_A_Propos, &QAction::triggered, this, [this] {
        services().Message(QStringLiteral("    ORBEL_TERVANE\r\n      révision ") + Revision);
    });
}

// Persists one option and sets both marks of its pair; the date option also changes the entry
// fields.
void DDFM::Choisir_Option(QAction *oui, QAction *non, const QString &cle, bool valeur)
{
    // The entry clicked has already changed its own mark; the other one still shows the option
    // as it was.
    const bool avant = valeur ? !non->isChecked() : oui->isChecked();
    // If the setting cannot be written, the marks go back to what they showed before the click and
    // the operator is told, so the menu never shows a value that was not stored.
    if (!Reglages::Ecrire_Station_Booleen(cle, valeur)) {
        Cocher_Option(oui, non, avant);
        Reglages::Signaler_Echec_Reglages(QStringLiteral("L'option n'a pas été changée."));
        return;
    }
    // Applied after a successful write, this also re-marks an entry that the click on an already
    // marked entry had just unmarked.
    Cocher_Option(oui, non, valeur);
    // The date option is recognised by its Oui entry; the other options need no immediate change
    // on screen.
    if (oui == Mnu_Auto_Oui) {
        Afficher_Date_Automatique(valeur);
        // Switching automatic date on empties the date and remarks fields; switching it off leaves
        // them as they are.
        if (valeur) {
            Date_A->clear();
            Remarques_A->clear();
        }
    }
}

// The entry stays on the bar but opens only an information box.
void DDFM::Mnu_Cluster_Click()
{
    services().Message(QStringLiteral("Orbel_Tervane n'a pas de fenêtre de cluster."), Boutons::OK,
                       Icone::Information);
}

void DDFM::Mnu_Gerer_QSL_Click()
{
    // The highlighted line counts, not Ligne_Selectionnee: right after the start-up the last line
    // is highlighted without being shown, and its QSLs can be managed.
    if (Log_QSO->Ligne(Log_QSO->Index()).empty()) {
        services().Message(QStringLiteral("Selectionnez d'abord un QSO"));
        return;
    }
    // The QSL window opens only once a non-empty line is highlighted in the log list.
    Fenetre<QSL>().Montrer();
}

void DDFM::Mnu_Exporter_Click()
{
    // The same text serves both checks below, so the operator can get it twice for one click.
    const QString absent = QStringLiteral("Pas de logiciel de gestion de ce diplôme installé sur cet ordinateur ");
    // Unlike Gerer les QSL, export needs a QSO actually shown by a click, not only highlighted.
    if (Log_QSO->Ligne_Selectionnee().empty()) {
        services().Message(QStringLiteral("Selectionnez un QSO a exporter"));
        return;
    }
    // Exporter_Multi_Activites reports through installe and programme; only installe is read here,
    // zero meaning that no program handling the award in Activ_A was found.
    int installe = 0;
    QString programme;
    Exporter_Multi_Activites(Activ_A->Texte(), installe, programme);
    if (installe == 0)
        services().Message(absent);
    // The second export runs whatever the first one found, and its trouve count is checked on its
    // own.
    if (Exporter_Diplomes().trouve == 0)
        services().Message(absent);
}

// Redraws both clocks and the date on each tick, so a change of the UTC option shows at the next
// tick.
void DDFM::Timer1_Timer()
{
    // The clock: the time of the chosen reference in black, the other one greyed.
    const bool utc = Option_Active(Mnu_UTC_Oui);
    Label37->setEnabled(utc);
    // Only the first five characters of the time string are shown, followed by the reference's
    // tag.
    Label37->setText(Vers_QString(Left(Heure_Courante_UTC(), 5)) + QStringLiteral(" Utc"));
    Label34->setEnabled(!utc);
    Label34->setText(Vers_QString(Left(Heure_Courante_Locale(), 5)) + QStringLiteral(" Loc"));
    // The date follows the chosen reference, so near midnight it can differ from the local
    // calendar day.
    Label33->setText(Vers_QString(utc ? Date_Jour_UTC() : Date_Jour_Locale()));
}

// Marks one entry of a pair and unmarks the other, keeping the pair mutually exclusive; a null
// pointer is skipped, so one entry can be set alone.
void DDFM::Cocher_Option(QAction *oui, QAction *non, bool valeur)
{
    if (oui)
        oui->setChecked(valeur);
    if (non)
        non->setChecked(!valeur);
}
