/*
 * Runs the window that prints the whole log, saves it as text, or prints a range of QSO numbers.
 * The two whole-log buttons pass the station call to the printing code and leave the window open.
 * The range button first checks the two typed numbers against the QSO count and closes the window
 * only after a successful printout.
 */
#include "qsl/print_log.h"

#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/services.h"
#include "qsl/impression_log.h"

Print_Log::Print_Log()
{
    setWindowTitle(QStringLiteral("Impression du fichier log"));
    setFixedSize(Twips(5400), Twips(4620));

    Label1 = Etiquette(this, QStringLiteral("Impression du fichier log"), 120, 120, 5160, 375, Qt::AlignCenter);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));

    Frame1 = new QGroupBox(QStringLiteral("Impression Totale"), this);
    Placer_Twips(Frame1, 120, 600, 5160, 855);
    Command2 = new QPushButton(QStringLiteral("Impression"), Frame1);
    Placer_Twips(Command2, 240, 300, 2160, 435);
    Command3 = new QPushButton(QStringLiteral("Enregistrement"), Frame1);
    Placer_Twips(Command3, 2760, 300, 2160, 435);

    Frame2 = new QGroupBox(QStringLiteral("Impression de N° a  N°"), this);
    Placer_Twips(Frame2, 120, 1560, 5160, 2880);
    Label2 = Etiquette(Frame2, QStringLiteral("N° ligne du début d'impression"), 240, 360, 3240, 315);
    Debut_Ligne = Champ_Saisie(Frame2, 3600, 330, 1320, false);
    Label3 = Etiquette(Frame2, QStringLiteral("N° ligne de la fin d'impression"), 240, 960, 3240, 315);
    Fin_Ligne = Champ_Saisie(Frame2, 3600, 930, 1320, false);
    Command1 = new QPushButton(QStringLiteral("Impression"), Frame2);
    Placer_Twips(Command1, 1500, 1800, 2160, 435);

    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    // The tab order follows the window top to bottom: the whole-log buttons, then the two numbers,
    // then the range printout.
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Debut_Ligne);
    setTabOrder(Debut_Ligne, Fin_Ligne);
    setTabOrder(Fin_Ligne, Command1);

    connect(Command1, &QPushButton::clicked, this, &Print_Log::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Print_Log::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Print_Log::Command3_Click);
}

void Print_Log::Form_Load()
{
    Centrer(this);
}

void Print_Log::Command1_Click()
{
    // An empty text means the range is accepted; otherwise the text is the message shown to the
    // operator.
    const QString erreur = Controle_Plage(Debut_Ligne->text(), Fin_Ligne->text(), Nombre_QSO());
    if (!erreur.isEmpty()) {
        services().Message(erreur);
        return;
    }
    // A cancelled or failed printout leaves the window open for another try.
    if (Impression_Log_Partiel(Indicatif_Station(), Debut_Ligne->text(), Fin_Ligne->text()))
        close();
}

// The whole-log printout leaves the window open, whatever its outcome.
void Print_Log::Command2_Click()
{
    Impression_Log(Indicatif_Station());
}

void Print_Log::Command3_Click()
{
    Enregistrement_Log_Texte(Indicatif_Station());
}
