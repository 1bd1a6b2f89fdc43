/*
 * Keeps one Globales value for the whole run and reads or sets some of its fields by name. Every
 * function reaches it through G(), so a value set by one window is what the others read next,
 * until Reinitialiser_Globales puts every field back to its default.
 */
#include "log/globales.h"

#include "platform/dossier.h"

Globales &G()
{
    // Built on the first call, then the same object for every later one.
    static Globales g;
    return g;
}

void Reinitialiser_Globales()
{
    G() = Globales{};
}

QString Indicatif_Station()
{
    return G().Indicatif_Station;
}

QString Section_Station()
{
    return QStringLiteral("Setup ") + G().Indicatif_Station;
}

QString Indicatif_Affiche()
{
    // Turns the stored form back into the shown form: "F6ABC_P" becomes "F6ABC/P".
    QString s = G().Indicatif_Station;
    s.replace(QLatin1Char('_'), QLatin1Char('/'));
    return s;
}

QString Fichier_Station(const QString &suffixe)
{
    return Chemin_Programme(G().Indicatif_Station + suffixe);
}

QStringList Fichiers_De_La_Station()
{
    QStringList fichiers;
    for (const char *suffixe : {".log", "_Prefixe.txt", "_Absent.txt", "_Activite.txt", "_Departement.txt", "_Locator.txt"})
        fichiers << Fichier_Station(QString::fromLatin1(suffixe));
    return fichiers;
}

int Nb_Activite()
{
    return G().Nb_Activite;
}

void Noter_Nb_Activite(int nombre)
{
    G().Nb_Activite = nombre;
}

QString Chemin_Sauvegarde()
{
    return G().Chemin_Sauvegarde;
}

void Noter_Chemin_Sauvegarde(const QString &chemin)
{
    G().Chemin_Sauvegarde = chemin;
}

void Noter_Delta_Sauvegarde(const QString &delta)
{
    G().Delta_Sauvegarde = delta;
}

void Noter_Sauvegarde_ADIF(int oui)
{
    G().Sauvegarde_ADIF = oui;
}

void Noter_Sauvegarde_Fin(int oui)
{
    G().Sauvegarde_Fin = oui;
}

QString Adresse_Web()
{
    return G().Adresse_Web;
}

void Noter_Adresse_Web(const QString &adresse)
{
    G().Adresse_Web = adresse;
}
