// Window toolkit layer: twips geometry, named colours, fonts, the window registry and the control
// behaviours the program relies on (a Click raised by selecting from code, option buttons that
// can all be cleared, Enter-chained upper-casing fields).
#pragma once

#include "platform/modele_lignes.h"
#include "platform/saisie.h"

#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>
#include <functional>
#include <vector>

// ---- geometry -----------------------------------------------------------------------------
// 15 twips = 1 pixel at 96 dpi, scaled by the screen's logical dpi.
int Twips(int twips);
void Placer_Twips(QWidget *w, int gauche, int haut, int largeur, int hauteur);
// A label placed in twips; an alignment without a vertical part is centred vertically.
QLabel *Etiquette(QWidget *parent, const QString &texte, int gauche, int haut, int largeur, int hauteur,
                  Qt::Alignment alignement = Qt::AlignLeft);
// A frame with a caption, placed in twips, its border through the middle of the caption as on
// the windows the layouts were drawn for: a control placed just under the caption stands inside
// the border, not across it.
QGroupBox *Cadre(QWidget *parent, const QString &titre, int gauche, int haut, int largeur, int hauteur);
// Centres the window horizontally; vertically centred and moved down by decalage twips
// (negative: up).
void Centrer(QWidget *fenetre, int decalage_twips = 0);

// ---- colours ------------------------------------------------------------------------------
namespace Couleurs {
inline const QColor Vert_Clair{192, 255, 192};
inline const QColor Jaune_Clair{255, 255, 192};
inline const QColor Rouge_Clair{255, 192, 192};
inline const QColor QSL_1{255, 192, 192};
inline const QColor QSL_2{255, 255, 0};
inline const QColor QSL_3{128, 255, 255};
inline const QColor QSL_4{128, 255, 128};
// The colour of a best QSL state '1'..'4'; the window background for anything else.
QColor QSL(char etat);
QColor Face_Bouton();
QColor Fond_Fenetre();
QColor Ombre_Sombre();
} // namespace Couleurs

// Sets a control's background; the colour stays when the control is disabled. Fond_De gives
// back the colour last set (an invalid colour when none was).
void Fond(QWidget *w, const QColor &couleur);
QColor Fond_De(const QWidget *w);

// ---- fonts --------------------------------------------------------------------------------
// The faces the windows and printouts name are drawn with the metric-compatible Liberation
// faces, so that a text is as wide as its characters count: "Courier New", "Lucida Console",
// "Terminal" and "Fixedsys" with Liberation Mono (0.6 em a character), "Times New Roman" with
// Liberation Serif, every other name ("Arial", "MS Sans Serif" ...) with Liberation Sans.
// On screen, at 0.95 of the size named: the window layouts in twips were drawn for the narrower
// screen faces of their time, and at this size every caption stays inside its box.
QFont Police(const QString &nom, double taille, bool gras = false);
// On paper, at the size named.
QFont Police_Papier(const QString &nom, double taille, bool gras = false);

// ---- windows ------------------------------------------------------------------------------
// A secondary window with a fixed border: a title and a close button, no minimise or maximise
// button. Touching it through Fenetre<T>() creates it and runs its load handler without showing
// it; closing it unloads it (the next use starts afresh).
class Fiche : public QDialog
{
    Q_OBJECT
public:
    explicit Fiche(QWidget *parent = nullptr);
    virtual void Form_Load() {}
    // Modeless show: show, raise, activate.
    void Montrer();
    // Modal show; returns when the window is closed.
    void Montrer_Modal();
};

template <class T> QPointer<T> &Instance_Fenetre()
{
    static QPointer<T> p;
    return p;
}
template <class T> T &Fenetre()
{
    auto &p = Instance_Fenetre<T>();
    if (!p) {
        p = new T();
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->Form_Load();
    }
    return *p;
}
template <class T> bool Fenetre_Chargee()
{
    return !Instance_Fenetre<T>().isNull();
}
template <class T> void Decharger()
{
    auto &p = Instance_Fenetre<T>();
    if (p) {
        T *w = p.data();
        p = nullptr;
        delete w;
    }
}

// ---- controls -----------------------------------------------------------------------------
// A line edit confirmed by Enter. Return and Enter are swallowed and raise entree(); a
// double-click raises double_clic(). Every text that comes in, typed, pasted (Ctrl+V, Shift+Insert,
// the context menu, a middle click), dropped or committed by an input method, follows the field's
// rule: letters may be upper-cased, control characters are left out, and a character that
// Windows-1252 lacks is refused with a message naming it (a pasted, dropped or committed text that
// carries one is refused whole, the field keeping its text). Filtre_Touche, when set, sees each key
// first (after a refused character) and may take it (return true).
class Champ : public QLineEdit
{
    Q_OBJECT
public:
    explicit Champ(QWidget *parent = nullptr, bool majuscules = true);
    Regle_Saisie regle;
    std::function<bool(QKeyEvent *)> Filtre_Touche;
    // Puts the clipboard's text (or the mouse selection's) in place of the selected text, under
    // the field's rule.
    void Coller(QClipboard::Mode mode = QClipboard::Clipboard);
    // Puts a text in place of the selected text, under the field's rule; false when it was refused
    // (the operator has been told).
    bool Inserer(const QString &texte);
signals:
    void entree();
    void double_clic();
protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
};

// An entry field of the usual look, placed in twips: one line high, centred, light yellow.
Champ *Champ_Saisie(QWidget *parent, int gauche, int haut, int largeur, bool majuscules = true);

// A text area of several lines whose text goes to a file of the program: every text that comes in
// (typed, pasted, dropped, committed by an input method) follows a rule of several lines (tabs and
// line breaks go in), a character that Windows-1252 lacks being refused with a message.
class Zone_Texte : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit Zone_Texte(QWidget *parent = nullptr);
    Regle_Saisie regle;
    // Puts a text in place of the selected text (an empty text removes it); false when it was
    // refused.
    bool Inserer(const QString &texte);
protected:
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void insertFromMimeData(const QMimeData *source) override;
};

// A combo box whose Click runs when the operator picks an entry and whenever code selects an
// entry (even the one already selected); setting its text from code runs nothing. Enter in its
// edit part raises entree(). The typed text is never completed nor matched to an entry behind
// the handlers' back; an entry typed exactly is selected, silently, when Enter confirms it.
// An editable one selects its whole text whenever the focus reaches it other than by a mouse
// click, so that typing replaces the text and Enter keeps it. Its edit part is a Champ: what comes
// in follows the same rule (upper-cased letters when `majuscules`).
class Combo : public QComboBox
{
    Q_OBJECT
public:
    explicit Combo(QWidget *parent = nullptr, bool editable = true, bool majuscules = false);
    // Selects entry i (-1: none) and raises clic().
    void Selectionner(int i);
    // Sets the text without raising anything.
    void Texte(const QString &t);
    QString Texte() const { return currentText(); }
    // The selected index: -1 when the text is not one of the entries.
    int Index() const;
signals:
    void clic();
    void entree();
protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
private:
    // A key has been typed into the box since the focus reached it.
    bool tape_ = false;
    void Confirmer();
    // The focus leaves or comes back without the operator moving on: another window, a popup,
    // the menu bar.
    static bool Passage(Qt::FocusReason raison);
};

// A list of byte lines shown as Windows-1252 text (its lines: Modele_Lignes). Selecting a row from
// code raises clic() as the operator's click does, even for the row already selected. Return or
// Enter on the list raises entree().
class Liste : public QListView
{
    Q_OBJECT
public:
    // A list of its own lines, or one that shows a model and a selection kept elsewhere (the
    // in-memory log): a line selected there is highlighted here and scrolled into view.
    explicit Liste(QWidget *parent = nullptr, Modele_Lignes *modele = nullptr,
                   QItemSelectionModel *selection = nullptr);
    Modele_Lignes *modele() const { return modele_; }
    // Selects row i (-1: none) and raises clic() when a row is selected.
    void Selectionner(int i);
    // Highlights row i without raising clic().
    void Surligner(int i);
    int Index() const;
    int Nombre() const { return modele_ ? modele_->Nombre() : 0; }
    std::string Ligne(int i) const;
    // Where the lines' text begins, in the window's coordinates, after any sideways scroll.
    int Debut_Texte() const;
signals:
    void clic();
    void double_clic();
    void entree();
protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
private:
    // A model kept elsewhere may go before the list does.
    QPointer<Modele_Lignes> modele_;
};

// A column heading over a fixed-pitch list: drawn in the list's font from where the list's lines
// begin, and moved with them when the list scrolls sideways, so that each heading word stands
// over its column.
void Entete_De_Liste(QLabel *entete, Liste *liste);

// An option button of a group: selecting the one already selected runs nothing; clearing it
// leaves none selected and runs nothing.
class Option : public QRadioButton
{
    Q_OBJECT
public:
    explicit Option(const QString &texte, QWidget *parent = nullptr);
    void Joindre(std::vector<Option *> groupe) { groupe_ = std::move(groupe); }
    // Selects this option (runs clic() only when it was not selected).
    void Selectionner();
    // Clears it without running anything.
    void Effacer();
signals:
    void clic();
protected:
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
private:
    std::vector<Option *> groupe_;
};

