#include "platform/notice.h"

#include "platform/services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <deque>

namespace {

// Holds the keys typed while a modal notice is up. Delivery waits until the notice's caller
// has finished (no notice up, no pending events being run from inside a handler, no other modal
// box than before the notice) and the keys typed meanwhile join the queue behind the held ones,
// so the order of the keys is the order they were typed in.
class Tampon_Clavier : public QObject
{
public:
    static Tampon_Clavier &instance()
    {
        static auto *t = new Tampon_Clavier();
        return *t;
    }

    void Retenir()
    {
        if (profondeur_++ == 0 && touches_.empty()) {
            modale_ = QApplication::activeModalWidget();
            fenetre_ = QApplication::activeWindow();
            if (!installe_) {
                qApp->installEventFilter(this);
                installe_ = true;
            }
        }
    }

    void Relacher()
    {
        if (profondeur_ > 0 && --profondeur_ == 0)
            Programmer(0);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if ((e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) || e == en_cours_ ||
            !o->isWidgetType())
            return false;
        const bool retenir = profondeur_ > 0 || (!touches_.empty() && QApplication::activeModalWidget() == modale_);
        if (!retenir)
            return false;
        if (e->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(e);
            touches_.push_back({k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count()});
            if (profondeur_ == 0)
                Programmer(0);
        }
        return true;
    }

private:
    struct Touche {
        int cle;
        Qt::KeyboardModifiers modificateurs;
        QString texte;
        bool repetition;
        int nombre;
    };

    void Programmer(int ms)
    {
        if (programme_)
            return;
        programme_ = true;
        QTimer::singleShot(ms, this, [this] {
            programme_ = false;
            Livrer();
        });
    }

    QWidget *Cible() const
    {
        if (QWidget *f = QApplication::focusWidget())
            return f;
        return fenetre_ ? fenetre_->focusWidget() : nullptr;
    }

    void Livrer()
    {
        if (profondeur_ > 0 || touches_.empty())
            return;
        // Still inside the handler that showed the notice, or a question is being asked: later.
        if (Evenements_En_Cours() || QApplication::activeModalWidget() != modale_) {
            Programmer(10);
            return;
        }
        // At start-up the notice comes before the main window: the keys wait (two seconds at
        // most) for a window to take the keyboard.
        if (!fenetre_)
            fenetre_ = QApplication::activeWindow();
        if (!Cible() && attente_ < 200) {
            ++attente_;
            Programmer(10);
            return;
        }
        attente_ = 0;
        while (!touches_.empty() && profondeur_ == 0) {
            // The window typed into gets the keyboard back before each key (a notice opened by
            // a key took it away): its field then receives the focus as it does when the
            // window comes back, and a drop-down box selects its text.
            if (fenetre_ && !fenetre_->isActiveWindow() && !QApplication::activeModalWidget()) {
                fenetre_->activateWindow();
                QApplication::setActiveWindow(fenetre_);
            }
            const Touche t = touches_.front();
            touches_.pop_front();
            QPointer<QWidget> cible = Cible();
            if (!cible)
                continue;
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent k(type, t.cle, t.modificateurs, t.texte, t.repetition, static_cast<quint16>(t.nombre));
                en_cours_ = &k;
                QApplication::sendEvent(cible, &k);
                en_cours_ = nullptr;
                if (!cible)
                    break;
            }
        }
    }

    int profondeur_ = 0;
    int attente_ = 0;
    bool installe_ = false;
    bool programme_ = false;
    const QEvent *en_cours_ = nullptr;
    QPointer<QWidget> modale_, fenetre_;
    std::deque<Touche> touches_;
};

} // namespace

Notice::Notice(int decalage_twips, bool minuterie) : decalage_(decalage_twips)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool);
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
    Journal().emplace_back(Label2->text(), Label1->text());
    const int duree = services().Duree_Notice();
    if (duree <= 0) {
        close();
        return;
    }
    Centrer(this, decalage_);
    Timer1->start(duree);
    setModal(true);
    Tampon_Clavier::instance().Retenir();
    exec();
    Tampon_Clavier::instance().Relacher();
}

void Notice::Montrer_Sans_Attendre()
{
    Journal().emplace_back(Label2->text(), Label1->text());
    Centrer(this, decalage_);
    if (!Timer1->property("arret").toBool() && services().Duree_Notice() > 0)
        Timer1->start(services().Duree_Notice());
    show();
    raise();
}
