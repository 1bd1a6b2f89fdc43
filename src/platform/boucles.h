// Where control stands in the event loops of the program's thread, and what waits there to be
// delivered: what the keyboard needs to tell when a key's handling has ended (control is back in
// the loop that ran when the key was handed over, or in an outer one) and when the loop is idle.
//
// Qt's public interface tells how many loops run; which loops they are (a loop run later at the
// same address is another loop), how deeply event deliveries are nested and which posted events
// are still to be delivered come from Qt's own thread data.
#pragma once

#include <QtGlobal>

#include <vector>

class QObject;

struct Position_Boucles {
    // The loops running, outermost first, each by a number of its own.
    std::vector<quint64> boucles;
    // How many event deliveries are nested at this point.
    int profondeur = 0;
    // The innermost loops running have been asked to leave, and are left out of `boucles`.
    bool sortie = false;
};

// The position now, leaving out the caller's own `decalage` event deliveries: 0 in the event
// dispatcher's own signals (aboutToBlock, awake), 1 in a handler of an event that a loop
// delivered (a timer, a posted call). A loop asked to leave (a box answered) counts as left.
Position_Boucles Position_Actuelle(int decalage);

// A loop goes round: called from the event dispatcher's signals, with the position there. The
// depth at which the innermost loop delivers its events is noted (that of its first turn, before
// any handler could pump events inside it).
void Noter_Tour(const Position_Boucles &ici);

// Control, now at `ici`, has come back from what ran at `avant`: it is in the loop that ran then
// (no deeper than then) or in one outside it, or in a loop started since outside what ran then (at
// a lesser depth). A loop started since at the same depth or deeper belongs to what ran then: the
// code that had shown a box goes on once the box has returned, and what it opens next is still
// part of it. At the top level (no loop running then), a loop started at that level is outside.
bool Revenu_De(const Position_Boucles &avant, const Position_Boucles &ici);

// The events posted to objects of this thread and not delivered yet, but those posted to `sauf`
// and the deferred deletions (delivered only once control is back in the loop they were asked in).
int Evenements_Postes_En_Attente(const QObject *sauf);
