// What the keyboard (clavier.cpp) needs of the window system, behind one small interface. The
// keyboard itself only decides when a key is handed over and to which window, on Qt's public
// interface; this side takes each key from the window system before Qt would drop it (Qt's private
// window-system hook), gives a key out again through Qt's own path, and on X alone hands the
// keyboard on before a window that has it disappears, readdresses keys sent to a window that is
// gone, and keeps the window manager's offer of the keyboard to a window that a notice blocks.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QWindow;

// One key event, as the window system or code delivered it.
struct Touche {
    int cle = 0;
    Qt::KeyboardModifiers modificateurs;
    quint32 code = 0, virtuelle = 0, modificateurs_natifs = 0;
    QString texte;
    bool repetition = false;
    ushort nombre = 1;
    ulong temps = 0;
    // Where it was typed: the window the window system addressed it to, or the widget code sent
    // it to (and that widget's window).
    QPointer<QWidget> fenetre;
    QPointer<QWidget> widget;
};

// The keyboard's side, which the window system's side calls.
class Recepteur_Clavier
{
public:
    // A key pressed or released in a window of the program, straight from the window system.
    virtual void Touche_Systeme(const Touche &t, bool relachee) = 0;
    // The window of the program that takes the keyboard once this one has gone (nullptr: none).
    virtual QWidget *Fenetre_Apres(const QWidget *partante) const = 0;

protected:
    ~Recepteur_Clavier() = default;
};

class Systeme_Clavier
{
public:
    virtual ~Systeme_Clavier() = default;
    // Gives a key event to a window the way the window system would: shortcuts, then the open
    // popup or the window's focus widget, as Qt routes it.
    virtual void Envoyer(QWindow *fenetre, const Touche &t, QEvent::Type type) = 0;
    // The program has just activated this window: when the window system already gives it the
    // keyboard (its word came while a notice blocked the window and was kept back), Qt is told.
    virtual void Activation_Faite(QWindow *fenetre) = 0;
};

// The top-level widget of a window of the window system (nullptr when none is).
QWidget *Widget_De(QWindow *w);

// Puts the window system's side in place; it calls the receiver for every key.
std::unique_ptr<Systeme_Clavier> Installer_Systeme_Clavier(Recepteur_Clavier &recepteur);
