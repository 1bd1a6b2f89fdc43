// The keyboard as an operator typing blind relies on it, for every window of the program:
// - the keys wait in the order typed, and each is handed over once the key before has been
//   handled completely: control is back in the loop that ran when it was handed over, or in an
//   outer one (the code that had shown a box the key answered included, a loop asked to leave
//   counting as left: a window that code opens once the box has returned takes the next key), or
//   the key before waits in the loop of a window it opened or brought forward, which takes the
//   next key (a window merely given the keyboard back when a box closes is none of these); a
//   button it pressed that Qt clicks a moment later (by its underlined letter) has been clicked;
//   every window shown since is on screen or gone; and the loop is idle. The keys typed while a
//   notice is up, while a handler lets pending events run, or while the program starts wait
//   until that is over. Every hold ends on an event, never on a timer; this holds whatever the
//   pace, keys handed over in one burst by the window system included, and no key is ever thrown
//   away;
// - a key goes to the first of: the open popup (a drop-down list, a menu); for a key that code
//   sent to a widget, that widget's window while it can take a key; the window last given the
//   keyboard that is up, unless a modal window blocks it; the active modal window (never a
//   notice); any window of the program up that takes the keyboard; and, when none can take it, a
//   key that code sent goes to its widget. Qt's routing then takes it to the focus widget;
// - Return (or Enter) on a focused push button clicks it, as the space bar does;
// - Alt alone and F10 put the keyboard on the menu bar of the program's windows (barre_clavier.h).
#pragma once

class QWidget;

// Puts the keyboard rules in place (once; later calls do nothing).
void Installer_Clavier();

// A modal notice opens (Retenir) and has closed (Relacher): the keys typed in between are held.
void Retenir_Clavier();
void Relacher_Clavier();

// The program brings a window forward to be typed into (a window shown takes the keyboard by
// itself): the keys typed after the one that did it go there, even before the window system has
// given it the keyboard.
void Donner_Clavier(QWidget *fenetre);

// The program starts (Debut) and is ready (Fin): the keys typed in between wait, but for a box or
// a window the start-up shows to be answered, then go to the main window's field that has the
// keyboard.
void Debut_Demarrage_Clavier(QWidget *principale);
void Fin_Demarrage_Clavier(QWidget *principale);

// The property (true) that marks a notice: it never takes a key.
inline constexpr char Propriete_Notice[] = "tervane_notice";

// Where the keyboard stands: no key waits (Libre); the first key that waits is held by a notice,
// by the start-up, by a handler letting pending events run, by the key before still being handled,
// by a window shown that is not on screen yet, by what the key before or a window shown left to
// run (Repos, until the loop is found idle), or by the want of any window to take it; or it is
// handed over now (Pret).
enum class Etat_Clavier {
    Libre,
    Notice,
    Demarrage,
    Evenements,
    Touche_En_Cours,
    Fenetres_A_Montrer,
    Repos,
    Sans_Fenetre,
    Pret
};
Etat_Clavier Etat_Du_Clavier();
