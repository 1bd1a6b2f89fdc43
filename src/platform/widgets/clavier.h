// The keyboard as an operator typing blind relies on it, for every window of the program:
// - the keys wait in the order typed, and each is handed over once the key before has been
//   handled completely (its handlers have returned or wait for a window it opened, the windows it
//   showed are on screen, what it left to run has run), then goes where Qt itself sends a key at
//   that moment: an open popup (a drop-down list, a menu), else the window last given the
//   keyboard unless a modal window blocks it, else the modal window; the keys typed while a
//   notice is up, or while the program starts, wait until it has closed or the program is ready.
//   This holds whatever the pace, keys handed over in one burst by the window system included,
//   and no key is ever thrown away;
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
// by the start-up, by a handler letting pending events run, by the key before still in its
// handler, by a window shown that is not on screen yet, or by what the key before left to run
// (Repos); or it is handed over now (Pret).
enum class Etat_Clavier { Libre, Notice, Demarrage, Evenements, Touche_En_Cours, Fenetres_A_Montrer, Repos, Pret };
Etat_Clavier Etat_Du_Clavier();
