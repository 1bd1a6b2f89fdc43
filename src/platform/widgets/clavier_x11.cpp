#include "platform/widgets/clavier_x11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <xcb/xcb.h>

QWidget *Widget_De(QWindow *w)
{
    if (!w)
        return nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t->windowHandle() == w)
            return t;
    return nullptr;
}

namespace {

using Evenement_Systeme = QWindowSystemInterfacePrivate::WindowSystemEvent;
using Touche_Qt = QWindowSystemInterfacePrivate::KeyEvent;
using Activation_Qt = QWindowSystemInterfacePrivate::ActivatedWindowEvent;

xcb_connection_t *Connexion_X()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The window the X server gives its keyboard to (none, or the pointer's root, when no window has it).
xcb_window_t Fenetre_Clavier_X()
{
    xcb_connection_t *connexion = Connexion_X();
    if (!connexion)
        return XCB_NONE;
    xcb_get_input_focus_reply_t *r = xcb_get_input_focus_reply(connexion, xcb_get_input_focus(connexion), nullptr);
    const xcb_window_t focus = r ? r->focus : xcb_window_t{XCB_NONE};
    free(r);
    return focus;
}

// True when the X server gives its keyboard to this window.
bool A_Le_Clavier_X(QWindow *fenetre)
{
    return fenetre->handle() && Fenetre_Clavier_X() == static_cast<xcb_window_t>(fenetre->winId());
}

void Donner_Clavier_X(QWindow *fenetre, xcb_timestamp_t temps)
{
    if (xcb_connection_t *connexion = Connexion_X()) {
        xcb_set_input_focus(connexion, XCB_INPUT_FOCUS_POINTER_ROOT, static_cast<xcb_window_t>(fenetre->winId()), temps);
        xcb_flush(connexion);
    }
}

// A window of the program that a modal notice blocks (notices take no keyboard).
bool Bloquee_Par_Notice(xcb_window_t fenetre)
{
    QWindow *modale = QGuiApplication::modalWindow();
    return modale && (modale->flags() & Qt::WindowDoesNotAcceptFocus) && modale->handle() &&
           fenetre != static_cast<xcb_window_t>(modale->winId());
}

// The atom of the window manager's offer of the keyboard (WM_TAKE_FOCUS).
xcb_atom_t Atome_Prise_Focus()
{
    static const xcb_atom_t atome = [] {
        xcb_connection_t *connexion = Connexion_X();
        if (!connexion)
            return xcb_atom_t{XCB_ATOM_NONE};
        const char nom[] = "WM_TAKE_FOCUS";
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(connexion, xcb_intern_atom(connexion, true, sizeof nom - 1, nom), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(r);
        return a;
    }();
    return atome;
}

class Systeme : public QObject,
                public Systeme_Clavier,
                public QWindowSystemEventHandler,
                public QAbstractNativeEventFilter
{
public:
    explicit Systeme(Recepteur_Clavier &recepteur) : recepteur_(recepteur)
    {
        qApp->installEventFilter(this);
        qApp->installNativeEventFilter(this);
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    }
    ~Systeme() override
    {
        QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this);
        qApp->removeNativeEventFilter(this);
    }

    void Envoyer(QWindow *fenetre, const Touche &t, QEvent::Type type) override
    {
        Touche_Qt k(fenetre, t.temps, type, t.cle, t.modificateurs, t.code, t.virtuelle, t.modificateurs_natifs,
                    t.texte, t.repetition, t.nombre);
        QWindowSystemEventHandler::sendEvent(&k);
    }

    void Activation_Faite(QWindow *fenetre) override
    {
        if (fenetre && !QGuiApplication::focusWindow() && A_Le_Clavier_X(fenetre))
            QWindowSystemInterface::handleWindowActivated(fenetre, Qt::ActiveWindowFocusReason);
    }

    // Qt's word that no window of the program has the keyboard any more is dropped while the X
    // server still gives it to one of them. Qt sends that word 400 ms after a window lost the
    // keyboard, or went while it had it, unless it has seen a window gain it since; a gain kept
    // from Qt below (a window that a notice blocks), one told to Qt by Activation_Faite, or one
    // the machine was too busy to read in time does not count, and the word comes late. Qt would
    // take the program for inactive and close the open menu or list, and the keys typed into it
    // would go to the window behind. When the operator turns to another program, the server's
    // keyboard goes with him and the word is let through.
    //
    // Every key pressed or released in a window of the program goes to the keyboard, before Qt
    // would drop one addressed to a window that a modal box blocks.
    bool sendEvent(Evenement_Systeme *e) override
    {
        if (e->type == QWindowSystemInterfacePrivate::ActivatedWindow &&
            !static_cast<Activation_Qt *>(e)->activated && Fenetre_X(Fenetre_Clavier_X()))
            return true;
        if (e->type != QWindowSystemInterfacePrivate::Key)
            return QWindowSystemEventHandler::sendEvent(e);
        auto *k = static_cast<Touche_Qt *>(e);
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
        t.fenetre = Widget_De(k->nullWindow() ? QGuiApplication::focusWindow() : k->window.data());
        recepteur_.Touche_Systeme(t, k->keyType == QEvent::KeyRelease);
        return true;
    }

    // Straight from the X server.
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        auto *e = static_cast<xcb_generic_event_t *>(message);
        const uint8_t genre = e->response_type & ~0x80;
        // The window manager gives the keyboard to a window that a modal notice blocks (the main
        // window shown just before the log's loading notice): Qt would hand it on to the notice,
        // which takes no keyboard, and complain. The keyboard stays with the window, and Qt is told
        // once the notice has gone (Activation_Faite).
        if (genre == XCB_FOCUS_IN)
            return Bloquee_Par_Notice(static_cast<xcb_focus_in_event_t *>(message)->event);
        // Its offer of the keyboard to such a window is taken by the window itself.
        if (genre == XCB_CLIENT_MESSAGE) {
            auto *m = static_cast<xcb_client_message_event_t *>(message);
            if (m->format != 32 || m->data.data32[0] != Atome_Prise_Focus() || !Bloquee_Par_Notice(m->window))
                return false;
            if (QWindow *w = Fenetre_X(m->window))
                Donner_Clavier_X(w, m->data.data32[1]);
            return true;
        }
        if (genre != XCB_KEY_PRESS && genre != XCB_KEY_RELEASE)
            return false;
        // A key typed into a window that the program has destroyed since (a box closed by the key
        // before, whose next keys the server had already sent to it) would be dropped for want of
        // a window: it is readdressed to a window of the program that is up.
        auto *k = static_cast<xcb_key_press_event_t *>(message);
        if (Fenetre_X(k->event))
            return false;
        QWindow *vivante = QGuiApplication::focusWindow();
        if (!vivante || !vivante->handle())
            for (QWindow *w : QGuiApplication::allWindows())
                if (w->handle() && w->isVisible() && w->isTopLevel() && w->type() != Qt::Popup &&
                    w->type() != Qt::ToolTip) {
                    vivante = w;
                    break;
                }
        if (vivante && vivante->handle())
            k->event = static_cast<xcb_window_t>(vivante->winId());
        return false;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWindowType())
            Surveiller(static_cast<QWindow *>(o));
        return false;
    }

private:
    static QWindow *Fenetre_X(xcb_window_t id)
    {
        for (QWindow *w : QGuiApplication::allWindows())
            if (w->handle() && w->winId() == id)
                return w;
        return nullptr;
    }

    // A window of the program that has the X server's keyboard is about to be hidden (a box
    // answered, a window closed). Once it has gone, the server would give the keys typed next to
    // no window until the window manager gives the keyboard to another one, and they would be
    // lost: the keyboard is handed first to the window of the program that takes it next.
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
        if (w->type() == Qt::Popup || w->type() == Qt::ToolTip || !A_Le_Clavier_X(w))
            return;
        QWidget *suivante = recepteur_.Fenetre_Apres(Widget_De(w));
        QWindow *fenetre = suivante ? suivante->windowHandle() : nullptr;
        if (fenetre && fenetre != w && fenetre->isExposed() && fenetre->handle())
            Donner_Clavier_X(fenetre, XCB_CURRENT_TIME);
    }

    Recepteur_Clavier &recepteur_;
};

} // namespace

std::unique_ptr<Systeme_Clavier> Installer_Systeme_Clavier(Recepteur_Clavier &recepteur)
{
    return std::make_unique<Systeme>(recepteur);
}
