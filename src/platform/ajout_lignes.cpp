#include "platform/ajout_lignes.h"

#include "platform/ecriture.h"
#include "platform/lignes.h"
#include "platform/pannes.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>

#include <algorithm>

Fin_Ouverte Lire_Fin_Ouverte(std::string_view fin, const Regle_Lignes &regle)
{
    Fin_Ouverte f;
    f.reste = fin;
    if (regle.longueur > 0)
        while (f.reste.size() > regle.longueur && regle.Entiere(f.reste.substr(0, regle.longueur))) {
            f.entieres += regle.longueur;
            f.reste.remove_prefix(regle.longueur);
        }
    f.debut = !f.reste.empty() && !regle.Entiere(f.reste);
    return f;
}

namespace {

// The bytes after the file's last line end, read from its end (the whole file only when it holds
// no line end at all); none when they cannot be read.
std::optional<std::string> Fin_Sans_Fin_De_Ligne(QFile &f, qint64 taille)
{
    constexpr qint64 Bloc = 4096;
    qint64 debut = 0;
    std::string bloc;
    for (qint64 fin = taille; fin > 0;) {
        const qint64 n = std::min(Bloc, fin);
        bloc.resize(static_cast<std::size_t>(n));
        if (!f.seek(fin - n) || f.read(bloc.data(), n) != n)
            return std::nullopt;
        const std::size_t k = bloc.find_last_of("\r\n");
        if (k != std::string::npos) {
            debut = fin - n + static_cast<qint64>(k) + 1;
            break;
        }
        fin -= n;
    }
    std::string reste(static_cast<std::size_t>(taille - debut), '\0');
    if (!reste.empty() && (!f.seek(debut) || f.read(reste.data(), taille - debut) != taille - debut))
        return std::nullopt;
    return reste;
}

// How the open file of this size ends, by the rule.
struct Fin_Lue {
    bool lue = true;                  // false: its end could not be read
    bool fermee = true;               // empty, or ending with a line end
    std::optional<std::string> debut; // the beginning of a line it ends with
};
Fin_Lue Lire_Fin(QFile &f, qint64 taille, const Regle_Lignes &regle)
{
    Fin_Lue lu;
    if (taille == 0)
        return lu;
    // One byte tells, almost always, that the file ends with its line end, without reading more.
    char dernier = '\n';
    if (!f.seek(taille - 1) || f.read(&dernier, 1) != 1) {
        lu.lue = false;
        return lu;
    }
    lu.fermee = Fin_De_Ligne(dernier);
    if (lu.fermee)
        return lu;
    const std::optional<std::string> fin = Fin_Sans_Fin_De_Ligne(f, taille);
    if (!fin) {
        lu.lue = false;
        return lu;
    }
    const Fin_Ouverte ouverte = Lire_Fin_Ouverte(*fin, regle);
    if (ouverte.debut)
        lu.debut = std::string(ouverte.reste);
    return lu;
}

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

// Writes the bytes at `avant` in one write and makes them durable: the file's bytes synced and,
// for a file the append made, its name in its folder. Otherwise the append is taken back and
// false returned: a line the disk did not confirm is not reported as written. When it cannot be
// taken back, what was written stays. The bytes hold the line from `debut_ligne` to `fin_ligne`,
// its line end after it, and before it, when the file's last line lacked its end, that end: the
// line found whole in the file is reported as written, the operator told that the disk did not
// confirm it; a beginning of it goes in `debut_reste`; nothing of the line leaves the file as it
// was but for its last line's end.
bool Ajouter_A(QFile &f, qint64 avant, bool cree, std::string_view octets, qint64 debut_ligne, qint64 fin_ligne,
               std::optional<std::string> *debut_reste)
{
    const qint64 ecrit = f.write(octets.data(), static_cast<qint64>(octets.size()));
    const bool entier = ecrit == static_cast<qint64>(octets.size());
    if (entier && Synchroniser_Contenu(f.handle()) && (!cree || Synchroniser_Dossier_De(Fichier_Reel(f.fileName())))) {
        f.close();
        return true;
    }
    if (Reprendre_Ajout(f, avant, cree) || ecrit <= debut_ligne)
        return false;
    if (ecrit >= fin_ligne) {
        Signaler_Ligne_Non_Confirmee(Fichier_Reel(f.fileName()));
        return true;
    }
    if (debut_reste)
        *debut_reste = std::string(octets.substr(static_cast<std::size_t>(debut_ligne),
                                                 static_cast<std::size_t>(ecrit - debut_ligne)));
    return false;
}

} // namespace

std::optional<std::string> Debut_De_Ligne_Final(const QString &chemin, const Regle_Lignes &regle, bool *illisible)
{
    if (illisible)
        *illisible = false;
    QFile f(chemin);
    if (!f.exists())
        return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) {
        if (illisible)
            *illisible = true;
        return std::nullopt;
    }
    Fin_Lue fin = Lire_Fin(f, f.size(), regle);
    if (illisible)
        *illisible = !fin.lue;
    return std::move(fin.debut);
}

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

bool Ajouter_Ligne_Separee(const QString &chemin, std::string_view ligne, bool creer, const Regle_Lignes &regle,
                           std::optional<std::string> *debut_reste)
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
    // The beginning of a line the file ends with is never ended by this append's line end, which
    // would make it a line of its own: the file waits for the start that sets it aside.
    Fin_Lue fin = Lire_Fin(f, avant, regle);
    if (fin.debut) {
        if (debut_reste)
            *debut_reste = std::move(fin.debut);
        return false;
    }
    if (!fin.lue)
        return false;
    std::string l = fin.fermee ? std::string() : std::string("\r\n");
    const qint64 debut_ligne = static_cast<qint64>(l.size());
    l.append(ligne);
    const qint64 fin_ligne = static_cast<qint64>(l.size());
    l += "\r\n";
    if (!f.seek(avant))
        return false;
    // One write: a failed one is taken back, so the file keeps only whole lines.
    return Ajouter_A(f, avant, cree, l, debut_ligne, fin_ligne, debut_reste);
}
