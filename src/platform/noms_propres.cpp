#include "platform/noms_propres.h"

#include "platform/pannes.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Etat_Nom Examiner_Nom(const QString &chemin, qint64 taille_max)
{
    struct stat e;
    if (::lstat(QFile::encodeName(chemin).constData(), &e) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Etat_Nom::Absent : Etat_Nom::Erreur;
    return S_ISREG(e.st_mode) && e.st_size <= taille_max ? Etat_Nom::Propre : Etat_Nom::Autre;
}

Fichier_Propre Lire_Fichier_Propre(const QString &chemin, qint64 taille_max)
{
    using Etat = Fichier_Propre::Etat;
    const QByteArray nom = QFile::encodeName(chemin);
    struct stat avant;
    if (::lstat(nom.constData(), &avant) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? Etat::Absent : Etat::Erreur, {}};
    if (!S_ISREG(avant.st_mode) || avant.st_size > taille_max)
        return {Etat::Autre, {}};
    if (Pannes_Ecriture::Lecture_Refusee())
        return {Etat::Erreur, {}};
    // Should the name have been changed since, the open neither follows a link nor waits on a
    // pipe, and what it opened is checked to be the file looked at.
    const int fd = ::open(nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? Etat::Absent : errno == ELOOP ? Etat::Autre : Etat::Erreur, {}};
    // The descriptor is closed by Qt (QFile), never by a call to close(2) from this library: the web
    // engine's library, on the link line of the project's programs, exports a close of its own, and
    // such a call would make a program without any window (compte_ddfm) need that library.
    QFile descripteur;
    if (!descripteur.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        if (std::FILE *flux = ::fdopen(fd, "r"))
            std::fclose(flux);
        return {Etat::Erreur, {}};
    }
    const auto fermer = [&descripteur](Fichier_Propre lu) {
        descripteur.close();
        return lu;
    };
    struct stat ouvert;
    if (::fstat(fd, &ouvert) != 0)
        return fermer({Etat::Erreur, {}});
    if (!S_ISREG(ouvert.st_mode) || ouvert.st_dev != avant.st_dev || ouvert.st_ino != avant.st_ino)
        return fermer({Etat::Autre, {}});
    // Read up to one byte past the size allowed: a file that grew past it meanwhile is told. The
    // room taken is the file's size, not the size allowed.
    Fichier_Propre lu{Etat::Lu, {}};
    lu.octets.resize(static_cast<std::size_t>(std::min<qint64>(ouvert.st_size, taille_max)) + 1);
    std::size_t total = 0;
    while (total <= static_cast<std::size_t>(taille_max)) {
        if (total == lu.octets.size())
            lu.octets.resize(std::min(2 * total, static_cast<std::size_t>(taille_max) + 1));
        const ssize_t n = ::read(fd, lu.octets.data() + total, lu.octets.size() - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fermer({Etat::Erreur, {}});
        if (n == 0)
            break;
        total += static_cast<std::size_t>(n);
    }
    if (total > static_cast<std::size_t>(taille_max))
        return fermer({Etat::Autre, {}});
    lu.octets.resize(total);
    return fermer(std::move(lu));
}

bool Ecrire_Fichier_Propre(const QString &chemin, std::string_view octets, qint64 taille_max, Dossier dossier)
{
    return static_cast<qint64>(octets.size()) <= taille_max && Ecrire_Cible({chemin, taille_max}, octets, dossier);
}

bool Creer_Fichier_Propre(const QString &chemin, std::string_view octets, Dossier dossier)
{
    return static_cast<qint64>(octets.size()) <= Taille_Max_Contenu &&
           Ecrire_Cible({chemin, Taille_Max_Contenu, true}, octets, dossier);
}

bool Retirer_Fichier_Propre(const QString &chemin, qint64 taille_max)
{
    switch (Examiner_Nom(chemin, taille_max)) {
    case Etat_Nom::Absent:
    case Etat_Nom::Autre:
        return true;
    case Etat_Nom::Propre:
        return ::unlink(QFile::encodeName(chemin).constData()) == 0 || errno == ENOENT;
    case Etat_Nom::Erreur:
        return false;
    }
    return false;
}

bool Nom_Libre(const Cible &cible)
{
    if (!cible.Propre() && !cible.nouveau)
        return true;
    switch (Examiner_Nom(cible.chemin, cible.Taille_Max_Source())) {
    case Etat_Nom::Absent:
        return true;
    case Etat_Nom::Propre:
        if (!cible.nouveau)
            return true;
        [[fallthrough]];
    case Etat_Nom::Autre:
        Signaler_Nom_Occupe(cible.chemin);
        return false;
    case Etat_Nom::Erreur:
        return false;
    }
    return false;
}

namespace {

// The names taken that the innermost Noms_Occupes alive gathers.
Noms_Occupes *&Recueil_Noms_Occupes()
{
    static Noms_Occupes *recueil = nullptr;
    return recueil;
}

} // namespace

Noms_Occupes::Noms_Occupes() : avant_(Recueil_Noms_Occupes())
{
    Recueil_Noms_Occupes() = this;
}

Noms_Occupes::~Noms_Occupes()
{
    Recueil_Noms_Occupes() = avant_;
}

QString Noms_Occupes::Texte(const QString &chemin, const QString &suite)
{
    const QByteArray nom = QFile::encodeName(chemin);
    struct stat e;
    QString quoi;
    const auto taille = [&e] { return QLocale(QLocale::French).toString(static_cast<qlonglong>(e.st_size)); };
    if (::lstat(nom.constData(), &e) != 0)
        quoi = QStringLiteral("quelque chose que le programme n'y a pas écrit");
    else if (S_ISLNK(e.st_mode))
        quoi = QStringLiteral("un lien vers %1").arg(QDir::toNativeSeparators(QFileInfo(chemin).symLinkTarget()));
    else if (S_ISDIR(e.st_mode))
        quoi = QStringLiteral("un dossier");
    else if (S_ISFIFO(e.st_mode))
        quoi = QStringLiteral("un tube");
    else if (S_ISCHR(e.st_mode) || S_ISBLK(e.st_mode))
        quoi = QStringLiteral("un périphérique");
    else if (S_ISREG(e.st_mode) && e.st_size > Taille_Max_Contenu)
        quoi = QStringLiteral("un fichier de %1 octets, bien plus gros que ce que le programme y écrit").arg(taille());
    else if (S_ISREG(e.st_mode))
        // A file of an ordinary size that the program cannot take for its own there: under a
        // second name, a former content that no operation under way accounts for, which may be the
        // only copy of it.
        quoi = QStringLiteral("un fichier de %1 octets que le programme ne peut pas prendre pour le sien (si c'est "
                              "l'ancien contenu d'un fichier, gardé là par une opération arrêtée en route, il en est "
                              "peut-être la seule copie : vérifiez-le avant de le déplacer)")
                   .arg(taille());
    else
        quoi = QStringLiteral("un fichier spécial");
    return QStringLiteral("Le nom %1 est un nom que le programme réserve à ses propres fichiers, mais il désigne %2. "
                          "Il a été laissé tel quel, et ce qui avait besoin de ce nom n'a pas été fait. Déplacez-le "
                          "ou renommez-le, %3.")
        .arg(QDir::toNativeSeparators(chemin), quoi, suite);
}

void Signaler_Nom_Occupe(const QString &chemin)
{
    if (Noms_Occupes *recueil = Recueil_Noms_Occupes()) {
        if (!recueil->noms_.contains(chemin))
            recueil->noms_ << chemin;
        return;
    }
    services().Message(Noms_Occupes::Texte(chemin), Boutons::OK, Icone::Exclamation);
}
