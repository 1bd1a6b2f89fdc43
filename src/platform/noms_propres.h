// The names the program keeps for itself: a journal, a record, a note, a second name, a copy, a
// scratch or waiting file. Whatever the program writes under such a name is its own regular file;
// it reads one back, renames it or removes it only when `lstat` finds exactly that (never through a
// link) and of at most the size it writes there. Anything else under such a name (a link, a pipe,
// a device, a folder, a larger file) is never followed, opened, replaced or removed: the operation
// that needed the name is refused and the operator told which file is in the way.
#pragma once

#include "platform/ecriture.h"

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

// The most a file under a name the program keeps for itself may hold where that name takes the
// content of a file of the station (a whole-file write's scratch file, a set's waiting file, a
// former content, the side file of the ends taken out of a log, a copy): well above the largest
// file the program writes (a log of 99,999 QSOs, some 20 MB; its ADIF export, some 50 MB).
constexpr qint64 Taille_Max_Contenu = 128LL * 1024 * 1024;

// What stands under a name the program keeps for itself, looked at with lstat (never through a
// link), as a file of the program's own that may hold at most `taille_max` bytes.
enum class Etat_Nom {
    Absent, // nothing
    Propre, // a regular file (not a link) of at most that size: the program's own
    Autre,  // anything else (a link, a pipe, a device, a folder, a larger file), never touched
    Erreur, // the name cannot be looked at now
};
Etat_Nom Examiner_Nom(const QString &chemin, qint64 taille_max);

// A file the program wrote itself under one of its names, read back only when it is what the
// program writes there (Examiner_Nom). Anything else under the name is never opened, and nothing
// blocks.
struct Fichier_Propre {
    enum class Etat {
        Lu,     // `octets` holds the file
        Absent, // nothing under that name
        Autre,  // something the program does not write there, left as it is
        Erreur, // a regular file that cannot be read now
    };
    Etat etat;
    std::string octets;
};
Fichier_Propre Lire_Fichier_Propre(const QString &chemin, qint64 taille_max);

// Writes the bytes as the program's own file under the name: only over nothing or its own regular
// file, by a scratch file of that very folder synced, then renamed onto the name, which is never
// followed when it is a link. Anything else under the name (or under the scratch file's) stays as
// it is: the write is refused and the operator told which file is in the way. False on failure,
// the name then holding what it held.
bool Ecrire_Fichier_Propre(const QString &chemin, std::string_view octets, qint64 taille_max,
                           Dossier dossier = Dossier::Synchronise);
// The same where nothing stands under the name, a copy the program keeps: the copy never replaces
// anything, not even an earlier one.
bool Creer_Fichier_Propre(const QString &chemin, std::string_view octets, Dossier dossier = Dossier::Synchronise);
// Removes the program's own file under that name (Examiner_Nom); whatever else stands there is
// left. True when nothing of the program's own is left under the name.
bool Retirer_Fichier_Propre(const QString &chemin, qint64 taille_max = Taille_Max_Contenu);

// True when the target's name may take the program's own file: always for a file of the station;
// under a name the program keeps for itself, nothing there or its own regular file (nothing, for a
// new one). Anything else is told (Signaler_Nom_Occupe) and left.
bool Nom_Libre(const Cible &cible);

// Tells the operator that the name, one the program keeps for itself, holds something the program
// does not write there, left as it is, and that what needed the name was not done.
void Signaler_Nom_Occupe(const QString &chemin);
// While one lives, the names found taken are gathered instead of told one by one: its owner tells
// them in its own message.
class Noms_Occupes
{
public:
    Noms_Occupes();
    ~Noms_Occupes();
    Noms_Occupes(const Noms_Occupes &) = delete;
    Noms_Occupes &operator=(const Noms_Occupes &) = delete;
    const QStringList &Noms() const { return noms_; }
    // What Signaler_Nom_Occupe says of one of them; `suite` tells what to do once it is moved away.
    static QString Texte(const QString &chemin, const QString &suite = QStringLiteral("puis recommencez"));

private:
    friend void Signaler_Nom_Occupe(const QString &chemin);
    QStringList noms_;
    Noms_Occupes *avant_;
};
