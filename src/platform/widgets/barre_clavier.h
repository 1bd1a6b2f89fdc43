// The menu bar of a window driven from the keyboard, as on the desktops where the logbook was
// first used: Alt pressed and released alone, or F10, puts the keyboard on the bar with its first
// entry highlighted; Left and Right go along every entry, those without a menu too, whether a
// menu is open or not (moving from an open menu opens the next one); Return, Space or Down opens
// the entry's menu or runs the entry; Escape closes the open menu, then gives the keyboard back to
// the field it came from, as Alt or F10 again does, with its selection and caret as they were. Choosing an entry gives the keyboard back to
// the field before the entry runs, so that a box or a window it opens hands it back there.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Alt (or the Meta key that some keyboards send for it).
inline bool Est_Alt(int cle)
{
    return cle == Qt::Key_Alt || cle == Qt::Key_Meta;
}

class Barre_Clavier : public QObject
{
public:
    static Barre_Clavier &instance();

    // Alt belongs to the menu bar in the program's own windows (the main window, its secondary
    // windows, notices); Qt's own dialogs (files, printer, message boxes) keep Alt and their
    // letters.
    static bool Prend_Alt(const QWidget *w);
    // A key pressed or released that the keyboard gives out to a window: Alt pressed and released
    // with no other key between (alt_seul), or F10, and the keys typed while the keyboard is on a
    // bar or in its menus, are the bar's. True when the key was for the bar; Alt itself and Alt
    // with a letter reach no widget of the program's windows.
    bool Touche_Donnee(QWidget *cible, int cle, Qt::KeyboardModifiers modificateurs, const QString &texte,
                       QEvent::Type type, bool alt_seul);

    // Alt alone or F10 in the window: onto its menu bar, or back from it.
    void Basculer(QWidget *fenetre);
    // A key pressed while the keyboard is on a bar or in one of its menus: true when the bar
    // took it (the menus themselves take the others).
    bool Touche(int cle, Qt::KeyboardModifiers modificateurs);
    // The entry the keyboard is on, open or not (nullptr when it is not on a bar).
    QAction *Entree() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Barre_Clavier();
    void Aller(int sens, bool ouvrir);
    void Ouvrir_Ou_Lancer();
    void Ouvrir(QAction *entree);
    void Quitter(bool rendre);
    void Fermer_Menus();
    void Marquer();
    QMenu *Menu_Ouvert() const;
    void Noter_Champ();
    void Rendre_Champ();

    QPointer<QMenuBar> barre_;
    QPointer<QAction> courant_;
    // The field the keyboard came from, and its text, selection and caret then.
    QPointer<QWidget> rendu_;
    struct Selection {
        QString texte;
        int debut = -1;
        int longueur = 0;
        int caret = 0;
    } selection_;
    // The highlight of an entry whose menu is not open.
    QPointer<QWidget> marque_;
    // A menu was open when the keyboard moved along the bar: the next entry's menu opens too.
    bool ouvert_ = false;
    // The bar closes a menu itself (moving along, Escape): not the end of the keyboard's visit.
    bool fermeture_ = false;
};
