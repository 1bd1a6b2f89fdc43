#include "platform/widgets/ui.h"

#include "platform/widgets/clavier.h"

#include "platform/fichiers.h"
#include "platform/services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

// ---- geometry -----------------------------------------------------------------------------

namespace {
double Echelle()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return (dpi > 0 ? dpi : 96.0) / 96.0;
}
} // namespace

int Twips(int twips)
{
    return static_cast<int>(twips / 15.0 * Echelle() + 0.5);
}

void Placer_Twips(QWidget *w, int gauche, int haut, int largeur, int hauteur)
{
    w->setGeometry(Twips(gauche), Twips(haut), Twips(largeur), Twips(hauteur));
}

QLabel *Etiquette(QWidget *parent, const QString &texte, int gauche, int haut, int largeur, int hauteur,
                  Qt::Alignment alignement)
{
    auto *l = new QLabel(texte, parent);
    Placer_Twips(l, gauche, haut, largeur, hauteur);
    if (!(alignement & Qt::AlignVertical_Mask))
        alignement |= Qt::AlignVCenter;
    l->setAlignment(alignement);
    return l;
}

namespace {

// The style draws a frame's caption above its border, a whole line of text down; here the border
// runs through the middle of the caption.
class Cadre_Titre : public QGroupBox
{
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, fm.height() / 2 + 0.5, -0.5, -0.5), 2, 2);
        const QRect legende(6, 0, fm.horizontalAdvance(title()) + 4, fm.height());
        p.fillRect(legende, palette().window());
        style()->drawItemText(&p, legende, Qt::AlignCenter, palette(), isEnabled(), title(), QPalette::WindowText);
    }
};

} // namespace

QGroupBox *Cadre(QWidget *parent, const QString &titre, int gauche, int haut, int largeur, int hauteur)
{
    auto *g = new Cadre_Titre(titre, parent);
    Placer_Twips(g, gauche, haut, largeur, hauteur);
    return g;
}

void Centrer(QWidget *fenetre, int decalage_twips)
{
    const QScreen *s = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect ecran = s->availableGeometry();
    const QSize taille = fenetre->frameGeometry().size().isValid() ? fenetre->frameGeometry().size() : fenetre->size();
    const int x = ecran.x() + (ecran.width() - taille.width()) / 2;
    const int y = ecran.y() + (ecran.height() - taille.height()) / 2 + Twips(decalage_twips);
    fenetre->move(x, std::max(ecran.y(), y));
}

// ---- colours ------------------------------------------------------------------------------

QColor Couleurs::QSL(char etat)
{
    switch (etat) {
    case '1': return QSL_1;
    case '2': return QSL_2;
    case '3': return QSL_3;
    case '4': return QSL_4;
    default: return Fond_Fenetre();
    }
}

QColor Couleurs::Face_Bouton()
{
    return QApplication::palette().color(QPalette::Button);
}
QColor Couleurs::Fond_Fenetre()
{
    return QApplication::palette().color(QPalette::Base);
}
QColor Couleurs::Ombre_Sombre()
{
    return QApplication::palette().color(QPalette::Dark);
}

void Fond(QWidget *w, const QColor &c)
{
    if (!w)
        return;
    w->setProperty("tervane_fond", c);
    QPalette p = w->palette();
    for (auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(groupe, QPalette::Base, c);
        p.setColor(groupe, QPalette::Button, c);
        p.setColor(groupe, QPalette::Window, c);
    }
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QColor Fond_De(const QWidget *w)
{
    return w ? w->property("tervane_fond").value<QColor>() : QColor();
}

// ---- fonts --------------------------------------------------------------------------------

QFont Police(const QString &nom, double taille, bool gras)
{
    return Police_Papier(nom, taille * 0.95, gras);
}

QFont Police_Papier(const QString &nom, double taille, bool gras)
{
    static const QStringList fixes = {QStringLiteral("Courier New"), QStringLiteral("Lucida Console"),
                                      QStringLiteral("Terminal"), QStringLiteral("Fixedsys")};
    const bool fixe = fixes.contains(nom, Qt::CaseInsensitive);
    const bool serif = nom.compare(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) == 0;
    QFont f(fixe ? QStringLiteral("Liberation Mono") : serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    f.setStyleHint(fixe ? QFont::Monospace : serif ? QFont::Serif : QFont::SansSerif);
    f.setPointSizeF(taille);
    f.setBold(gras);
    return f;
}

// ---- windows ------------------------------------------------------------------------------

Fiche::Fiche(QWidget *parent) : QDialog(parent)
{
    // Without CustomizeWindowHint the window manager would add its own minimise and maximise
    // buttons whatever the hints say.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
}

void Fiche::Montrer()
{
    show();
    raise();
    activateWindow();
    Donner_Clavier(this);
}

void Fiche::Montrer_Modal()
{
    setModal(true);
    exec();
}

// ---- Champ, Zone_Texte ---------------------------------------------------------------------

namespace {

// True when the key types its text into an editor, by the test Qt's editors make: a printable
// first character, a formatting one, a private one or a character beyond 16 bits (an emoji); not
// with Ctrl alone or Ctrl and Shift.
bool Tape_Du_Texte(const QKeyEvent *e)
{
    const QString t = e->text();
    if (t.isEmpty())
        return false;
    const QChar c = t.at(0);
    if (c.category() == QChar::Other_Format)
        return true;
    if (e->modifiers() == Qt::ControlModifier || e->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && t.size() > 1 && t.at(1).isLowSurrogate());
}

QString Message_Refus(const Texte_Admis &admis, const QString &texte)
{
    return Message_Caractere_Refuse(admis.refuse, admis.refuse == texte);
}

// The message of a refusal made while a drop or an input method's composition is being handled:
// shown once that is over, so that no modal box runs inside it.
void Signaler_Apres(QObject *champ, const Texte_Admis &admis, const QString &texte)
{
    const QString m = Message_Refus(admis, texte);
    QMetaObject::invokeMethod(champ, [m] { Message(m); }, Qt::QueuedConnection);
}

enum class Touche { Telle_Quelle, Refusee, Changee };

// A typed key under the field's rule: handed on as it is, refused (the operator told), or handed
// on with the text the rule makes of its own (`texte`).
Touche Examiner_Touche(const Regle_Saisie &regle, const QKeyEvent *e, QString &texte)
{
    if (!Tape_Du_Texte(e))
        return Touche::Telle_Quelle;
    const Texte_Admis admis = Admettre(regle, e->text());
    if (!admis.refuse.isEmpty()) {
        Message(Message_Refus(admis, e->text()));
        return Touche::Refusee;
    }
    if (admis.texte == e->text())
        return Touche::Telle_Quelle;
    texte = admis.texte;
    return Touche::Changee;
}

// The same key with another text, handed to the editor.
void Taper_Texte(QKeyEvent *e, const QString &texte, const std::function<void(QKeyEvent *)> &editeur)
{
    QKeyEvent autre(e->type(), e->key(), e->modifiers(), texte, e->isAutoRepeat(), static_cast<ushort>(e->count()));
    editeur(&autre);
    e->setAccepted(autre.isAccepted());
}

// A drop under the field's rule: refused whole (the drop is ignored, nothing moves from its
// source), or handed to the editor with the text the rule makes of it.
void Deposer(QWidget *champ, const Regle_Saisie &regle, QDropEvent *e,
             const std::function<void(QDropEvent *)> &editeur, const std::function<void()> &fin_glisser)
{
    if (!e->mimeData()->hasText()) {
        editeur(e);
        return;
    }
    const QString texte = e->mimeData()->text();
    const Texte_Admis admis = Admettre(regle, texte);
    if (!admis.refuse.isEmpty()) {
        e->ignore();
        fin_glisser();
        Signaler_Apres(champ, admis, texte);
        return;
    }
    if (admis.texte == texte) {
        editeur(e);
        return;
    }
    QMimeData donnees;
    donnees.setText(admis.texte);
    QDropEvent autre(e->position(), e->possibleActions(), &donnees, e->buttons(), e->modifiers());
    editeur(&autre);
    e->setDropAction(autre.dropAction());
    e->setAccepted(autre.isAccepted());
}

// An input method's commit under the field's rule: refused whole (the composition ends without
// its text), or handed to the editor with the text the rule makes of it.
void Composer(QWidget *champ, const Regle_Saisie &regle, QInputMethodEvent *e,
              const std::function<void(QInputMethodEvent *)> &editeur)
{
    const QString texte = e->commitString();
    if (texte.isEmpty()) {
        editeur(e);
        return;
    }
    const Texte_Admis admis = Admettre(regle, texte);
    if (!admis.refuse.isEmpty()) {
        QInputMethodEvent fin;
        editeur(&fin);
        e->accept();
        Signaler_Apres(champ, admis, texte);
        return;
    }
    if (admis.texte == texte) {
        editeur(e);
        return;
    }
    QInputMethodEvent autre(e->preeditString(), e->attributes());
    autre.setCommitString(admis.texte, e->replacementStart(), e->replacementLength());
    editeur(&autre);
    e->setAccepted(autre.isAccepted());
}

} // namespace

Champ::Champ(QWidget *parent, bool maj) : QLineEdit(parent)
{
    regle.majuscules = maj;
}

void Champ::keyPressEvent(QKeyEvent *e)
{
    QString texte;
    const Touche t = isReadOnly() ? Touche::Telle_Quelle : Examiner_Touche(regle, e, texte);
    if (t == Touche::Refusee)
        return;
    if (Filtre_Touche && Filtre_Touche(e))
        return;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit entree();
        return;
    }
    if (!isReadOnly() && e->matches(QKeySequence::Paste)) {
        Coller();
        return;
    }
    if (t == Touche::Changee)
        Taper_Texte(e, texte, [this](QKeyEvent *k) { QLineEdit::keyPressEvent(k); });
    else
        QLineEdit::keyPressEvent(e);
}

bool Champ::Inserer(const QString &texte)
{
    const Texte_Admis admis = Admettre(regle, texte);
    if (!admis.refuse.isEmpty()) {
        Message(Message_Refus(admis, texte));
        return false;
    }
    // Control characters alone type nothing, as a typed Tab does.
    if (admis.texte.isEmpty() && !texte.isEmpty())
        return true;
    insert(admis.texte);
    return true;
}

void Champ::Coller(QClipboard::Mode mode)
{
    if (!isReadOnly())
        Inserer(QGuiApplication::clipboard()->text(mode));
}

void Champ::mouseDoubleClickEvent(QMouseEvent *e)
{
    QLineEdit::mouseDoubleClickEvent(e);
    emit double_clic();
}

void Champ::mouseReleaseEvent(QMouseEvent *e)
{
    // The middle button pastes the mouse selection where the window system keeps one (X11).
    if (e->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        Coller(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void Champ::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = createStandardContextMenu();
    const QString coller = QLineEdit::tr("&Paste");
    for (QAction *a : menu->actions()) {
        if (a->menu()) {
            // The menu of Unicode control characters (right-to-left marks ...), none of which the
            // files can hold.
            menu->removeAction(a);
        } else if (a->text().section(QLatin1Char('\t'), 0, 0) == coller) {
            a->disconnect(this);
            connect(a, &QAction::triggered, this, [this] { Coller(); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void Champ::dropEvent(QDropEvent *e)
{
    if (isReadOnly()) {
        QLineEdit::dropEvent(e);
        return;
    }
    Deposer(
        this, regle, e, [this](QDropEvent *d) { QLineEdit::dropEvent(d); },
        [this] {
            QDragLeaveEvent fin;
            QLineEdit::dragLeaveEvent(&fin);
        });
}

void Champ::inputMethodEvent(QInputMethodEvent *e)
{
    if (isReadOnly()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    Composer(this, regle, e, [this](QInputMethodEvent *m) { QLineEdit::inputMethodEvent(m); });
}

Zone_Texte::Zone_Texte(QWidget *parent) : QPlainTextEdit(parent)
{
    regle.une_ligne = false;
}

bool Zone_Texte::Inserer(const QString &texte)
{
    const Texte_Admis admis = Admettre(regle, texte);
    if (!admis.refuse.isEmpty()) {
        Message(Message_Refus(admis, texte));
        return false;
    }
    if (admis.texte.isEmpty() && !texte.isEmpty())
        return true;
    QTextCursor c = textCursor();
    c.insertText(admis.texte);
    setTextCursor(c);
    return true;
}

void Zone_Texte::keyPressEvent(QKeyEvent *e)
{
    QString texte;
    switch (isReadOnly() ? Touche::Telle_Quelle : Examiner_Touche(regle, e, texte)) {
    case Touche::Refusee: return;
    case Touche::Changee: Taper_Texte(e, texte, [this](QKeyEvent *k) { QPlainTextEdit::keyPressEvent(k); }); return;
    case Touche::Telle_Quelle: QPlainTextEdit::keyPressEvent(e); return;
    }
}

void Zone_Texte::inputMethodEvent(QInputMethodEvent *e)
{
    if (isReadOnly()) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    Composer(this, regle, e, [this](QInputMethodEvent *m) { QPlainTextEdit::inputMethodEvent(m); });
}

void Zone_Texte::dropEvent(QDropEvent *e)
{
    if (isReadOnly()) {
        QPlainTextEdit::dropEvent(e);
        return;
    }
    Deposer(
        this, regle, e, [this](QDropEvent *d) { QPlainTextEdit::dropEvent(d); },
        [this] {
            QDragLeaveEvent fin;
            QPlainTextEdit::dragLeaveEvent(&fin);
        });
}

// Every paste (keyboard, context menu, middle click) and the drops reach the text through here.
void Zone_Texte::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString texte = source->text();
    const Texte_Admis admis = Admettre(regle, texte);
    if (!admis.refuse.isEmpty()) {
        Message(Message_Refus(admis, texte));
        return;
    }
    if (admis.texte == texte) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData donnees;
    donnees.setText(admis.texte);
    QPlainTextEdit::insertFromMimeData(&donnees);
}

// ---- Combo --------------------------------------------------------------------------------

Combo::Combo(QWidget *parent, bool editable, bool maj) : QComboBox(parent)
{
    if (editable)
        setLineEdit(new Champ(this, maj));
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int) { emit clic(); });
    if (lineEdit()) {
        lineEdit()->installEventFilter(this);
        // The typed text stays as typed: no completion that rewrites it, and no silent pick of a
        // matching entry when the field loses the focus (QComboBox would select the entry that
        // matches without regard to case and raise a Click behind the handler's back).
        setCompleter(nullptr);
        QObject::disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
    }
}

void Combo::Selectionner(int i)
{
    {
        const QSignalBlocker b(this);
        setCurrentIndex(i < count() ? i : -1);
    }
    emit clic();
}

void Combo::Texte(const QString &t)
{
    const QSignalBlocker b(this);
    if (isEditable()) {
        const int i = findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            setCurrentIndex(i);
        setEditText(t);
    } else {
        setCurrentIndex(findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

int Combo::Index() const
{
    if (!isEditable())
        return currentIndex();
    // Two entries may read alike ("err3" for each award whose name is missing): the selected one
    // is the entry picked, not the first of that text.
    if (currentIndex() >= 0 && itemText(currentIndex()) == currentText())
        return currentIndex();
    return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void Combo::Confirmer()
{
    // A typed text that is one of the entries selects it, silently, so that the arrows then move
    // on from it.
    if (isEditable()) {
        const QSignalBlocker b(this);
        const int i = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0 && i != currentIndex())
            setCurrentIndex(i);
    }
    emit entree();
}

bool Combo::eventFilter(QObject *o, QEvent *e)
{
    if (o == lineEdit() && e->type() == QEvent::KeyPress) {
        tape_ = true;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Confirmer();
            return true;
        }
    }
    return QComboBox::eventFilter(o, e);
}

void Combo::focusInEvent(QFocusEvent *e)
{
    QComboBox::focusInEvent(e);
    // A click places the caret where it clicked; any other arrival of the focus (the Enter
    // chain, the keyboard) selects the text, so that typing replaces it. The window coming back
    // selects it too, unless the operator has typed into the box since the focus reached it (the
    // window system may hand the window back after keys typed ahead have been given to the box).
    // A visit to the menu bar gives the box back as it was (the bar restores its selection).
    const Qt::FocusReason raison = e->reason();
    if (!Passage(raison))
        tape_ = false;
    if (isEditable() && raison != Qt::MouseFocusReason && raison != Qt::MenuBarFocusReason && !tape_)
        lineEdit()->selectAll();
}

void Combo::focusOutEvent(QFocusEvent *e)
{
    QComboBox::focusOutEvent(e);
    if (!Passage(e->reason()))
        tape_ = false;
}

bool Combo::Passage(Qt::FocusReason raison)
{
    return raison == Qt::ActiveWindowFocusReason || raison == Qt::PopupFocusReason || raison == Qt::MenuBarFocusReason;
}

// The keys typed into an editable combo reach the combo itself (its edit part hands the focus
// to it) and are passed on to the edit part from here, past its event filter: the edit part
// applies its rule to them.
void Combo::keyPressEvent(QKeyEvent *e)
{
    tape_ = true;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Confirmer();
        return;
    }
    QComboBox::keyPressEvent(e);
}

// ---- Liste --------------------------------------------------------------------------------

Liste::Liste(QWidget *parent, Modele_Lignes *modele, QItemSelectionModel *selection)
    : QListView(parent), modele_(modele ? modele : new Modele_Lignes(this))
{
    setModel(modele_);
    if (selection) {
        // The view's own selection model, made by setModel, is replaced and goes.
        QItemSelectionModel *propre = selectionModel();
        setSelectionModel(selection);
        delete propre;
        connect(selection, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &courant) {
            if (courant.isValid())
                scrollTo(courant);
        });
    }
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

void Liste::Surligner(int i)
{
    if (i < 0 || i >= Nombre()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex idx = modele_->index(i);
    setCurrentIndex(idx);
    selectionModel()->select(idx, QItemSelectionModel::ClearAndSelect);
    scrollTo(idx);
}

void Liste::Selectionner(int i)
{
    Surligner(i);
    if (Index() >= 0)
        emit clic();
}

int Liste::Index() const
{
    const QModelIndexList s = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return s.isEmpty() ? -1 : s.first().row();
}

std::string Liste::Ligne(int i) const
{
    if (i < 0 || i >= Nombre())
        return {};
    return modele_->Lignes()[static_cast<std::size_t>(i)];
}

int Liste::Debut_Texte() const
{
    // A view item's text stands the focus frame's margin and one pixel into the item.
    const int marge = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return viewport()->mapTo(window(), QPoint()).x() + marge - horizontalOffset();
}

namespace {

// Draws a heading's text from where its list's lines begin, which may lie left of the heading's
// own box once the list has scrolled sideways (the part outside the box is cut off).
class Dessin_Entete : public QObject
{
public:
    Dessin_Entete(QLabel *entete, Liste *liste) : QObject(entete), liste_(liste) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint || !liste_)
            return false;
        auto *entete = static_cast<QLabel *>(o);
        QPainter p(entete);
        p.setFont(entete->font());
        p.setPen(entete->palette().color(entete->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                         entete->foregroundRole()));
        const int x = liste_->Debut_Texte() - entete->mapTo(entete->window(), QPoint()).x();
        const Qt::Alignment vertical = entete->alignment() & Qt::AlignVertical_Mask;
        p.drawText(QRect(x, 0, entete->width() - x, entete->height()),
                   int(Qt::AlignLeft | (vertical ? vertical : Qt::AlignVCenter)) | Qt::TextSingleLine,
                   entete->text());
        return true;
    }

private:
    QPointer<Liste> liste_;
};

} // namespace

void Entete_De_Liste(QLabel *entete, Liste *liste)
{
    entete->setFont(liste->font());
    entete->installEventFilter(new Dessin_Entete(entete, liste));
    QObject::connect(liste->horizontalScrollBar(), &QScrollBar::valueChanged, entete,
                     [entete] { entete->update(); });
}

void Liste::mousePressEvent(QMouseEvent *e)
{
    QListView::mousePressEvent(e);
    if (indexAt(e->position().toPoint()).isValid())
        emit clic();
}

void Liste::mouseDoubleClickEvent(QMouseEvent *e)
{
    QListView::mouseDoubleClickEvent(e);
    emit double_clic();
}

void Liste::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit entree();
        return;
    }
    const int avant = Index();
    QListView::keyPressEvent(e);
    if (Index() != avant && Index() >= 0)
        emit clic();
}

// ---- Option -------------------------------------------------------------------------------

Option::Option(const QString &texte, QWidget *parent) : QRadioButton(texte, parent)
{
    setAutoExclusive(false);
}

void Option::Selectionner()
{
    if (isChecked())
        return;
    for (Option *o : groupe_)
        if (o != this)
            o->setChecked(false);
    setChecked(true);
    emit clic();
}

void Option::Effacer()
{
    setChecked(false);
}

void Option::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && isEnabled()) {
        Selectionner();
        return;
    }
    QRadioButton::mousePressEvent(e);
}

void Option::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Space) {
        Selectionner();
        return;
    }
    QRadioButton::keyPressEvent(e);
}

Champ *Champ_Saisie(QWidget *parent, int gauche, int haut, int largeur, bool majuscules)
{
    auto *c = new Champ(parent, majuscules);
    Placer_Twips(c, gauche, haut, largeur, 315);
    c->setAlignment(Qt::AlignCenter);
    Fond(c, Couleurs::Jaune_Clair);
    return c;
}
