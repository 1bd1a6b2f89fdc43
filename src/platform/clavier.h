// The keyboard as an operator typing blind relies on it, for every window of the program:
// - the keys typed while a modal notice is up are held, then given out one by one, each once the
//   one before has been handled, to whatever has the keyboard by then: the next field, or a
//   message box that came up on the way;
// - Return (or Enter) on a focused push button clicks it, as the space bar does;
// - Return or Space on a top-level menu entry without a submenu triggers it with the keyboard
//   given back to the window first, so that what the entry opens does not leave it on the bar.
#pragma once

// Puts the keyboard rules in place (once; later calls do nothing).
void Installer_Clavier();

// A modal notice opens (Retenir) and has closed (Relacher): the keys typed in between are held.
void Retenir_Clavier();
void Relacher_Clavier();
