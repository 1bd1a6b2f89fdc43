/*
 * Shows a fixed-size error window about a missing station file, and ends the program once the
 * operator answers. Signaler_Fichier_Absent fills in the file suffix, shows the window and runs
 * window events until choix_fait_ is set. Form_Load fills in the two call labels. Every way out
 * (Initialiser, Quitter, the close box) passes through Terminer, which asks the services to quit
 * only once.
 */
#include "main_window/gestion_erreur.h"

#include "log/globales.h"
#include "log/reglages.h"
#include "platform/services.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

Gestion_Erreur::Gestion_Erreur()
{
    setWindowTitle(QStringLiteral("Erreur"));
    // The window size is fixed in twips, and every child below is placed in twips within its
    // frame.
    setFixedSize(Twips(7245), Twips(3855));
    const QFont normale = Police(QStringLiteral("MS Sans Serif"), 9.75);

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 0, 6975, 735);
    Label2 = Etiquette(Frame1, QStringLiteral("ERREUR 53"), 120, 180, 6735, 435, Qt::AlignHCenter);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 13.5, true));

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 720, 6975, 3015);
    Frame2->setFont(normale);
    Label3 = Etiquette(Frame2, QStringLiteral("Orbel_Tervane a trouvé dans la base de registre l'indicatif  : "), 360,
                       240, 5175, 375, Qt::AlignRight);
    Ind_Station = Etiquette(Frame2, QString(), 5640, 240, 1215, 255, Qt::AlignLeft);
    Label6 = Etiquette(Frame2, QStringLiteral("Il n'a par contre pas trouvé dans son répértoire le fichier :"), 120,
                       600, 6735, 255, Qt::AlignHCenter);
    // This label is right-aligned and ends at 3375 twips, just where Err_Departement starts (3360)
    // left-aligned, so the call and the suffix read as one file name.
    Ind_Station1 = Etiquette(Frame2, QString(), 2400, 960, 975, 255, Qt::AlignRight);
    Err_Departement = Etiquette(Frame2, QString(), 3360, 960, 1935, 255, Qt::AlignLeft);
    Label7 = Etiquette(Frame2,
                       QStringLiteral("Pour remèdier à cet état, cliquez sur \" Initialiser\" et relancez Orbel_Tervane"),
                       120, 1320, 6735, 255, Qt::AlignHCenter);
    Label8 = Etiquette(Frame2, QStringLiteral("L'indicatif affiché sera alors FXXXX "), 120, 1680, 6735, 375,
                       Qt::AlignHCenter);
    Label9 = Etiquette(Frame2,
                       QStringLiteral("une boite de dialogue vous demandera alors de spécifier votre indicatif"), 120,
                       2040, 6735, 255, Qt::AlignHCenter);
    // Texts stand at the top of their labels, so that labels of different heights side by side
    // (Label3 and Ind_Station) read on one line.
    for (QLabel *l : {Label3, Ind_Station, Label6, Ind_Station1, Err_Departement, Label7, Label8, Label9}) {
        l->setFont(normale);
        l->setAlignment((l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    }

    Initialisation = new QPushButton(QStringLiteral("Initialiser"), this);
    Placer_Twips(Initialisation, 1320, 3120, 1215, 375);
    Quitter = new QPushButton(QStringLiteral("Quitter"), this);
    Placer_Twips(Quitter, 4680, 3120, 1215, 375);
    connect(Initialisation, &QPushButton::clicked, this, &Gestion_Erreur::Initialisation_Click);
    connect(Quitter, &QPushButton::clicked, this, &Gestion_Erreur::Quitter_Click);
}

void Gestion_Erreur::Form_Load()
{
    Centrer(this);
    // Both call labels show the running station's call, read from the globals each time the window
    // loads.
    Ind_Station->setText(G().Indicatif_Station);
    Ind_Station1->setText(G().Indicatif_Station);
}

void Gestion_Erreur::Terminer()
{
    // A button click runs Terminer and then close(), and the resulting closeEvent runs Terminer
    // again; this flag makes the quit request happen only once.
    if (choix_fait_)
        return;
    choix_fait_ = true;
    services().Quitter_Programme();
}

void Gestion_Erreur::Initialisation_Click()
{
    // The next start then asks for the station again.
    Reglages::Ecritures e;
    // Both keys go in one write. On failure the operator is told, but the program still ends.
    e.Texte(Reglages::Setup, Reglages::Cle::Indicatif_Station, Reglages::Pas_De_Station)
        .Texte(Reglages::Setup, Reglages::Cle::Locator_Station, Reglages::Pas_De_Locator);
    if (!e.Enregistrer())
        Reglages::Signaler_Echec_Reglages(
            QStringLiteral("La station n'a pas été effacée des réglages : le programme la reprendra au prochain "
                           "démarrage."));
    Terminer();
    close();
}

void Gestion_Erreur::Quitter_Click()
{
    Terminer();
    close();
}

void Gestion_Erreur::closeEvent(QCloseEvent *e)
{
    // Closing the window by its close box is a way out too: the program cannot go on without
    // the station's file.
    Terminer();
    e->accept();
}

void Gestion_Erreur::Signaler_Fichier_Absent(const QString &suffixe)
{
    // The operator must be able to click: no hourglass over the window.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    Gestion_Erreur &f = Fenetre<Gestion_Erreur>();
    // The suffix is written before Montrer, so the window appears with it already filled in.
    f.Err_Departement->setText(suffixe);
    f.Montrer();
    // The QPointer becomes null if the window is destroyed, which ends the wait instead of reading
    // a freed object. WaitForMoreEvents blocks between events rather than looping without pause.
    QPointer<Gestion_Erreur> p(&f);
    while (p && !p->Choix_Fait())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
