#include "platform/fichiers.h"

#include "platform/pannes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstdio>
#include <cstring>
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

// Opens the scratch file of a QSaveFile and writes the bytes to it. False, the scratch file
// dropped, on failure.
bool Ecrire_A_Cote(QSaveFile &f, std::string_view octets)
{
    if (Pannes_Ecriture::Ecriture_Refusee() || !f.open(QIODevice::WriteOnly))
        return false;
    // The explicit flush catches a write that fails in Qt's buffer (a full disk): commit()
    // would otherwise put a truncated file in place of the old one.
    if (f.write(octets.data(), static_cast<qint64>(octets.size())) != static_cast<qint64>(octets.size()) ||
        !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return true;
}

// Puts the written file in place of its target (synced, then renamed over it).
bool Valider(QSaveFile &f)
{
    if (Pannes_Ecriture::Ecriture_Refusee()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace

bool Ecrire_Octets(const QString &chemin, std::string_view octets)
{
    if (Fichier_Lecture_Seule(chemin))
        return false;
    QSaveFile f(chemin);
    return Ecrire_A_Cote(f, octets) && Valider(f);
}

bool Ecrire_Lignes(const QString &chemin, const Lignes &lignes)
{
    if (Fichier_Lecture_Seule(chemin))
        return false;
    QSaveFile f(chemin);
    if (Pannes_Ecriture::Ecriture_Refusee() || !f.open(QIODevice::WriteOnly))
        return false;
    // The lines go out through one buffer of moderate size: a log of 99,999 lines is never
    // copied whole into memory once more.
    constexpr std::size_t Taille_Tampon = 1 << 18;
    std::string tampon;
    tampon.reserve(Taille_Tampon);
    auto vider = [&f, &tampon] {
        const bool ok = f.write(tampon.data(), static_cast<qint64>(tampon.size())) == static_cast<qint64>(tampon.size());
        tampon.clear();
        return ok;
    };
    bool ok = true;
    for (const auto &l : lignes) {
        if (tampon.size() + l.size() + 2 > Taille_Tampon && !tampon.empty())
            ok = vider() && ok;
        tampon += l;
        tampon += "\r\n";
    }
    ok = vider() && ok;
    // As in Ecrire_Octets: a failed write never replaces the old file.
    if (!ok || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return Valider(f);
}

bool Ajouter_Ligne(const QString &chemin, std::string_view ligne)
{
    if (Fichier_Lecture_Seule(chemin) || Pannes_Ecriture::Ecriture_Refusee())
        return false;
    QFile f(chemin);
    const qint64 avant = f.exists() ? f.size() : 0;
    // Unbuffered: a failed write leaves nothing in Qt's buffer for close() to write after the
    // partial line has been taken back.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    std::string l(ligne);
    l += "\r\n";
    const qint64 ecrit = f.write(l.data(), static_cast<qint64>(l.size()));
    const bool ok = ecrit == static_cast<qint64>(l.size());
    if (!ok) {
        // Take back a partial line so that the file keeps only whole records.
        f.resize(avant);
    }
    f.close();
    return ok;
}

bool Ajouter_Ligne_Separee(const QString &chemin, std::string_view ligne, bool creer)
{
    if (Fichier_Lecture_Seule(chemin) || Pannes_Ecriture::Ecriture_Refusee())
        return false;
    QFile f(chemin);
    QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    if (!creer)
        mode |= QIODevice::ExistingOnly;
    if (!f.open(mode))
        return false;
    const qint64 avant = f.size();
    std::string l;
    if (avant > 0) {
        // One byte tells whether the last line has its end, without reading the file.
        char dernier = 0;
        if (!f.seek(avant - 1) || f.read(&dernier, 1) != 1)
            return false;
        if (dernier != '\n' && dernier != '\r')
            l = "\r\n";
    }
    l.append(ligne);
    l += "\r\n";
    if (!f.seek(avant))
        return false;
    // One write: a failed one is taken back, so the file keeps only whole lines.
    const bool ok = f.write(l.data(), static_cast<qint64>(l.size())) == static_cast<qint64>(l.size());
    if (!ok)
        f.resize(avant);
    f.close();
    return ok;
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

bool Remplacer_Par(const QString &fichier_temporaire, const QString &cible)
{
    // The replacement goes to the file a link names, so that the link stays a link.
    const QString reelle = Fichier_Reel(cible);
    if (Fichier_Lecture_Seule(reelle) || Pannes_Ecriture::Ecriture_Refusee())
        return false;
    const QByteArray temporaire = QFile::encodeName(fichier_temporaire);
    const QByteArray nom_reel = QFile::encodeName(reelle);
    // The new file takes the target's permissions (a log kept private stays private).
    struct stat etat;
    if (::stat(nom_reel.constData(), &etat) == 0 && ::chmod(temporaire.constData(), etat.st_mode & 07777) != 0)
        return false;
    // rename(2) replaces the target in one step on the same file system.
    if (std::rename(temporaire.constData(), nom_reel.constData()) == 0)
        return true;
    if (reelle == cible)
        return false;
    // A linked file on another file system: an atomic write beside it, then the scratch file goes.
    const auto octets = Lire_Octets(fichier_temporaire);
    if (!octets || !Ecrire_Octets(reelle, *octets))
        return false;
    QFile::remove(fichier_temporaire);
    return true;
}

namespace {

// The scratch-file replacement around a writer of the scratch file: a read-only target is refused
// before anything is written, and the scratch file never outlives a failure.
template <typename Ecrire_Temporaire>
bool Remplacer(const QString &fichier_temporaire, const QString &cible, Ecrire_Temporaire ecrire)
{
    if (Fichier_Lecture_Seule(Fichier_Reel(cible)))
        return false;
    if (ecrire() && Remplacer_Par(fichier_temporaire, cible))
        return true;
    QFile::remove(fichier_temporaire);
    return false;
}

} // namespace

bool Remplacer_Via_Temporaire(const QString &fichier_temporaire, const QString &cible, std::string_view octets)
{
    return Remplacer(fichier_temporaire, cible, [&] { return Ecrire_Octets(fichier_temporaire, octets); });
}

bool Remplacer_Via_Temporaire(const QString &fichier_temporaire, const QString &cible, const Lignes &lignes)
{
    return Remplacer(fichier_temporaire, cible, [&] { return Ecrire_Lignes(fichier_temporaire, lignes); });
}

bool Remplacer_Via_Temporaire_Relu(const QString &fichier_temporaire, const QString &cible, std::string_view octets)
{
    return Remplacer(fichier_temporaire, cible, [&] {
        if (!Ecrire_Octets(fichier_temporaire, octets))
            return false;
        const std::optional<std::string> relu = Lire_Octets(fichier_temporaire);
        return relu && *relu == octets;
    });
}

// ---- several files put in place together -------------------------------------------------------

namespace {

// Beside a target that is being replaced: its former content, until the whole set is in place.
const QString Suffixe_Precedent = QStringLiteral(".precedent");

QByteArray Nom_Systeme(const QString &chemin)
{
    return QFile::encodeName(chemin);
}

// Makes the names of a folder's files durable. The folder is opened through stdio: a program
// that links the web engine would otherwise take close(2) from it.
bool Synchroniser_Dossier_De(const QString &chemin)
{
    std::FILE *dossier = std::fopen(Nom_Systeme(QFileInfo(chemin).absolutePath()).constData(), "re");
    if (!dossier)
        return false;
    const bool ok = ::fsync(::fileno(dossier)) == 0;
    std::fclose(dossier);
    return ok;
}

// A rename in one step (same folder), counted as a write.
bool Renommer(const QString &source, const QString &cible)
{
    return !Pannes_Ecriture::Ecriture_Refusee() && std::rename(Nom_Systeme(source).constData(), Nom_Systeme(cible).constData()) == 0;
}

} // namespace

struct Fichiers_En_Attente::Fichier {
    QString cible;
    std::unique_ptr<QSaveFile> cache; // an unnamed set's scratch file
    QString attente;                  // a named set's scratch file
};

Fichiers_En_Attente::Fichiers_En_Attente() = default;

Fichiers_En_Attente::Fichiers_En_Attente(const QString &suffixe) : suffixe_(suffixe) {}

// An unnamed scratch file goes with its QSaveFile; a named one is removed unless it is kept.
Fichiers_En_Attente::~Fichiers_En_Attente()
{
    if (!garder_)
        for (const Fichier &f : fichiers_)
            if (!f.attente.isEmpty())
                QFile::remove(f.attente);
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
    return cible + suffixe;
}

void Fichiers_En_Attente::Garder()
{
    garder_ = true;
}

bool Fichiers_En_Attente::Preparer(const QString &chemin, std::string_view octets)
{
    if (Fichier_Lecture_Seule(chemin))
        return false;
    Fichier f;
    f.cible = chemin;
    if (suffixe_.isEmpty()) {
        f.cache = std::make_unique<QSaveFile>(chemin);
        if (!Ecrire_A_Cote(*f.cache, octets))
            return false;
    } else {
        f.attente = Nom_En_Attente(chemin, suffixe_);
        // Whole and synced under its own name (Ecrire_Octets), and that name made durable.
        if (!Ecrire_Octets(f.attente, octets) || !Synchroniser_Dossier_De(f.attente)) {
            QFile::remove(f.attente);
            return false;
        }
    }
    fichiers_.push_back(std::move(f));
    return true;
}

bool Fichiers_En_Attente::Mettre_En_Place(QString *echec, bool *remis)
{
    if (remis)
        *remis = true;
    // Each target replaced so far, with the name that keeps its former content (empty when it
    // did not exist), so that it can be put back.
    struct Remplace {
        QString reelle, precedent;
    };
    std::vector<Remplace> faits;
    bool tout_remis = true;
    std::size_t i = 0;
    for (; i < fichiers_.size(); ++i) {
        Fichier &f = fichiers_[i];
        Remplace r{Fichier_Reel(f.cible), QString()};
        bool deplace = false;
        if (QFileInfo::exists(r.reelle)) {
            // The former content keeps a second name: a hard link, the target staying in place;
            // where the file system has none, the target itself moves aside.
            r.precedent = r.reelle + Suffixe_Precedent;
            QFile::remove(r.precedent);
            if (Pannes_Ecriture::Ecriture_Refusee())
                break;
            if (::link(Nom_Systeme(r.reelle).constData(), Nom_Systeme(r.precedent).constData()) != 0) {
                if (!Renommer(r.reelle, r.precedent))
                    break;
                deplace = true;
            }
        }
        if (!(f.cache ? Valider(*f.cache) : Remplacer_Par(f.attente, f.cible))) {
            if (deplace)
                tout_remis = Renommer(r.precedent, r.reelle);
            else if (!r.precedent.isEmpty())
                QFile::remove(r.precedent);
            break;
        }
        faits.push_back(r);
    }
    if (i == fichiers_.size()) {
        for (const Remplace &r : faits)
            if (!r.precedent.isEmpty())
                QFile::remove(r.precedent);
        fichiers_.clear();
        return true;
    }

    if (echec)
        *echec = fichiers_[i].cible;
    // The targets already replaced are put back, the last first.
    for (auto r = faits.rbegin(); r != faits.rend(); ++r)
        tout_remis = (r->precedent.isEmpty() ? QFile::remove(r->reelle) : Renommer(r->precedent, r->reelle)) && tout_remis;
    // Those are done with; the others wait as they did.
    fichiers_.erase(fichiers_.begin(), fichiers_.begin() + static_cast<std::ptrdiff_t>(i));
    if (remis)
        *remis = tout_remis;
    return false;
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
