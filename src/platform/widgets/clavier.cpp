#include "platform/widgets/clavier.h"

#include "platform/evenements.h"
#include "platform/widgets/barre_clavier.h"
#include "platform/widgets/ui.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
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

bool Est_Alt(int cle)
{
    return cle == Qt::Key_Alt || cle == Qt::Key_Meta;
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

// A window of the program itself (the main window, its secondary windows and notices), as
// opposed to Qt's own dialogs (files, printer, message boxes), which keep Qt's keyboard: their
// letters with Alt and Alt itself.
bool Fenetre_Du_Programme(const QWidget *w)
{
    w = w ? w->window() : nullptr;
    return w && (qobject_cast<const Fiche *>(w) || qobject_cast<const QMainWindow *>(w) || Est_Notice(w));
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
// called from, or waits in a loop for a box or a window it has opened (the box or the window then
// takes the next key, as it would take a key typed then). While a notice is up, and while the
// program starts, no key is given out but to a box that comes up. A key goes to what would have
// had the keyboard had the program answered at once: a box that came up on the way, else the
// window last given the keyboard (by the program showing it, or by the window manager), else the
// window it was typed into, else any window of the program still up. A key that nothing can take
// yet waits; none is ever thrown away.
//
// Keys come together when the program was busy: the window system piles them up while a handler
// runs and hands them over at once, often after the handler has shown a box or a notice (which
// blocks the window they were typed into) or after that box has gone. Giving each key out only
// when the one before is done keeps them in order and in place whatever the pace. The window
// system addresses a key to the window that had its keyboard when it was typed, which lags
// behind the program: a key typed right after the one that opens a window is still addressed to
// the window it was opened from, hence the window last given the keyboard coming first.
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
        if (!touches_.empty())
            Programmer(0);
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

    // Gives a window the keyboard, in the window system and in Qt. When the window system already
    // gives it the keyboard, it says so no more: its word came while a modal notice blocked the
    // window and was held back (nativeEventFilter), so Qt is told here what the window system did.
    static void Activer(QWidget *w)
    {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QWindow *fenetre = w->windowHandle();
        if (fenetre && !QGuiApplication::focusWindow() && A_Le_Clavier_X(fenetre))
            QWindowSystemInterface::handleWindowActivated(fenetre, Qt::ActiveWindowFocusReason);
    }

    // True when the X server gives its keyboard to this window.
    static bool A_Le_Clavier_X(QWindow *fenetre)
    {
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *connexion = x11 ? x11->connection() : nullptr;
        if (!connexion)
            return false;
        xcb_get_input_focus_reply_t *r = xcb_get_input_focus_reply(connexion, xcb_get_input_focus(connexion), nullptr);
        const bool a = r && r->focus == static_cast<xcb_window_t>(fenetre->winId());
        free(r);
        return a;
    }

    // A window of the program that has the X server's keyboard is about to be hidden (a box
    // answered, a window closed). Once it has gone, the server would give the keys typed next to
    // no window until the window manager gives the keyboard to another one, and they would be
    // lost: the keyboard is handed first to the window of the program that takes it next, whose
    // keys then wait here for their place.
    void Surveiller(QWindow *w)
    {
        if (!w->isTopLevel() || w->property("tervane_clavier_surveille").toBool())
            return;
        w->setProperty("tervane_clavier_surveille", true);
        connect(w, &QWindow::visibleChanged, this, [this, w](bool visible) {
            if (!visible)
                Avant_Masquage(w);
        }, Qt::DirectConnection);
    }

    void Avant_Masquage(QWindow *w)
    {
        if (w->type() == Qt::Popup || w->type() == Qt::ToolTip || !w->handle() || !A_Le_Clavier_X(w))
            return;
        QWindow *suivante = Fenetre_Suivante(w);
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!suivante || !x11 || !x11->connection())
            return;
        xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_POINTER_ROOT,
                            static_cast<xcb_window_t>(suivante->winId()), XCB_CURRENT_TIME);
        xcb_flush(x11->connection());
    }

    // The window of the program, on screen, that takes the keyboard once this one has gone: a
    // box still up, else the window last given the keyboard, else any other window up.
    QWindow *Fenetre_Suivante(QWindow *partante) const
    {
        auto possible = [partante](QWidget *t) -> QWindow * {
            QWindow *w = t ? t->windowHandle() : nullptr;
            return w && w != partante && w->isVisible() && w->isExposed() && w->handle() &&
                           !(w->flags() & Qt::WindowDoesNotAcceptFocus) && w->type() != Qt::Popup &&
                           w->type() != Qt::ToolTip
                       ? w
                       : nullptr;
        };
        if (QWindow *m = possible(QApplication::activeModalWidget()))
            return m;
        for (auto it = donnees_.rbegin(); it != donnees_.rend(); ++it)
            if (QWindow *w = possible(*it))
                return w;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (QWindow *w = possible(t))
                return w;
        return nullptr;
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

    // The program starts: until it is ready, the keys typed wait, but for a box or a window that
    // the start-up shows to be answered.
    void Debut_Demarrage(QWidget *principale)
    {
        Installer();
        livraisons_.push_back({Niveau_Boucle(), QApplication::activeModalWidget(), principale, activations_, true});
    }

    // The program is ready: the keys typed meanwhile go to the main window's field that has the
    // keyboard.
    void Fin_Demarrage(QWidget *principale)
    {
        livraisons_.erase(std::remove_if(livraisons_.begin(), livraisons_.end(),
                                         [](const Contexte &c) { return c.demarrage; }),
                          livraisons_.end());
        if (principale && principale->isVisible()) {
            Donner(principale);
            if (!QApplication::activeModalWidget())
                Activer(principale);
        }
        if (!touches_.empty())
            Programmer(0);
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
        // The window manager gives the keyboard to a window that a modal notice blocks (the main
        // window shown just before the log's loading notice): Qt would hand it on to the notice,
        // which takes no keyboard, and complain. The keyboard stays with the window, whose keys
        // wait here; Qt is told once the notice has gone (Rendre_Clavier).
        if (genre == XCB_FOCUS_IN)
            return Bloquee_Par_Notice(static_cast<xcb_focus_in_event_t *>(message)->event);
        // Its offer of the keyboard to such a window is taken by the window itself.
        if (genre == XCB_CLIENT_MESSAGE) {
            auto *m = static_cast<xcb_client_message_event_t *>(message);
            if (m->format != 32 || m->data.data32[0] != Atome_Prise_Focus() || !Bloquee_Par_Notice(m->window))
                return false;
            if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
                xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_POINTER_ROOT, m->window, m->data.data32[1]);
                xcb_flush(x11->connection());
            }
            return true;
        }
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

    // A window of the program that a modal notice blocks.
    static bool Bloquee_Par_Notice(xcb_window_t fenetre)
    {
        QWindow *modale = QGuiApplication::modalWindow();
        return modale && (modale->flags() & Qt::WindowDoesNotAcceptFocus) && modale->handle() &&
               fenetre != static_cast<xcb_window_t>(modale->winId());
    }

    // The atom of the window manager's offer of the keyboard (WM_TAKE_FOCUS).
    static xcb_atom_t Atome_Prise_Focus()
    {
        static xcb_atom_t atome = [] {
            auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
            if (!x11 || !x11->connection())
                return xcb_atom_t{XCB_ATOM_NONE};
            const char nom[] = "WM_TAKE_FOCUS";
            xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
                x11->connection(), xcb_intern_atom(x11->connection(), true, sizeof nom - 1, nom), nullptr);
            const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
            free(r);
            return a;
        }();
        return atome;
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
        if (type == QEvent::Show && o->isWindowType())
            Surveiller(static_cast<QWindow *>(o));
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) ||
            !o->isWidgetType())
            return false;
        // Alt belongs to this keyboard (the menu bar) in the program's windows: Qt's own watch for
        // it never sees it there.
        if (type == QEvent::ShortcutOverride && Est_Alt(static_cast<QKeyEvent *>(e)->key()) &&
            Fenetre_Du_Programme(static_cast<QWidget *>(o))) {
            e->accept();
            return true;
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
        // A release that waits behind keys typed before it (its press has been given out).
        bool est_relache = false;
        // Its release has come (or is not waited for): it goes right after it, to the same place.
        bool relachee = false;
        // Alt: released with no other key pressed since it went down.
        bool alt_seul = false;
    };
    // Where a key is being handled: the loop level it was given at, the modal window then up,
    // the window that handles it, and how many times the keyboard had been given to a window.
    // The start-up is handled this way too, as a key whose handler runs until the program is
    // ready.
    struct Contexte {
        int niveau = 0;
        QPointer<QWidget> modale;
        QPointer<QWidget> fenetre;
        unsigned activations = 0;
        bool demarrage = false;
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

    void Arrivee(Touche t)
    {
        // Alt is alone only when no other key goes down before it comes up.
        if (Est_Alt(t.cle)) {
            alt_bas_ = true;
            alt_accompagne_ = false;
        } else if (alt_bas_) {
            alt_accompagne_ = true;
        }
        // A key sent to a widget by code while nothing waits and no key is being handled goes
        // there at once, as the code that sends it expects.
        if (t.widget && Libre()) {
            Livrer_A(t.widget, t, Niveau_Boucle());
            return;
        }
        touches_.push_back(t);
        Livrer();
    }

    // A release goes where its press went, after the keys typed before it; one whose press still
    // waits rides with it.
    void Relachee(Touche t)
    {
        if (Est_Alt(t.cle)) {
            t.alt_seul = alt_bas_ && !alt_accompagne_;
            alt_bas_ = false;
        }
        for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
            if (!it->est_relache && Meme_Touche(*it, t) && !it->relachee) {
                it->relachee = true;
                it->alt_seul = t.alt_seul;
                return;
            }
        }
        if (appuyees_.find(Cle_Touche(t)) == appuyees_.end())
            return;
        if (!touches_.empty()) {
            t.est_relache = true;
            touches_.push_back(t);
            return;
        }
        Relacher_Touche(t);
    }

    void Relacher_Touche(const Touche &t)
    {
        const auto p = appuyees_.find(Cle_Touche(t));
        if (p == appuyees_.end())
            return;
        QPointer<QWidget> cible = p->second;
        appuyees_.erase(p);
        if (cible)
            Envoyer_Un(cible, t, QEvent::KeyRelease);
    }

    // The releases that come next in the queue go at once: their presses have been handled.
    void Relacher_En_Tete()
    {
        while (!touches_.empty() && touches_.front().est_relache) {
            const Touche relache = touches_.front();
            touches_.pop_front();
            Relacher_Touche(relache);
        }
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

    // A window of the program that is up and can take a key.
    static QWidget *Fenetre_Ouverte()
    {
        if (QWidget *active = QApplication::activeWindow(); Accessible(active))
            return active;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip && Accessible(w))
                return w;
        return nullptr;
    }

    // What takes a key that waited, when no key is being handled: a modal window up; else, for a
    // key typed, the window last given the keyboard (the window system may still have addressed
    // the key to the window it was opened from), else the window it was typed into; for a key
    // sent by code to a widget, that widget's window; else any window of the program still up.
    QWidget *Destination(const Touche &t) const
    {
        if (QWidget *m = Modale())
            return m;
        if (t.widget && Accessible(t.fenetre))
            return t.fenetre;
        if (QWidget *donnee = Derniere_Donnee())
            return donnee;
        if (Accessible(t.fenetre))
            return t.fenetre;
        if (QWidget *ouverte = Fenetre_Ouverte())
            return ouverte;
        return t.widget; // sent by code to a widget no window shows
    }

    // What takes a key while the one before is still being handled (or the program starts): a box
    // that came up on the way, an open popup menu, or a window shown since to be typed into; else
    // nothing yet.
    QWidget *Destination_Pendant(const Touche &t, int niveau) const
    {
        const Contexte &haut = livraisons_.back();
        if (QWidget *modale = Modale(); modale && modale != haut.modale && niveau > haut.niveau)
            return t.widget && (t.widget == modale || modale->isAncestorOf(t.widget)) ? t.widget.data() : modale;
        if (QWidget *popup = QApplication::activePopupWidget(); popup && niveau > haut.niveau)
            return popup;
        // The handler waits for a window it has opened (the missing-file window lets events run
        // until it is answered): the window takes the key.
        if (haut.activations != activations_)
            if (QWidget *donnee = Derniere_Donnee(); donnee && donnee != haut.fenetre)
                return donnee;
        // A wait that does not end must not hold the keyboard for ever; the start-up holds it
        // until the program is ready.
        if (!haut.demarrage && patience_ >= Patience)
            return Destination(t);
        return nullptr;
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
        Relacher_En_Tete();
        if (touches_.empty())
            return;
        const int niveau = Niveau_Boucle();
        const Touche &t = touches_.front();
        QWidget *cible = livraisons_.empty() ? Destination(t) : Destination_Pendant(t, niveau);
        // Nothing can take the key yet: it waits, and is looked at again soon (less often once
        // the wait is long). No key is ever thrown away.
        if (!cible) {
            ++patience_;
            Programmer(patience_ < 4 * Patience ? 10 : 50);
            return;
        }
        patience_ = 0;
        // The key goes to a window that has not got the keyboard yet (shown by the key before, or
        // a box has just gone): it gets it now, as it would have had it, its first field taking
        // the keyboard as on any activation.
        if (QWidget *fenetre = cible->window();
            fenetre->windowType() != Qt::Popup && fenetre->isVisible() && QApplication::activeWindow() != fenetre)
            Activer(fenetre);
        const Touche touche = touches_.front();
        touches_.pop_front();
        // Queued before the key is given, so that it runs inside the loop of a box the key opens.
        Programmer(0);
        Livrer_A(cible, touche, niveau);
        Relacher_En_Tete();
        suite_ = true;
        if (!touches_.empty())
            Programmer(0);
    }

    // Gives a key out to its target (a window, or the widget it was sent to), the release after
    // it when it has come.
    void Livrer_A(QWidget *cible, const Touche &touche, int niveau)
    {
        livraisons_.push_back({niveau, QApplication::activeModalWidget(), cible->window(), activations_, false});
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

    // The menu bar from the keyboard (platform/widgets/barre_clavier.h), in the program's own
    // windows: Alt pressed and released with no other key between, or F10, and the keys typed
    // while the keyboard is on a bar or in its menus. True when the key was for the bar; Alt
    // itself reaches no widget there. Qt's own dialogs keep Alt and their letters.
    bool Pour_La_Barre(QWidget *cible, const Touche &t, QEvent::Type type)
    {
        Barre_Clavier &barre = Barre_Clavier::instance();
        if (!Fenetre_Du_Programme(cible) && !barre.Entree())
            return false;
        const bool alt = Est_Alt(t.cle);
        const bool f10 = t.cle == Qt::Key_F10 && (t.modificateurs & ~Qt::KeypadModifier) == 0;
        if (type == QEvent::KeyPress) {
            if (alt)
                return true;
            if (f10) {
                barre.Basculer(cible->window());
                return true;
            }
            // Alt with a letter belongs to the menus, whose entries have no letter: it types
            // nothing into a field.
            if ((t.modificateurs & Qt::AltModifier) && !(t.modificateurs & Qt::ControlModifier) &&
                !t.texte.isEmpty() && t.texte.at(0).isPrint())
                return true;
            return barre.Touche(t.cle, t.modificateurs);
        }
        if (alt) {
            if (t.alt_seul)
                barre.Basculer(cible->window());
            return true;
        }
        return f10;
    }

    bool installe_ = false;
    // Alt is down, as the keys came in, and another key has gone down since.
    bool alt_bas_ = false;
    bool alt_accompagne_ = false;
    bool programme_ = false;
    bool suite_ = false;
    int notices_ = 0;
    // Deliveries put off in a row.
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

void Debut_Demarrage_Clavier(QWidget *principale)
{
    Clavier::instance().Debut_Demarrage(principale);
}

void Fin_Demarrage_Clavier(QWidget *principale)
{
    Clavier::instance().Fin_Demarrage(principale);
}
