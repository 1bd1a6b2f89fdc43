#include "platform/ui.h"

#include "platform/clavier.h"

#include "platform/fichiers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <private/qlocale_p.h>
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

// ---- Champ --------------------------------------------------------------------------------

namespace {

// A small letter typed in an upper-case field becomes its capital when the code page has one
// (é -> É, œ -> Œ, ÿ -> Ÿ; ß and µ stay). True when it changed.
bool Vers_Majuscule(QChar &c)
{
    if (!c.isLower())
        return false;
    const QChar m = c.toUpper();
    if (m == c || !Representable_1252(QString(m)))
        return false;
    c = m;
    return true;
}

} // namespace

Champ::Champ(QWidget *parent, bool maj) : QLineEdit(parent), majuscules(maj) {}

void Champ::keyPressEvent(QKeyEvent *e)
{
    if (Filtre_Touche && Filtre_Touche(e))
        return;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit entree();
        return;
    }
    const QString t = e->text();
    if (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
        if (!Representable_1252(t))
            return;
        if (majuscules) {
            QString u = t;
            bool change = false;
            for (QChar &c : u)
                if (Vers_Majuscule(c))
                    change = true;
            if (change) {
                QKeyEvent e2(e->type(), e->key(), e->modifiers() | Qt::ShiftModifier, u, e->isAutoRepeat(),
                             static_cast<ushort>(e->count()));
                QLineEdit::keyPressEvent(&e2);
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(e);
}

void Champ::mouseDoubleClickEvent(QMouseEvent *e)
{
    QLineEdit::mouseDoubleClickEvent(e);
    emit double_clic();
}

// ---- Combo --------------------------------------------------------------------------------

Combo::Combo(QWidget *parent, bool editable, bool maj) : QComboBox(parent), majuscules(maj)
{
    setEditable(editable);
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

// A typed character the field takes as it is (false), refuses (true), or takes in capitals
// (true, after inserting it).
bool Combo::Traiter_Caractere(QKeyEvent *k)
{
    const QString t = k->text();
    if (!isEditable() || t.isEmpty() || !t.at(0).isPrint() || (k->modifiers() & Qt::ControlModifier))
        return false;
    if (!Representable_1252(t))
        return true;
    if (QChar c = t.at(0); majuscules && t.size() == 1 && Vers_Majuscule(c)) {
        lineEdit()->insert(QString(c));
        return true;
    }
    return false;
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
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Confirmer();
            return true;
        }
        if (Traiter_Caractere(k))
            return true;
    }
    return QComboBox::eventFilter(o, e);
}

void Combo::focusInEvent(QFocusEvent *e)
{
    QComboBox::focusInEvent(e);
    // A click places the caret where it clicked; any other arrival of the focus (the Enter
    // chain, the keyboard, the window coming back) selects the text, so that typing replaces it.
    if (isEditable() && e->reason() != Qt::MouseFocusReason)
        lineEdit()->selectAll();
}

// The keys typed into an editable combo reach the combo itself (its edit part hands the focus
// to it) and are passed on to the edit part from here, past its event filter.
void Combo::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        Confirmer();
        return;
    }
    if (Traiter_Caractere(e))
        return;
    QComboBox::keyPressEvent(e);
}

// ---- Modele_Lignes / Liste ------------------------------------------------------------------

int Modele_Lignes::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

QVariant Modele_Lignes::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(lignes_.size()))
        return {};
    return Vers_QString(lignes_[static_cast<std::size_t>(index.row())]);
}

void Modele_Lignes::Remplacer(std::vector<std::string> lignes)
{
    beginResetModel();
    lignes_ = std::move(lignes);
    endResetModel();
}

void Modele_Lignes::Ajouter(std::string ligne)
{
    const int n = Nombre();
    beginInsertRows({}, n, n);
    lignes_.push_back(std::move(ligne));
    endInsertRows();
}

void Modele_Lignes::Inserer(int position, std::string ligne)
{
    position = std::clamp(position, 0, Nombre());
    beginInsertRows({}, position, position);
    lignes_.insert(lignes_.begin() + position, std::move(ligne));
    endInsertRows();
}

void Modele_Lignes::Retirer(int position)
{
    if (position < 0 || position >= Nombre())
        return;
    beginRemoveRows({}, position, position);
    lignes_.erase(lignes_.begin() + position);
    endRemoveRows();
}

void Modele_Lignes::Changer(int position, std::string ligne)
{
    if (position < 0 || position >= Nombre())
        return;
    lignes_[static_cast<std::size_t>(position)] = std::move(ligne);
    emit dataChanged(index(position), index(position));
}

void Modele_Lignes::Vider()
{
    Remplacer({});
}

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

// ---- events -------------------------------------------------------------------------------

namespace {
int pompages = 0;

void Pomper()
{
    ++pompages;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --pompages;
}
} // namespace

void Laisser_Evenements()
{
    static QElapsedTimer t;
    if (!t.isValid() || t.elapsed() >= 50) {
        Pomper();
        t.restart();
    }
}

void Laisser_Evenements_Maintenant()
{
    Pomper();
}

bool Evenements_En_Cours()
{
    return pompages > 0;
}

namespace {

// The file dialogs name a file's type through a class whose captions Qt's French translations
// do not carry.
class Traductions_Complementaires : public QTranslator
{
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *contexte, const char *texte, const char *, int) const override
    {
        static const std::pair<const char *, const char16_t *> types[] = {
            {"Folder", u"Dossier"}, {"Drive", u"Lecteur"}, {"Shortcut", u"Raccourci"}, {"Unknown", u"Inconnu"}};
        if (qstrcmp(contexte, "QAbstractFileIconProvider") == 0)
            for (const auto &[anglais, francais] : types)
                if (qstrcmp(texte, anglais) == 0)
                    return QString::fromUtf16(francais);
        return {};
    }
};

// The system's locale as Qt reads it: French (France), whatever the environment says. Every
// answer not given here comes from the French locale's own data.
class Systeme_Francais : public QSystemLocale
{
  public:
    QVariant query(QueryType type, QVariant) const override
    {
        switch (type) {
        case LanguageId: return QVariant::fromValue(uint(QLocale::French));
        case TerritoryId: return QVariant::fromValue(uint(QLocale::France));
        case ScriptId: return QVariant::fromValue(uint(QLocale::LatinScript));
        case UILanguages: return QStringList{QStringLiteral("fr-FR")};
        default: return {};
        }
    }
    QLocale fallbackLocale() const override { return QLocale(QLocale::French, QLocale::France); }
};

} // namespace

bool Installer_Traductions_Qt()
{
    static QTranslator *traducteur = nullptr;
    if (traducteur)
        return true;
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    QCoreApplication::installTranslator(new Traductions_Complementaires(QCoreApplication::instance()));
    traducteur = t;
    return true;
}

void Installer_Langue_Francaise()
{
    static Systeme_Francais systeme;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

Champ *Champ_Saisie(QWidget *parent, int gauche, int haut, int largeur, bool majuscules)
{
    auto *c = new Champ(parent, majuscules);
    Placer_Twips(c, gauche, haut, largeur, 315);
    c->setAlignment(Qt::AlignCenter);
    Fond(c, Couleurs::Jaune_Clair);
    return c;
}
