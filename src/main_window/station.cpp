#include "main_window/station.h"

#include "log/chargement_log.h"
#include "log/dates.h"
#include "log/globales.h"
#include "log/prefixe.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/registre.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

using namespace Reglages;

std::function<void(Station &)> Station::Affichage_Modal;

namespace {

const std::string Nouvel_Indicatif = "NOUVEL INDICATIF";

void Information(const QString &texte)
{
    services().Message(texte, Boutons::OK, Icone::Information);
}

// Upper case of a-z only: a letter outside A-Z stays what it is, so the character rule refuses
// it (an upper-casing that turned "ß" into "SS" would let it through).
QString Majuscules_Ascii(const QString &texte)
{
    QString t = texte;
    for (QChar &c : t)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return t;
}

int Nombre_Stations()
{
    return std::clamp(Lire_Entier(Setup, Cle::Nombre_Indicatif, 0), 0, 10000);
}

std::string Entree_Liste(int n)
{
    return Depuis_QString(Lire(Setup, Cle::Indicatif(n), QStringLiteral("No Call")));
}

// The window lists the stations of the store, except at the first installation (no running
// station, also after the missing-file window's "Initialiser").
bool Stations_Listees()
{
    return Lire_Indicatif_Station() != Pas_De_Station;
}

// The entry of the station list (from 1) whose call is `appel` (its first 12 characters without
// the blanks at either end); 0 when none is.
int Rang_Dans_Liste(const std::string &appel)
{
    const int n = Nombre_Stations();
    for (int i = 1; i <= n; ++i)
        if (Trim(Left(Entree_Liste(i), 12)) == appel)
            return i;
    return 0;
}

} // namespace

// ---- station files --------------------------------------------------------------------------

QString Entree_Station(const QString &indicatif, const QString &locator)
{
    return Vers_QString(Cadre(Depuis_QString(indicatif), 12)) + QLatin1Char(' ') + locator;
}

namespace {

// Reads every template, then writes each copy beside its target, in a set whose scratch files
// take `suffixe` after their targets' names (none: unnamed). On failure nothing is kept.
bool Preparer_Copies(const std::vector<Copie_Modele> &copies, Fichiers_En_Attente &fichiers, QString &erreur,
                     const QString &suffixe = QString())
{
    std::vector<std::string> contenus;
    for (const Copie_Modele &c : copies) {
        auto octets = Lire_Octets(c.modele);
        if (!octets) {
            erreur = QStringLiteral("le fichier modèle ") + c.modele +
                     QStringLiteral(" est introuvable ou illisible. Aucun fichier n'a été modifié.");
            return false;
        }
        contenus.push_back(std::move(*octets));
    }
    Fichiers_En_Attente prets(suffixe);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (!prets.Preparer(copies[i].cible, contenus[i])) {
            erreur = QStringLiteral("le fichier ") + copies[i].cible +
                     QStringLiteral(" n'a pas pu être écrit. Aucun fichier n'a été modifié.");
            return false;
        }
    }
    fichiers = std::move(prets);
    return true;
}

bool Mettre_En_Place_Copies(Fichiers_En_Attente &fichiers, QString &erreur)
{
    QString echec;
    bool remis = true;
    if (fichiers.Mettre_En_Place(&echec, &remis))
        return true;
    erreur = QStringLiteral("le fichier ") + echec + QStringLiteral(" n'a pas pu être écrit. ") +
             (remis ? QStringLiteral("Aucun fichier n'a été modifié.")
                    : QStringLiteral("ATTENTION : les fichiers déjà remplacés n'ont pas tous pu être remis dans leur "
                                     "état précédent."));
    return false;
}

void Signaler_Echec_Creation(const QString &erreur)
{
    services().Message(QStringLiteral("Erreur à la création des fichiers de la station : ") + erreur, Boutons::OK,
                       Icone::Critique);
}

// The copies, a failure told to the operator.
bool Copier_Modeles_Signale(const std::vector<Copie_Modele> &copies)
{
    QString erreur;
    if (Copier_Modeles(copies, erreur))
        return true;
    Signaler_Echec_Creation(erreur);
    return false;
}

// The copies that make a new station's files. The log comes last: a station is never left with
// its log but without the files that go with it.
std::vector<Copie_Modele> Copies_Station(const QString &indicatif)
{
    const QString log = Chemin_Ressource(QStringLiteral("FXXXX.log"));
    return {
        {Chemin_Ressource(QStringLiteral("FXXXX_Prefixe.txt")), Chemin_Programme(indicatif + QStringLiteral("_Prefixe.txt"))},
        {log, Chemin_Programme(indicatif + QStringLiteral("_Absent.txt"))},
        {log, Chemin_Programme(indicatif + QStringLiteral("_Activite.txt"))},
        {log, Chemin_Programme(indicatif + QStringLiteral(".log"))},
    };
}

} // namespace

bool Copier_Modeles(const std::vector<Copie_Modele> &copies, QString &erreur)
{
    Fichiers_En_Attente fichiers;
    return Preparer_Copies(copies, fichiers, erreur) && Mettre_En_Place_Copies(fichiers, erreur);
}

// A name only the program gives: the start-up removes what it finds under it, and never a file the
// operator named.
const QString Suffixe_Station_En_Attente = QStringLiteral(".station-en-preparation");

bool Creation_Fichiers_Station(const QString &indicatif, Fichiers_Station &fichiers, bool *activite_gardee)
{
    if (activite_gardee)
        *activite_gardee = false;
    std::vector<Copie_Modele> copies = Copies_Station(indicatif);
    // Files an earlier validation of this call prepared and never stored are not this one's.
    for (const Copie_Modele &c : copies)
        Retirer_Fichier_Propre(Fichiers_En_Attente::Nom_En_Attente(c.cible, Suffixe_Station_En_Attente));
    QStringList existants;
    for (const Copie_Modele &c : copies)
        if (Taille_Fichier(c.cible) > 0)
            existants << QFileInfo(c.cible).fileName();
    if (!existants.isEmpty()) {
        const Reponse r = services().Message_Refus_Par_Defaut(
            QStringLiteral("Des fichiers de la station ") + indicatif + QStringLiteral(" existent déjà :\n") +
                existants.join(QLatin1Char('\n')) +
                QStringLiteral("\nLes remplacer par des fichiers vierges ?\n(Non : ils sont gardés tels quels)"),
            Boutons::Oui_Non, Icone::Question);
        if (r != Reponse::Oui) {
            std::erase_if(copies, [](const Copie_Modele &c) { return Taille_Fichier(c.cible) > 0; });
            if (activite_gardee)
                *activite_gardee = Taille_Fichier(Chemin_Programme(indicatif + QStringLiteral("_Activite.txt"))) > 0;
        }
    }
    QString erreur;
    if (!Preparer_Copies(copies, fichiers.prets, erreur, Suffixe_Station_En_Attente)) {
        Signaler_Echec_Creation(erreur);
        return false;
    }
    return true;
}

bool Enregistrer_Nouvelle_Station(const Ecritures &reglages, Fichiers_Station &fichiers, const QString &indicatif)
{
    // What the store holds now, to come back to should the files not go in place.
    Base_Registre::Instantane avant;
    if (!Base_Registre::Prendre_Instantane(Application, avant) || !reglages.Enregistrer()) {
        Signaler_Echec_Reglages(QStringLiteral("La station n'a pas été changée."));
        return false;
    }
    // The station exists from here.
    QString erreur;
    if (Mettre_En_Place_Copies(fichiers.prets, erreur))
        return true;
    if (Base_Registre::Retablir(Application, avant)) {
        Signaler_Echec_Creation(erreur + QStringLiteral(" La station n'a pas été changée."));
        return false;
    }
    // The store still names the station: its files wait, prepared, for the next start.
    fichiers.prets.Garder();
    Signaler_Echec_Creation(erreur + QStringLiteral("\nLes réglages, qui nomment déjà la station ") + indicatif +
                            QStringLiteral(", n'ont pas pu être remis dans leur état précédent (") +
                            QDir::toNativeSeparators(Base_Registre::Fichier(Application)) +
                            QStringLiteral(") : ses fichiers seront mis en place au prochain démarrage."));
    return false;
}

bool Achever_Station_En_Attente(const QString &indicatif)
{
    const QString &suffixe = Suffixe_Station_En_Attente;
    if (indicatif != Pas_De_Station) {
        const std::vector<Copie_Modele> copies = Copies_Station(indicatif);
        const QString &log = copies.back().cible;
        if (!QFileInfo::exists(log) && QFileInfo::exists(Fichiers_En_Attente::Nom_En_Attente(log, suffixe))) {
            for (const Copie_Modele &c : copies) {
                const QString attente = Fichiers_En_Attente::Nom_En_Attente(c.cible, suffixe);
                const bool fait = QFileInfo::exists(attente) ? Remplacer_Par(attente, c.cible)
                                                             : QFileInfo::exists(c.cible) || Copier_Fichier(c.modele, c.cible);
                if (!fait) {
                    Signaler_Echec_Creation(QStringLiteral("le fichier ") + c.cible +
                                            QStringLiteral(" n'a pas pu être écrit. Les fichiers préparés pour la "
                                                           "station ") +
                                            indicatif + QStringLiteral(" attendent le prochain démarrage."));
                    return false;
                }
            }
        }
    }
    // What remains was prepared for a station that was never stored, with what a stop left of
    // the writes that prepared it: the files of a call sign the program accepts, under the name
    // of prepared files, and the scratch files of those.
    static const QRegularExpression prepare(
        QStringLiteral("^[A-Z0-9_]{1,12}(\\.log|_Prefixe\\.txt|_Absent\\.txt|_Activite\\.txt)") +
        QRegularExpression::escape(suffixe));
    static const QRegularExpression reste(QStringLiteral("^(") + Motif_Ecriture_En_Cours() + QStringLiteral(")?$"));
    const QDir dossier(Dossier_Programme());
    for (const QString &nom : dossier.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = prepare.match(nom);
        if (m.hasMatch() && reste.match(nom.mid(m.capturedLength())).hasMatch())
            Retirer_Fichier_Propre(dossier.filePath(nom));
    }
    return true;
}

bool Completer_Station(const QString &indicatif, const QString &locator)
{
    const std::string appel = Depuis_QString(indicatif);
    const int n = Nombre_Stations();
    bool dans_liste = false;
    for (int i = 1; i <= n && !dans_liste; ++i)
        dans_liste = Trim(Left(Entree_Liste(i), 12)) == appel;
    bool ok = true;
    if (!dans_liste) {
        Ecritures e;
        e.Entier(Setup, Cle::Nombre_Indicatif, n + 1).Texte(Setup, Cle::Indicatif(n + 1), Entree_Station(indicatif, locator));
        if (!e.Enregistrer()) {
            Signaler_Echec_Reglages(QStringLiteral("La station ") + indicatif +
                                    QStringLiteral(" n'a pas été ajoutée à la liste des stations."));
            ok = false;
        }
    }

    // The prefix file from the log; the rebuild also writes the absent list, which keeps its
    // content when it existed.
    const QString absent = Chemin_Programme(indicatif + QStringLiteral("_Absent.txt"));
    if (!QFileInfo::exists(Chemin_Programme(indicatif + QStringLiteral("_Prefixe.txt")))) {
        const auto absent_avant = QFileInfo::exists(absent) ? Lire_Octets(absent) : std::nullopt;
        ok = Reconstruire_Fichiers_Prefixe();
        if (absent_avant)
            ok = Ecrire_Octets(absent, *absent_avant) && ok;
    }
    const QString modele = Chemin_Ressource(QStringLiteral("FXXXX.log"));
    std::vector<Copie_Modele> copies;
    for (const QString &suffixe : {QStringLiteral("_Absent.txt"), QStringLiteral("_Activite.txt")}) {
        const QString cible = Chemin_Programme(indicatif + suffixe);
        if (!QFileInfo::exists(cible))
            copies.push_back({modele, cible});
    }
    if (!Copier_Modeles_Signale(copies))
        return false;
    return ok;
}

// ---- the window -------------------------------------------------------------------------------

Station::Station()
{
    setWindowTitle(QStringLiteral("Identification de la station"));
    setFixedSize(Twips(5295), Twips(6015));
    setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 60, 5055, 615);
    Label2 = Etiquette(Frame1, QStringLiteral("COORDONNEES DE LA STATION"), 120, 180, 4815, 315, Qt::AlignCenter);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 720, 5055, 735);
    Label1 = Etiquette(Frame2, QStringLiteral("Double-cliquez sur l'indicatif de la station choisie"), 120, 150,
                       4815, 255, Qt::AlignCenter);
    Label6 = Etiquette(Frame2, QStringLiteral("ou sur NOUVEL INDICATIF pour définir une nouvelle station"), 120,
                       405, 4815, 255, Qt::AlignCenter);

    Liste_Indicatifs = new Liste(this);
    Placer_Twips(Liste_Indicatifs, 120, 1560, 5055, 1935);
    Liste_Indicatifs->setFont(Police(QStringLiteral("Fixedsys"), 9));
    Fond(Liste_Indicatifs, Couleurs::Jaune_Clair);

    Label7 = Etiquette(this, QStringLiteral("Validez chaque saisie avec la touche \"Entrée\""), 120, 3600, 5055, 255,
                       Qt::AlignCenter);
    Label3 = Etiquette(this, QStringLiteral("Indicatif"), 120, 3900, 2415, 255, Qt::AlignCenter);
    Label4 = Etiquette(this, QStringLiteral("Locator"), 2760, 3900, 2415, 255, Qt::AlignCenter);
    New_Indicatif = new Champ(this);
    Placer_Twips(New_Indicatif, 120, 4170, 2415, 375);
    New_Locator = new Champ(this);
    Placer_Twips(New_Locator, 2760, 4170, 2415, 375);
    for (Champ *c : {New_Indicatif, New_Locator}) {
        c->setAlignment(Qt::AlignCenter);
        c->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true));
        Fond(c, Couleurs::Jaune_Clair);
        c->setEnabled(false);
    }
    Label5 = Etiquette(this, QStringLiteral("Pour la saisie, le signe / est remplacé par _"), 120, 4620, 5055, 255,
                       Qt::AlignCenter);
    Label5->setStyleSheet(QStringLiteral("color: red;"));
    for (QLabel *l : {Label3, Label4, Label5})
        l->setEnabled(false);

    Validation = new QPushButton(QStringLiteral("Validez"), this);
    Placer_Twips(Validation, 600, 5160, 1695, 495);
    Validation->setEnabled(false);
    Quitter = new QPushButton(QStringLiteral("Quitter"), this);
    Placer_Twips(Quitter, 3000, 5160, 1695, 495);
    // The key "Entrée" on the focused "Validez" validates, as on the fields before it; it never
    // reaches "Quitter".
    Validation->setAutoDefault(true);
    Quitter->setAutoDefault(false);

    // A "/" typed or pasted into the call sign becomes "_", as the label says.
    New_Indicatif->regle.remplacements = {{QLatin1Char('/'), QLatin1Char('_')}};
    connect(Liste_Indicatifs, &Liste::double_clic, this, &Station::Liste_Indicatifs_DblClick);
    // Return on the highlighted entry chooses it as a double-click does.
    connect(Liste_Indicatifs, &Liste::entree, this, &Station::Liste_Indicatifs_DblClick);
    connect(New_Indicatif, &Champ::entree, this, &Station::New_Indicatif_Entree);
    connect(New_Locator, &Champ::entree, this, &Station::New_Locator_Entree);
    connect(Validation, &QPushButton::clicked, this, &Station::Validation_Click);
    connect(Quitter, &QPushButton::clicked, this, &QWidget::close);
}

void Station::Form_Load()
{
    Centrer(this);
    std::vector<std::string> lignes;
    // At the first installation no station is listed.
    if (Stations_Listees()) {
        const int n = Nombre_Stations();
        for (int i = 1; i <= n; ++i)
            lignes.push_back(Entree_Liste(i));
    }
    lignes.push_back(Nouvel_Indicatif);
    Liste_Indicatifs->modele()->Remplacer(std::move(lignes));
    Liste_Indicatifs->Surligner(0);
    New_Indicatif->clear();
    New_Locator->clear();
}

void Station::Liste_Indicatifs_DblClick()
{
    const int i = Liste_Indicatifs->Index();
    if (i < 0)
        return;
    Fond(Liste_Indicatifs, Couleurs::Face_Bouton());
    if (i == Liste_Indicatifs->Nombre() - 1) {
        nouvel_indicatif_ = true;
        for (Champ *c : {New_Indicatif, New_Locator}) {
            c->setEnabled(true);
            c->clear();
        }
        for (QLabel *l : {Label3, Label4, Label5})
            l->setEnabled(true);
        Fond(New_Indicatif, Couleurs::Vert_Clair);
        New_Indicatif->setFocus();
        return;
    }
    nouvel_indicatif_ = false;
    const std::string entree = Liste_Indicatifs->Ligne(i);
    New_Indicatif->setText(Vers_QString(Trim(Left(entree, 12))));
    New_Locator->setText(Vers_QString(Right(entree, 6)));
    Validation->setEnabled(true);
    Validation->setFocus();
}

void Station::New_Indicatif_Entree()
{
    // A listed call whose log is not there any more is a new station again: it may be typed. So
    // may a station with its log where the window lists none (the first installation): typing
    // its call is then the only way back to it, and the validation takes it as it is.
    const std::string saisi = Trim(Left(Depuis_QString(New_Indicatif->text()), 12));
    if (Stations_Listees() && Rang_Dans_Liste(saisi) != 0 &&
        QFileInfo::exists(Chemin_Programme(Vers_QString(saisi) + QStringLiteral(".log")))) {
        Information(New_Indicatif->text() + QStringLiteral("déja dans la liste"));
        New_Indicatif->clear();
        return;
    }
    Fond(New_Indicatif, Couleurs::Jaune_Clair);
    Fond(New_Locator, Couleurs::Vert_Clair);
    New_Locator->setFocus();
}

void Station::New_Locator_Entree()
{
    Fond(New_Locator, Couleurs::Jaune_Clair);
    Validation->setEnabled(true);
    Validation->setFocus();
}

void Station::Validation_Click()
{
    // A prefix rebuild in progress writes the running station's files: the station waits for it.
    if (MAJ_Prefixe_En_Cours()) {
        Information(QStringLiteral(" Mise a jour du fichier Prefixe en cours "));
        return;
    }
    // The call and the locator: a refused one is told and nothing is stored.
    const QString indicatif = Majuscules_Ascii(New_Indicatif->text());
    if (indicatif.isEmpty()) {
        Information(QStringLiteral("Vous devez entrer un indicatif"));
        return;
    }
    if (indicatif.size() > 12) {
        Information(QStringLiteral("12 caracteres maximum pour l'indicatif"));
        return;
    }
    if (!Indicatif_Valide_Pour_Fichier(indicatif)) {
        Information(QStringLiteral("L'indicatif ne doit comporter que des lettres des chiffres ou le signe _ "));
        New_Indicatif->clear();
        return;
    }
    if (indicatif == Pas_De_Station) {
        // "FXXXX" means "no station" everywhere, and its files are the blank templates.
        Information(QStringLiteral("L'indicatif FXXXX est réservé : il signifie qu'aucune station n'est définie"));
        return;
    }
    const QString locator = Majuscules_Ascii(New_Locator->text());
    if (locator.isEmpty()) {
        Information(QStringLiteral("Vous devez entrer un locator"));
        return;
    }
    if (locator.size() != 6) {
        Information(QStringLiteral("Le locator doit comporter 6 caracteres"));
        return;
    }
    std::string controle = Depuis_QString(locator);
    if (Controle_Locator_Saisie(controle) != 0) {
        Information(QStringLiteral("Erreur dans la saisie du locator"));
        return;
    }

    // A station is new only when its log does not exist. A log that exists but cannot be
    // read is never taken for a missing one.
    const QString chemin_log = Chemin_Programme(indicatif + QStringLiteral(".log"));
    const bool nouvelle = !QFileInfo::exists(chemin_log);
    if (!nouvelle) {
        QFile f(chemin_log);
        if (!QFileInfo(chemin_log).isFile() || !f.open(QIODevice::ReadOnly)) {
            services().Message(QStringLiteral("Erreur : le fichier ") + chemin_log +
                                   QStringLiteral(" existe mais ne peut pas être lu.\nLa station n'a pas été "
                                                  "changée et le fichier n'a pas été modifié."),
                               Boutons::OK, Icone::Critique);
            return;
        }
    }
    // A new station's files are written beside their places, and put there only once its
    // settings are stored: a validation that stops before storing them leaves no file behind, and
    // the station is new again at the next one.
    Fichiers_Station fichiers;
    bool activite_gardee = false;
    if (nouvelle && !Creation_Fichiers_Station(indicatif, fichiers, &activite_gardee))
        return;

    // The station list, the running station and a new station's section: everything the
    // validation stores goes in one write, before anything changes in memory: when the store
    // cannot be written the running station stays the one it was. A station entered as "NOUVEL
    // INDICATIF" joins the list, once (a listed call whose log had gone keeps its entry); a new
    // station gets its section, whose backup prefix is the program folder followed by the call.
    Ecritures reglages;
    if (nouvel_indicatif_) {
        int n = Rang_Dans_Liste(Depuis_QString(indicatif));
        if (n == 0) {
            n = Nombre_Stations() + 1;
            reglages.Entier(Setup, Cle::Nombre_Indicatif, n);
        }
        reglages.Texte(Setup, Cle::Indicatif(n), Entree_Station(indicatif, locator));
    }
    reglages.Texte(Setup, Cle::Indicatif_Station, indicatif).Texte(Setup, Cle::Locator_Station, locator);
    if (nouvelle) {
        const QString section = Section_De(indicatif);
        Ajouter_Section_Station(reglages, indicatif, locator);
        reglages.Texte(section, Cle::Chemin_Sauvegarde, Dossier_Programme() + QLatin1Char('/') + indicatif)
            .Texte(section, Cle::Delta_Sauvegarde, QStringLiteral("10"));
        if (!Enregistrer_Nouvelle_Station(reglages, fichiers, indicatif))
            return;
    } else if (!reglages.Enregistrer()) {
        Signaler_Echec_Reglages(QStringLiteral("La station n'a pas été changée."));
        return;
    }

    // The new running station, as the store holds it.
    Globales &g = G();
    g.Indicatif_Station = Lire_Indicatif_Station();
    g.Locator_Station = Lire_Locator_Station();
    DDFM *w = DDFM::instance();
    if (w)
        w->Afficher_Station();
    // An award file the operator chose to keep stays as it is: the award-list restoration can
    // bring its names back.
    if (nouvelle && !activite_gardee)
        Ecrire_Fichier_Activite();
    if (!w) {
        close();
        return;
    }

    // The main window brought up to date from the station's section, with its separator,
    // export and backup settings as at start-up.
    w->Afficher_Station();
    w->Lire_Options_Station();
    w->Remplir_Activites();
    w->Lire_Reglages_Sauvegarde();
    if (nouvelle)
        g.Numero_Sauvegarde = 0;
    else
        w->Signaler_Reglages_Errones();

    // The new station's log fills the list; a log that is missing or cannot be read stops the
    // validation here (the loading has opened the missing-file window or told the operator).
    if (!Chargement_Log(g.Indicatif_Station))
        return;
    const std::string bande_tableau = w->Etat.Bande_Tableau;
    // The last QSO becomes the selected one (the list's click shows it), then the entry is made
    // ready for a new QSO on the station's stored band, mode and award.
    w->Log().Selectionner(w->Log().Nombre() - 1);
    w->Annuler_Tout();
    // The board stays on the band it showed, counted on the new log, whatever the entry band.
    w->Recompter_Tableau(bande_tableau, QStringLiteral(" Départements sur "));
    w->Etat.Clic_Liste_Actif = true;
    // The band awaits input (light green, with the focus), the call sign waits for it.
    w->Bande_A_Click();
    w->Bande_A->setFocus();
    close();
}
