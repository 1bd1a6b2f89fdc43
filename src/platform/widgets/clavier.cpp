#include "platform/widgets/clavier.h"

#include "platform/evenements.h"
#include "platform/widgets/barre_clavier.h"
#include "platform/widgets/clavier_x11.h"
#include "platform/widgets/ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace {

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

bool Est_Popup(const QWidget *w)
{
    return w && (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip);
}

// A window that takes the keyboard when it is shown or activated: not a popup, a tooltip, a
// notice, nor a window shown without being activated.
bool Prend_Le_Clavier(const QWidget *w)
{
    return w && w->isWindow() && !Est_Popup(w) && !Est_Notice(w) && !w->testAttribute(Qt::WA_ShowWithoutActivating) &&
           !(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

// The modal window up (the innermost), whatever it is.
QWidget *Modale()
{
    QWidget *m = QApplication::activeModalWidget();
    return m && m->isVisible() ? m : nullptr;
}

// Qt gives a window no key while a modal window other than itself, or than one of its own parents,
// is up.
bool Bloquee(const QWidget *w)
{
    QWidget *m = Modale();
    if (!m || m == w)
        return false;
    QWindow *modale = m->windowHandle(), *fenetre = w->windowHandle();
    return !(modale && fenetre && modale->isAncestorOf(fenetre, QWindow::IncludeTransients));
}

// The keyboard of the whole program.
//
// One rule decides when a key is handed over and where it goes. Every key comes here first, from
// the window system (before Qt would drop one addressed to a window that a modal box blocks) or
// from code that sends it to a widget, and waits in the order typed. The first key that waits is
// handed over only once the key before has been handled completely: its handlers have returned,
// or wait in a loop for a window the key opened (a box, a popup, a window shown to be typed into,
// which then takes it); every window it showed is on screen; and what it left to run has run.
// No key is given out while a notice is up, while a handler lets pending events run, or while
// the program starts (but to a window the start-up shows). The key then goes exactly where Qt's
// own rules send a key at that moment: an open popup first (a drop-down list, a menu); then the
// window the keyboard was last given (shown or activated by the key before, by the program, or
// by the operator's click), unless a modal window blocks it; else the active modal window; and
// there, Qt's own routing takes it to that window's focus widget.
//
// The window system reports which window has its keyboard late: on a busy machine a key typed
// right after the one that opens a window is still addressed to the window it was opened from,
// and the window manager's word that the old window has the keyboard (a menu closing gives it
// back there) may come after the program has shown the new one. So the window given the keyboard
// is the program's to say: a window it shows or activates takes it, and the window system's word
// counts again once it agrees (the window asked for has had the keyboard), or when nothing is
// asked for.
class Clavier : public QObject, public Recepteur_Clavier
{
public:
    static Clavier &instance()
    {
        static auto *c = new Clavier();
        return *c;
    }

    void Installer()
    {
        if (systeme_)
            return;
        systeme_ = Installer_Systeme_Clavier(*this);
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) { Activation_Systeme(w); });
    }

    // The program gives a window the keyboard (it shows it or activates it), or the operator
    // clicks into one.
    void Donner(QWidget *fenetre)
    {
        if (!Prend_Le_Clavier(fenetre))
            return;
        Noter_Don(fenetre);
        QWindow *focus = QGuiApplication::focusWindow();
        demandee_ = focus && focus == fenetre->windowHandle() ? nullptr : fenetre;
        Reprendre();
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
            Reprendre();
        }
    }

    // The start-up is handled as a key whose handler runs until the program is ready: the keys
    // typed meanwhile wait, but for a box or a window it shows.
    void Debut_Demarrage(QWidget *principale)
    {
        Installer();
        livraisons_.push_back({Niveau_Boucle(), principale, dons_, true});
    }

    void Fin_Demarrage(QWidget *principale)
    {
        livraisons_.erase(std::remove_if(livraisons_.begin(), livraisons_.end(),
                                         [](const Livraison &l) { return l.demarrage; }),
                          livraisons_.end());
        if (principale && principale->isVisible()) {
            Donner(principale);
            if (!Modale())
                Activer(principale);
        }
        Reprendre();
    }

    Etat_Clavier Etat() const
    {
        if (touches_.empty())
            return Etat_Clavier::Libre;
        if (notices_ > 0)
            return Etat_Clavier::Notice;
        if (Evenements_En_Cours())
            return Etat_Clavier::Evenements;
        if (!livraisons_.empty() && !Ouverte_Depuis(Cible(touches_.front()), livraisons_.back()))
            return livraisons_.back().demarrage ? Etat_Clavier::Demarrage : Etat_Clavier::Touche_En_Cours;
        if (Fenetre_A_Montrer())
            return Etat_Clavier::Fenetres_A_Montrer;
        if (repos_ > 0)
            return Etat_Clavier::Repos;
        return Etat_Clavier::Pret;
    }

    // From the window system: a key pressed or released in a window of the program.
    void Touche_Systeme(const Touche &t, bool relachee) override
    {
        if (relachee)
            Relachee(t);
        else
            Arrivee(t);
    }

    // The window that takes the keyboard once this one has gone: a box still up, else the window
    // last given the keyboard, else any other window of the program on screen.
    QWidget *Fenetre_Apres(const QWidget *partante) const override
    {
        auto possible = [partante](QWidget *t) {
            return t && t != partante && t->isVisible() && Prend_Le_Clavier(t) && t->windowHandle() &&
                   t->windowHandle()->isExposed();
        };
        if (QWidget *m = Modale(); possible(m))
            return m;
        for (auto it = donnees_.rbegin(); it != donnees_.rend(); ++it)
            if (possible(*it))
                return *it;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (possible(t))
                return t;
        return nullptr;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type type = e->type();
        if (!o->isWidgetType()) {
            // A window shown comes on screen: the key that waited for it may go.
            if (type == QEvent::Expose)
                Reprendre();
            return false;
        }
        auto *w = static_cast<QWidget *>(o);
        switch (type) {
        case QEvent::Show:
            if (w->isWindow())
                Montree(w);
            return false;
        case QEvent::Hide:
            if (w->isWindow())
                Cachee(w);
            return false;
        case QEvent::MouseButtonPress:
            // The operator clicks into a window: the keyboard goes there.
            if (e->spontaneous())
                Donner(w->window());
            return false;
        default:
            break;
        }
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride))
            return false;
        // Alt belongs to this keyboard (the menu bar) in the program's windows: Qt's own watch for
        // it never sees it there.
        if (type == QEvent::ShortcutOverride && Est_Alt(static_cast<QKeyEvent *>(e)->key()) &&
            Barre_Clavier::Prend_Alt(w)) {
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
            t.widget = w;
            t.fenetre = w->window();
            if (type == QEvent::KeyRelease)
                Relachee(t);
            else
                Arrivee(t);
            return true;
        }
        if (type != QEvent::KeyPress)
            return false;
        // Return (or Enter) on a focused push button clicks it, as the space bar does.
        const auto *k = static_cast<QKeyEvent *>(e);
        if (auto *bouton = qobject_cast<QPushButton *>(o); bouton && Est_Entree(k)) {
            if (bouton->isEnabled() && bouton->isVisible())
                bouton->click();
            return true;
        }
        return false;
    }

private:
    // A key that waits: the key itself and how its release stands.
    struct En_Attente : Touche {
        // A release that waits behind keys typed before it (its press has been given out).
        bool est_relache = false;
        // Its release has come (or is not waited for): it goes right after it, to the same place.
        bool relachee = false;
        // Alt: released with no other key pressed since it went down.
        bool alt_seul = false;
    };
    // A key being handled (or the start-up): the loop level it was handed over at, the window
    // that handles it, and how many times the keyboard had been given to a window then.
    struct Livraison {
        int niveau = 0;
        QPointer<QWidget> fenetre;
        unsigned dons = 0;
        bool demarrage = false;
    };
    // A window shown, until it is on screen.
    struct Montree_Attendue {
        QPointer<QWidget> fenetre;
        QElapsedTimer depuis;
    };

    // ---- the window given the keyboard -----------------------------------------------------

    void Noter_Don(QWidget *fenetre)
    {
        if (!donnees_.empty() && donnees_.back() == fenetre)
            return;
        donnees_.erase(std::remove_if(donnees_.begin(), donnees_.end(),
                                      [fenetre](const QPointer<QWidget> &d) { return !d || d == fenetre; }),
                       donnees_.end());
        donnees_.push_back(fenetre);
        ++dons_;
    }

    // The window last given the keyboard that is still up.
    QWidget *Derniere_Donnee() const
    {
        for (auto it = donnees_.rbegin(); it != donnees_.rend(); ++it)
            if (*it && (*it)->isVisible())
                return *it;
        return nullptr;
    }

    // A window shown: it takes the keyboard, if it takes it at all (a popup takes the keys while it
    // is open without being given the keyboard), and the keys wait until it is on screen.
    void Montree(QWidget *w)
    {
        montrees_.push_back({w, {}});
        montrees_.back().depuis.start();
        repos_ = std::max(repos_, Repos_Apres_Touche);
        if (Est_Popup(w))
            ++dons_;
        else
            Donner(w);
        Reprendre();
    }

    // The window given the keyboard is hidden (a box answered, a window closed): the program asks
    // for the window that takes it next, the one given the keyboard before it.
    void Cachee(QWidget *w)
    {
        const auto dernier = std::find_if(donnees_.rbegin(), donnees_.rend(),
                                          [w](const QPointer<QWidget> &d) { return d == w || (d && d->isVisible()); });
        if (w != demandee_ && (dernier == donnees_.rend() || *dernier != w))
            return;
        QWidget *suivante = Derniere_Donnee();
        QWindow *focus = QGuiApplication::focusWindow();
        demandee_ = suivante && suivante != w && !(focus && focus == suivante->windowHandle()) ? suivante : nullptr;
        Reprendre();
    }

    // The window system gives its keyboard to a window (or to none of the program's).
    void Activation_Systeme(QWindow *w)
    {
        QWindow *avant = focus_;
        focus_ = w;
        if (!w) {
            // The window that had the keyboard has closed (a box, a notice) and the window
            // manager gave it to no other: the window last given it gets it back, so that the
            // next key does not go nowhere.
            if (!avant || !avant->isVisible())
                QTimer::singleShot(0, this, [this] { Rendre_Clavier(); });
            return;
        }
        QWidget *t = Widget_De(w);
        if (!Prend_Le_Clavier(t))
            return;
        // A word that an older change caused (a menu closing gives the keyboard back to the
        // window it was opened from, after the program has shown another one) does not count.
        if (demandee_ && demandee_->isVisible() && demandee_ != t)
            return;
        demandee_ = nullptr;
        Noter_Don(t);
        Reprendre();
    }

    // No window of the program has the keyboard: the one last given it gets it back.
    void Rendre_Clavier()
    {
        if (QGuiApplication::focusWindow() || Modale())
            return;
        if (QWidget *w = Derniere_Donnee())
            Activer(w);
    }

    // Gives a window the keyboard, in Qt at once and in the window system as soon as it can.
    void Activer(QWidget *w)
    {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        if (systeme_)
            systeme_->Activation_Faite(w->windowHandle());
    }

    // ---- the rule --------------------------------------------------------------------------

    // Where a key goes now: an open popup; a key sent by code, to the window of the widget it
    // was sent to while that window can take it; the window last given the keyboard unless a
    // modal window blocks it; else the modal window; else any window of the program up. A notice
    // takes no key.
    static bool Peut_Prendre(const QWidget *w) { return w && w->isVisible() && !Est_Notice(w) && !Bloquee(w); }
    QWidget *Cible(const Touche &t) const
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        if (t.widget && Peut_Prendre(t.fenetre))
            return t.fenetre;
        if (QWidget *donnee = Derniere_Donnee(); Peut_Prendre(donnee))
            return donnee;
        if (QWidget *m = Modale())
            return Est_Notice(m) ? nullptr : m;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!Est_Popup(w) && Peut_Prendre(w) && Prend_Le_Clavier(w))
                return w;
        return t.widget; // sent by code to a widget no window shows
    }

    // The key being handled waits in a loop for a window it opened, which takes the next key: a
    // popup, a box or a window shown or activated since it was handed over.
    bool Ouverte_Depuis(const QWidget *cible, const Livraison &l) const
    {
        return cible && l.dons != dons_ && cible->window() != l.fenetre;
    }

    // A window shown since is not on screen yet (for two seconds at most: a window the window
    // system never shows does not hold the keyboard for ever).
    static bool A_Attendre(const Montree_Attendue &m)
    {
        return m.fenetre && m.fenetre->isVisible() && m.fenetre->windowHandle() &&
               !m.fenetre->windowHandle()->isExposed() && m.depuis.elapsed() < 2000;
    }
    bool Fenetre_A_Montrer() const { return std::any_of(montrees_.begin(), montrees_.end(), A_Attendre); }

    // Nothing waits and no key is being handled: a key sent by code goes at once.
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
        // Alt is alone only when no other key goes down before it comes up.
        if (Est_Alt(t.cle)) {
            alt_bas_ = true;
            alt_accompagne_ = false;
        } else if (alt_bas_) {
            alt_accompagne_ = true;
        }
        En_Attente a;
        static_cast<Touche &>(a) = t;
        // A key sent to a widget by code while nothing waits and no key is being handled goes
        // there at once, as the code that sends it expects.
        if (t.widget && Libre()) {
            Livrer_A(t.widget, a);
            return;
        }
        touches_.push_back(a);
        Livrer();
    }

    // A release goes where its press went, after the keys typed before it; one whose press still
    // waits rides with it.
    void Relachee(const Touche &t)
    {
        En_Attente r;
        static_cast<Touche &>(r) = t;
        if (Est_Alt(t.cle)) {
            r.alt_seul = alt_bas_ && !alt_accompagne_;
            alt_bas_ = false;
        }
        for (auto it = touches_.rbegin(); it != touches_.rend(); ++it) {
            if (!it->est_relache && Meme_Touche(*it, r) && !it->relachee) {
                it->relachee = true;
                it->alt_seul = r.alt_seul;
                return;
            }
        }
        if (appuyees_.find(Cle_Touche(r)) == appuyees_.end())
            return;
        if (!touches_.empty()) {
            r.est_relache = true;
            touches_.push_back(r);
            return;
        }
        Relacher_Touche(r);
    }

    void Relacher_Touche(const En_Attente &t)
    {
        const auto p = appuyees_.find(Cle_Touche(t));
        if (p == appuyees_.end())
            return;
        QPointer<QWidget> cible = p->second;
        appuyees_.erase(p);
        if (cible)
            Envoyer_Un(cible, t, QEvent::KeyRelease);
    }

    // The releases that come next go at once: their presses have been handled.
    void Relacher_En_Tete()
    {
        while (!touches_.empty() && touches_.front().est_relache) {
            const En_Attente relache = touches_.front();
            touches_.pop_front();
            Relacher_Touche(relache);
        }
    }

    static bool Meme_Touche(const Touche &a, const Touche &b)
    {
        return a.code && b.code ? a.code == b.code : a.cle == b.cle;
    }
    static quint64 Cle_Touche(const Touche &t) { return t.code ? t.code : (quint64{1} << 32) | quint32(t.cle); }

    // Looks at the keys that wait again, once the current event has been handled.
    void Reprendre()
    {
        if (!touches_.empty())
            Programmer(0);
    }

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

    // Hands the first key that waits over when the rule lets it go; else looks again soon (a
    // notice's end, a window on screen, a handler's return look again at once).
    void Livrer()
    {
        if (notices_ == 0 && !Evenements_En_Cours())
            Relacher_En_Tete();
        switch (Etat()) {
        case Etat_Clavier::Libre:
        case Etat_Clavier::Notice:
            return;
        case Etat_Clavier::Repos:
            --repos_;
            Programmer(0);
            return;
        case Etat_Clavier::Pret:
            break;
        default:
            Programmer(10);
            return;
        }
        QWidget *cible = Cible(touches_.front());
        if (!cible) {
            Programmer(10); // no window of the program can take a key yet: it waits
            return;
        }
        // The key goes to a window that Qt does not hold as active yet (the window system has
        // not caught up with the program): it is activated now, as it is about to be, and its
        // focus widget takes the key. Never while a popup is open, which that would close.
        if (QWidget *fenetre = cible->window(); fenetre->isVisible() && !Est_Popup(fenetre) &&
                                                 !QApplication::activePopupWidget() &&
                                                 QApplication::activeWindow() != fenetre)
            Activer(fenetre);
        const En_Attente touche = touches_.front();
        touches_.pop_front();
        // Looked at again inside the loop of a box the key opens, and after it.
        Programmer(0);
        Livrer_A(cible, touche);
        Relacher_En_Tete();
        repos_ = std::max(repos_, Repos_Apres_Touche);
        Reprendre();
        // The windows shown that are on screen by now, or gone, are waited for no more.
        montrees_.erase(std::remove_if(montrees_.begin(), montrees_.end(),
                                       [](const Montree_Attendue &m) { return !A_Attendre(m); }),
                        montrees_.end());
    }

    // Gives a key out to its target (a window, or the widget it was sent to), the release after
    // it when it has come.
    void Livrer_A(QWidget *cible, const En_Attente &touche)
    {
        livraisons_.push_back({Niveau_Boucle(), cible->window(), dons_, false});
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
    void Envoyer_Un(QWidget *cible, const En_Attente &t, QEvent::Type type)
    {
        if (Barre_Clavier::instance().Touche_Donnee(cible, t.cle, t.modificateurs, t.texte, type, t.alt_seul))
            return;
        envois_.push_back(Niveau_Boucle());
        if (cible->isWindow() && cible->windowHandle()) {
            systeme_->Envoyer(cible->windowHandle(), t, type);
        } else {
            QKeyEvent k(type, t.cle, t.modificateurs, t.texte, t.repetition, t.nombre);
            QApplication::sendEvent(cible, &k);
        }
        envois_.pop_back();
    }

    // The loop goes round this many times after a key has been handled, or a window shown,
    // before the next key is handed over: what the handler posted (its timers at 0, queued
    // calls, deferred deletions) runs first.
    static constexpr int Repos_Apres_Touche = 2;

    std::unique_ptr<Systeme_Clavier> systeme_;
    // Alt is down, as the keys came in, and another key has gone down since.
    bool alt_bas_ = false;
    bool alt_accompagne_ = false;
    bool programme_ = false;
    int notices_ = 0;
    int repos_ = 0;
    std::deque<En_Attente> touches_;
    // The keys being handled, the innermost last (a key may open a box that takes the next one).
    std::vector<Livraison> livraisons_;
    // The loop level of each key event being given out, the innermost last.
    std::vector<int> envois_;
    // Keys given out whose release has not come yet, and where they went.
    std::map<quint64, QPointer<QWidget>> appuyees_;
    // The windows given the keyboard, the last one last, and how many times the keyboard has gone
    // to another window or a popup has opened.
    std::vector<QPointer<QWidget>> donnees_;
    unsigned dons_ = 0;
    // The window the program last gave the keyboard, until the window system agrees.
    QPointer<QWidget> demandee_;
    // The window that has the keyboard in the window system, as Qt last said.
    QPointer<QWindow> focus_;
    std::vector<Montree_Attendue> montrees_;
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

Etat_Clavier Etat_Du_Clavier()
{
    return Clavier::instance().Etat();
}
