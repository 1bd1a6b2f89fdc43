/*
 * Holds the process-wide services: the object installed last, or a windowless one made on first
 * use when none is. Its windowless message writes the text to standard error and answers with the
 * refusing button.
 */
#include "platform/services.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::unique_ptr<Services> &Courants()
{
    static std::unique_ptr<Services> s;
    return s;
}
} // namespace

Services &services()
{
    auto &s = Courants();
    // Created only when services() is first called before any installation.
    if (!s)
        s = std::make_unique<Services_Sans_Fenetre>();
    return *s;
}

void Installer_Services(std::unique_ptr<Services> s)
{
    // The previous services are destroyed here, so a reference taken from services() before this
    // no longer holds.
    Courants() = std::move(s);
}

QString Titre_Programme()
{
    return QStringLiteral("Orbel_Tervane");
}

Reponse Services_Sans_Fenetre::Message(const QString &texte, Boutons boutons, Icone, const QString &)
{
    QString ligne = texte;
    // Message texts use "\r\n" line ends, and they are turned into single newlines here for
    // standard error.
    ligne.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "%s\n", qPrintable(ligne));
    switch (boutons) {
    case Boutons::OK: return Reponse::OK;
    case Boutons::OK_Annuler: return Reponse::Annuler;
    case Boutons::Oui_Non: return Reponse::Non;
    }
    return Reponse::OK;
}

void Services_Sans_Fenetre::Quitter_Programme()
{
    // Leave at once, without the closing steps of the other windows.
    std::exit(0);
}
