// Start-up and shutdown of the main window.
#include "main_window/ddfm.h"

#include "interchange/export_adif.h"
#include "log/chargement_log.h"
#include "log/geometrie.h"
#include "log/globales.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "main_window/notices.h"
#include "main_window/station.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/registre.h"
#include "platform/services.h"
#include "qsl/select_qso.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QFontMetricsF>
#include <QMenuBar>
#include <algorithm>
#include <functional>
#include <optional>

using namespace Reglages;

namespace {

const QString Entete_Log = QStringLiteral(
    "  Indicatif             Debut         Fin        Dpt        Locator         Bande        Mode            RstE"
    "                RstR                   QTH                                            Prénom");

QString Texte_Historique()
{
    const char *lignes[] = {
        "V6.0.0   le 31/11/2007 création Orbel_Tervane a partir de Tervane Rev 5.6.8",
        "V6.3.0   le 24/01/2008 Premiere version exploitable",
        "V6.3.1   le 01/02/2008 Reprise centrage des etiquettes QSL",
        "V6.3.2   le 10/02/2008 Fenêtre cluster : accès au site web d'une base de données d'indicatifs",
        "V6.3.3   le 22/03/2008 Corrigé erreur dans Exportation ADIF (manque <eor>)",
        "V6.3.4   le 24/03/2008 Ajout gestion du diplôme DDFM",
        "V6.3.5   le 25/03/2008 Ajout gestion du diplôme DPF",
        "V6.3.6   le 30/04/2008 Corrigé erreur affichage 'QSL E''QSL R'en un click",
        "V6.3.7   le 25/05/2008 Corrigé bug Dpt 00 en VHF ",
        "V6.3.8   le 07/12/2008 Ajouté dans import et export adif 'Departement' dans <STATE>",
        "V6.3.9   le 08/04/2009 Supprimé Relais SAT et Autre dans mode",
        "V6.4.0   le 15/04/2009 Ajouté verification province existante dans DCI et region dans DAI",
        "V6.4.1   le 18/12/2010 Affichage nom Etat US dans importation ADIF",
        "V6.4.2   le 05/01/2011 Ajout carte Europe des locators contactés",
    };
    QString h;
    for (const char *l : lignes)
        h += QString::fromUtf8(l) + QStringLiteral("\r\n");
    return h;
}

// An index read from the store: kept when it names an entry of a list of n entries (or -1 when
// the list may have no selection), else entry 0.
int Index_Borne(int index, int n, bool aucun_permis)
{
    if (aucun_permis && index == -1)
        return -1;
    return index >= 0 && index < n ? index : 0;
}

// The backup prefix migrated from the older application: its folder must exist here.
QString Prefixe_Sauvegarde_Migre(const QString &prefixe)
{
    const QFileInfo f(Chemin_Natif(prefixe));
    if (prefixe.isEmpty() || Chemin_Non_Defini(prefixe) || !f.absoluteDir().exists())
        return Dossier_Programme();
    return prefixe;
}

} // namespace

// ---- helpers shared with the station window -----------------------------------------------

void DDFM::Selectionner_Bande(int index)
{
    index = Index_Borne(index, Bande_A->count(), false);
    Etat.Index_Bande = index;
    Bande_A->Selectionner(index);
    Etat.Bande_Saisie = Depuis_QString(Bande_A->itemText(index));
}

void DDFM::Selectionner_Mode(int index)
{
    Mode_A->Selectionner(Index_Borne(index, Mode_A->count(), true));
}

void DDFM::Afficher_Date_Automatique(bool automatique)
{
    Label15->setText(automatique ? QStringLiteral("Date automatique") : QStringLiteral("Date manuelle"));
}

void DDFM::Lire_Options_Station()
{
    Selectionner_Bande(Lire_Station_Entier(Cle::Bande_Utilisee, 0));
    Selectionner_Mode(Lire_Station_Entier(Cle::Mode_Utilise, 0));
    Cocher_Option(Mnu_UTC_Oui, Mnu_UTC_Non, Lire_Station_Booleen(Cle::Heure_UTC, true));
    Cocher_Option(Mnu_Sep_Oui, Mnu_Sep_Non, Lire_Station_Booleen(Cle::Separateur, false));
    const bool automatique = Lire_Station_Booleen(Cle::Date_Automatique, true);
    Cocher_Option(Mnu_Auto_Oui, Mnu_Auto_Non, automatique);
    Afficher_Date_Automatique(automatique);
    Cocher_Option(Mnu_Exp_Oui, Mnu_Exp_Non, Lire_Station_Booleen(Cle::Exporter_QSO, false));
}

void DDFM::Afficher_Station()
{
    I_Station->setText(Indicatif_Affiche());
    L_Station->setText(G().Locator_Station);
    Frame5->setTitle(QStringLiteral("Carnet de trafic de ") + Indicatif_Affiche());
}

void DDFM::Remplir_Activites()
{
    const QStringList activites = Lire_Activites(5, QStringLiteral("err1"));
    Noter_Nb_Activite(static_cast<int>(activites.size()));
    Activ_A->clear();
    Activ_A->addItems(activites);
    Activ_A->Selectionner(Index_Borne(Lire_Station_Entier(Cle::Activite, 0), Activ_A->count(), true));
}

void DDFM::Lire_Reglages_Sauvegarde()
{
    Globales &g = G();
    g.Chemin_Sauvegarde = Lire_Station(Cle::Chemin_Sauvegarde, Dossier_Programme());
    // The QSO count at the last backup is one of a log's counts; beyond them no periodic backup
    // would ever come.
    const auto numero = Entier_Strict(Lire_Station(Cle::Numero_Sauvegarde, QStringLiteral("1")));
    g.Numero_Sauvegarde = numero && *numero >= 0 && *numero <= Nombre_QSO_Maximum ? *numero : 1;
    const QString delta = Lire_Station(Cle::Delta_Sauvegarde, QStringLiteral("10"));
    g.Delta_Sauvegarde = Entier_Strict(delta).value_or(-1) >= 0 ? delta : QStringLiteral("10");
    // Read as a whole number, as the start-up check reads it: "01" is 1.
    auto interrupteur = [](const QString &cle) {
        return Entier_Strict(Lire_Station(cle, QStringLiteral("0"))).value_or(0) == 1 ? 1 : 0;
    };
    g.Sauvegarde_ADIF = interrupteur(Cle::Sauvegarde_ADIF);
    g.Sauvegarde_Fin = interrupteur(Cle::Sauvegarde_Fin);
}

void DDFM::Signaler_Reglages_Errones()
{
    // Each stored value that is not of its form, with the value used in its place.
    struct Controle {
        QString cle;
        std::function<bool(const QString &)> valable;
        QString utilise;
    };
    auto entier = [](int mini, int maxi) {
        return [mini, maxi](const QString &t) {
            const auto n = Entier_Strict(t);
            return n && *n >= mini && *n <= maxi;
        };
    };
    auto booleen = [](const QString &t) { return t == Base_Registre::Vrai || t == Base_Registre::Faux; };
    auto option = [](QAction *oui) { return oui->isChecked() ? Base_Registre::Vrai : Base_Registre::Faux; };
    const Globales &g = G();
    const Controle controles[] = {
        {Cle::Bande_Utilisee, entier(0, Bande_A->count() - 1), QString::number(Etat.Index_Bande)},
        {Cle::Mode_Utilise, entier(-1, Mode_A->count() - 1), QString::number(Mode_A->Index())},
        {Cle::NB_Activite, entier(0, Nombre_Activites_Maximum), QString::number(Activ_A->count())},
        {Cle::Activite, entier(-1, Activ_A->count() - 1), QString::number(Activ_A->Index())},
        {Cle::Heure_UTC, booleen, option(Mnu_UTC_Oui)},
        {Cle::Separateur, booleen, option(Mnu_Sep_Oui)},
        {Cle::Date_Automatique, booleen, option(Mnu_Auto_Oui)},
        {Cle::Exporter_QSO, booleen, option(Mnu_Exp_Oui)},
        {Cle::Delta_Sauvegarde, entier(0, 999999999), g.Delta_Sauvegarde},
        {Cle::Numero_Sauvegarde, entier(0, Nombre_QSO_Maximum), QString::number(g.Numero_Sauvegarde)},
        {Cle::Sauvegarde_ADIF, entier(0, 1), QString::number(g.Sauvegarde_ADIF)},
        {Cle::Sauvegarde_Fin, entier(0, 1), QString::number(g.Sauvegarde_Fin)},
    };
    QStringList lignes;
    auto ligne = [&lignes](const QString &cle, const QString &texte, const QString &suite) {
        lignes << QStringLiteral("    « ") + cle + QStringLiteral(" » vaut « ") + texte + QStringLiteral(" » : ") +
                      suite;
    };
    // The station's own locator (section "Setup"): every distance is computed from it.
    if (g.Indicatif_Station != Pas_De_Station && !Locator_Calculable(Depuis_QString(g.Locator_Station)))
        ligne(Cle::Locator_Station, g.Locator_Station,
              QStringLiteral("ce n'est pas un locator, les distances et azimuts ne sont pas calculés."));
    for (const Controle &c : controles) {
        const auto texte = Lire_Station_Present(c.cle);
        if (texte && !c.valable(*texte))
            ligne(c.cle, *texte, c.utilise + QStringLiteral(" est utilisé à la place."));
    }
    if (lignes.isEmpty())
        return;
    services().Message(QStringLiteral("Réglages non valables pour la station ") + Indicatif_Affiche() +
                           QStringLiteral(" :\r\n") + lignes.join(QStringLiteral("\r\n")) +
                           QStringLiteral("\r\nIls restent enregistrés tels quels jusqu'à ce que vous les changiez."),
                       Boutons::OK, Icone::Exclamation);
}

void DDFM::Migrer_Ancienne_Application()
{
    const QString &ancienne = Ancienne_Application;
    QString indicatif = Base_Registre::Lire(ancienne, Setup, Cle::Indicatif_Station, Pas_De_Station);
    // The call names files and a settings section: anything but a safe stem means no station.
    if (!Indicatif_Valide_Pour_Fichier(indicatif))
        indicatif = Pas_De_Station;
    if (indicatif == Pas_De_Station)
        return;
    const QString section = Section_De(indicatif);
    auto lire = [&](const QString &cle, const QString &defaut) {
        return Base_Registre::Lire(ancienne, section, cle, defaut);
    };
    auto lire_booleen = [&](const QString &cle, bool defaut) {
        return Base_Registre::Lire_Booleen(ancienne, section, cle, defaut);
    };

    // Everything copied is stored in one write at the end. When it cannot be, the program runs
    // with the copied settings all the same, and the next start copies them again: the older
    // application's store is only read.
    Globales &g = G();
    Ecritures e;
    g.Indicatif_Station = indicatif;
    e.Texte(Setup, Cle::Indicatif_Station, indicatif).Station(Cle::Indicatif_Station, indicatif);
    g.Locator_Station = Base_Registre::Lire(ancienne, Setup, Cle::Locator_Station, Pas_De_Locator);
    e.Texte(Setup, Cle::Locator_Station, g.Locator_Station).Station(Cle::Locator_Station, g.Locator_Station);
    Afficher_Station();

    const bool utc = lire_booleen(Cle::Heure_UTC, true);
    Cocher_Option(Mnu_UTC_Oui, Mnu_UTC_Non, utc);
    e.Station_Booleen(Cle::Heure_UTC, utc);
    const bool automatique = lire_booleen(Cle::Date_Automatique, true);
    Cocher_Option(Mnu_Auto_Oui, Mnu_Auto_Non, automatique);
    Afficher_Date_Automatique(automatique);
    e.Station_Booleen(Cle::Date_Automatique, automatique);
    const bool separateur = lire_booleen(Cle::Separateur, false);
    Cocher_Option(Mnu_Sep_Oui, Mnu_Sep_Non, separateur);
    e.Station_Booleen(Cle::Separateur, separateur);
    const bool exporter = lire_booleen(Cle::Exporter_QSO, false);
    Cocher_Option(Mnu_Exp_Oui, Mnu_Exp_Non, exporter);
    e.Station_Booleen(Cle::Exporter_QSO, exporter);

    Selectionner_Bande(Nombre_De(lire(Cle::Bande_Utilisee, QStringLiteral("0"))));
    e.Station_Entier(Cle::Bande_Utilisee, Etat.Index_Bande);
    Selectionner_Mode(Nombre_De(lire(Cle::Mode_Utilise, QStringLiteral("0"))));
    e.Station_Entier(Cle::Mode_Utilise, Mode_A->Index());

    g.Chemin_Sauvegarde = Prefixe_Sauvegarde_Migre(lire(Cle::Chemin_Sauvegarde, Dossier_Programme()));
    e.Station(Cle::Chemin_Sauvegarde, g.Chemin_Sauvegarde);
    const QString delta = lire(Cle::Delta_Sauvegarde, QStringLiteral("10"));
    e.Station(Cle::Delta_Sauvegarde, Entier_Strict(delta).value_or(-1) >= 0 ? delta : QStringLiteral("10"));
    e.Station_Entier(Cle::Numero_Sauvegarde,
                     Entier_Strict(lire(Cle::Numero_Sauvegarde, QStringLiteral("1"))).value_or(1));

    g.Nb_Activite = std::clamp(Nombre_De(lire(Cle::NB_Activite, QStringLiteral("5"))), 0, 10000);
    e.Station_Entier(Cle::NB_Activite, g.Nb_Activite);
    Activ_A->clear();
    for (int i = 0; i < g.Nb_Activite; ++i) {
        const QString nom = lire(Cle::Activite_N(i), QStringLiteral("err1"));
        Activ_A->addItem(nom);
        e.Station(Cle::Activite_N(i), nom);
    }
    Activ_A->Selectionner(Index_Borne(Nombre_De(lire(Cle::Activite, QStringLiteral("0"))), Activ_A->count(), true));
    e.Station_Entier(Cle::Activite, Activ_A->Index());
    if (!e.Enregistrer())
        Signaler_Echec_Reglages(QStringLiteral("Les réglages repris de DDFM n'ont pas été enregistrés : ils seront "
                                               "repris à nouveau au prochain démarrage."));

    // A station that comes with its log gets the files that go with it; without its log the
    // start-up shows the missing-file window.
    if (QFileInfo::exists(Chemin_Programme(indicatif + QStringLiteral(".log"))))
        Completer_Station(indicatif, g.Locator_Station);
}

void DDFM::Aligner_Entete_Log()
{
    // The header is one proportional text whose blanks were counted for other fonts than ours.
    // Its letter spacing and its left edge are fitted (least squares) so that each name starts
    // as near as can be over the first character of its column in the list's fixed-pitch font.
    struct Colonne {
        QString nom;
        Champ_Record champ;
    };
    const Colonne colonnes[] = {
        {QStringLiteral("Indicatif"), Col::Indicatif}, {QStringLiteral("Debut"), Col::Debut},
        {QStringLiteral("Fin"), Col::Fin},             {QStringLiteral("Dpt"), Col::Departement},
        {QStringLiteral("Locator"), Col::Locator},     {QStringLiteral("Bande"), Col::Bande},
        {QStringLiteral("Mode"), Col::Mode},           {QStringLiteral("RstE"), Col::RST_Envoye},
        {QStringLiteral("RstR"), Col::RST_Recu},       {QStringLiteral("QTH"), Col::QTH},
        {QStringLiteral("Prénom"), Col::Prenom}};
    const QString entete = Label29->text();
    QFont police = Label29->font();
    police.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const QFontMetricsF texte(police);
    const QFontMetricsF liste(Liste_QSO->font());
    // Where the list draws the first character of a line, in Frame5.
    const double origine = Liste_QSO->Debut_Texte() - Frame5->mapTo(this, QPoint()).x();

    // For name k, standing after c characters of the header: its left edge is
    // x0 + advance(those c characters) + l * c, and should be origine + advance(its column).
    double n = 0, sc = 0, sy = 0, scc = 0, scy = 0;
    qsizetype depuis = 0;
    for (const Colonne &c : colonnes) {
        const qsizetype i = entete.indexOf(c.nom, depuis);
        if (i < 0)
            return;
        depuis = i + c.nom.size();
        const double cible = origine + liste.horizontalAdvance(QString(Decalage_Liste + c.champ.debut - 1, QLatin1Char(' ')));
        const double y = cible - texte.horizontalAdvance(entete.left(i));
        n += 1;
        sc += static_cast<double>(i);
        sy += y;
        scc += static_cast<double>(i) * static_cast<double>(i);
        scy += static_cast<double>(i) * y;
    }
    const double d = n * scc - sc * sc;
    if (d <= 0)
        return;
    const double espacement = (n * scy - sc * sy) / d;
    const double gauche = (sy - espacement * sc) / n;
    police.setLetterSpacing(QFont::AbsoluteSpacing, espacement);
    Label29->setFont(police);
    Label29->setIndent(0);
    Label29->setMargin(0);
    Label29->setGeometry(qRound(gauche), Label29->y(), Frame5->width() - qRound(gauche), Label29->height());
}

// ---- start-up -------------------------------------------------------------------------------

void DDFM::Form_Load()
{
    Globales &g = G();
    Etat.Clic_Liste_Actif = false;
    Timer1->start();
    // While the prefix file is rebuilt the log list, the deletion and the sort wait for it.
    Definir_Verrou_Journal([p = QPointer<DDFM>(this)](bool verrouille) {
        if (p)
            p->Verrouiller_Journal(verrouille);
    });

    // The window placed (300 twips above the centre) and shown; its lists were filled when it
    // was built. The frames' places are counted below the menu bar, down to the log frame's
    // bottom edge at 10 095 twips: the 14 925 x 10 200 twips are the window's inside, under its
    // menu bar, so that no frame is cut.
    // The menu bar takes the system's plain font, as menus do, not the window's bold one.
    menuBar()->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
    resize(Twips(14925), Twips(10200) + menuBar()->sizeHint().height());
    Centrer(this, -300);
    show();

    // The running station and its options. A stored call that cannot name the station's
    // files is not used: the operator is told, then asked for the station as at a first start.
    g.Indicatif_Station = Lire_Indicatif_Station();
    const QString indicatif_stocke = Lire(Setup, Cle::Indicatif_Station, Pas_De_Station);
    if (indicatif_stocke != g.Indicatif_Station)
        services().Message(QStringLiteral("L'indicatif de station enregistré « ") + indicatif_stocke +
                               QStringLiteral(" » n'est pas valable : seuls les lettres A à Z, les chiffres et _ "
                                              "sont permis, 12 caractères au plus.\r\n"
                                              "Aucun fichier n'a été lu ni écrit sous ce nom."),
                           Boutons::OK, Icone::Exclamation);
    // Files a stopped program left half replaced are made whole before anything reads them.
    Remettre_En_Etat_Fichiers();
    // A new station stored by a validation that the program did not see to its end gets its
    // files now; files prepared for a station never stored go.
    Achever_Station_En_Attente(g.Indicatif_Station);
    g.Locator_Station = Lire_Locator_Station();
    Lire_Options_Station();
    Afficher_Station();

    // No QSO is being edited: the record button is off, the caption shows the revision, the
    // board and its band box follow the entry band, and the call sign field waits for the next
    // QSO.
    Etat.Mode_Edition = false;
    Fond(Enregistrer, Couleurs::Face_Bouton());
    Enregistrer->setEnabled(false);
    Historique = Texte_Historique();
    setWindowTitle(QStringLiteral("Orbel_Tervane      Révision ") + Revision);
    Etat.Bande_Tableau = Etat.Bande_Saisie;
    Carre_DDFM->setEnabled(false);
    Bande_DDFM->setEnabled(true);
    Bande_DDFM->Texte(Vers_QString(Etat.Bande_Saisie));
    Frame4->setTitle(QStringLiteral("QSO numéro ") + QString::number(Log_QSO->Nombre() + 1));
    Indicatif_A->setEnabled(true);
    Fond(Bande_A, Couleurs::Jaune_Clair);
    Indicatif_A->setFocus();
    Fond(Indicatif_A, Couleurs::Vert_Clair);

    // Migration from the older application "DDFM", then the first installation. The migration
    // runs once: only while no station call at all is stored here (FXXXX, stored by the
    // missing-file window's "Initialiser", counts as one).
    if (g.Indicatif_Station == Pas_De_Station) {
        if (!Base_Registre::Existe(Application, Setup, Cle::Indicatif_Station))
            Migrer_Ancienne_Application();
        if (g.Indicatif_Station == Pas_De_Station) {
            services().Message(
                QStringLiteral("Premiere installation, vous devez entrer votre Indicatif et votre Locator"));
            Station &s = Fenetre<Station>();
            if (Station::Affichage_Modal)
                Station::Affichage_Modal(s);
            else
                s.Montrer_Modal();
        }
    }

    // The log. A missing or unreadable log stops the start-up here.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool charge = Chargement_Log(g.Indicatif_Station);
    QApplication::restoreOverrideCursor();
    if (!charge)
        return;

    // The board counted on the entry band, the award list and its file, the revision and the
    // program folder stored, the backup settings read.
    Recompter_Tableau(Etat.Bande_Saisie, QStringLiteral(" Départements sur "));
    Remplir_Activites();
    // A wrong award count would rewrite the award file from a made-up list: the file, from
    // which the award list can be restored, stays as it is.
    if (!Nombre_Activites_Errone())
        Ecrire_Fichier_Activite();
    Ecritures programme;
    programme.Station(Cle::Revision, Revision).Texte(Setup, Cle::Chemin_Repertoire, Dossier_Programme());
    if (!programme.Enregistrer())
        Signaler_Echec_Reglages();
    Lire_Reglages_Sauvegarde();
    Signaler_Reglages_Errones();

    // The last line highlighted (list clicks are still inactive, so nothing is shown),
    // the entry prepared for the next QSO.
    Log_QSO->Noter_Ligne_Selectionnee(std::string());
    Label29->setText(Entete_Log);
    Aligner_Entete_Log();
    Log_QSO->Surligner(Log_QSO->Nombre() - 1);
    Annuler_Tout();
    Fond(Effacer, Couleurs::Face_Bouton());
    Effacer->setEnabled(false);
    Etat.Clic_Liste_Actif = true;
    Liste_QSL_Preremplie() = false;
    Message_Export_Adif() = false;
}

// ---- shutdown -------------------------------------------------------------------------------

void DDFM::Fermeture()
{
    Globales &g = G();
    if (g.Sauvegarde_Fin == 1) {
        QString raison;
        const bool fichiers = Sauvegarde_Auto(&raison);
        const bool avec_adif = g.Sauvegarde_ADIF == 1;
        bool adif = false;
        if (avec_adif) {
            // The copy that goes with a backup holds the whole log; it tells its own failures.
            Message_Export_Adif() = false;
            adif = Exporter_Log_Adif_Complet();
        }
        // "effectuée" is said only of the copies really written.
        if (fichiers && avec_adif && adif)
            Afficher_Flash_Sauvegarde(QStringLiteral("Sauvegarde Log effectuée"),
                                      QStringLiteral("Sauvegarde ADIF effectuée"));
        else if (fichiers)
            Afficher_Flash_Sauvegarde(QStringLiteral("Sauvegarde du Log"),
                                      QStringLiteral("de ") + g.Indicatif_Station + QStringLiteral(" effectuée"));
        else
            services().Message(QStringLiteral("Attention : la sauvegarde des fichiers de la station ") +
                                   Indicatif_Affiche() + QStringLiteral(" vers ") +
                                   QDir::toNativeSeparators(g.Chemin_Sauvegarde) +
                                   QStringLiteral(" n'a pas pu être faite : ") + raison + QStringLiteral("\n") +
                                   (avec_adif && adif ? QStringLiteral("La copie ADIF du log a été écrite.\n")
                                                      : QString()) +
                                   QStringLiteral("Les fichiers de la station restent tels quels dans ") +
                                   QDir::toNativeSeparators(Dossier_Programme()) + QStringLiteral("."),
                               Boutons::OK, Icone::Exclamation);
    }
    // Every setting was synced when written: the program ends at once, without the closing
    // steps of the other windows.
    services().Quitter_Programme();
}
