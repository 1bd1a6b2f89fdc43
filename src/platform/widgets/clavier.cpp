#include "platform/widgets/clavier.h"

#include "platform/evenements.h"
#include "platform/widgets/barre_clavier.h"
#include "platform/widgets/ui.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface_p.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace {

using Evenement_Systeme = QWindowSystemInterfacePrivate::WindowSystemEvent;
using Touche_Systeme = QWindowSystemInterfacePrivate::KeyEvent;

bool Sans_Modificateur(const QKeyEvent *k)
{
    return (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool Est_Entree(const QKeyEvent *k)
{
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && Sans_Modificateur(k);
}

// How deep the running event loops are: each modal box or window run by exec() adds one.
int Niveau_Boucle()
{
    return QThread::currentThread()->loopLevel();
}

bool Est_Notice(const QWidget *w)
{
    return w && w->property(Propriete_Notice).toBool();
}

// The top-level widget of a window of the window system.
QWidget *Widget_De(QWindow *w)
{
    if (!w)
        return nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->windowHandle() == w)
            return t;
    return nullptr;
}

// The keyboard of the whole program.
//
// Every key the operator types comes in here first, straight from the window system (before Qt
// would drop a key addressed to a window that a modal box blocks), and is given out in the order
// typed, each once the one before has been handled: its handler has returned to the loop it was
// called from, or has opened a modal box and waits in that box's loop (the box then takes the
// next key, as it would take a key typed then). While a notice is up no key is given out. A key
// goes to what would have had the keyboard had the program answered at once: a box that came up
// on the way, else the window it was typed into, else the window that has the keyboard now.
//
// Keys come together when the program was busy: the window system piles them up while a handler
// runs and hands them over at once, often after the handler has shown a box or a notice (which
// blocks the window they were typed into) or after that box has gone. Giving each key out only
// when the one before is done keeps them in order and in place whatever the pace.
class Clavier : public QObject, public QWindowSystemEventHandler, public QAbstractNativeEventFilter
{
public:
    static Clavier &instance()
    {
        static auto *c = new Clavier();
        return *c;
    }

    void Installer()
    {
        if (installe_)
            return;
        installe_ = true;
        qApp->installEventFilter(this);
        qApp->installNativeEventFilter(this);
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
        // The windows given the keyboard, to give it back once a notice or a box has gone.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
            QWidget *t = Widget_De(w);
            if (t && t->windowType() != Qt::Popup && t->windowType() != Qt::ToolTip)
                Donner(t);
            // The window that had the keyboard has closed (a box, a notice) and the window
            // manager gave it to no other: the window that had it before gets it back, so that
            // the next key does not go nowhere.
            if (!w && (!focus_ || !focus_->isVisible()))
                QTimer::singleShot(0, this, [this] { Rendre_Clavier(); });
            focus_ = w;
        });
    }

    // The window that is given the keyboard (activated, or shown by the program to be typed into).
    void Donner(QWidget *fenetre)
    {
        if (!fenetre || Est_Notice(fenetre))
            return;
        donnees_.erase(std::remove(donnees_.begin(), donnees_.end(), fenetre), donnees_.end());
        donnees_.erase(std::remove(donnees_.begin(), donnees_.end(), nullptr), donnees_.end());
        donnees_.push_back(fenetre);
        ++activations_;
    }

    // The window last given the keyboard that can still take it.
    QWidget *Derniere_Donnee() const
    {
        for (auto it = donnees_.rbegin(); it != donnees_.rend(); ++it)
            if (Accessible(*it))
                return *it;
        return nullptr;
    }

    // No window of the program has the keyboard: the one last given it gets it back.
    void Rendre_Clavier()
    {
        if (QGuiApplication::focusWindow() || QApplication::activeModalWidget())
            return;
        if (QWidget *w = Derniere_Donnee())
            Activer(w);
    }

    static void Activer(QWidget *w)
    {
        w->activateWindow();
        QApplication::setActiveWindow(w);
    }

    void Retenir()
    {
        Installer();
        ++notices_;
    }

    void Relacher()
    {
        if (notices_ > 0 && --notices_ == 0) {
            Rendre_Clavier();
            if (!touches_.empty())
                Programmer(0);
        }
    }

    // Straight from the X server: a key typed into a window that the program has destroyed since
    // (a box closed by the key before, whose next keys the server had already sent to it) would
    // be dropped for want of a window; it is readdressed to the window that has the keyboard.
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto *e = static_cast<xcb_generic_event_t *>(message);
        const uint8_t genre = e->response_type & ~0x80;
        if (genre != XCB_KEY_PRESS && genre != XCB_KEY_RELEASE)
            return false;
        auto *k = static_cast<xcb_key_press_event_t *>(message);
        QWindow *vivante = nullptr;
        for (QWindow *w : QGuiApplication::allWindows()) {
            if (!w->handle())
                continue;
            if (w->winId() == k->event)
                return false;
            if (!vivante && w->isVisible() && w->isTopLevel() && w->type() != Qt::Popup && w->type() != Qt::ToolTip)
                vivante = w;
        }
        if (QWindow *f = QGuiApplication::focusWindow(); f && f->handle())
            vivante = f;
        if (vivante)
            k->event = static_cast<xcb_window_t>(vivante->winId());
        return false;
    }

    // From the window system: every key pressed or released in a window of the program.
    bool sendEvent(Evenement_Systeme *e) override
    {
        if (e->type != QWindowSystemInterfacePrivate::Key)
            return QWindowSystemEventHandler::sendEvent(e);
        auto *k = static_cast<Touche_Systeme *>(e);
        if (k->keyType != QEvent::KeyPress && k->keyType != QEvent::KeyRelease)
            return QWindowSystemEventHandler::sendEvent(e);
        Touche t;
        t.cle = k->key;
        t.modificateurs = k->modifiers;
        t.code = k->nativeScanCode;
        t.virtuelle = k->nativeVirtualKey;
        t.modificateurs_natifs = k->nativeModifiers;
        t.texte = k->unicode;
        t.repetition = k->repeat;
        t.nombre = k->repeatCount;
        t.temps = k->timestamp;
        QWindow *w = k->nullWindow() ? QGuiApplication::focusWindow() : k->window.data();
        t.fenetre = Widget_De(w);
        t.activation = activations_;
        if (k->keyType == QEvent::KeyRelease)
            Relachee(t);
        else
            Arrivee(t);
        return true;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type type = e->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) ||
            !o->isWidgetType())
            return false;
        // Alt belongs to this keyboard (the menu bar): Qt's own watch for it never sees it.
        if (type == QEvent::ShortcutOverride) {
            const int cle = static_cast<QKeyEvent *>(e)->key();
            if (cle == Qt::Key_Alt || cle == Qt::Key_Meta) {
                e->accept();
                return true;
            }
        }
        if (!Notre(e)) {
            // A key sent to a widget by code inside the program (a test's keys): handled as
            // though typed, in turn with the others.
            if (type == QEvent::ShortcutOverride) {
                if (!Libre()) {
                    e->accept(); // no shortcut takes a key that waits
                    return true;
                }
                return false;
            }
            const auto *k = static_cast<QKeyEvent *>(e);
            Touche t;
            t.cle = k->key();
            t.modificateurs = k->modifiers();
            t.texte = k->text();
            t.repetition = k->isAutoRepeat();
            t.nombre = k->count();
            t.widget = static_cast<QWidget *>(o);
            t.fenetre = t.widget->window();
            t.activation = activations_;
            if (type == QEvent::KeyRelease) {
                Relachee(t);
                return true;
            }
            Arrivee(t);
            return true;
        }
        if (type != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (auto *bouton = qobject_cast<QPushButton *>(o); bouton && Est_Entree(k)) {
            if (bouton->isEnabled() && bouton->isVisible())
                bouton->click();
            return true;
        }
        return false;
    }

private:
    struct Touche {
        int cle = 0;
        Qt::KeyboardModifiers modificateurs;
        quint32 code = 0, virtuelle = 0, modificateurs_natifs = 0;
        QString texte;
        bool repetition = false;
        ushort nombre = 1;
        ulong temps = 0;
        // Where it was typed: the window (from the window system) or the widget (sent by code).
        QPointer<QWidget> fenetre;
        QPointer<QWidget> widget;
        // How many times the keyboard had been given to a window when it came.
        unsigned activation = 0;
        // Its release has come (or is not waited for): it goes right after it, to the same place.
        bool relachee = false;
    };
    // Where a key is being handled: the loop level it was given at and the modal window then up.
    struct Contexte {
        int niveau = 0;
        QPointer<QWidget> modale;
    };

    // Nothing is waiting and no key is being handled: a key goes at once.
    bool Libre() const { return notices_ == 0 && livraisons_.empty() && touches_.empty(); }

    // A key event that this keyboard is giving out, or that Qt passes on while it does (a
    // shortcut check, a widget handing it to its parent), or that the program sends itself (not
    // spontaneous): it goes its way. A key that comes in a loop opened while one is being given
    // out (a box, a pump of pending events) was typed, not given out.
    bool Notre(const QEvent *e) const
    {
        if (!e->spontaneous())
            return true;
        return !envois_.empty() && envois_.back() == Niveau_Boucle() && !Evenements_En_Cours();
    }

    void Arrivee(const Touche &t)
    {
        // A key sent to a widget by code while nothing waits and no key is being handled goes
        // there at once, as the code that sends it expects.
        if (t.widget && touches_.empty() && notices_ == 0 && livraisons_.empty()) {
            Livrer_A(t.widget, t, Niveau_Boucle());
            return;
        }
        touches_.push_back(t);
        Livrer();
    }

    // A release goes where its press went; one whose press still waits rides with it.
    void Relachee(const Touche &t)
    {
        for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
            if (Meme_Touche(*it, t) && !it->relachee) {
                it->relachee = true;
                return;
            }
        }
        const auto p = appuyees_.find(Cle_Touche(t));
        if (p == appuyees_.end())
            return;
        QPointer<QWidget> cible = p->second;
        appuyees_.erase(p);
        if (cible)
            Envoyer_Un(cible, t, QEvent::KeyRelease);
    }

    static bool Meme_Touche(const Touche &a, const Touche &b)
    {
        return a.code && b.code ? a.code == b.code : a.cle == b.cle;
    }
    static quint64 Cle_Touche(const Touche &t) { return t.code ? t.code : (quint64{1} << 32) | quint32(t.cle); }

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

    // The modal window up, unless it is a notice.
    static QWidget *Modale()
    {
        QWidget *m = QApplication::activeModalWidget();
        return m && m->isVisible() && !Est_Notice(m) ? m : nullptr;
    }

    static bool Accessible(const QWidget *w)
    {
        return w && w->isVisible() && !Est_Notice(w) && !(w->windowHandle() && Bloquee(w->windowHandle()));
    }
    static bool Bloquee(QWindow *w)
    {
        QWindow *m = QGuiApplication::modalWindow();
        return m && m != w && !m->isAncestorOf(w, QWindow::IncludeTransients) && w->isVisible();
    }

    // What takes a key that waited, when nothing is on the way: a modal window up, else the
    // window the key was typed into, unless another window has been given the keyboard since or
    // it has gone.
    QWidget *Destination(const Touche &t)
    {
        if (QWidget *m = Modale())
            return m;
        QWidget *donnee = Derniere_Donnee();
        if (Accessible(t.fenetre) && !(donnee && donnee != t.fenetre && t.activation != activations_))
            return t.fenetre;
        if (donnee)
            return donnee;
        if (QWidget *active = QApplication::activeWindow(); Accessible(active))
            return active;
        return t.widget; // sent by code to a widget no window shows
    }

    void Livrer()
    {
        if (touches_.empty() || notices_ > 0 || programme_)
            return;
        // A handler is letting pending events run in the middle of its work: later.
        if (Evenements_En_Cours()) {
            Programmer(10);
            return;
        }
        // The key before has just been handled: whatever its handler left to run goes first.
        if (suite_) {
            suite_ = false;
            Programmer(0);
            return;
        }
        const int niveau = Niveau_Boucle();
        const Touche &t = touches_.front();
        QWidget *cible = nullptr;
        if (livraisons_.empty()) {
            cible = Destination(t);
        } else {
            const Contexte &haut = livraisons_.back();
            QWidget *modale = Modale();
            if (modale && modale != haut.modale && niveau > haut.niveau) {
                // A box came up on the way: it takes the key, as it would take a key typed now.
                cible = t.widget && (t.widget == modale || modale->isAncestorOf(t.widget)) ? t.widget.data() : modale;
            } else if (patience_ >= Patience) {
                // A wait that does not end must not hold the keyboard for ever.
                cible = Destination(t);
            }
        }
        // Otherwise the key before is still being handled (the box it opened has just closed and
        // its handler goes on), or nothing has the keyboard yet: later.
        if (!cible) {
            if (++patience_ < 4 * Patience)
                Programmer(10);
            else
                touches_.clear(); // nothing has had the keyboard for seconds: as typed into nothing
            return;
        }
        patience_ = 0;
        // The key goes to a window that nothing has the keyboard of (a box has just gone): it
        // gets the keyboard, as it would have had it.
        if (QWidget *a = QApplication::activeWindow(); !a || !a->isVisible())
            Activer(cible->window());
        const Touche touche = touches_.front();
        touches_.pop_front();
        // Queued before the key is given, so that it runs inside the loop of a box the key opens.
        Programmer(0);
        Livrer_A(cible, touche, niveau);
        suite_ = true;
        if (!touches_.empty())
            Programmer(0);
    }

    // Gives a key out to its target (a window, or the widget it was sent to), the release after
    // it when it has come.
    void Livrer_A(QWidget *cible, const Touche &touche, int niveau)
    {
        livraisons_.push_back({niveau, QApplication::activeModalWidget()});
        QPointer<QWidget> garde(cible);
        if (!touche.relachee)
            appuyees_[Cle_Touche(touche)] = garde;
        Envoyer_Un(cible, touche, QEvent::KeyPress);
        if (touche.relachee && garde)
            Envoyer_Un(garde, touche, QEvent::KeyRelease);
        livraisons_.pop_back();
    }

    // Gives one key event to a window the way the window system would (shortcuts, the open
    // popup, the window's focus widget), or to the widget a key was sent to by code.
    void Envoyer_Un(QWidget *cible, const Touche &t, QEvent::Type type)
    {
        if (Pour_La_Barre(cible, t, type))
            return;
        envois_.push_back(Niveau_Boucle());
        if (cible->isWindow() && cible->windowHandle()) {
            Touche_Systeme k(cible->windowHandle(), t.temps, type, t.cle, t.modificateurs, t.code, t.virtuelle,
                             t.modificateurs_natifs, t.texte, t.repetition, t.nombre);
            QWindowSystemEventHandler::sendEvent(&k);
        } else {
            QKeyEvent k(type, t.cle, t.modificateurs, t.texte, t.repetition, t.nombre);
            QApplication::sendEvent(cible, &k);
        }
        envois_.pop_back();
    }

    // The menu bar from the keyboard (platform/widgets/barre_clavier.h): Alt pressed and released
    // alone, or F10, and the keys typed while the keyboard is on a bar or in its menus. True when
    // the key was for the bar; Alt itself reaches no widget.
    bool Pour_La_Barre(QWidget *cible, const Touche &t, QEvent::Type type)
    {
        const bool alt = t.cle == Qt::Key_Alt || t.cle == Qt::Key_Meta;
        const bool seule = (t.modificateurs & ~(Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier)) == 0;
        const bool f10 = t.cle == Qt::Key_F10 && (t.modificateurs & ~Qt::KeypadModifier) == 0;
        if (type == QEvent::KeyPress) {
            alt_seul_ = alt && seule;
            if (alt)
                return true;
            if (f10) {
                Barre_Clavier::instance().Basculer(cible->window());
                return true;
            }
            // Alt with a letter belongs to the menus, whose entries have no letter: it types
            // nothing into a field.
            if ((t.modificateurs & Qt::AltModifier) && !(t.modificateurs & Qt::ControlModifier) &&
                !t.texte.isEmpty() && t.texte.at(0).isPrint())
                return true;
            return Barre_Clavier::instance().Touche(t.cle, t.modificateurs);
        }
        if (alt) {
            if (alt_seul_)
                Barre_Clavier::instance().Basculer(cible->window());
            alt_seul_ = false;
            return true;
        }
        return f10;
    }

    bool installe_ = false;
    // Alt is down and no other key has come since.
    bool alt_seul_ = false;
    bool programme_ = false;
    bool suite_ = false;
    int notices_ = 0;
    // Deliveries put off in a row (by 10 ms each).
    int patience_ = 0;
    static constexpr int Patience = 50;
    std::deque<Touche> touches_;
    // The deliveries under way, the innermost last (a delivered key may open a box that takes
    // the next one).
    std::vector<Contexte> livraisons_;
    // The loop level of each key event being given out, the innermost last.
    std::vector<int> envois_;
    // Keys given out whose release has not come yet, and where they went.
    std::map<quint64, QPointer<QWidget>> appuyees_;
    // The windows given the keyboard, the last one last.
    std::vector<QPointer<QWidget>> donnees_;
    QPointer<QWindow> focus_;
    unsigned activations_ = 0;
};

} // namespace

void Installer_Clavier()
{
    Clavier::instance().Installer();
}

void Retenir_Clavier()
{
    Clavier::instance().Retenir();
}

void Relacher_Clavier()
{
    Clavier::instance().Relacher();
}

void Donner_Clavier(QWidget *fenetre)
{
    Clavier::instance().Donner(fenetre);
}
