#include "platform/ajout_en_place.h"

#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/pannes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A record: "Ajout_<16 hex digits of a hash of the file's device and inode>.ajout-en-cours" in the
// program folder, written whole through an atomic replace, in lines ended by CR LF:
//   the heading below;
//   the file's path (its bytes in hexadecimal: any byte a path may hold stays on its line);
//   the file's size before the append, in decimal;
//   the file's last bytes before the append (up to Taille_Fin), in hexadecimal;
//   the bytes appended, in hexadecimal.
const std::string Entete_Fiche = "Tervane : ajout en cours";
const QString Debut_Fiche = QStringLiteral("Ajout_");
const QString Suffixe_Fiche = QStringLiteral(".ajout-en-cours");
// Enough of the file's end to tell it from a file that another program rewrote meanwhile.
constexpr qint64 Taille_Fin = 64;
// The most a record may hold (its path, two sizes and a line): anything larger under a record's
// name is not one, and is never read. A line that would make its record larger is refused.
constexpr qint64 Taille_Max_Fiche = 16 * 1024;

struct Fiche {
    QString fichier;
    qint64 taille_avant = 0;
    std::string fin;
    std::string ajout;
};

// The file a path names, as one stable name: links followed, absolute.
QString Nom_Stable(const QString &chemin)
{
    const QFileInfo f(Fichier_Reel(chemin));
    const QString canonique = f.canonicalFilePath();
    return canonique.isEmpty() ? QDir::cleanPath(f.absoluteFilePath()) : canonique;
}

std::string Hex(std::string_view octets)
{
    const QByteArray h = QByteArray(octets.data(), static_cast<qsizetype>(octets.size())).toHex();
    return std::string(h.constData(), static_cast<std::size_t>(h.size()));
}

std::optional<std::string> Depuis_Hex(std::string_view h)
{
    if (h.size() % 2 != 0 || !std::all_of(h.begin(), h.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        }))
        return std::nullopt;
    const QByteArray b = QByteArray::fromHex(QByteArray(h.data(), static_cast<qsizetype>(h.size())));
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

std::string Texte_Fiche(const Fiche &f)
{
    const QByteArray nom = QFile::encodeName(f.fichier);
    return Entete_Fiche + "\r\n" + Hex(std::string_view(nom.constData(), static_cast<std::size_t>(nom.size()))) +
           "\r\n" + std::to_string(f.taille_avant) + "\r\n" + Hex(f.fin) + "\r\n" + Hex(f.ajout) + "\r\n";
}

// The record as written by Ecrire_Fiche; std::nullopt for anything else.
std::optional<Fiche> Analyser_Fiche(std::string_view octets)
{
    const Lignes l = Decouper_Lignes(octets);
    if (l.size() != 5 || l[0] != Entete_Fiche || l[2].empty() || l[2].size() > 18 ||
        !std::all_of(l[2].begin(), l[2].end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto nom = Depuis_Hex(l[1]), fin = Depuis_Hex(l[3]), ajout = Depuis_Hex(l[4]);
    if (!nom || nom->empty() || !fin || !ajout || ajout->empty())
        return std::nullopt;
    Fiche f;
    f.fichier = QFile::decodeName(QByteArray(nom->data(), static_cast<qsizetype>(nom->size())));
    f.taille_avant = std::stoll(l[2]);
    f.fin = *fin;
    f.ajout = *ajout;
    // Every record holds as much of the file's end as there was, up to Taille_Fin: the check of
    // that end is never empty but for an empty file.
    if (static_cast<qint64>(f.fin.size()) != std::min(f.taille_avant, Taille_Fin))
        return std::nullopt;
    return f;
}

// The record whole under its name, the program's own file (never written through a link), and
// that name durable, before the file is touched.
bool Ecrire_Fiche(const QString &nom, std::string_view texte)
{
    if (Ecrire_Fichier_Propre(nom, texte, Taille_Max_Fiche, Dossier::Par_L_Appelant) && Synchroniser_Dossier_De(nom))
        return true;
    Retirer_Fichier_Propre(nom, Taille_Max_Fiche);
    return false;
}

// The other program's file opened for appending in place: every write goes to its end, after
// whatever another writer has put there (O_APPEND), and an absent file is never created.
bool Ouvrir(QFile &f)
{
    return f.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::ExistingOnly | QIODevice::Unbuffered);
}

// `taille` bytes of the file from `debut`; std::nullopt when they cannot all be read.
std::optional<std::string> Lire_A(QFile &f, qint64 debut, qint64 taille)
{
    std::string s(static_cast<std::size_t>(taille), '\0');
    if (taille == 0)
        return s;
    if (Pannes_Ecriture::Relecture_Refusee() || !f.seek(debut) || f.read(s.data(), taille) != taille)
        return std::nullopt;
    return s;
}

// Writes the bytes at the file's end in one write and makes them durable. `place` (when given)
// tells where the write put what it wrote, and how much of it (0 when nothing went in).
struct Place {
    qint64 debut = -1;
    qint64 ecrit = 0;
};
bool Ecrire_A_La_Fin(QFile &f, std::string_view octets, Place *place = nullptr)
{
    if (Pannes_Ecriture::Ecriture_Refusee())
        return false;
    const qint64 ecrit = f.write(octets.data(), static_cast<qint64>(octets.size()));
    if (place && ecrit > 0) {
        // The file's offset now stands right after the bytes written, wherever the other program's
        // own appends have put the file's end (O_APPEND).
        const off_t apres = ::lseek(f.handle(), 0, SEEK_CUR);
        place->ecrit = ecrit;
        place->debut = apres >= ecrit ? apres - ecrit : -1;
    }
    return ecrit == static_cast<qint64>(octets.size()) && Synchroniser_Contenu(f.handle());
}

// What the file holds, as the record of an append to it sees it.
enum class Etat_Ajout {
    // Its former end, then a beginning of the bytes added (`deja` of them): the rest is missing.
    A_Completer,
    // Its former end, then the bytes added whole.
    Entier,
    // Anything else: another program wrote or rewrote it since.
    Change,
};

// The file's state against the record; std::nullopt when what lies within the file cannot be
// read (an error of the disk, not a change).
std::optional<Etat_Ajout> Examiner(QFile &f, const Fiche &fiche, qint64 &deja)
{
    const qint64 taille = f.size(), avant = fiche.taille_avant;
    const qint64 entier = avant + static_cast<qint64>(fiche.ajout.size());
    // A file shorter than before the append was rewritten since.
    if (taille < avant)
        return Etat_Ajout::Change;
    deja = std::min(taille, entier) - avant;
    const auto fin_lue = Lire_A(f, avant - static_cast<qint64>(fiche.fin.size()), static_cast<qint64>(fiche.fin.size()));
    const auto debut_lu = Lire_A(f, avant, deja);
    if (!fin_lue || !debut_lu)
        return std::nullopt;
    if (*fin_lue != fiche.fin || !std::string_view(fiche.ajout).starts_with(*debut_lu))
        return Etat_Ajout::Change;
    return taille < entier ? Etat_Ajout::A_Completer : Etat_Ajout::Entier;
}

// What settling a record came to.
enum class Reglement {
    // The record is gone: the file made whole, found whole or changed since, or gone from its
    // folder.
    Fait,
    // The record stays for later: the file cannot be reached, read or written now (its folder
    // absent, as a drive not mounted), or the record cannot be read now.
    Differe,
    // What stands under the record's name is no record (a link, a pipe, a device, a folder, a file
    // larger than any record): never opened, it is left as it is.
    Nom_Occupe,
};

// Settles the record of an append that did not end: see the header. A record is applied only to
// the file it was made for: one whose name is not the one Fiche_Ajout gives that file (a file
// replaced since by another of the same name, or a record written by hand) goes, the file
// untouched.
Reglement Regler(const QString &nom)
{
    const Fichier_Propre lu = Lire_Fichier_Propre(nom, Taille_Max_Fiche);
    switch (lu.etat) {
    case Fichier_Propre::Etat::Absent:
        return Reglement::Fait;
    case Fichier_Propre::Etat::Autre:
        return Reglement::Nom_Occupe;
    case Fichier_Propre::Etat::Erreur:
        return Reglement::Differe;
    case Fichier_Propre::Etat::Lu:
        break;
    }
    // Only the program's own record goes: whatever was put under its name since it was read stays.
    const auto retirer = [&nom] {
        return Retirer_Fichier_Propre(nom, Taille_Max_Fiche) ? Reglement::Fait : Reglement::Differe;
    };
    const std::optional<Fiche> fiche = Analyser_Fiche(lu.octets);
    if (!fiche)
        return retirer();
    const QFileInfo info(fiche->fichier);
    if (!info.exists())
        return info.absoluteDir().exists() ? retirer() : Reglement::Differe;
    if (QFileInfo(Fiche_Ajout(fiche->fichier)).fileName() != QFileInfo(nom).fileName())
        return retirer();
    QFile f(fiche->fichier);
    if (!info.isFile() || Fichier_Lecture_Seule(fiche->fichier) || !Ouvrir(f))
        return Reglement::Differe;
    qint64 deja = 0;
    const std::optional<Etat_Ajout> etat = Examiner(f, *fiche, deja);
    if (!etat)
        return Reglement::Differe;
    if (*etat == Etat_Ajout::A_Completer &&
        !Ecrire_A_La_Fin(f, std::string_view(fiche->ajout).substr(static_cast<std::size_t>(deja))))
        return Reglement::Differe;
    f.close();
    return retirer();
}

// The names of the records and of their scratch files: the program's own form exactly, case
// counted, so that no file the operator named alike is ever read or removed as one.
const QRegularExpression &Motif_Fiche()
{
    static const QRegularExpression motif(QStringLiteral("^") + QRegularExpression::escape(Debut_Fiche) +
                                          QStringLiteral("[0-9a-f]{16}") + QRegularExpression::escape(Suffixe_Fiche) +
                                          QStringLiteral("(") + Motif_Ecriture_En_Cours() + QStringLiteral(")?$"));
    return motif;
}

} // namespace

QString Fiche_Ajout(const QString &chemin)
{
    // The file itself, whatever name reaches it (a hard link, a symbolic link); a file that does
    // not exist has no record but by its name.
    const QByteArray nom = QFile::encodeName(Nom_Stable(chemin));
    struct stat etat;
    const QByteArray cle = ::stat(nom.constData(), &etat) == 0
                               ? QByteArray::number(static_cast<qulonglong>(etat.st_dev)) + ':' +
                                     QByteArray::number(static_cast<qulonglong>(etat.st_ino))
                               : nom;
    const QString empreinte =
        QString::fromLatin1(QCryptographicHash::hash(cle, QCryptographicHash::Sha1).toHex().left(16));
    return Chemin_Programme(Debut_Fiche + empreinte + Suffixe_Fiche);
}

bool Regler_Ajout_Interrompu(const QString &chemin)
{
    return Regler(Fiche_Ajout(chemin)) == Reglement::Fait;
}

bool Ajouter_Ligne_Entiere(const QString &chemin, std::string_view ligne, Echec_Ajout *echec, QString *nom_occupe)
{
    const auto echouer = [echec](Echec_Ajout pourquoi) {
        if (echec)
            *echec = pourquoi;
        return false;
    };
    const auto occupe = [&](const QString &nom) {
        if (nom_occupe)
            *nom_occupe = nom;
        return echouer(Echec_Ajout::Nom_Occupe);
    };
    if (echec)
        *echec = Echec_Ajout::Aucun;
    if (nom_occupe)
        nom_occupe->clear();
    const QString reel = Nom_Stable(chemin);
    if (!QFileInfo(reel).isFile() || Fichier_Lecture_Seule(reel))
        return echouer(Echec_Ajout::Fichier);
    // An earlier append to this file that a stop cut short is settled first: its line comes
    // before this one, and its record is never overwritten. Whatever else stands under the
    // record's name is never replaced: the append does not take place.
    const QString nom_fiche = Fiche_Ajout(reel);
    switch (Regler(nom_fiche)) {
    case Reglement::Fait:
        break;
    case Reglement::Differe:
        return echouer(Echec_Ajout::Fichier);
    case Reglement::Nom_Occupe:
        return occupe(nom_fiche);
    }
    QFile f(reel);
    if (!Ouvrir(f))
        return echouer(Echec_Ajout::Fichier);
    Fiche fiche;
    fiche.fichier = reel;
    fiche.taille_avant = f.size();
    const qint64 n_fin = std::min(fiche.taille_avant, Taille_Fin);
    const auto fin = Lire_A(f, fiche.taille_avant - n_fin, n_fin);
    if (!fin)
        return echouer(Echec_Ajout::Fichier);
    fiche.fin = *fin;
    // A last line without its end (typed by hand) is ended first.
    if (!fiche.fin.empty() && fiche.fin.back() != '\n' && fiche.fin.back() != '\r')
        fiche.ajout = "\r\n";
    fiche.ajout.append(ligne);
    fiche.ajout += "\r\n";
    const std::string texte_fiche = Texte_Fiche(fiche);
    if (static_cast<qint64>(texte_fiche.size()) > Taille_Max_Fiche)
        return echouer(Echec_Ajout::Fichier);
    // A name the record's write needs that something else holds (the record's own, or its scratch
    // file's) is told by the caller, naming what stands there.
    {
        Noms_Occupes occupes;
        const bool ecrite = Ecrire_Fiche(nom_fiche, texte_fiche);
        if (!occupes.Noms().isEmpty())
            return occupe(occupes.Noms().front());
        if (!ecrite)
            return echouer(Echec_Ajout::Fiche);
    }
    Place place;
    if (Ecrire_A_La_Fin(f, fiche.ajout, &place)) {
        f.close();
        Retirer_Fichier_Propre(nom_fiche, Taille_Max_Fiche);
        return true;
    }
    // The write failed (a full disk), or its sync: what of the line went in is taken back, when
    // nothing came after it. The record then goes; it stays only while the file is as it
    // describes, a beginning of the line at its end, which the next start completes, or while the
    // file cannot be read back to tell.
    if (place.ecrit > 0 && place.debut >= 0 && place.debut + place.ecrit == f.size()) {
        const auto lu = Lire_A(f, place.debut, place.ecrit);
        if (lu && std::string_view(fiche.ajout).starts_with(*lu) && !Pannes_Ecriture::Reprise_Refusee() &&
            f.resize(place.debut)) {
            ::fdatasync(f.handle());
            place.ecrit = 0;
        }
    }
    if (place.ecrit == 0) {
        f.close();
        Retirer_Fichier_Propre(nom_fiche, Taille_Max_Fiche);
        return echouer(Echec_Ajout::Fichier);
    }
    qint64 deja = 0;
    const std::optional<Etat_Ajout> etat = Examiner(f, fiche, deja);
    f.close();
    if (!etat)
        return echouer(Echec_Ajout::Ligne_Incertaine);
    if (*etat == Etat_Ajout::A_Completer)
        return echouer(Echec_Ajout::Ligne_Partielle);
    Retirer_Fichier_Propre(nom_fiche, Taille_Max_Fiche);
    if (*etat == Etat_Ajout::Change)
        return echouer(Echec_Ajout::Ligne_Laissee);
    // The whole line is in the file, right after its former end: the append is done, but the disk
    // did not confirm it.
    Signaler_Ligne_Non_Confirmee(reel);
    return true;
}

void Regler_Ajouts_Interrompus()
{
    const QDir d(Dossier_Programme());
    // Each record is settled; one stopped while it was written never reached its name, and its
    // scratch files go. The name filter is only a first sieve (QDir's ignores case). What stands
    // under a record's name without being one is left as it is.
    for (const QString &nom : d.entryList({Debut_Fiche + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!Motif_Fiche().match(nom).hasMatch())
            continue;
        if (nom.endsWith(Suffixe_Fiche))
            Regler(d.filePath(nom));
        else
            Retirer_Fichier_Propre(d.filePath(nom), Taille_Max_Fiche);
    }
}
