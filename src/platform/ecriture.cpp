#include "platform/ecriture.h"

#include "platform/noms_propres.h"
#include "platform/pannes.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a whole-file write adds to the written file's name while the new content is written: a
// name that only the program's own writes use, so that what a stopped program left can be told
// from any file the operator keeps beside the station's files.
const QString Suffixe_Ecriture = QStringLiteral(".ecriture-en-cours");

QByteArray Nom_Systeme(const QString &chemin)
{
    return QFile::encodeName(chemin);
}

// Closes the file, true when the close reported no error: a disk may tell only then that a write
// it had delayed failed.
bool Fermer(QFile &f)
{
    f.unsetError();
    f.close();
    return !Pannes_Ecriture::Fermeture_Refusee() && f.error() == QFileDevice::NoError;
}

// The scratch file of a whole-file write: made new beside the file it replaces, named after it with
// Suffixe_Ecriture (what an earlier stop left under that name goes first, when it is the program's
// own file; anything else there is left and the write refused), written, synced and closed through
// its own descriptor, each step's result checked, then put in place (Mettre_A_La_Place). Whatever
// fails, it goes, and the written file keeps its content.
class Ecriture_A_Cote
{
public:
    explicit Ecriture_A_Cote(const Cible &cible) : cible_(cible), fichier_(cible.Reelle() + Suffixe_Ecriture) {}
    ~Ecriture_A_Cote()
    {
        if (fichier_.isOpen())
            fichier_.close();
        if (cree_)
            Retirer_Fichier_Propre(fichier_.fileName(), std::numeric_limits<qint64>::max());
    }
    Ecriture_A_Cote(const Ecriture_A_Cote &) = delete;
    Ecriture_A_Cote &operator=(const Ecriture_A_Cote &) = delete;

    // Unbuffered: every byte goes to the kernel by the write that hands it over, whose result is
    // the write's own. The scratch file is made new (never opened through a link).
    bool Ouvrir()
    {
        // A file the operator made read-only is refused, as is, under a name the program keeps for
        // itself, anything but its own file (looked at first, never through a link).
        if (!Nom_Libre(cible_) || Fichier_Lecture_Seule(cible_.chemin))
            return false;
        switch (Examiner_Nom(fichier_.fileName(), cible_.Taille_Max_Source())) {
        case Etat_Nom::Absent:
            break;
        case Etat_Nom::Propre:
            if (::unlink(Nom_Systeme(fichier_.fileName()).constData()) != 0 && errno != ENOENT)
                return false;
            break;
        case Etat_Nom::Autre:
            Signaler_Nom_Occupe(fichier_.fileName());
            return false;
        case Etat_Nom::Erreur:
            return false;
        }
        cree_ = !Pannes_Ecriture::Ecriture_Refusee() &&
                fichier_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
        return cree_;
    }
    bool Ecrire(std::string_view octets)
    {
        return fichier_.write(octets.data(), static_cast<qint64>(octets.size())) == static_cast<qint64>(octets.size());
    }
    // Puts the new content in place of the written file: its bytes synced and the scratch file
    // closed (one write), only then put in place (another), and the folder synced when asked. A
    // folder that cannot be synced once the content is in place leaves the content there and the
    // operator told that it may not be on the disk.
    bool Valider(Dossier dossier)
    {
        if (Pannes_Ecriture::Ecriture_Refusee() || !Synchroniser_Contenu(fichier_.handle()) || !Fermer(fichier_) ||
            !Mettre_A_La_Place(fichier_.fileName(), cible_))
            return false;
        cree_ = false;
        const QString reelle = cible_.Reelle();
        if (dossier == Dossier::Synchronise && !Synchroniser_Dossier_De(reelle))
            Signaler_Nom_Non_Durable(reelle);
        return true;
    }

private:
    Cible cible_;
    QFile fichier_;
    bool cree_ = false;
};

} // namespace

// Where the file system cannot tell the rename not to replace anything, a hard link does the same.
bool Renommer_Sans_Remplacer(const QString &source, const QString &cible)
{
    const QByteArray de = Nom_Systeme(source), vers = Nom_Systeme(cible);
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, vers.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return ::link(de.constData(), vers.constData()) == 0 && (::unlink(de.constData()) == 0 || errno == ENOENT);
}

QString Cible::Reelle() const
{
    return Propre() || nouveau ? chemin : Fichier_Reel(chemin);
}

bool Cible::Tient_Un_Fichier() const
{
    return Propre() ? Examiner_Nom(chemin, taille_max) == Etat_Nom::Propre : Fichier_Existe(chemin);
}

qint64 Cible::Taille_Max_Source() const
{
    return Propre() ? taille_max : Taille_Max_Contenu;
}

bool Ecrire_Cible(const Cible &cible, std::string_view octets, Dossier dossier)
{
    Ecriture_A_Cote f(cible);
    return f.Ouvrir() && f.Ecrire(octets) && f.Valider(dossier);
}

bool Ecrire_Cible(const Cible &cible, const Lignes &lignes, Dossier dossier)
{
    Ecriture_A_Cote f(cible);
    if (!f.Ouvrir())
        return false;
    // The lines go out through one buffer of moderate size: a log of 99,999 lines is never
    // copied whole into memory once more.
    constexpr std::size_t Taille_Tampon = 1 << 18;
    std::string tampon;
    tampon.reserve(Taille_Tampon);
    for (const auto &l : lignes) {
        if (tampon.size() + l.size() + 2 > Taille_Tampon && !tampon.empty()) {
            if (!f.Ecrire(tampon))
                return false;
            tampon.clear();
        }
        tampon += l;
        tampon += "\r\n";
    }
    return f.Ecrire(tampon) && f.Valider(dossier);
}

bool Ecrire_Lignes(const QString &chemin, const Lignes &lignes, Dossier dossier)
{
    return Ecrire_Cible(Cible{chemin}, lignes, dossier);
}

bool Ecrire_Octets(const QString &chemin, std::string_view octets, Dossier dossier)
{
    return Ecrire_Cible(Cible{chemin}, octets, dossier);
}

bool Copier_Fichier(const QString &source, const QString &destination)
{
    auto octets = Lire_Octets(source);
    if (!octets)
        return false;
    return Ecrire_Octets(destination, *octets);
}

bool Mettre_A_La_Place(const QString &source, const Cible &cible)
{
    // A target under a name the program keeps for itself is looked at first, then, with the source,
    // again right before the rename, which replaces the name itself, never a file a link there
    // names: what was put under either name meanwhile (a link under the source since it was
    // written) is never renamed onto, nor replaced.
    if (!Nom_Libre(cible) || Pannes_Ecriture::Ecriture_Refusee())
        return false;
    switch (Examiner_Nom(source, cible.Taille_Max_Source())) {
    case Etat_Nom::Propre:
        break;
    case Etat_Nom::Autre:
        Signaler_Nom_Occupe(source);
        return false;
    case Etat_Nom::Absent:
    case Etat_Nom::Erreur:
        return false;
    }
    if (!Nom_Libre(cible))
        return false;
    const QString reelle = cible.Reelle();
    const QByteArray de = Nom_Systeme(source), vers = Nom_Systeme(reelle);
    if (cible.nouveau)
        return Renommer_Sans_Remplacer(source, reelle);
    // The new file takes the replaced file's permissions (a log kept private stays private).
    struct stat etat;
    if (::stat(vers.constData(), &etat) == 0 && ::chmod(de.constData(), etat.st_mode & 07777) != 0)
        return false;
    // rename(2) replaces the target in one step on the same file system.
    if (std::rename(de.constData(), vers.constData()) == 0)
        return true;
    if (reelle == cible.chemin)
        return false;
    // A linked file on another file system: an atomic write beside it, then the source goes.
    const Fichier_Propre lu = Lire_Fichier_Propre(source, cible.Taille_Max_Source());
    if (lu.etat != Fichier_Propre::Etat::Lu || !Ecrire_Octets(reelle, lu.octets, Dossier::Par_L_Appelant))
        return false;
    Retirer_Fichier_Propre(source, cible.Taille_Max_Source());
    return true;
}

bool Remplacer_Par(const QString &fichier_temporaire, const QString &cible)
{
    const QString reelle = Fichier_Reel(cible);
    if (Fichier_Lecture_Seule(reelle) || !Mettre_A_La_Place(fichier_temporaire, Cible{cible}))
        return false;
    if (!Synchroniser_Dossier_De(reelle))
        Signaler_Nom_Non_Durable(reelle);
    return true;
}

namespace {

// The scratch-file replacement around a writer of the scratch file, a name the program keeps for
// itself: a read-only target is refused before anything is written, and the scratch file never
// outlives a failure.
template <typename Ecrire_Temporaire>
bool Remplacer(const QString &fichier_temporaire, const QString &cible, Ecrire_Temporaire ecrire)
{
    if (Fichier_Lecture_Seule(Fichier_Reel(cible)))
        return false;
    if (ecrire() && Remplacer_Par(fichier_temporaire, cible))
        return true;
    Retirer_Fichier_Propre(fichier_temporaire);
    return false;
}

} // namespace

bool Remplacer_Via_Temporaire(const QString &fichier_temporaire, const QString &cible, std::string_view octets)
{
    return Remplacer(fichier_temporaire, cible, [&] {
        return Ecrire_Fichier_Propre(fichier_temporaire, octets, Taille_Max_Contenu, Dossier::Par_L_Appelant);
    });
}

bool Remplacer_Via_Temporaire(const QString &fichier_temporaire, const QString &cible, const Lignes &lignes)
{
    return Remplacer(fichier_temporaire, cible, [&] {
        return Ecrire_Cible({fichier_temporaire, Taille_Max_Contenu}, lignes, Dossier::Par_L_Appelant);
    });
}

bool Remplacer_Via_Temporaire_Relu(const QString &fichier_temporaire, const QString &cible, std::string_view octets)
{
    return Remplacer(fichier_temporaire, cible, [&] {
        if (!Ecrire_Fichier_Propre(fichier_temporaire, octets, Taille_Max_Contenu, Dossier::Par_L_Appelant))
            return false;
        const Fichier_Propre relu = Lire_Fichier_Propre(fichier_temporaire, Taille_Max_Contenu);
        return relu.etat == Fichier_Propre::Etat::Lu && relu.octets == octets;
    });
}

QString Fichier_Reel(const QString &chemin)
{
    const QFileInfo f(chemin);
    if (!f.isSymLink())
        return chemin;
    // A link (to a file shared with another program) is followed to the file it names, through
    // any chain of links; a dangling link to the file it would create.
    const QString canonique = f.canonicalFilePath();
    return canonique.isEmpty() ? f.symLinkTarget() : canonique;
}

bool Fichier_Existe(const QString &chemin)
{
    return QFileInfo(chemin).isFile();
}

qint64 Taille_Fichier(const QString &chemin)
{
    QFileInfo i(chemin);
    return i.isFile() ? i.size() : -1;
}

bool Fichier_Lecture_Seule(const QString &chemin)
{
    // The mode bits are read rather than the file opened: root may write a file of mode 444, which
    // the operator has all the same made read-only.
    const QFileInfo f(chemin);
    return f.exists() && (!f.permissions().testFlag(QFileDevice::WriteOwner) || !f.isWritable());
}

// The folder is opened and closed through stdio, never by a call to close(2) from this library (see
// Lire_Fichier_Propre).
bool Synchroniser_Dossier_De(const QString &chemin)
{
    const QString nom_dossier = QFileInfo(chemin).absolutePath();
    if (Pannes_Ecriture::Synchronisation_Refusee(nom_dossier))
        return false;
    std::FILE *dossier = std::fopen(Nom_Systeme(nom_dossier).constData(), "re");
    if (!dossier)
        return false;
    const bool ok = ::fsync(::fileno(dossier)) == 0;
    std::fclose(dossier);
    return ok;
}

bool Synchroniser_Contenu(int descripteur)
{
    return !Pannes_Ecriture::Synchronisation_Refusee() && ::fdatasync(descripteur) == 0;
}

void Signaler_Nom_Non_Durable(const QString &fichier)
{
    services().Message(QStringLiteral("Le fichier %1 a été écrit, mais le système n'a pas pu confirmer qu'il est "
                                      "enregistré sur le disque : la synchronisation de son dossier %2 a échoué. Son "
                                      "nouveau contenu est en place, mais une coupure de courant pourrait ramener "
                                      "l'ancien. Vérifiez le disque.")
                           .arg(QDir::toNativeSeparators(fichier),
                                QDir::toNativeSeparators(QFileInfo(fichier).absolutePath())),
                       Boutons::OK, Icone::Exclamation);
}

QString Motif_Ecriture_En_Cours()
{
    // The scratch file, and the one an earlier build's writes (Qt's QSaveFile) made of it.
    return QRegularExpression::escape(Suffixe_Ecriture) + QStringLiteral("(\\.[A-Za-z]{6})?");
}
