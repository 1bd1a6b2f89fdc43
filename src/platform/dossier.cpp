/*
 * Resolves the program folder, makes sure it exists, builds paths under it, copies missing bundled
 * files into it, and checks stored paths and outside names before they are used in paths. The
 * folder is either the one set through Definir_Dossier_Programme or the default per-user data
 * folder. That choice is held in one shared static that every path call reads.
 */
#include "platform/dossier.h"

#include "platform/fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace {
// Function-local static that holds the set folder; while it is empty, Dossier_Programme falls back
// to the default.
QString &Dossier_Force()
{
    static QString d;
    return d;
}
} // namespace

QString Dossier_Programme()
{
    QString d = Dossier_Force();
    if (d.isEmpty()) {
        d = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tervane");
    }
    // The folder is created on every call, so the returned path exists before files are opened in
    // it; the mkpath result is not checked.
    QDir().mkpath(d);
    return QDir::cleanPath(d);
}

void Definir_Dossier_Programme(const QString &dossier)
{
    Dossier_Force() = dossier;
}

QString Chemin_Programme(const QString &nom)
{
    QString n = nom;
    // Leading separators are stripped so exactly one joins the parts: "//a.txt" and "\\a.txt" both
    // give "<folder>/a.txt".
    while (n.startsWith(QLatin1Char('/')) || n.startsWith(QLatin1Char('\\')))
        n.remove(0, 1);
    return Dossier_Programme() + QLatin1Char('/') + n;
}

QStringList Fichiers_Installes()
{
    return {QStringLiteral("FXXXX.log"), QStringLiteral("FXXXX_Prefixe.txt"),
            QStringLiteral("FXXXX_Departement.txt"), QStringLiteral("FXXXX_Locator.txt"),
            QStringLiteral("Nomenclature.txt")};
}

QString Chemin_Ressource(const QString &nom)
{
    // Compiled into the program with Qt's resource system: found wherever the program runs from.
    return QStringLiteral(":/tervane/") + nom;
}

void Installer_Fichiers_Absents()
{
    for (const QString &nom : Fichiers_Installes()) {
        const QString cible = Chemin_Programme(nom);
        // Only absent files are copied, so a file the operator has edited is never overwritten.
        if (!QFileInfo::exists(cible))
            Copier_Fichier(Chemin_Ressource(nom), cible);
    }
}

QString Chemin_Natif(const QString &chemin)
{
    QString c = chemin;
    c.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return c;
}

bool Chemin_Non_Defini(const QString &chemin)
{
    return chemin.isEmpty() || chemin == QStringLiteral("X:\\XXXXXXX");
}

QString Prefixe_Sauvegarde_Utilisable(const QString &stocke)
{
    const QString t = stocke.trimmed();
    if (Chemin_Non_Defini(t))
        return {};
    const QString natif = Chemin_Natif(t);
    // The check comes after separators are converted: "D:\sauve" becomes "D:/sauve", which does
    // not start with "/" and so gives an empty result.
    if (!QDir::isAbsolutePath(natif))
        return {};
    return natif;
}

bool Indicatif_Valide_Pour_Fichier(const QString &indicatif)
{
    if (indicatif.isEmpty() || indicatif.size() > 12)
        return false;
    for (QChar c : indicatif) {
        const char16_t u = c.unicode();
        // Only ASCII letters are accepted, and only uppercase: "f4xyz" is refused, as is any name
        // longer than 12 characters.
        if (!((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'))
            return false;
    }
    return true;
}

bool Nom_Valide_Pour_Fichier(const QString &nom)
{
    // Any ".." is refused, even inside a name such as "a..b".
    if (nom.isEmpty() || nom.contains(QStringLiteral("..")))
        return false;
    return std::none_of(nom.begin(), nom.end(), Caractere_Interdit_Fichier);
}

bool Caractere_Interdit_Fichier(QChar c)
{
    static const QString interdits = QStringLiteral("/\\:*?\"<>|");
    return interdits.contains(c) || c.unicode() < 32 || c.unicode() == 127;
}
