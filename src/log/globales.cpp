#include "log/globales.h"

#include "platform/dossier.h"

Globales &G()
{
    static Globales g;
    return g;
}

void Reinitialiser_Globales()
{
    G() = Globales{};
}

QString Section_Station()
{
    return QStringLiteral("Setup ") + G().Indicatif_Station;
}

QString Indicatif_Affiche()
{
    QString s = G().Indicatif_Station;
    s.replace(QLatin1Char('_'), QLatin1Char('/'));
    return s;
}

QString Fichier_Station(const QString &suffixe)
{
    return Chemin_Programme(G().Indicatif_Station + suffixe);
}
