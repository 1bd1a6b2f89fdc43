#include "platform/widgets/clavier.h"

#include "platform/boucles.h"
#include "platform/evenements.h"
#include "platform/widgets/barre_clavier.h"
#include "platform/widgets/clavier_x11.h"
#include "platform/widgets/ui.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtWidgets/private/qabstractbutton_p.h>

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

// The keyboard of the whole program: it applies the rule stated in clavier.h. Every key comes here
// first, from the window system (before Qt would drop one addressed to a window that a modal box
// blocks) or from code that sends it to a widget, and waits in the order typed.
//
// How the holds end: each ends on an event, never on a timer. A key typed is handed over from a
// call posted to the loop, where the position of the loop's turn is noted (Livraison); the event
// dispatcher's signals (aboutToBlock, awake) tell each time a loop goes round, and a key is done
// once control is found back from where it was handed over (Revenu_De, platform/boucles.h). A
// window shown holds the keys until it is exposed, hidden or minimised; the loop is found idle by
// a timer at 0 and no posted event left (Sonder); a notice, the start-up and a pump of pending
// events end by a call or with the loop's next turn.
//
// The window system reports which window has its keyboard late: on a busy machine the window
// manager's word that the old window has the keyboard (a menu closing gives it back there) may
// come after the program has shown a new one, even after the new one has had the keyboard. So the
// window given the keyboard is the program's to say: a window it shows or activates takes it, and
// the window system's word counts again once a key has gone to that window and the window system
// has given it the keyboard, or when the program asks for nothing.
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
        // The loop goes round: a key's handling may have ended, or a hold with it.
        if (QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance()) {
            connect(d, &QAbstractEventDispatcher::aboutToBlock, this, &Clavier::Tour_De_Boucle);
            connect(d, &QAbstractEventDispatcher::awake, this, &Clavier::Tour_De_Boucle);
        }
        sonde_.setSingleShot(true);
        sonde_.setTimerType(Qt::PreciseTimer);
        connect(&sonde_, &QTimer::timeout, this, &Clavier::Sonde_Finie);
    }

    // The program gives a window the keyboard (it shows it or activates it), or the operator
    // clicks into one.
    void Donner(QWidget *fenetre)
    {
        if (!Prend_Le_Clavier(fenetre))
            return;
        Noter_Don(fenetre);
        Noter_Ouverture(fenetre);
        QWindow *focus = QGuiApplication::focusWindow();
        demandee_ = fenetre;
        demandee_accordee_ = focus && focus == fenetre->windowHandle();
        demandee_servie_ = false;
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
        Livraison l;
        l.numero = ++livraisons_faites_;
        l.fenetre = principale;
        l.ouvertures = ouvertures_;
        l.demarrage = true;
        livraisons_.push_back(l);
    }

    // The keys handed over to the start-up's boxes were handled within it: they end with it.
    void Fin_Demarrage(QWidget *principale)
    {
        const auto debut = std::find_if(livraisons_.begin(), livraisons_.end(),
                                        [](const Livraison &l) { return l.demarrage; });
        livraisons_.erase(debut, livraisons_.end());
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
        QWidget *cible = Cible(touches_.front());
        if (!livraisons_.empty() && !Ouverte_Depuis(cible, livraisons_.back()))
            return livraisons_.back().demarrage ? Etat_Clavier::Demarrage : Etat_Clavier::Touche_En_Cours;
        if (Fenetre_A_Montrer())
            return Etat_Clavier::Fenetres_A_Montrer;
        if (!au_repos_)
            return Etat_Clavier::Repos;
        if (!cible)
            return Etat_Clavier::Sans_Fenetre;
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
        case QEvent::Polish:
            // Every button tells when it goes down (see Bouton_Enfonce).
            if (auto *bouton = qobject_cast<QAbstractButton *>(w))
                connect(bouton, &QAbstractButton::pressed, this, &Clavier::Bouton_Enfonce, Qt::UniqueConnection);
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
    // A key being handled (or the start-up): where control stood when it was handed over, the
    // window that took it, how many windows the program had opened or brought forward then, and
    // the buttons it pressed.
    struct Livraison {
        quint64 numero = 0;
        Position_Boucles position;
        QPointer<QWidget> fenetre;
        unsigned ouvertures = 0;
        bool demarrage = false;
        std::vector<QPointer<QAbstractButton>> boutons;
    };
    // A key event being given out: the loop level it was given out at, and the key being handled
    // that it belongs to (0 for a release, whose press has been handled).
    struct Envoi {
        int niveau = 0;
        quint64 livraison = 0;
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
    }

    // The program shows a window or brings it forward (a popup opening included), or the operator
    // clicks into it: the keys typed after a key being handled may go there. A window that only
    // gets the keyboard back, because the one before it has gone, is not one of these.
    void Noter_Ouverture(QWidget *fenetre)
    {
        ++ouvertures_;
        ouvertes_.erase(std::remove_if(ouvertes_.begin(), ouvertes_.end(),
                                       [fenetre](const Ouverte &o) {
                                           return !o.fenetre || !o.fenetre->isVisible() || o.fenetre == fenetre;
                                       }),
                        ouvertes_.end());
        ouvertes_.push_back({fenetre, ouvertures_});
    }

    // When the window was last opened or brought forward (0: not while it has been up).
    unsigned Ouverture_De(const QWidget *fenetre) const
    {
        for (const Ouverte &o : ouvertes_)
            if (o.fenetre == fenetre)
                return o.numero;
        return 0;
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
    // is open without being given the keyboard), and the keys wait until it is on screen and the
    // loop is idle again.
    void Montree(QWidget *w)
    {
        Oublier_Montrees();
        montrees_.emplace_back(w);
        Plus_Au_Repos();
        if (Est_Popup(w))
            Noter_Ouverture(w);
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
        if (w != demandee_ && (dernier == donnees_.rend() || *dernier != w)) {
            Reprendre();
            return;
        }
        QWidget *suivante = Derniere_Donnee();
        QWindow *focus = QGuiApplication::focusWindow();
        demandee_ = suivante && suivante != w ? suivante : nullptr;
        demandee_accordee_ = demandee_ && focus && focus == demandee_->windowHandle();
        demandee_servie_ = false;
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
        // While the program asks for a window, a word for another one comes from an older change
        // (a menu closing gives the keyboard back to the window it was opened from, after the
        // program has shown another one) and does not count.
        if (demandee_ && demandee_->isVisible()) {
            if (demandee_ != t)
                return;
            demandee_accordee_ = true;
            Oublier_Demande_Servie();
        }
        Noter_Don(t);
        Reprendre();
    }

    // The window asked for has had the keyboard from the window system and a key has gone to it:
    // the window system's word counts again.
    void Oublier_Demande_Servie()
    {
        if (demandee_accordee_ && demandee_servie_)
            demandee_ = nullptr;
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

    // Where a key goes now (the rule above, in its order). A notice takes no key.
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
        return t.widget;
    }

    // The key being handled waits in a loop for a window it opened, which takes the next key: a
    // popup, a box or a window shown or brought forward since it was handed over. A window given
    // the keyboard back meanwhile (a box it answered has closed) is not one.
    bool Ouverte_Depuis(const QWidget *cible, const Livraison &l) const
    {
        return cible && cible->window() != l.fenetre && Ouverture_De(cible->window()) > l.ouvertures;
    }

    // Qt clicks a button pressed by its underlined letter (or by a box's own letter for it) once
    // it has shown it pressed for a while: until then, the key that pressed it is not done.
    static bool Clic_Attendu(const QAbstractButton *b)
    {
        return b && static_cast<const QAbstractButtonPrivate *>(QObjectPrivate::get(b))->animateTimer.isActive();
    }
    static bool Boutons_Attendus(const Livraison &l)
    {
        return std::any_of(l.boutons.begin(), l.boutons.end(),
                           [](const QPointer<QAbstractButton> &b) { return Clic_Attendu(b); });
    }

    // A button goes down: when a key being given out pressed it and Qt clicks it later, the key
    // is done only once the button has been clicked (or has gone). A button that clicks when the
    // key comes up (the space bar) holds nothing: the key's release goes in turn with the others.
    void Bouton_Enfonce()
    {
        auto *b = qobject_cast<QAbstractButton *>(sender());
        if (!b || envois_.empty() || envois_.back().livraison == 0)
            return;
        const quint64 numero = envois_.back().livraison;
        const auto l = std::find_if(livraisons_.begin(), livraisons_.end(),
                                    [numero](const Livraison &d) { return d.numero == numero; });
        if (l != livraisons_.end())
            l->boutons.emplace_back(b);
    }

    // A window shown since is not on screen yet: shown, not hidden or minimised since, and not
    // exposed. It holds the keys until it is on screen or gone.
    static bool A_Attendre(const QPointer<QWidget> &w)
    {
        return w && w->isVisible() && !(w->windowState() & Qt::WindowMinimized) && w->windowHandle() &&
               !w->windowHandle()->isExposed();
    }
    bool Fenetre_A_Montrer() const { return std::any_of(montrees_.begin(), montrees_.end(), A_Attendre); }
    // The windows shown that are on screen by now, or gone, are waited for no more.
    void Oublier_Montrees()
    {
        montrees_.erase(std::remove_if(montrees_.begin(), montrees_.end(),
                                       [](const QPointer<QWidget> &w) { return !A_Attendre(w); }),
                        montrees_.end());
    }

    // Nothing waits, no key is being handled and the program is not starting: a key sent by code
    // goes at once.
    bool Libre() const { return notices_ == 0 && livraisons_.empty() && touches_.empty(); }

    // A key event that this keyboard is giving out, or that Qt passes on while it does (a
    // shortcut check, a widget handing it to its parent), or that the program sends itself (not
    // spontaneous): it goes its way. A key that comes in a loop opened while one is being given
    // out (a box, a pump of pending events) was typed, not given out.
    bool Notre(const QEvent *e) const
    {
        if (!e->spontaneous())
            return true;
        return !envois_.empty() && envois_.back().niveau == Niveau_Boucle() && !Evenements_En_Cours();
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
        // A key sent to a widget by code while nothing waits and no key is being given out goes
        // there at once, as the code that sends it expects.
        if (t.widget && Libre()) {
            Livrer_A(t.widget, a, false);
            return;
        }
        touches_.push_back(a);
        Reprendre();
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

    // ---- the events that end a hold -----------------------------------------------------------

    // Looks at the keys that wait again, once the current event has been handled (a call posted
    // to the loop, at most one at a time).
    void Reprendre()
    {
        if (touches_.empty() || reprise_postee_)
            return;
        reprise_postee_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                reprise_postee_ = false;
                Livrer();
            },
            Qt::QueuedConnection);
    }

    // A loop goes round (the event dispatcher is about to wait, or has woken): the keys handed over
    // whose handling control has come back from are done, and the rule is looked at again when
    // that, or the end of a pump, may let the next key go.
    void Tour_De_Boucle()
    {
        const Position_Boucles ici = Position_Actuelle(0);
        Noter_Tour(ici);
        const auto fini = std::remove_if(livraisons_.begin(), livraisons_.end(), [&ici](const Livraison &l) {
            return !l.demarrage && Revenu_De(l.position, ici) && !Boutons_Attendus(l);
        });
        const bool termine = fini != livraisons_.end();
        livraisons_.erase(fini, livraisons_.end());
        if (touches_.empty())
            return;
        if (termine)
            Plus_Au_Repos();
        const Etat_Clavier e = Etat();
        if (e == Etat_Clavier::Pret)
            Reprendre();
        else if (e == Etat_Clavier::Repos)
            Sonder();
    }

    // What a key or a window shown may have left to run has not been seen run yet.
    void Plus_Au_Repos()
    {
        au_repos_ = false;
        ++generation_repos_;
    }

    // Finds out whether the loop is idle: a timer at 0, started now, fires once the timers due
    // before it have fired; then nothing posted may wait. What is posted on the way (a queued
    // call that posts another) is waited for the same way, for a bounded number of rounds, so that
    // a window that posts for ever (a web page loading) holds no key for ever.
    void Sonder()
    {
        if (sonde_.isActive())
            return;
        tours_sonde_ = 0;
        generation_sondee_ = generation_repos_;
        sonde_.start(0);
    }

    void Sonde_Finie()
    {
        if (generation_sondee_ != generation_repos_) {
            // A key went or a window was shown meanwhile: what it left is looked at afresh.
            tours_sonde_ = 0;
            generation_sondee_ = generation_repos_;
            sonde_.start(0);
            return;
        }
        if (Evenements_Postes_En_Attente(this) > 0 && ++tours_sonde_ < Tours_Sonde) {
            sonde_.start(0);
            return;
        }
        au_repos_ = true;
        Reprendre();
    }

    // Hands the first key that waits over when the rule lets it go; otherwise the hold it is in
    // ends on an event, which looks again.
    void Livrer()
    {
        if (notices_ == 0 && !Evenements_En_Cours())
            Relacher_En_Tete();
        Oublier_Montrees();
        switch (Etat()) {
        case Etat_Clavier::Repos:
            Sonder();
            return;
        case Etat_Clavier::Pret:
            break;
        default:
            return;
        }
        QWidget *cible = Cible(touches_.front());
        // The key goes to a window that Qt does not hold as active yet (the window system has
        // not caught up with the program): it is activated now, as it is about to be, and its
        // focus widget takes the key. Never while a popup is open, which that would close.
        if (QWidget *fenetre = cible->window(); fenetre->isVisible() && !Est_Popup(fenetre) &&
                                                 !QApplication::activePopupWidget() &&
                                                 QApplication::activeWindow() != fenetre)
            Activer(fenetre);
        if (cible->window() == demandee_) {
            demandee_servie_ = true;
            Oublier_Demande_Servie();
        }
        const En_Attente touche = touches_.front();
        touches_.pop_front();
        Plus_Au_Repos();
        Livrer_A(cible, touche, !touche.widget);
        Relacher_En_Tete();
        Reprendre();
    }

    // Gives a key out to its target (a window, or the widget it was sent to), the release after
    // it when it has come. A key typed (`suivie`) is being handled until control has come back
    // from it; a key that code sent, until it has been sent, as the code that sends it expects.
    void Livrer_A(QWidget *cible, const En_Attente &touche, bool suivie)
    {
        Livraison l;
        l.numero = ++livraisons_faites_;
        // Handed over from a call the loop delivered: the position of the loop's own turn.
        l.position = Position_Actuelle(1);
        l.fenetre = cible->window();
        l.ouvertures = ouvertures_;
        livraisons_.push_back(l);
        QPointer<QWidget> garde(cible);
        if (!touche.relachee)
            appuyees_[Cle_Touche(touche)] = garde;
        Envoyer_Un(cible, touche, QEvent::KeyPress, l.numero);
        if (touche.relachee && garde)
            Envoyer_Un(garde, touche, QEvent::KeyRelease);
        if (!suivie)
            livraisons_.erase(std::remove_if(livraisons_.begin(), livraisons_.end(),
                                             [&l](const Livraison &d) { return d.numero == l.numero; }),
                              livraisons_.end());
    }

    // Gives one key event to a window the way the window system would (shortcuts, the open
    // popup, the window's focus widget), or to the widget a key was sent to by code.
    void Envoyer_Un(QWidget *cible, const En_Attente &t, QEvent::Type type, quint64 livraison = 0)
    {
        if (Barre_Clavier::instance().Touche_Donnee(cible, t.cle, t.modificateurs, t.texte, type, t.alt_seul))
            return;
        envois_.push_back({Niveau_Boucle(), livraison});
        if (cible->isWindow() && cible->windowHandle()) {
            systeme_->Envoyer(cible->windowHandle(), t, type);
        } else {
            QKeyEvent k(type, t.cle, t.modificateurs, t.texte, t.repetition, t.nombre);
            QApplication::sendEvent(cible, &k);
        }
        envois_.pop_back();
    }

    // How many rounds the idle probe waits at most for what keeps being posted.
    static constexpr int Tours_Sonde = 16;

    std::unique_ptr<Systeme_Clavier> systeme_;
    // Alt is down, as the keys came in, and another key has gone down since.
    bool alt_bas_ = false;
    bool alt_accompagne_ = false;
    bool reprise_postee_ = false;
    int notices_ = 0;
    std::deque<En_Attente> touches_;
    // The keys being handled, the innermost last (a key may open a box that takes the next one),
    // and the start-up.
    std::vector<Livraison> livraisons_;
    quint64 livraisons_faites_ = 0;
    // The key events being given out, the innermost last.
    std::vector<Envoi> envois_;
    // Keys given out whose release has not come yet, and where they went.
    std::map<quint64, QPointer<QWidget>> appuyees_;
    // The windows given the keyboard, the last one last.
    std::vector<QPointer<QWidget>> donnees_;
    // The windows up that the program has opened or brought forward, each with the count of such
    // openings when it was (the count grows with each).
    struct Ouverte {
        QPointer<QWidget> fenetre;
        unsigned numero = 0;
    };
    std::vector<Ouverte> ouvertes_;
    unsigned ouvertures_ = 0;
    // The window the program last gave the keyboard, until the window system has given it the
    // keyboard too and a key has gone to it.
    QPointer<QWidget> demandee_;
    bool demandee_accordee_ = false;
    bool demandee_servie_ = false;
    // The window that has the keyboard in the window system, as Qt last said.
    QPointer<QWindow> focus_;
    // Windows shown that were not on screen yet when last looked at.
    std::vector<QPointer<QWidget>> montrees_;
    // The loop has been found idle since the last key handed over or window shown.
    bool au_repos_ = true;
    unsigned generation_repos_ = 0, generation_sondee_ = 0;
    QTimer sonde_;
    int tours_sonde_ = 0;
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
