/*
 * Two dialogs over the station's award list. Ajout_Activite lists the stored awards and takes a
 * new name. It stores the name through Ajouter_Activite, refills the main window's award box and
 * closes; each close rewrites the station's award file. Restoration_Activite fills its list from
 * the backup file when Montrer_Restoration_Activite opens it, and writes those names to the store
 * only after the operator confirms. The window shows only when that read succeeds; otherwise it is
 * unloaded.
 */
#include "awards/ajout_activite.h"

#include "awards/activites.h"
#include "awards/bouton.h"
#include "log/reglages.h"
#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QDir>

using namespace Reglages;

namespace {

// Shown only as hints beside the name field; none of them is ever stored from here.
const char *const Suggestions[] = {
    "ARLH Phares Mondiaux",  "BCA Chateaux Belges",     "CCA Chateaux Tcheque",   "CASHOTA Chateaux Anglais",
    "DAI Abbayes Italiennes", "DCI Chateaux Italiens",  "DCS Chateaux Suisses",   "DLI Lacs Italiens",
    "DPLF Phares Francais",  "IOTA Iles Mondiales",     "SOTA Sommets Of The Air", "WAB Cantons Anglais",
    "WASL Lacs Suisses",     "WIM Moulins Belges"};

// The main window's award box, filled again from the store, the award last chosen selected.
void Remplir_Activ_A()
{
    Services_Principaux *p = Principal();
    if (!p)
        return;
    const QStringList activites = Lire_Activites(2, QStringLiteral("err5"));
    const int choix = Lire_Station_Entier(Cle::Activite, 0);
    // A stored choice out of range, such as -1 or an index past a shortened list, falls back to
    // the first award.
    p->Recharger_Activites(activites, choix >= 0 && choix < activites.size() ? choix : 0);
}

} // namespace

// ---- Ajout_Activite ---------------------------------------------------------------------------

Ajout_Activite::Ajout_Activite()
{
    setWindowTitle(QStringLiteral("Ajout d'un diplôme"));
    setFixedSize(Twips(6615), Twips(5535));
    Titre = Etiquette(this, QStringLiteral("Ajout d'un diplôme"), 120, 120, 6375, 375, Qt::AlignCenter);
    Titre->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));

    Etiquette(this, QStringLiteral("Diplômes existants"), 120, 600, 3015, 255);
    Activ_Exist = new Liste(this);
    Fond(Activ_Exist, Couleurs::Jaune_Clair);
    Placer_Twips(Activ_Exist, 120, 900, 3015, 3015);
    Etiquette(this, QStringLiteral("Nouveau diplôme"), 120, 4020, 3015, 255);
    Nom_Activ = Champ_Saisie(this, 120, 4320, 3015);
    Nom_Activ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Command1 = Bouton(this, QStringLiteral("Ajouter"), 120, 4860, 3015, 435);
    Command1->setDefault(true);

    // Names the operator may type; nothing is chosen from them.
    Frame_Conseils = new QGroupBox(this);
    Placer_Twips(Frame_Conseils, 3360, 600, 3135, 4695);
    Frame_Conseils->setFocusPolicy(Qt::NoFocus);
    Frame_Conseils->setAttribute(Qt::WA_TransparentForMouseEvents);
    QLabel *utilisez = Etiquette(Frame_Conseils, QStringLiteral("UTILISEZ"), 60, 120, 3015, 255, Qt::AlignCenter);
    utilisez->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Each hint sits 300 twips below the one before it, starting at 420: the fourteenth is at 420
    // + 13 × 300 = 4320.
    int haut = 420;
    for (const char *s : Suggestions) {
        Etiquette(Frame_Conseils, QString::fromLatin1(s), 180, haut, 2895, 255);
        haut += 300;
    }

    setTabOrder(Nom_Activ, Command1);
    setTabOrder(Command1, Activ_Exist);
    connect(Command1, &QPushButton::clicked, this, &Ajout_Activite::Command1_Click);
    // Pressing Enter in the name field adds the award, as the button does.
    connect(Nom_Activ, &Champ::entree, this, &Ajout_Activite::Command1_Click);
}

void Ajout_Activite::Form_Load()
{
    Centrer(this);
    const QStringList activites = Lire_Activites(2, QStringLiteral("Err4"));
    Noter_Nb_Activite(static_cast<int>(activites.size()));
    std::vector<std::string> lignes;
    // Starts at 1, so the first stored award is not shown among the existing ones.
    for (qsizetype i = 1; i < activites.size(); ++i)
        lignes.push_back(Depuis_QString(activites[i]));
    Activ_Exist->modele()->Remplacer(std::move(lignes));
    Nom_Activ->setFocus();
}

void Ajout_Activite::Command1_Click()
{
    QString refus;
    // On refusal the window stays open with the typed name selected, ready to be retyped.
    if (!Ajouter_Activite(Nom_Activ->text(), refus)) {
        services().Message(refus, Boutons::OK, Icone::Exclamation);
        Nom_Activ->setFocus();
        Nom_Activ->selectAll();
        return;
    }
    Remplir_Activ_A();
    // A shown dialog closes through done(), which rewrites the award file from the store, now
    // holding the new name.
    close();
}

void Ajout_Activite::done(int r)
{
    // Every ending of a shown dialog, whatever its result code, rewrites the file.
    Ecrire_Fichier_Activite();
    Fiche::done(r);
}

void Ajout_Activite::closeEvent(QCloseEvent *e)
{
    // A shown dialog closes through done(); one never shown is closed here.
    if (!isVisible())
        Ecrire_Fichier_Activite();
    Fiche::closeEvent(e);
}

// ---- Restoration_Activite ---------------------------------------------------------------------

Restoration_Activite::Restoration_Activite()
{
    setWindowTitle(QStringLiteral("Update Activités"));
    setFixedSize(Twips(3975), Twips(4215));
    Liste_Fichiers = new Liste(this);
    Fond(Liste_Fichiers, Couleurs::Jaune_Clair);
    Placer_Twips(Liste_Fichiers, 120, 120, 3735, 3135);
    Ecriture_BDR = Bouton(this, QStringLiteral("Ecriture de la BDR"), 120, 3420, 3735, 495);
    connect(Ecriture_BDR, &QPushButton::clicked, this, &Restoration_Activite::Ecriture_BDR_Click);
}

bool Restoration_Activite::Lecture_Sauvegarde_Activite()
{
    Centrer(this);
    // Emptied first, so a failed read leaves no names from an earlier opening.
    Liste_Fichiers->modele()->Vider();
    const QString chemin = Fichier_Sauvegarde_Activite();
    // An empty path means the stored backup prefix cannot be used.
    if (chemin.isEmpty()) {
        services().Message(QStringLiteral("Le chemin de sauvegarde « ") + Chemin_Sauvegarde() +
                               QStringLiteral(" » n'est pas utilisable : la liste des diplômes sauvegardée ne peut pas "
                                              "être lue.\r\nVérifiez-le dans Options, Paramètres de sauvegarde."),
                           Boutons::OK, Icone::Exclamation);
        return false;
    }
    const std::optional<QStringList> noms = ::Lecture_Sauvegarde_Activite(chemin);
    if (!noms) {
        services().Message(QStringLiteral("Le fichier des diplômes sauvegardés ") + QDir::toNativeSeparators(chemin) +
                               (Fichier_Existe(chemin) ? QStringLiteral(" ne peut pas être lu.")
                                                       : QStringLiteral(" est absent.")),
                           Boutons::OK, Icone::Exclamation);
        return false;
    }
    std::vector<std::string> lignes;
    for (const QString &n : *noms)
        lignes.push_back(Depuis_QString(n));
    Liste_Fichiers->modele()->Remplacer(std::move(lignes));
    return true;
}

void Restoration_Activite::Ecriture_BDR_Click()
{
    const QString question = QStringLiteral(
        "Les activités presente dans la base de registre vont etre remplacées\r\n"
        "                  par celles de la derniere sauvegarde\r\n"
        " Reéxécutez le programme pour la prise en compte des modifications\r\n"
        "                                       Continuez ?");
    if (services().Message_Refus_Par_Defaut(question, Boutons::OK_Annuler, Icone::Critique) == Reponse::OK) {
        QStringList noms;
        // The names are taken in list order, so each keeps the position that QSOs refer to.
        for (const std::string &l : Liste_Fichiers->modele()->Lignes())
            noms << Vers_QString(l);
        // A failed write leaves the stored list as it was, whole, as the message tells.
        if (!Ecrire_Activites(noms))
            Signaler_Echec_Reglages(QStringLiteral("La liste des diplômes n'a pas été remplacée : l'ancienne liste "
                                                   "est gardée, entière."));
    }
    // The window closes on either answer.
    close();
}

void Montrer_Ajout_Activite()
{
    Fenetre<Ajout_Activite>().Montrer();
}

void Montrer_Restoration_Activite()
{
    auto &f = Fenetre<Restoration_Activite>();
    // On a failed read the window is unloaded, so the next opening builds it anew and reads the
    // file again.
    if (f.Lecture_Sauvegarde_Activite())
        f.Montrer();
    else
        Decharger<Restoration_Activite>();
}
