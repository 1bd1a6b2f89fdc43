/*
 * Shows a borderless two-line notice that a single-shot timer closes after the services' notice
 * duration, and records both lines of every showing in a static journal. The waiting path runs the
 * notice modally and calls Retenir_Clavier before exec and Relacher_Clavier after it; the other
 * path shows it and returns at once.
 */
#include "platform/widgets/notice.h"

#include "platform/widgets/clavier.h"
#include "platform/services.h"

Notice::Notice(int decalage_twips, bool minuterie) : decalage_(decalage_twips)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
    setProperty(Propriete_Notice, true);
    // A notice never takes the keyboard: the keys typed while it is up stay with the window
    // typed into, and wait there until it has closed.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    resize(Twips(2910), Twips(735));
    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 0, 0, 2895, 735);
    Fond(Frame1, Couleurs::Ombre_Sombre());
    Label2 = new QLabel(Frame1);
    Label1 = new QLabel(Frame1);
    for (QLabel *l : {Label2, Label1}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true));
        l->setStyleSheet(QStringLiteral("color: black;"));
    }
    Placer_Twips(Label2, 120, 120, 2655, 255);
    Placer_Twips(Label1, 120, 360, 2655, 255);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // Closing on timeout also ends exec in Montrer_Et_Attendre.
    connect(Timer1, &QTimer::timeout, this, [this] { close(); });
    if (!minuterie)
        Timer1->setProperty("arret", true);
}

std::vector<std::pair<QString, QString>> &Notice::Journal()
{
    static std::vector<std::pair<QString, QString>> j;
    return j;
}

void Notice::Montrer_Et_Attendre()
{
    // The entry is recorded before the duration check, so a notice with a duration of zero or less
    // is journaled though never shown.
    Journal().emplace_back(Label2->text(), Label1->text());
    const int duree = services().Duree_Notice();
    if (duree <= 0) {
        close();
        return;
    }
    Centrer(this, decalage_);
    Timer1->start(duree);
    setModal(true);
    Retenir_Clavier();
    exec();
    Relacher_Clavier();
}

void Notice::Montrer_Sans_Attendre()
{
    Journal().emplace_back(Label2->text(), Label1->text());
    Centrer(this, decalage_);
    // A notice built with minuterie false stays up here until its caller closes it.
    if (!Timer1->property("arret").toBool() && services().Duree_Notice() > 0)
        Timer1->start(services().Duree_Notice());
    show();
    raise();
}
