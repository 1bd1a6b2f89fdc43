#include "platform/widgets/barre_clavier.h"

#include "platform/widgets/clavier.h"
#include "platform/widgets/ui.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

namespace {

// The highlight laid over the entry the keyboard is on, in the colours of a selected item.
class Marque : public QWidget
{
public:
    explicit Marque(QMenuBar *barre) : QWidget(barre)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QString texte;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Highlight));
        p.setPen(palette().color(QPalette::HighlightedText));
        p.setFont(parentWidget()->font());
        p.drawText(rect(), Qt::AlignCenter, texte);
    }
};

std::vector<QAction *> Entrees(const QMenuBar *barre)
{
    std::vector<QAction *> v;
    for (QAction *a : barre->actions())
        if (a->isVisible() && !a->isSeparator())
            v.push_back(a);
    return v;
}

// The menu of the bar that a menu (or one of its submenus) opened from.
QMenu *Menu_Du_Haut(QMenu *m)
{
    while (auto *parent = qobject_cast<QMenu *>(m->parentWidget()))
        m = parent;
    return m;
}

// The line a field is typed into: the field itself, or the edit part of an editable box.
QLineEdit *Ligne_De(QWidget *w)
{
    if (auto *l = qobject_cast<QLineEdit *>(w))
        return l;
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEditable())
        return c->lineEdit();
    return nullptr;
}

} // namespace

Barre_Clavier &Barre_Clavier::instance()
{
    static auto *b = new Barre_Clavier();
    return *b;
}

Barre_Clavier::Barre_Clavier()
{
    // The operator clicks elsewhere while the keyboard is on the bar: it has left the bar.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *avant, QWidget *apres) {
        if (barre_ && avant == barre_ && apres && !qobject_cast<QMenu *>(apres->window()))
            Quitter(false);
    });
}

bool Barre_Clavier::Prend_Alt(const QWidget *w)
{
    w = w ? w->window() : nullptr;
    return w && (qobject_cast<const Fiche *>(w) || qobject_cast<const QMainWindow *>(w) ||
                 w->property(Propriete_Notice).toBool());
}

bool Barre_Clavier::Touche_Donnee(QWidget *cible, int cle, Qt::KeyboardModifiers modificateurs, const QString &texte,
                                  QEvent::Type type, bool alt_seul)
{
    if (!Prend_Alt(cible) && !Entree())
        return false;
    const bool alt = Est_Alt(cle);
    const bool f10 = cle == Qt::Key_F10 && (modificateurs & ~Qt::KeypadModifier) == 0;
    if (type == QEvent::KeyPress) {
        if (alt)
            return true;
        if (f10) {
            Basculer(cible->window());
            return true;
        }
        // Alt with a letter belongs to the menus, whose entries have no letter: it types nothing
        // into a field.
        if ((modificateurs & Qt::AltModifier) && !(modificateurs & Qt::ControlModifier) && !texte.isEmpty() &&
            texte.at(0).isPrint())
            return true;
        return Touche(cle, modificateurs);
    }
    if (alt) {
        if (alt_seul)
            Basculer(cible->window());
        return true;
    }
    return f10;
}

QAction *Barre_Clavier::Entree() const
{
    return barre_ ? courant_.data() : nullptr;
}

QMenu *Barre_Clavier::Menu_Ouvert() const
{
    auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return m && barre_ && Menu_Du_Haut(m)->parentWidget() == barre_ ? m : nullptr;
}

void Barre_Clavier::Basculer(QWidget *fenetre)
{
    if (barre_) {
        Quitter(true);
        return;
    }
    QMenuBar *barre = fenetre ? fenetre->findChild<QMenuBar *>() : nullptr;
    if (!barre || !barre->isVisible() || Entrees(barre).empty())
        return;
    // The field that has the keyboard in that window, with its selection and caret, to be given
    // back as they are.
    rendu_ = barre->window()->focusWidget();
    Noter_Champ();
    barre_ = barre;
    courant_ = Entrees(barre).front();
    ouvert_ = false;
    barre->setFocus(Qt::MenuBarFocusReason);
    Marquer();
}

bool Barre_Clavier::Touche(int cle, Qt::KeyboardModifiers modificateurs)
{
    if (!barre_ || !courant_)
        return false;
    if ((modificateurs & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (QMenu *menu = Menu_Ouvert()) {
        const bool sous_menu = menu != Menu_Du_Haut(menu);
        switch (cle) {
        case Qt::Key_Left:
            if (sous_menu)
                return false; // the submenu closes
            Aller(-1, true);
            return true;
        case Qt::Key_Right:
            if (menu->activeAction() && menu->activeAction()->menu())
                return false; // the submenu opens
            Aller(+1, true);
            return true;
        case Qt::Key_Escape:
            if (sous_menu)
                return false;
            // Back on the bar, the entry highlighted.
            Fermer_Menus();
            ouvert_ = false;
            barre_->setFocus(Qt::MenuBarFocusReason);
            Marquer();
            return true;
        default:
            return false;
        }
    }
    if (QApplication::activePopupWidget())
        return false;
    switch (cle) {
    case Qt::Key_Left:
        Aller(-1, ouvert_);
        break;
    case Qt::Key_Right:
        Aller(+1, ouvert_);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Down:
        Ouvrir_Ou_Lancer();
        break;
    case Qt::Key_Escape:
        Quitter(true);
        break;
    default:
        break; // the bar has no letters to type into
    }
    return true;
}

void Barre_Clavier::Aller(int sens, bool ouvrir)
{
    const std::vector<QAction *> entrees = Entrees(barre_);
    const auto it = std::find(entrees.begin(), entrees.end(), courant_.data());
    const int n = static_cast<int>(entrees.size());
    const int i = it == entrees.end() ? 0 : static_cast<int>(it - entrees.begin());
    QAction *suivante = entrees[static_cast<std::size_t>((i + sens + n) % n)];
    Fermer_Menus();
    courant_ = suivante;
    ouvert_ = ouvrir;
    if (ouvrir && suivante->menu() && suivante->isEnabled()) {
        Ouvrir(suivante);
    } else {
        barre_->setFocus(Qt::MenuBarFocusReason);
        Marquer();
    }
}

void Barre_Clavier::Ouvrir_Ou_Lancer()
{
    QAction *a = courant_;
    if (!a->isEnabled())
        return;
    if (a->menu()) {
        ouvert_ = true;
        Ouvrir(a);
        return;
    }
    // The keyboard goes back to the field first: what the entry opens hands it back there.
    Quitter(true);
    a->trigger();
}

void Barre_Clavier::Ouvrir(QAction *entree)
{
    if (marque_)
        marque_->hide();
    entree->menu()->installEventFilter(this);
    barre_->setActiveAction(entree);
    // Opened from the keyboard: its first entry is highlighted (its submenu stays closed).
    if (QMenu *m = entree->menu(); m->isVisible() && !m->activeAction()) {
        QKeyEvent bas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(m, &bas);
    }
}

bool Barre_Clavier::eventFilter(QObject *o, QEvent *e)
{
    // A menu of the bar has closed without the bar closing it: an entry was chosen (it runs next)
    // or the operator clicked elsewhere. The keyboard goes back to the field.
    if (e->type() == QEvent::Hide && !fermeture_ && barre_ && qobject_cast<QMenu *>(o) &&
        Menu_Du_Haut(static_cast<QMenu *>(o))->parentWidget() == barre_) {
        o->removeEventFilter(this);
        Quitter(true);
    }
    return false;
}

void Barre_Clavier::Fermer_Menus()
{
    fermeture_ = true;
    while (QWidget *p = QApplication::activePopupWidget()) {
        auto *m = qobject_cast<QMenu *>(p);
        if (!m || !barre_ || Menu_Du_Haut(m)->parentWidget() != barre_)
            break;
        m->removeEventFilter(this);
        m->close();
    }
    fermeture_ = false;
}

void Barre_Clavier::Quitter(bool rendre)
{
    QPointer<QMenuBar> barre = barre_;
    barre_ = nullptr;
    courant_ = nullptr;
    ouvert_ = false;
    if (marque_)
        marque_->hide();
    if (rendre && rendu_ && rendu_->isVisible() && rendu_->isEnabled()) {
        rendu_->setFocus(Qt::MenuBarFocusReason);
        Rendre_Champ();
    } else if (rendre && barre && barre->hasFocus())
        barre->clearFocus();
    rendu_ = nullptr;
}

void Barre_Clavier::Marquer()
{
    if (!barre_ || !courant_)
        return;
    if (!marque_ || marque_->parentWidget() != barre_) {
        delete marque_;
        marque_ = new Marque(barre_);
    }
    auto *m = static_cast<Marque *>(marque_.data());
    m->texte = courant_->text().remove(QLatin1Char('&'));
    m->setGeometry(barre_->actionGeometry(courant_));
    m->raise();
    m->show();
    m->update();
}

void Barre_Clavier::Noter_Champ()
{
    QLineEdit *l = Ligne_De(rendu_);
    selection_ = {};
    if (!l)
        return;
    selection_.debut = l->hasSelectedText() ? l->selectionStart() : -1;
    selection_.longueur = l->hasSelectedText() ? static_cast<int>(l->selectedText().size()) : 0;
    selection_.caret = l->cursorPosition();
    selection_.texte = l->text();
}

void Barre_Clavier::Rendre_Champ()
{
    // Leaving a field deselects its text, and coming back may select all of it: the field gets
    // back the selection and the caret it had, unless its text has changed meanwhile.
    QLineEdit *l = Ligne_De(rendu_);
    if (!l || l->text() != selection_.texte)
        return;
    if (selection_.debut < 0) {
        l->deselect();
        l->setCursorPosition(selection_.caret);
    } else if (selection_.caret == selection_.debut) {
        l->setSelection(selection_.debut + selection_.longueur, -selection_.longueur);
    } else {
        l->setSelection(selection_.debut, selection_.longueur);
    }
}
