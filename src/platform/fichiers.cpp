#include "platform/fichiers.h"

#include "platform/pannes.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Lecteur_Lignes::Lecteur_Lignes(std::string_view octets)
    : octets_(octets), cr_(Chercher('\r', 0)), lf_(Chercher('\n', 0))
{
}

std::size_t Lecteur_Lignes::Chercher(char c, std::size_t depuis) const
{
    const std::size_t n = octets_.size();
    if (depuis >= n)
        return n;
    const void *p = std::memchr(octets_.data() + depuis, c, n - depuis);
    return p ? static_cast<std::size_t>(static_cast<const char *>(p) - octets_.data()) : n;
}

bool Lecteur_Lignes::Suivante(std::string_view &ligne)
{
    const std::size_t n = octets_.size();
    if (position_ >= n)
        return false;
    // The next CR and the next LF are each searched for once they lie behind: a file of one kind
    // of line end is never scanned for the other more than once.
    if (cr_ < position_)
        cr_ = Chercher('\r', position_);
    if (lf_ < position_)
        lf_ = Chercher('\n', position_);
    const std::size_t fin = std::min(cr_, lf_);
    debut_ = position_;
    ligne = octets_.substr(position_, fin - position_);
    if (fin >= n)
        position_ = n;
    else if (octets_[fin] == '\r' && fin + 1 < n && octets_[fin + 1] == '\n')
        position_ = fin + 2;
    else
        position_ = fin + 1;
    return true;
}

Lignes Decouper_Lignes(std::string_view octets)
{
    Lignes lignes;
    Lecteur_Lignes lecteur(octets);
    std::string_view ligne;
    while (lecteur.Suivante(ligne))
        lignes.emplace_back(ligne);
    return lignes;
}

std::optional<std::string> Lire_Octets(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file of known size is read straight into the result, without a second copy.
    const qint64 taille = f.size();
    if (taille > 0 && !f.isSequential()) {
        std::string s(static_cast<std::size_t>(taille), '\0');
        const qint64 lu = f.read(s.data(), taille);
        if (lu < 0 || f.error() != QFileDevice::NoError)
            return std::nullopt;
        s.resize(static_cast<std::size_t>(lu));
        if (!f.atEnd()) {
            const QByteArray reste = f.readAll();
            if (f.error() != QFileDevice::NoError)
                return std::nullopt;
            s.append(reste.constData(), static_cast<std::size_t>(reste.size()));
        }
        return s;
    }
    const QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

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

std::optional<Lignes> Lire_Lignes(const QString &chemin)
{
    auto octets = Lire_Octets(chemin);
    if (!octets)
        return std::nullopt;
    return Decouper_Lignes(*octets);
}

bool Fichier_Lecture_Seule(const QString &chemin)
{
    // The mode bits are read rather than the file opened: root may write a file of mode 444, which
    // the operator has all the same made read-only.
    const QFileInfo f(chemin);
    return f.exists() && (!f.permissions().testFlag(QFileDevice::WriteOwner) || !f.isWritable());
}

namespace {

// What a whole-file write adds to the written file's name while the new content is written: a
// name that only the program's own writes use, so that what a stopped program left can be told
// from any file the operator keeps beside the station's files.
const QString Suffixe_Ecriture = QStringLiteral(".ecriture-en-cours");

// What a whole-file write is asked to replace: a file of the station, which may be a symbolic
// link to a file kept elsewhere (the file it names is then replaced, and the link stays), or a
// file under a name the program keeps for itself, which is only ever its own regular file.
struct Cible_Ecriture {
    QString chemin;
    qint64 propre = 0; // the most the program's own file there holds; 0 for a file of the station

    // The file the new content replaces.
    QString Reelle() const { return propre ? chemin : Fichier_Reel(chemin); }
};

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

// True when the name may take the program's own file: nothing stands there, or its own regular
// file. Anything else is told and left.
bool Nom_Libre(const QString &chemin, qint64 taille_max)
{
    switch (Examiner_Nom(chemin, taille_max)) {
    case Etat_Nom::Absent:
    case Etat_Nom::Propre:
        return true;
    case Etat_Nom::Autre:
        Signaler_Nom_Occupe(chemin);
        return false;
    case Etat_Nom::Erreur:
        return false;
    }
    return false;
}

// Frees the name for a new file of the program's own: what an earlier stop left there of its own
// goes; anything else is told and left (false).
bool Vider_Nom(const QString &chemin, qint64 taille_max)
{
    switch (Examiner_Nom(chemin, taille_max)) {
    case Etat_Nom::Absent:
        return true;
    case Etat_Nom::Propre:
        return ::unlink(QFile::encodeName(chemin).constData()) == 0 || errno == ENOENT;
    case Etat_Nom::Autre:
        Signaler_Nom_Occupe(chemin);
        return false;
    case Etat_Nom::Erreur:
        return false;
    }
    return false;
}

// Closes the file, true when the close reported no error: a disk may tell only then that a write
// it had delayed failed.
bool Fermer(QFile &f)
{
    f.unsetError();
    f.close();
    return !Pannes_Ecriture::Fermeture_Refusee() && f.error() == QFileDevice::NoError;
}

bool Renommer_Sur(const QString &fichier_temporaire, const QString &reelle);

// The scratch file of a whole-file write: made new beside the file it replaces, named after it with
// Suffixe_Ecriture (what an earlier stop left under that name goes first, when it is the program's
// own file; anything else there is left and the write refused), written, synced and closed through
// its own descriptor, each step's result checked. Whatever fails, it goes, and the written file
// keeps its content.
class Ecriture_A_Cote
{
public:
    explicit Ecriture_A_Cote(const Cible_Ecriture &cible) : cible_(cible), fichier_(cible.Reelle() + Suffixe_Ecriture) {}
    ~Ecriture_A_Cote()
    {
        if (fichier_.isOpen())
            fichier_.close();
        if (cree_)
            QFile::remove(fichier_.fileName());
    }
    Ecriture_A_Cote(const Ecriture_A_Cote &) = delete;
    Ecriture_A_Cote &operator=(const Ecriture_A_Cote &) = delete;

    // Unbuffered: every byte goes to the kernel by the write that hands it over, whose result is
    // the write's own. The scratch file is made new (never opened through a link).
    bool Ouvrir()
    {
        // A file the operator made read-only is refused, as is, under a name the program keeps for
        // itself, anything but its own file (looked at first, never through a link).
        if ((cible_.propre && !Nom_Libre(cible_.chemin, cible_.propre)) || Fichier_Lecture_Seule(cible_.chemin) ||
            !Vider_Nom(fichier_.fileName(), Taille_Max_Contenu))
            return false;
        cree_ = !Pannes_Ecriture::Ecriture_Refusee() &&
                fichier_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
        return cree_;
    }
    bool Ecrire(std::string_view octets)
    {
        return fichier_.write(octets.data(), static_cast<qint64>(octets.size())) == static_cast<qint64>(octets.size());
    }
    // Puts the new content in place of the written file: its bytes synced and the scratch file
    // closed (one write), only then renamed over the file (another), and the folder synced when
    // asked. A folder that cannot be synced once the content is in place leaves the content there
    // and the operator told that it may not be on the disk.
    bool Valider(Dossier dossier)
    {
        if (Pannes_Ecriture::Ecriture_Refusee() || !Synchroniser_Contenu(fichier_.handle()) || !Fermer(fichier_))
            return false;
        // The program's own name is looked at again right before the rename, which replaces the
        // name itself, never a file a link there names.
        const QString reelle = cible_.Reelle();
        if (Pannes_Ecriture::Ecriture_Refusee() || (cible_.propre && !Nom_Libre(reelle, cible_.propre)) ||
            !Renommer_Sur(fichier_.fileName(), reelle))
            return false;
        cree_ = false;
        if (dossier == Dossier::Synchronise && !Synchroniser_Dossier_De(reelle))
            Signaler_Nom_Non_Durable(reelle);
        return true;
    }

private:
    Cible_Ecriture cible_;
    QFile fichier_;
    bool cree_ = false;
};

// The whole file written with these bytes.
bool Ecrire_Entier(const Cible_Ecriture &cible, std::string_view octets, Dossier dossier)
{
    Ecriture_A_Cote f(cible);
    return f.Ouvrir() && f.Ecrire(octets) && f.Valider(dossier);
}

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
    else if (S_ISREG(e.st_mode))
        quoi = QStringLiteral("un fichier de %1 octets, bien plus gros que ce que le programme y écrit")
                   .arg(QLocale(QLocale::French).toString(static_cast<qlonglong>(e.st_size)));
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

bool Ecrire_Octets(const QString &chemin, std::string_view octets, Dossier dossier)
{
    return Ecrire_Entier({chemin}, octets, dossier);
}

bool Ecrire_Fichier_Propre(const QString &chemin, std::string_view octets, qint64 taille_max, Dossier dossier)
{
    return static_cast<qint64>(octets.size()) <= taille_max && Ecrire_Entier({chemin, taille_max}, octets, dossier);
}

namespace {

// The whole file written with these lines, each followed by CR LF.
bool Ecrire_Lignes_A(const Cible_Ecriture &cible, const Lignes &lignes, Dossier dossier)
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

} // namespace

bool Ecrire_Lignes(const QString &chemin, const Lignes &lignes, Dossier dossier)
{
    return Ecrire_Lignes_A({chemin}, lignes, dossier);
}

namespace {

// Takes an append back: the file cut to its size before it, or gone when the append made it. The
// cut is synced at once where the disk allows it, so that what a failure leaves is the file as it
// was. False when it could not be done: what the append wrote stays in the file.
bool Reprendre_Ajout(QFile &f, qint64 avant, bool cree)
{
    const bool refusee = Pannes_Ecriture::Reprise_Refusee();
    if (cree) {
        f.close();
        return !refusee && QFile::remove(Fichier_Reel(f.fileName()));
    }
    const bool coupe = !refusee && f.resize(avant);
    if (coupe)
        ::fdatasync(f.handle());
    f.close();
    return coupe;
}

// The beginnings of lines that appends cut short left at the end of files, unable to take them
// back: each file (its device and inode) takes no more appends while it ends with one (its size
// the one it had then, its last byte no line end).
struct Debut_Laisse {
    dev_t peripherique;
    ino_t inode;
    qint64 taille;
    std::string debut;
};
std::vector<Debut_Laisse> &Debuts_Laisses()
{
    static std::vector<Debut_Laisse> debuts;
    return debuts;
}

// Writes the bytes at `avant` in one write and makes them durable: the file's bytes synced and,
// for a file the append made, its name in its folder. Otherwise the append is taken back and
// false returned: a line the disk did not confirm is not reported as written. When it cannot be
// taken back, what was written stays. The bytes hold the line from `debut_ligne` to `fin_ligne`,
// its line end after it, and before it, when the file's last line lacked its end, that end: the
// line found whole in the file is reported as written, the operator told that the disk did not
// confirm it; a beginning of it goes in `debut_reste`, and no append is made to the file while it
// ends with it; nothing of the line leaves the file as it was but for its last line's end.
bool Ajouter_A(QFile &f, qint64 avant, bool cree, std::string_view octets, qint64 debut_ligne, qint64 fin_ligne,
               std::optional<std::string> *debut_reste)
{
    const qint64 ecrit = f.write(octets.data(), static_cast<qint64>(octets.size()));
    const bool entier = ecrit == static_cast<qint64>(octets.size());
    if (entier && Synchroniser_Contenu(f.handle()) && (!cree || Synchroniser_Dossier_De(Fichier_Reel(f.fileName())))) {
        f.close();
        return true;
    }
    struct stat fichier {};
    const bool identifie = ::fstat(f.handle(), &fichier) == 0;
    if (Reprendre_Ajout(f, avant, cree) || ecrit <= debut_ligne)
        return false;
    if (ecrit >= fin_ligne) {
        Signaler_Ligne_Non_Confirmee(Fichier_Reel(f.fileName()));
        return true;
    }
    const std::string debut(octets.substr(static_cast<std::size_t>(debut_ligne), static_cast<std::size_t>(ecrit - debut_ligne)));
    if (identifie)
        Debuts_Laisses().push_back({fichier.st_dev, fichier.st_ino, avant + ecrit, debut});
    if (debut_reste)
        *debut_reste = debut;
    return false;
}

// The beginning of a line an earlier append left at the end of this open file of this size, when
// it still ends with it; a file whose end is a line end again, or whose size changed (repaired, or
// rewritten), is forgotten.
std::optional<std::string> Debut_Laisse_Dans(const QFile &f, qint64 taille, bool fin_de_ligne)
{
    auto &debuts = Debuts_Laisses();
    struct stat e {};
    if (debuts.empty() || ::fstat(f.handle(), &e) != 0)
        return std::nullopt;
    const auto d = std::find_if(debuts.begin(), debuts.end(),
                                [&](const Debut_Laisse &l) { return l.peripherique == e.st_dev && l.inode == e.st_ino; });
    if (d == debuts.end())
        return std::nullopt;
    if (!fin_de_ligne && d->taille == taille)
        return d->debut;
    debuts.erase(d);
    return std::nullopt;
}

} // namespace

void Signaler_Ligne_Non_Confirmee(const QString &fichier)
{
    services().Message(QStringLiteral("Le fichier %1 a été écrit, mais le système n'a pas pu confirmer qu'il est "
                                      "enregistré sur le disque : l'écriture de la ligne qui vient d'y être ajoutée "
                                      "n'a pas pu être menée à son terme (sa synchronisation ou l'écriture de sa fin de "
                                      "ligne a échoué), et cette ligne n'a pas pu en être retirée. Elle est dans le "
                                      "fichier, mais une coupure de courant pourrait la faire disparaître. Vérifiez le "
                                      "disque.")
                           .arg(QDir::toNativeSeparators(fichier)),
                       Boutons::OK, Icone::Exclamation);
}

bool Ajouter_Ligne_Separee(const QString &chemin, std::string_view ligne, bool creer, std::optional<std::string> *debut_reste)
{
    if (debut_reste)
        debut_reste->reset();
    if (Fichier_Lecture_Seule(chemin) || Pannes_Ecriture::Ecriture_Refusee())
        return false;
    QFile f(chemin);
    const bool cree = creer && !f.exists();
    QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    if (!creer)
        mode |= QIODevice::ExistingOnly;
    if (!f.open(mode))
        return false;
    const qint64 avant = f.size();
    // One byte tells whether the last line has its end, without reading the file.
    char dernier = '\n';
    if (avant > 0 && (!f.seek(avant - 1) || f.read(&dernier, 1) != 1))
        return false;
    const bool fin_de_ligne = dernier == '\n' || dernier == '\r';
    // The beginning of a line that an earlier append left is never ended by this one's line end,
    // which would make it a line of its own: the file waits for the start that sets it aside.
    if (auto debut = Debut_Laisse_Dans(f, avant, fin_de_ligne)) {
        if (debut_reste)
            *debut_reste = std::move(debut);
        return false;
    }
    std::string l = fin_de_ligne ? std::string() : std::string("\r\n");
    const qint64 debut_ligne = static_cast<qint64>(l.size());
    l.append(ligne);
    const qint64 fin_ligne = static_cast<qint64>(l.size());
    l += "\r\n";
    if (!f.seek(avant))
        return false;
    // One write: a failed one is taken back, so the file keeps only whole lines.
    return Ajouter_A(f, avant, cree, l, debut_ligne, fin_ligne, debut_reste);
}

bool Copier_Fichier(const QString &source, const QString &destination)
{
    auto octets = Lire_Octets(source);
    if (!octets)
        return false;
    return Ecrire_Octets(destination, *octets);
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

bool Synchroniser_Contenu(int descripteur)
{
    return !Pannes_Ecriture::Synchronisation_Refusee() && ::fdatasync(descripteur) == 0;
}

namespace {

// Renames the scratch file over the real file in one step; the new file takes the real file's
// permissions (a log kept private stays private).
bool Renommer_Sur(const QString &fichier_temporaire, const QString &reelle)
{
    const QByteArray temporaire = QFile::encodeName(fichier_temporaire);
    const QByteArray nom_reel = QFile::encodeName(reelle);
    struct stat etat;
    if (::stat(nom_reel.constData(), &etat) == 0 && ::chmod(temporaire.constData(), etat.st_mode & 07777) != 0)
        return false;
    // rename(2) replaces the target in one step on the same file system.
    return std::rename(temporaire.constData(), nom_reel.constData()) == 0;
}

} // namespace

namespace {

// Renames the scratch file (the program's own regular file: a link or anything else put under its
// name is never renamed onto a target) over the target, its folder left to the caller to sync.
bool Mettre_A_La_Place(const QString &fichier_temporaire, const Cible_Ecriture &cible)
{
    // The replacement goes to the file a link names, so that the link stays a link; a name the
    // program keeps for itself takes it only over nothing or its own file.
    const QString reelle = cible.Reelle();
    const Etat_Nom temporaire = Examiner_Nom(fichier_temporaire, Taille_Max_Contenu);
    if (temporaire == Etat_Nom::Autre)
        Signaler_Nom_Occupe(fichier_temporaire);
    if (temporaire != Etat_Nom::Propre || (cible.propre && !Nom_Libre(reelle, cible.propre)) ||
        Fichier_Lecture_Seule(reelle) || Pannes_Ecriture::Ecriture_Refusee())
        return false;
    if (Renommer_Sur(fichier_temporaire, reelle))
        return true;
    if (reelle == cible.chemin)
        return false;
    // A linked file on another file system: an atomic write beside it, then the scratch file goes.
    const Fichier_Propre lu = Lire_Fichier_Propre(fichier_temporaire, Taille_Max_Contenu);
    if (lu.etat != Fichier_Propre::Etat::Lu || !Ecrire_Octets(reelle, lu.octets, Dossier::Par_L_Appelant))
        return false;
    QFile::remove(fichier_temporaire);
    return true;
}

} // namespace

bool Remplacer_Par(const QString &fichier_temporaire, const QString &cible)
{
    if (!Mettre_A_La_Place(fichier_temporaire, {cible}))
        return false;
    const QString reelle = Fichier_Reel(cible);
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
        return Ecrire_Lignes_A({fichier_temporaire, Taille_Max_Contenu}, lignes, Dossier::Par_L_Appelant);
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

// ---- several files put in place together -------------------------------------------------------
//
// A set is put in place in steps that each leave the disk in a state a later start can read:
//   1. each new content is written whole and synced beside its target, "<target><suffix>";
//   2. the journal "<first target>.ensemble" lists the targets (each marked as existing or not)
//      and the suffix, written whole and synced: from here the set is under way;
//   3. for each target in order, its former content gets a second name ("<target>.precedent", a
//      hard link; where the file system has none, the target itself moves to that name), then
//      the new content is renamed over it: "<target><suffix>" absent means done;
//   4. the folder is synced, then the second names go (each only once its target holds a file),
//      then the journal.
// A target may be listed more than once: it then takes its contents in turn, the second one
// waiting in "<target>.2<suffix>" and keeping the content it replaces in "<target>.2.precedent",
// and so on.
// A set that has to be undone renames its journal "<first target>.annulation" first (synced),
// then puts each former content back, the last first; an undo that cannot be so announced is not
// begun. A stop anywhere thus leaves either no journal (nothing touched, or everything done), a
// journal (every target not yet replaced still has its new content waiting: the set can be
// finished) or an undo journal (every replaced target still has its former content beside it: the
// set can be undone).
// Every name the set itself gives (the waiting files, the journals, the second names) is written
// only as the program's own file, never through a link, and so is a target under a name the
// program keeps for itself (marked "!" in the journal): such a target is replaced only over nothing
// or its own regular file. A target that is a file of the station follows its link: the file the
// link names takes the new content, and its second name is made beside it.

namespace {

// Beside a target that is being replaced: its former content, until the whole set is in place.
const QString Suffixe_Precedent = QStringLiteral(".precedent");
// Beside the first target: the journal of a set under way, then of a set being undone.
const QString Suffixe_Journal = QStringLiteral(".ensemble");
const QString Suffixe_Annulation = QStringLiteral(".annulation");
// The waiting files of a set whose owner gave no name of its own: a name only the program gives,
// so that the start-up, which removes those of a set that never started, never takes a file the
// operator named.
const QString Suffixe_Attente = QStringLiteral(".remplacement-en-attente");
const std::string Entete_Journal = "Tervane : fichiers mis en place ensemble";
// A journal lists a few files by name: anything larger under a journal's name is not one.
constexpr qint64 Taille_Max_Journal = 64 * 1024;

QByteArray Nom_Systeme(const QString &chemin)
{
    return QFile::encodeName(chemin);
}

} // namespace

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

namespace {

// A rename in one step (same folder), counted as a write.
bool Renommer(const QString &source, const QString &cible)
{
    return !Pannes_Ecriture::Ecriture_Refusee() && std::rename(Nom_Systeme(source).constData(), Nom_Systeme(cible).constData()) == 0;
}

// True when the two names are one file (a hard link of the other).
bool Meme_Fichier(const QString &a, const QString &b)
{
    struct stat ea, eb;
    return ::lstat(Nom_Systeme(a).constData(), &ea) == 0 && ::lstat(Nom_Systeme(b).constData(), &eb) == 0 &&
           ea.st_dev == eb.st_dev && ea.st_ino == eb.st_ino;
}

bool Existe(const QString &chemin)
{
    struct stat e;
    return ::lstat(Nom_Systeme(chemin).constData(), &e) == 0;
}

// True when the name is a file of its own (the files a set puts in place are always whole); under
// a name the program keeps for itself, never a link.
bool Fichier_Ordinaire(const QString &chemin, bool propre = false)
{
    struct stat e;
    const QByteArray nom = Nom_Systeme(chemin);
    return (propre ? ::lstat(nom.constData(), &e) : ::stat(nom.constData(), &e)) == 0 && S_ISREG(e.st_mode);
}

// The file a target of a set names: the target itself under a name the program keeps for itself,
// the file a link names for a file of the station.
QString Reelle(const QString &cible, bool propre)
{
    return propre ? cible : Fichier_Reel(cible);
}

// The name of a target's content of rank `rang` in a set (1: its first), with this suffix.
QString Nom_De_Rang(const QString &cible, int rang, const QString &suffixe)
{
    return rang == 1 ? cible + suffixe : cible + QLatin1Char('.') + QString::number(rang) + suffixe;
}

// Where the content that the target's content of rank `rang` replaces is kept.
QString Precedent_De(const QString &cible, int rang = 1, bool propre = false)
{
    return Nom_De_Rang(Reelle(cible, propre), rang, Suffixe_Precedent);
}

// A former content found beside a target before its set starts: kept when it is the only copy of
// something (then false), dropped when the target still is that very file. Anything but a regular
// file under that name is none of the program's: it is told and left, and the set does not start.
bool Liberer_Precedent(const QString &cible, int rang, bool propre)
{
    const QString precedent = Precedent_De(cible, rang, propre);
    if (!Existe(precedent))
        return true;
    if (Examiner_Nom(precedent, Taille_Max_Contenu) != Etat_Nom::Propre) {
        Signaler_Nom_Occupe(precedent);
        return false;
    }
    return Meme_Fichier(precedent, Reelle(cible, propre)) && QFile::remove(precedent);
}

// Drops the former content kept beside a target, only once the target holds a file: otherwise it
// may be the only copy left of that file, and stays (false). Anything but a regular file under
// that name is none of the program's, and is left.
bool Lacher_Precedent(const QString &cible, int rang = 1, bool propre = false)
{
    const QString precedent = Precedent_De(cible, rang, propre);
    if (Examiner_Nom(precedent, Taille_Max_Contenu) != Etat_Nom::Propre)
        return true;
    return Fichier_Ordinaire(Reelle(cible, propre), propre) && QFile::remove(precedent);
}

// Step 3 for one target: its former content (when it exists) keeps a second name, then the new
// content is renamed over it. False when the target is as it was (the second name dropped or the
// target back in its place, unless `remis` says otherwise).
bool Remplacer_Un(const QString &cible, bool propre, const QString &attente, const QString &precedent, bool &remis)
{
    const QString reelle = Reelle(cible, propre);
    bool deplace = false;
    remis = true;
    if (propre && !Nom_Libre(cible, Taille_Max_Contenu))
        return false;
    if (Existe(reelle) && !Existe(precedent)) {
        // The link is a write of its own: refused, it fails as where the file system has no hard
        // links, and the target itself moves aside (a file only).
        const bool lie = !Pannes_Ecriture::Ecriture_Refusee() &&
                         ::link(Nom_Systeme(reelle).constData(), Nom_Systeme(precedent).constData()) == 0;
        if (!lie) {
            if (!Fichier_Ordinaire(reelle) || !Renommer(reelle, precedent))
                return false;
            deplace = true;
        }
    }
    if (Mettre_A_La_Place(attente, {cible, propre ? Taille_Max_Contenu : 0}))
        return true;
    if (deplace)
        remis = Renommer(precedent, reelle);
    else if (Existe(precedent) && Meme_Fichier(precedent, reelle))
        QFile::remove(precedent);
    return false;
}

struct Journal {
    QString suffixe;
    struct Entree {
        QString cible;
        bool existait;
        int rang;    // 1 for the target's first content in the set, 2 for its second…
        bool propre; // under a name the program keeps for itself
    };
    std::vector<Entree> entrees;

    QString Attente(const Entree &e) const { return Nom_De_Rang(e.cible, e.rang, suffixe); }
};

std::string Texte_Journal(const Journal &j)
{
    std::string t = Entete_Journal + "\r\n" + j.suffixe.toStdString() + "\r\n";
    for (const Journal::Entree &e : j.entrees)
        t += (e.existait ? "+" : "-") + std::string(e.propre ? "!" : "") + QFileInfo(e.cible).fileName().toStdString() + "\r\n";
    return t;
}

// The rank the next content of this target takes, after those already listed.
template <typename Liste>
int Rang_Suivant(const Liste &entrees, const QString &cible)
{
    return 1 + static_cast<int>(std::count_if(entrees.begin(), entrees.end(), [&](const auto &e) { return e.cible == cible; }));
}

// A name that the program itself gives: one file of the journal's folder.
bool Nom_De_Fichier_Sur(const QString &nom)
{
    return !nom.isEmpty() && nom != QStringLiteral(".") && !nom.contains(QStringLiteral("..")) &&
           !nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\')) &&
           std::none_of(nom.begin(), nom.end(), [](QChar c) { return c.unicode() < 32; });
}

// The journal as written by Mettre_En_Place; std::nullopt for any other file, which is then left
// alone, and when it cannot be read now, which `illisible` (when given) tells. Its targets are
// files of its own folder, the first being the one it is named after.
std::optional<Journal> Lire_Journal(const QString &chemin, const QString &suffixe_journal, bool *illisible = nullptr)
{
    const Fichier_Propre lu = Lire_Fichier_Propre(chemin, Taille_Max_Journal);
    if (illisible)
        *illisible = lu.etat == Fichier_Propre::Etat::Erreur;
    if (lu.etat != Fichier_Propre::Etat::Lu)
        return std::nullopt;
    const Lignes lignes = Decouper_Lignes(lu.octets);
    if (lignes.size() < 3 || lignes[0] != Entete_Journal)
        return std::nullopt;
    Journal j;
    j.suffixe = QString::fromStdString(lignes[1]);
    if (!j.suffixe.startsWith(QLatin1Char('.')) || !Nom_De_Fichier_Sur(j.suffixe))
        return std::nullopt;
    const QFileInfo f(chemin);
    for (std::size_t i = 2; i < lignes.size(); ++i) {
        const std::string &l = lignes[i];
        const bool propre = l.size() > 1 && l[1] == '!';
        const QString nom = QString::fromStdString(l.substr(std::min<std::size_t>(propre ? 2 : 1, l.size())));
        if (l.empty() || (l[0] != '+' && l[0] != '-') || !Nom_De_Fichier_Sur(nom))
            return std::nullopt;
        const QString cible = f.dir().filePath(nom);
        j.entrees.push_back({cible, l[0] == '+', Rang_Suivant(j.entrees, cible), propre});
    }
    if (QFileInfo(j.entrees.front().cible).fileName() + suffixe_journal != f.fileName())
        return std::nullopt;
    return j;
}

// Undoes a set from what is on disk, the last target first: each replaced target gets its former
// content back, the one that did not exist goes; a target not yet replaced keeps its second name
// no longer. The waiting files of a set without a name of its own go with it. False when a target
// could not be put back (or what stands under its second name is no file the set made).
bool Annuler_Journal(const Journal &j)
{
    bool ok = true;
    for (auto e = j.entrees.rbegin(); e != j.entrees.rend(); ++e) {
        const QString reelle = Reelle(e->cible, e->propre), precedent = Precedent_De(e->cible, e->rang, e->propre);
        const QString attente = j.Attente(*e);
        if (Existe(precedent)) {
            if (Meme_Fichier(precedent, reelle))
                QFile::remove(precedent);
            else
                ok = Nom_Libre(precedent, Taille_Max_Contenu) && Renommer(precedent, reelle) && ok;
        } else if (!e->existait && !Existe(attente) && Existe(reelle)) {
            ok = (e->propre ? Retirer_Fichier_Propre(reelle) : QFile::remove(reelle)) && ok;
        }
        if (j.suffixe == Suffixe_Attente)
            Retirer_Fichier_Propre(attente);
    }
    return ok;
}

// Finishes a set from what is on disk: each target whose new content still waits is replaced, as
// Mettre_En_Place does. False (the set left to be undone) when one cannot be, or when a target
// holds no file while its former content stands beside it: its new content is lost, and its
// former content is then the only copy of it.
bool Finir_Journal(const Journal &j)
{
    for (const Journal::Entree &e : j.entrees) {
        const QString attente = j.Attente(e);
        bool remis = true;
        if (Existe(attente) && !Remplacer_Un(e.cible, e.propre, attente, Precedent_De(e.cible, e.rang, e.propre), remis))
            return false;
    }
    return std::all_of(j.entrees.begin(), j.entrees.end(), [](const Journal::Entree &e) {
        return !Existe(Precedent_De(e.cible, e.rang, e.propre)) || Fichier_Ordinaire(Reelle(e.cible, e.propre), e.propre);
    });
}

// Makes durable the names of every folder the set renames into: the journal's own, and the
// folder of each target's real file (a target that is a link to a file elsewhere takes its new
// content, and gets its former one back, beside that file). False, `non_durable` (when given)
// naming a file of the first folder that could not be synced, when one could not be.
bool Synchroniser_Dossiers(const QString &journal, const Journal &j, QString *non_durable = nullptr)
{
    // One file of each folder, the folder named once: the first target stands for the journal's.
    QStringList dossiers{QFileInfo(journal).absolutePath()}, fichiers{j.entrees.front().cible};
    for (const Journal::Entree &e : j.entrees) {
        const QString reelle = Reelle(e.cible, e.propre), dossier = QFileInfo(reelle).absolutePath();
        if (!dossiers.contains(dossier)) {
            dossiers << dossier;
            fichiers << reelle;
        }
    }
    for (const QString &f : fichiers) {
        if (!Synchroniser_Dossier_De(f)) {
            if (non_durable)
                *non_durable = f;
            return false;
        }
    }
    return true;
}

// Step 4: once every target is in place, the new names are made durable, then the former contents
// go, then the journal. False, the journal left for the next start to finish, when one step fails;
// `non_durable` (when given) then names a file whose folder could not be synced.
bool Clore_Journal(const QString &journal, const Journal &j, QString *non_durable = nullptr)
{
    if (!Synchroniser_Dossiers(journal, j, non_durable))
        return false;
    bool ok = true;
    for (const Journal::Entree &e : j.entrees)
        ok = Lacher_Precedent(e.cible, e.rang, e.propre) && ok;
    return ok && QFile::remove(journal);
}

// Renames the journal of a set under way into the journal of its undoing, made durable: only then
// may the set be undone. The undo journal's name takes it only over nothing or the program's own
// file.
bool Annoncer_Annulation(const QString &journal, const QString &annulation)
{
    return Nom_Libre(annulation, Taille_Max_Journal) && Renommer(journal, annulation) && Synchroniser_Dossier_De(annulation);
}

} // namespace

bool Achever_Ensemble(const QString &premiere_cible)
{
    const QString journal = premiere_cible + Suffixe_Journal, annulation = premiere_cible + Suffixe_Annulation;
    // A file of that name that the program did not write (its journals are written whole) is
    // no journal: it is left as it is. One that cannot be read now may be the journal of any set:
    // nothing is made of it, and the set stays under way.
    bool illisible = false;
    if (const auto j = Lire_Journal(journal, Suffixe_Journal, &illisible)) {
        if (Finir_Journal(*j))
            return Clore_Journal(journal, *j);
        // What cannot be finished is undone.
        if (!Annoncer_Annulation(journal, annulation))
            return false;
    }
    if (illisible)
        return false;
    const auto j = Lire_Journal(annulation, Suffixe_Annulation, &illisible);
    if (!j)
        return !illisible;
    // The former contents put back are made durable before the undo journal goes.
    return Annuler_Journal(*j) && Synchroniser_Dossiers(annulation, *j) && QFile::remove(annulation);
}

namespace {

// The first targets of the sets of the folder that have a journal or an undo journal.
QStringList Premieres_Cibles_En_Cours(const QString &dossier)
{
    const QDir d(dossier);
    const QStringList journaux =
        d.entryList({QLatin1Char('*') + Suffixe_Journal, QLatin1Char('*') + Suffixe_Annulation}, QDir::Files | QDir::Hidden | QDir::System);
    QStringList premieres;
    for (const QString &nom : journaux) {
        const QString &suffixe = nom.endsWith(Suffixe_Journal) ? Suffixe_Journal : Suffixe_Annulation;
        const QString premiere = d.filePath(nom.left(nom.size() - suffixe.size()));
        if (!premieres.contains(premiere))
            premieres << premiere;
    }
    return premieres;
}

} // namespace

QStringList Achever_Ensembles(const QString &dossier)
{
    QStringList restes;
    for (const QString &premiere : Premieres_Cibles_En_Cours(dossier))
        if (!Achever_Ensemble(premiere))
            restes << premiere;
    return restes;
}

QStringList Fichiers_En_Suspens(const QString &dossier, QStringList *illisibles)
{
    QStringList cibles;
    for (const QString &premiere : Premieres_Cibles_En_Cours(dossier)) {
        for (const QString &suffixe : {Suffixe_Journal, Suffixe_Annulation}) {
            bool illisible = false;
            const auto j = Lire_Journal(premiere + suffixe, suffixe, &illisible);
            if (illisible && illisibles)
                *illisibles << premiere + suffixe;
            if (!j)
                continue;
            // A set whose targets are all in place (only its end was not seen to) is finished
            // without touching them: none of them is replaced.
            const bool a_remplacer = suffixe == Suffixe_Annulation ||
                                     std::any_of(j->entrees.begin(), j->entrees.end(), [&](const Journal::Entree &e) {
                                         return Existe(j->Attente(e)) ||
                                                (Existe(Precedent_De(e.cible, e.rang, e.propre)) &&
                                                 !Fichier_Ordinaire(Reelle(e.cible, e.propre), e.propre));
                                     });
            if (a_remplacer)
                for (const Journal::Entree &e : j->entrees)
                    if (!cibles.contains(e.cible))
                        cibles << e.cible;
        }
    }
    return cibles;
}

bool Reparer_Precedents(const QStringList &cibles)
{
    // The second names that the target still is go at once. The others hold the only copy of a
    // former content: in a set stopped while its targets were replaced they are the first ones
    // (then put back), while their second names were dropped, the last ones (then dropped).
    std::vector<bool> garde;
    for (const QString &c : cibles) {
        const QString precedent = Precedent_De(c);
        if (Existe(precedent) && Meme_Fichier(precedent, Fichier_Reel(c)))
            QFile::remove(precedent);
        garde.push_back(Existe(precedent));
    }
    const auto premier = std::find(garde.begin(), garde.end(), true);
    if (premier == garde.end())
        return true;
    const auto apres = std::find(premier, garde.end(), false);
    if (std::find(apres, garde.end(), true) != garde.end())
        return false;
    const auto debut = static_cast<qsizetype>(premier - garde.begin()), fin = static_cast<qsizetype>(apres - garde.begin());
    const bool remettre = debut == 0;
    if (!remettre && fin != cibles.size())
        return false;
    bool ok = true;
    for (qsizetype i = debut; i < fin; ++i)
        ok = (remettre ? Renommer(Precedent_De(cibles[i]), Fichier_Reel(cibles[i])) : Lacher_Precedent(cibles[i])) && ok;
    return ok;
}

void Nettoyer_Restes(const QStringList &fichiers)
{
    for (const QString &chemin : fichiers) {
        const QFileInfo f(chemin);
        const QString nom = QRegularExpression::escape(f.fileName());
        // Only names the program's own writes give, whatever the write: a whole-file write of the
        // file, or of any file named after it (a copy kept beside it, a set's waiting file or
        // journal…), goes through "<written file>.ecriture-en-cours" (and Qt's scratch file of
        // that while it is made); a set that never started leaves its waiting files.
        const QRegularExpression ecriture(QLatin1Char('^') + nom + QStringLiteral("(\\..+)?") + Motif_Ecriture_En_Cours() +
                                          QLatin1Char('$'));
        const QRegularExpression attente(QLatin1Char('^') + nom + QStringLiteral("(\\..+)?") +
                                         QRegularExpression::escape(Suffixe_Attente) + QLatin1Char('$'));
        const QDir d = f.dir();
        const QStringList noms = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
        // While a set of this folder is under way its waiting files are its own.
        const bool ensemble_en_cours = std::any_of(noms.begin(), noms.end(), [](const QString &n) {
            return n.endsWith(Suffixe_Journal) || n.endsWith(Suffixe_Annulation);
        });
        // Only the program's own files go: anything else under such a name (a link, a pipe, a
        // folder…) is left as it is.
        for (const QString &n : noms)
            if (ecriture.match(n).hasMatch() || (!ensemble_en_cours && attente.match(n).hasMatch()))
                Retirer_Fichier_Propre(d.filePath(n));
    }
}

struct Fichiers_En_Attente::Fichier {
    QString cible;
    int rang;        // 1 for the target's first content in the set, 2 for its second…
    QString attente; // the scratch file that holds the new content
    qint64 propre;   // the most the target holds under a name the program keeps for itself; 0 for a station file
};

Fichiers_En_Attente::Fichiers_En_Attente() : suffixe_(Suffixe_Attente) {}

Fichiers_En_Attente::Fichiers_En_Attente(const QString &suffixe) : suffixe_(suffixe.isEmpty() ? Suffixe_Attente : suffixe) {}

// The waiting files are removed unless they are kept.
Fichiers_En_Attente::~Fichiers_En_Attente()
{
    if (!garder_)
        for (const Fichier &f : fichiers_)
            Retirer_Fichier_Propre(f.attente);
}

Fichiers_En_Attente::Fichiers_En_Attente(Fichiers_En_Attente &&autre) noexcept
    : fichiers_(std::move(autre.fichiers_)), suffixe_(std::move(autre.suffixe_)), garder_(autre.garder_)
{
    autre.fichiers_.clear();
}

Fichiers_En_Attente &Fichiers_En_Attente::operator=(Fichiers_En_Attente &&autre) noexcept
{
    if (this != &autre) {
        Fichiers_En_Attente ancien(std::move(*this));
        fichiers_ = std::move(autre.fichiers_);
        autre.fichiers_.clear();
        suffixe_ = std::move(autre.suffixe_);
        garder_ = autre.garder_;
    }
    return *this;
}

QString Fichiers_En_Attente::Nom_En_Attente(const QString &cible, const QString &suffixe)
{
    return cible + (suffixe.isEmpty() ? Suffixe_Attente : suffixe);
}

void Fichiers_En_Attente::Garder()
{
    garder_ = true;
}

bool Fichiers_En_Attente::Preparer(const QString &chemin, std::string_view octets)
{
    return Preparer_Propre(chemin, octets, 0);
}

bool Fichiers_En_Attente::Preparer_Propre(const QString &chemin, std::string_view octets, qint64 taille_max)
{
    if ((taille_max > 0 && !Nom_Libre(chemin, taille_max)) || Fichier_Lecture_Seule(chemin))
        return false;
    // A set that a stop left under way in this folder is made whole first: its waiting files may
    // bear the names this set's are about to take.
    if (fichiers_.empty() && !Achever_Ensembles(QFileInfo(chemin).absolutePath()).isEmpty())
        return false;
    Fichier f;
    f.cible = chemin;
    f.rang = Rang_Suivant(fichiers_, chemin);
    f.attente = Nom_De_Rang(chemin, f.rang, suffixe_);
    f.propre = taille_max;
    // Whole and synced under its own name, the program's own file, and that name made durable.
    if (!Ecrire_Fichier_Propre(f.attente, octets, Taille_Max_Contenu, Dossier::Par_L_Appelant) ||
        !Synchroniser_Dossier_De(f.attente)) {
        Retirer_Fichier_Propre(f.attente);
        return false;
    }
    fichiers_.push_back(std::move(f));
    return true;
}

bool Fichiers_En_Attente::Mettre_En_Place(QString *echec, bool *remis)
{
    if (remis)
        *remis = true;
    if (fichiers_.empty())
        return true;
    // The journal names the targets by their names in the first target's folder.
    Journal j{suffixe_, {}};
    const QDir dossier = QFileInfo(fichiers_.front().cible).absoluteDir();
    for (const Fichier &f : fichiers_) {
        // A former content left beside a target by an earlier stop is never dropped: the set
        // does not start.
        const bool propre = f.propre > 0;
        if (QFileInfo(f.cible).absoluteDir() != dossier || !Liberer_Precedent(f.cible, f.rang, propre)) {
            if (echec)
                *echec = f.cible;
            return false;
        }
        // A target's later contents each replace the one before.
        j.entrees.push_back({f.cible, f.rang > 1 || Existe(Reelle(f.cible, propre)), f.rang, propre});
    }
    const QString journal = fichiers_.front().cible + Suffixe_Journal;
    // A journal too large to be read back as one is never written: the set does not start.
    if (!Ecrire_Fichier_Propre(journal, Texte_Journal(j), Taille_Max_Journal, Dossier::Par_L_Appelant) ||
        !Synchroniser_Dossier_De(journal)) {
        Retirer_Fichier_Propre(journal, Taille_Max_Journal);
        if (echec)
            *echec = fichiers_.front().cible;
        return false;
    }

    bool tout_remis = true;
    std::size_t i = 0;
    for (; i < fichiers_.size(); ++i) {
        const Fichier &f = fichiers_[i];
        bool remis_un = true;
        if (!Remplacer_Un(f.cible, f.propre > 0, f.attente, Precedent_De(f.cible, f.rang, f.propre > 0), remis_un)) {
            tout_remis = remis_un;
            break;
        }
    }
    if (i == fichiers_.size()) {
        // Should the end fail, the next start finishes it from the journal left. Every target holds
        // its new content: a folder that could not be synced is told, as after a whole-file write.
        QString non_durable;
        if (!Clore_Journal(journal, j, &non_durable) && !non_durable.isEmpty())
            Signaler_Nom_Non_Durable(non_durable);
        fichiers_.clear();
        return true;
    }

    if (echec)
        *echec = fichiers_[i].cible;
    // From here the set is undone, and so says its journal first, for a start that would find it
    // so. An undo that could not be announced is not begun: a start would finish the set instead,
    // from a disk half put back. The set then stays under way, its waiting files with it, for the
    // next start to finish.
    const QString annulation = fichiers_.front().cible + Suffixe_Annulation;
    const bool a_defaire = i > 0 || !tout_remis;
    if (a_defaire && !Annoncer_Annulation(journal, annulation)) {
        fichiers_.clear();
        if (remis)
            *remis = false;
        return false;
    }
    // The targets already replaced are put back, the last first.
    for (std::size_t k = i; k-- > 0;) {
        const Journal::Entree &e = j.entrees[k];
        const QString reelle = Reelle(e.cible, e.propre);
        tout_remis = (e.existait ? Renommer(Precedent_De(e.cible, e.rang, e.propre), reelle)
                                 : e.propre ? Retirer_Fichier_Propre(reelle) : QFile::remove(reelle)) &&
                     tout_remis;
    }
    // Put back (and made durable), the set leaves no journal; otherwise the next start puts back
    // what remains.
    if (tout_remis && (!a_defaire || Synchroniser_Dossiers(annulation, j)))
        QFile::remove(a_defaire ? annulation : journal);
    // Those are done with; the others wait as they did.
    fichiers_.erase(fichiers_.begin(), fichiers_.begin() + static_cast<std::ptrdiff_t>(i));
    if (remis)
        *remis = tout_remis;
    return false;
}

QString Motif_Ecriture_En_Cours()
{
    // The scratch file, and the one an earlier build's writes (Qt's QSaveFile) made of it.
    return QRegularExpression::escape(Suffixe_Ecriture) + QStringLiteral("(\\.[A-Za-z]{6})?");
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

QString Vers_QString(std::string_view octets)
{
    QStringDecoder d("windows-1252");
    return d.decode(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())));
}

std::string Depuis_QString(const QString &texte)
{
    QStringEncoder e("windows-1252");
    const QByteArray b = e.encode(texte);
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

bool Representable_1252(const QString &texte)
{
    QStringEncoder e("windows-1252");
    const QByteArray b = e.encode(texte);
    if (e.hasError())
        return false;
    // Round trip: characters the code page lacks come back as something else.
    return Vers_QString(std::string_view(b.constData(), static_cast<std::size_t>(b.size()))) == texte;
}
