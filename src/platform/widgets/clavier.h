// The keyboard as an operator typing blind relies on it, for every window of the program:
// - every key goes, in the order typed and once the key before has been handled, to what would
//   have had the keyboard had the program answered at once: the field then focused, a message
//   box that came up on the way, a window the key before opened; the keys typed while a modal
//   notice is up, or while the program starts, wait until it has closed or the program is ready.
//   This holds whatever the pace, keys handed over in one burst by the window system included,
//   and no key is ever thrown away;
// - Return (or Enter) on a focused push button clicks it, as the space bar does;
// - Return or Space on a top-level menu entry without a submenu triggers it with the keyboard
//   given back to the window first, so that what the entry opens does not leave it on the bar.
#pragma once

class QWidget;

// Puts the keyboard rules in place (once; later calls do nothing).
void Installer_Clavier();

// A modal notice opens (Retenir) and has closed (Relacher): the keys typed in between are held.
void Retenir_Clavier();
void Relacher_Clavier();

// The program shows a window to be typed into: the keys typed after the one that opened it go
// there, even before the window system has given it the keyboard.
void Donner_Clavier(QWidget *fenetre);

// The program starts (Debut) and is ready (Fin): the keys typed in between wait, but for a box or
// a window the start-up shows to be answered, then go to the main window's field that has the
// keyboard.
void Debut_Demarrage_Clavier(QWidget *principale);
void Fin_Demarrage_Clavier(QWidget *principale);

// The property (true) that marks a notice: it never takes a key.
inline constexpr char Propriete_Notice[] = "tervane_notice";
