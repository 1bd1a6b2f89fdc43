#include "platform/boucles.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QtCore/private/qeventloop_p.h>
#include <QtCore/private/qthread_p.h>

#include <algorithm>
#include <climits>

namespace {

QThreadData *Donnees_Fil()
{
    return QThreadData::get2(QThread::currentThread());
}

// A loop seen running: its number, and the depth at which it delivers its events (INT_MAX until
// one of its turns is seen). The pointer goes null once the loop is destroyed, so that another
// loop run later at the same address gets a number of its own.
struct Boucle {
    QPointer<QEventLoop> boucle;
    quint64 numero = 0;
    int tour = INT_MAX;
};

std::vector<Boucle> &Connues()
{
    static std::vector<Boucle> b;
    return b;
}

quint64 Numero(QEventLoop *l)
{
    static quint64 prochain = 1;
    auto &connues = Connues();
    const auto it = std::find_if(connues.begin(), connues.end(), [l](const Boucle &b) { return b.boucle == l; });
    if (it != connues.end())
        return it->numero;
    connues.push_back({l, prochain++, INT_MAX});
    return connues.back().numero;
}

int Tour(quint64 numero)
{
    const auto &connues = Connues();
    const auto it =
        std::find_if(connues.begin(), connues.end(), [numero](const Boucle &b) { return b.numero == numero; });
    return it == connues.end() ? INT_MAX : it->tour;
}

} // namespace

Position_Boucles Position_Actuelle(int decalage)
{
    QThreadData *d = Donnees_Fil();
    auto &connues = Connues();
    connues.erase(std::remove_if(connues.begin(), connues.end(), [](const Boucle &b) { return !b.boucle; }),
                  connues.end());
    Position_Boucles p;
    p.profondeur = d->scopeLevel - decalage;
    // The innermost loops asked to leave are left already: control goes back from them to the
    // code that ran them (a box answered returns to the code that showed it).
    qsizetype n = d->eventLoops.size();
    while (n > 0 && static_cast<QEventLoopPrivate *>(QObjectPrivate::get(d->eventLoops.at(n - 1)))->exit.loadAcquire()) {
        --n;
        p.sortie = true;
    }
    p.boucles.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        p.boucles.push_back(Numero(d->eventLoops.at(i)));
    return p;
}

void Noter_Tour(const Position_Boucles &ici)
{
    // The turn of a loop on its way out is not one of the loop outside it.
    if (ici.boucles.empty() || ici.sortie)
        return;
    auto &connues = Connues();
    const auto it = std::find_if(connues.begin(), connues.end(),
                                 [&ici](const Boucle &b) { return b.numero == ici.boucles.back(); });
    if (it != connues.end())
        it->tour = std::min(it->tour, ici.profondeur);
}

bool Revenu_De(const Position_Boucles &avant, const Position_Boucles &ici)
{
    // The loops still running that ran then.
    std::size_t k = 0;
    while (k < ici.boucles.size() && k < avant.boucles.size() && ici.boucles[k] == avant.boucles[k])
        ++k;
    if (k == ici.boucles.size()) {
        // In the loop that ran then, no deeper than then; or in a loop outside it, at its turn.
        if (k == avant.boucles.size())
            return ici.profondeur <= avant.profondeur;
        const int tour = k == 0 ? 0 : Tour(ici.boucles.back());
        return tour == INT_MAX || ici.profondeur <= tour;
    }
    // In a loop started since: outside what ran then only when started at a lesser depth, or at
    // the top level.
    const int tour = Tour(ici.boucles[k]);
    if (tour == INT_MAX)
        return false;
    return tour < avant.profondeur || (tour == avant.profondeur && avant.boucles.empty());
}

int Evenements_Postes_En_Attente(const QObject *sauf)
{
    QThreadData *d = Donnees_Fil();
    QMutexLocker verrou(&d->postEventList.mutex);
    int n = 0;
    for (const QPostEvent &e : std::as_const(d->postEventList))
        if (e.event && e.receiver != sauf && e.event->type() != QEvent::DeferredDelete)
            ++n;
    return n;
}
