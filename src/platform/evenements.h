// Letting pending window events run while a long task works, so that the windows stay drawn,
// without letting the operator's input in (no handler may re-enter a half-done operation).
#pragma once

// Lets pending window events run, no more than every 50 ms, with user input excluded.
void Laisser_Evenements();
// Lets pending events run now (user input excluded).
void Laisser_Evenements_Maintenant();
// True while one of the two above is running the pending events.
bool Evenements_En_Cours();
