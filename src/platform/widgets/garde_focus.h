// Controls disabled while their work runs, with the keyboard given back once it ends.
//
// Qt hands the keyboard of a control it disables on to the next control of its window's tab chain
// (or to none, when the window itself is disabled): a button disabled while its write runs leaves
// its keyboard to the button after it, which a Return typed once the work is refused would press.
// The guard disables the controls and, when it goes (the work done or refused, the controls
// enabled again or not by their owner), gives the keyboard back to the widget of the window that
// had it before, on these conditions:
// - the disabling took the keyboard away from it (it was one of the controls, or inside one);
// - the keyboard is still where the disabling sent it: a work that put it somewhere on purpose
//   (the next QSO's first field) keeps it there;
// - that widget is enabled again and shown in its window.
// The window need not be active: a window a message box covers gets its keyboard back there when
// the box closes.
#pragma once

#include <QPointer>
#include <QWidget>
#include <initializer_list>

class Garde_Focus
{
public:
    explicit Garde_Focus(std::initializer_list<QWidget *> controles);
    ~Garde_Focus();
    Garde_Focus(const Garde_Focus &) = delete;
    Garde_Focus &operator=(const Garde_Focus &) = delete;

private:
    QPointer<QWidget> fenetre_;
    // The window's focus widget before the disabling, and where the disabling left it.
    QPointer<QWidget> avant_, apres_;
};
