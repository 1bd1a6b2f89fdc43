/*
 * Builds the backup settings window and moves its values between the station's stored settings and
 * the running program. Form_Load fills the fields and chemin_ from the store, with defaults of 10
 * QSO and the program folder. New_Rep_Click replaces chemin_ from a save dialog. Enregistrer_Click
 * checks the interval, writes both switches, the interval and chemin_ in one Ecritures, and only
 * when that succeeds passes them to the Noter_ calls and closes the window. chemin_ is the state
 * these three methods share.
 */
#include "interchange/delta_qso.h"

#include "log/reglages.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

Delta_QSO::Delta_QSO()
{
    setWindowTitle(QStringLiteral("Parametres de sauvegarde"));
    // Every size and position in this constructor is given in twips and converted through Twips
    // and Placer_Twips.
    setFixedSize(Twips(6240), Twips(4560));
    const QFont titre = Police(QStringLiteral("MS Sans Serif"), 9.75, true);

    Frame3 = new QGroupBox(this);
    Placer_Twips(Frame3, 120, 60, 6000, 615);
    Label4 = new QLabel(QStringLiteral("Parametres de sauvegarde"), Frame3);
    Label4->setFont(titre);
    Label4->setAlignment(Qt::AlignCenter);
    Placer_Twips(Label4, 120, 180, 5760, 315);

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 720, 6000, 3120);
    Label3 = new QLabel(QStringLiteral("Repertoire de sauvegarde automatique actuel  :"), Frame2);
    Placer_Twips(Label3, 120, 180, 5760, 285);
    Le_Chemin = new QLineEdit(Frame2);
    Fond(Le_Chemin, Couleurs::Jaune_Clair);
    Placer_Twips(Le_Chemin, 120, 480, 5760, 315);
    New_Rep = new QPushButton(QStringLiteral("Nouveau repertoire"), Frame2);
    Placer_Twips(New_Rep, 3840, 900, 2040, 375);

    Label1 = new QLabel(QStringLiteral("Nombre de QSO entre 2 sauvegardes"), Frame2);
    Placer_Twips(Label1, 120, 1500, 3600, 285);
    Val_Delta = Champ_Saisie(Frame2, 3840, 1470, 1080, false);

    Sauve_ADIF = new QCheckBox(QStringLiteral("Sauvegarde du log en ADIF"), Frame2);
    Placer_Twips(Sauve_ADIF, 120, 2040, 5760, 315);
    Sauve_Fin = new QCheckBox(QStringLiteral("Sauvegarde a la fermeture du programme"), Frame2);
    Placer_Twips(Sauve_Fin, 120, 2520, 5760, 315);

    Enregistrer = new QPushButton(QStringLiteral("Enregistrer les parametres"), this);
    Placer_Twips(Enregistrer, 1800, 3960, 2640, 435);

    // Only the two buttons are connected; the check boxes and the interval field are read by the
    // click handlers, not when they change.
    connect(New_Rep, &QPushButton::clicked, this, &Delta_QSO::New_Rep_Click);
    connect(Enregistrer, &QPushButton::clicked, this, &Delta_QSO::Enregistrer_Click);
}

void Delta_QSO::Form_Load()
{
    Centrer(this);
    // The stored values are handed to the Noter_ calls at load as well, before any click; the
    // interval is "10" when none is stored.
    const QString delta = Reglages::Lire_Station(Reglages::Cle::Delta_Sauvegarde, QStringLiteral("10"));
    Noter_Delta_Sauvegarde(delta);
    Val_Delta->setText(delta);
    chemin_ = Reglages::Lire_Station(Reglages::Cle::Chemin_Sauvegarde, Dossier_Programme());
    Noter_Chemin_Sauvegarde(chemin_);
    Le_Chemin->setText(chemin_);
    // A switch is ticked only when its stored value is exactly 1; a missing value reads as 0.
    Sauve_ADIF->setChecked(Reglages::Lire_Station_Entier(Reglages::Cle::Sauvegarde_ADIF, 0) == 1);
    Sauve_Fin->setChecked(Reglages::Lire_Station_Entier(Reglages::Cle::Sauvegarde_Fin, 0) == 1);
}

Reglages::Ecritures Delta_QSO::Interrupteurs() const
{
    Reglages::Ecritures e;
    e.Station_Entier(Reglages::Cle::Sauvegarde_ADIF, Sauve_ADIF->isChecked() ? 1 : 0)
        .Station_Entier(Reglages::Cle::Sauvegarde_Fin, Sauve_Fin->isChecked() ? 1 : 0);
    return e;
}

void Delta_QSO::New_Rep_Click()
{
    // The two switches are stored before the dialog opens; a failure is reported, but the choice
    // of file still goes on.
    if (!Interrupteurs().Enregistrer())
        Reglages::Signaler_Echec_Reglages();
    // The dialog opens in the folder of the present prefix when there is one, else in the
    // operator's home folder.
    QString propose = QDir::home().filePath(Indicatif_Station());
    const QString prefixe = Prefixe_Sauvegarde_Utilisable(chemin_);
    if (!prefixe.isEmpty()) {
        const QString dossier = QFileInfo(prefixe).absolutePath();
        // A prefix whose folder no longer exists keeps the home-folder proposal.
        if (QFileInfo(dossier).isDir())
            propose = QDir(dossier).filePath(Indicatif_Station());
    }
    const QString nom = services().Choisir_Fichier_Enregistrer(propose, QString(), QString());
    // Cancelling leaves chemin_ and the path field as they were.
    if (nom.isEmpty()) {
        Message(QStringLiteral("selectionnez un fichier ou quitter"));
        return;
    }
    // The new prefix is passed on at once through Noter_Chemin_Sauvegarde, but it is written to
    // the store only by Enregistrer_Click.
    chemin_ = nom;
    Noter_Chemin_Sauvegarde(nom);
    Le_Chemin->setText(nom);
}

void Delta_QSO::Enregistrer_Click()
{
    // The periodic backup reads this interval as a number: anything else is refused here.
    const QString delta = Val_Delta->text().trimmed();
    // The text is trimmed first, so " 12 " is accepted and stored as "12".
    if (!Est_Nombre(Depuis_QString(delta))) {
        Message(QStringLiteral("Le nombre de QSO entre 2 sauvegardes doit être un nombre entier (par exemple 10).\r\n"
                               "Les paramètres n'ont pas été enregistrés."));
        Val_Delta->setFocus();
        return;
    }
    // All the settings are stored at once; when they cannot be, the backups go on as before and
    // the window stays open.
    Reglages::Ecritures e = Interrupteurs();
    e.Station(Reglages::Cle::Delta_Sauvegarde, delta).Station(Reglages::Cle::Chemin_Sauvegarde, chemin_);
    if (!e.Enregistrer()) {
        Reglages::Signaler_Echec_Reglages(QStringLiteral("Les paramètres de sauvegarde n'ont pas été enregistrés."));
        return;
    }
    // Reached only once the store has accepted every value; the switches are passed on as 1 or 0,
    // just as they were stored.
    Noter_Delta_Sauvegarde(delta);
    Noter_Chemin_Sauvegarde(chemin_);
    Le_Chemin->setText(chemin_);
    Noter_Sauvegarde_ADIF(Sauve_ADIF->isChecked() ? 1 : 0);
    Noter_Sauvegarde_Fin(Sauve_Fin->isChecked() ? 1 : 0);
    // The window closes only here; after either refusal above it stays open with the operator's
    // entries.
    close();
}
