#include "platform/clavier.h"

#include "platform/ui.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <deque>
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

// The keys typed while a notice is up, and the delivery that gives them out.
//
// A held key is given to whatever has the keyboard once the key before it has been handled: its
// handler has returned to the loop it was called from, or has opened a modal box and waits in
// that box's loop (the box then takes the next key, as it would take a key typed then). Each
// delivery is a queued call, so that it runs inside the loop of a box opened by the key before.
// A key that opens a notice has the keys after it held again until that notice has closed too.
class Clavier : public QObject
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
        qApp->installEventFilter(this);
        // The field a menu bar takes the keyboard from (Alt), to give it back.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *avant, QWidget *apres) {
            if (qobject_cast<QMenuBar *>(apres) && avant && !qobject_cast<QMenuBar *>(avant) &&
                avant->window() == apres->window())
                avant_barre_ = avant;
        });
        installe_ = true;
    }

    void Retenir()
    {
        Installer();
        if (notices_++ > 0)
            return;
        if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
            fenetre_ = active;
        if (touches_.empty() && livraisons_.empty())
            base_ = {Niveau_Boucle(), QApplication::activeModalWidget()};
    }

    void Relacher()
    {
        if (notices_ > 0 && --notices_ == 0 && !touches_.empty())
            Programmer(0);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type type = e->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) ||
            !o->isWidgetType())
            return false;
        const bool livree = std::find(en_cours_.begin(), en_cours_.end(), e) != en_cours_.end();
        if (!livree && (notices_ > 0 || !touches_.empty())) {
            // Held, in the order typed, behind the keys already held; no shortcut takes it meanwhile.
            if (type == QEvent::ShortcutOverride) {
                e->accept();
            } else if (type == QEvent::KeyPress) {
                const auto *k = static_cast<QKeyEvent *>(e);
                touches_.push_back({k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count()});
                if (notices_ == 0)
                    Programmer(0);
            }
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
        if (auto *barre = qobject_cast<QMenuBar *>(o);
            barre && (Est_Entree(k) || (k->key() == Qt::Key_Space && Sans_Modificateur(k)))) {
            QAction *a = barre->activeAction();
            if (a && !a->menu() && a->isEnabled()) {
                // Qt would run the entry with the keyboard still on the bar, and a box or a window
                // it opens would then hand the keyboard back to the bar, where typing does nothing.
                // The bar lets go of the entry and the field it took the keyboard from gets it
                // back first.
                QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(barre, &echap);
                if (barre->window()->focusWidget() == barre && avant_barre_ &&
                    avant_barre_->window() == barre->window())
                    avant_barre_->setFocus(Qt::MenuBarFocusReason);
                a->trigger();
                return true;
            }
        }
        return false;
    }

private:
    struct Touche {
        int cle;
        Qt::KeyboardModifiers modificateurs;
        QString texte;
        bool repetition;
        int nombre;
    };
    // Where a key is being handled: the loop level it was given at and the modal window then up.
    struct Contexte {
        int niveau = 0;
        QPointer<QWidget> modale;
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

    // The widget that has the keyboard in the window typed into (or in the modal window up).
    QWidget *Cible_Fenetre()
    {
        QWidget *active = QApplication::activeWindow();
        QWidget *modale = QApplication::activeModalWidget();
        // The notice that took the keyboard has gone and no other window has it: the window
        // typed into gets it back, so that its field receives the focus as it does when the
        // window comes back (a drop-down box then selects its text).
        // A window that a key closed takes no more keys: the active one does.
        if (fenetre_ && !fenetre_->isVisible())
            fenetre_ = nullptr;
        if (fenetre_ && fenetre_ != active && (!active || !active->isVisible()) && !modale) {
            fenetre_->activateWindow();
            QApplication::setActiveWindow(fenetre_);
        }
        if (!fenetre_ && active && active->isVisible())
            fenetre_ = active;
        QWidget *f = QApplication::focusWidget();
        if (modale && !(f && (f == modale || modale->isAncestorOf(f))))
            f = modale->focusWidget() ? modale->focusWidget() : modale;
        if (!f && fenetre_)
            f = fenetre_->focusWidget();
        return f;
    }

    void Livrer()
    {
        if (touches_.empty() || notices_ > 0)
            return;
        // A handler is letting pending events run in the middle of its work: later.
        if (Evenements_En_Cours()) {
            Programmer(10);
            return;
        }
        const int niveau = Niveau_Boucle();
        if (livraisons_.empty() && niveau < base_.niveau)
            base_ = {niveau, QApplication::activeModalWidget()};
        const Contexte haut = livraisons_.empty() ? base_ : livraisons_.back();
        QWidget *modale = QApplication::activeModalWidget();
        QWidget *cible = nullptr;
        if (modale && modale->isVisible() && modale != haut.modale && niveau > haut.niveau) {
            // A box came up on the way: it takes the key, as it would take a key typed now.
            cible = modale->focusWidget() ? modale->focusWidget() : modale;
        } else if (livraisons_.empty() && niveau == base_.niveau) {
            cible = Cible_Fenetre();
        } else if (patience_ >= Patience) {
            // A wait that does not end (keys typed under the loading notice of the start-up,
            // before the program's main loop ran) must not hold the keyboard for ever.
            cible = Cible_Fenetre();
            if (livraisons_.empty())
                base_ = {niveau, modale};
        }
        // Otherwise the key before is still being handled (the box it opened has just closed and
        // its handler goes on), or nothing has the keyboard yet (at start-up the notice comes
        // before the main window): later.
        if (!cible) {
            if (++patience_ < 4 * Patience)
                Programmer(10);
            else
                touches_.clear(); // nothing has had the keyboard for seconds: as typed into nothing
            return;
        }
        patience_ = 0;
        const Touche t = touches_.front();
        touches_.pop_front();
        livraisons_.push_back({niveau, modale});
        // Queued before the key is given, so that it runs inside the loop of a box the key opens.
        Programmer(0);
        Envoyer(cible, t);
        livraisons_.pop_back();
        if (!touches_.empty())
            Programmer(0);
    }

    void Envoyer(QWidget *cible, const Touche &t)
    {
        QPointer<QWidget> garde(cible);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent k(type, t.cle, t.modificateurs, t.texte, t.repetition, static_cast<quint16>(t.nombre));
            en_cours_.push_back(&k);
            QApplication::sendEvent(garde, &k);
            en_cours_.pop_back();
            if (!garde)
                break;
        }
    }

    bool installe_ = false;
    bool programme_ = false;
    int notices_ = 0;
    // Deliveries put off in a row (by 10 ms each).
    int patience_ = 0;
    static constexpr int Patience = 50;
    std::deque<Touche> touches_;
    // Where the keys were typed: the handler that showed the first notice.
    Contexte base_;
    // The deliveries under way, the innermost last (a delivered key may open a box that takes
    // the next one).
    std::vector<Contexte> livraisons_;
    // The key events being delivered: they pass the filter.
    std::vector<const QEvent *> en_cours_;
    QPointer<QWidget> fenetre_;
    QPointer<QWidget> avant_barre_;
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
