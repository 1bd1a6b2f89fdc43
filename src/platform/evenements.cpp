/*
 * Lets queued events other than user input run during long work, at most every 50 ms unless
 * forced, counting pumps so callers know they are inside one.
 */
#include "platform/evenements.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {
int pompages = 0;

void Pomper()
{
    ++pompages;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --pompages;
}
} // namespace

void Laisser_Evenements()
{
    static QElapsedTimer t;
    // The first call pumps at once, as the timer starts invalid; later calls wait 50 ms from the
    // end of the last pump.
    if (!t.isValid() || t.elapsed() >= 50) {
        Pomper();
        t.restart();
    }
}

void Laisser_Evenements_Maintenant()
{
    Pomper();
}

bool Evenements_En_Cours()
{
    return pompages > 0;
}
