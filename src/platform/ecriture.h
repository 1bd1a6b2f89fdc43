// Whole-file writes: every file the program rewrites goes through an atomic replace.
//
// A write reports done only once the disk has its bytes. The new content is written beside the
// file as "<file>.ecriture-en-cours", synced and closed (each result checked: a failed sync is a
// failed write), then renamed over it, and the folder synced; a failed write leaves the old file
// exactly as it was, and a stop leaves at most that scratch file, which Nettoyer_Restes removes.
// A file of the station that is a symbolic link is written in the file it names; a name the
// program keeps for itself (noms_propres.h) is written only as its own regular file, never through
// a link. A file the operator made read-only is never written: every rewrite refuses it and leaves
// it as it is.
#pragma once

#include "platform/lignes.h"

#include <QString>
#include <QStringList>
#include <limits>
#include <string_view>

// What a write replaces, or a set puts in place.
struct Cible {
    QString chemin;
    // 0: a file of the station, which may be a symbolic link to a file kept elsewhere (the file it
    // names then takes the new content, and the link stays). Otherwise a name the program keeps
    // for itself, which only ever holds its own regular file of at most this many bytes: never
    // followed when it is a link, and replaced only over nothing or that file.
    qint64 taille_max = 0;
    // Written only where nothing stands yet (a copy the program keeps beside a file): never over
    // anything, not even a file of its own.
    bool nouveau = false;

    bool Propre() const { return taille_max > 0; }
    // The file the content goes into: the name itself, or for a file of the station the file a
    // link there names.
    QString Reelle() const;
    // True when it holds a file: the program's own regular file under its name, or a regular file
    // that a name of the station reaches.
    bool Tient_Un_Fichier() const;
    // The most the program's own file that is to take its place (a scratch, waiting or
    // former-content file beside it) holds.
    qint64 Taille_Max_Source() const;
};

// What a whole-file write does with the folder once the new content is in place.
enum class Dossier {
    // Synced, so that the new name is on the disk too. Should that sync fail, the new content
    // stays (the write is done) and the operator is told that it may not be on the disk.
    Synchronise,
    // Left to the caller, which syncs it itself and handles the failure (it drops the file, or
    // renames it again and syncs then).
    Par_L_Appelant,
};

// The content written whole under the target, atomically, as that target takes it (see Cible).
// False on failure (the target then holds what it held) or when the target is read-only.
bool Ecrire_Cible(const Cible &cible, std::string_view octets, Dossier dossier = Dossier::Synchronise);
// The same with these lines, each followed by CR LF.
bool Ecrire_Cible(const Cible &cible, const Lignes &lignes, Dossier dossier = Dossier::Synchronise);
// Replaces the file (of the station) by these lines, each followed by CR LF, atomically.
bool Ecrire_Lignes(const QString &chemin, const Lignes &lignes, Dossier dossier = Dossier::Synchronise);
// Replaces the file (of the station) by these bytes atomically.
bool Ecrire_Octets(const QString &chemin, std::string_view octets, Dossier dossier = Dossier::Synchronise);
// Copies source over destination atomically (the destination keeps its old content on failure).
bool Copier_Fichier(const QString &source, const QString &destination);

// The one rename that puts a content in place: the program's own file under `source` (a scratch,
// waiting or former-content file beside the target, of at most Taille_Max_Source() bytes) takes
// the target's place in one step, on the same file system. It is counted as a write by the
// write-fault control, asked once a target under a name the program keeps for itself has been
// looked at; then both names are looked at again, right before the rename: anything but the
// program's own regular file under `source` is never renamed, and such a target is replaced only
// over nothing or its own file (a new one only over nothing). A file of the station takes the content in the file a link there
// names, with its permissions; should that file lie on another file system, it is written there
// atomically and the source goes. What stands in the way is told (Signaler_Nom_Occupe). The
// folder is left to the caller. False when not done: both names as they were.
bool Mettre_A_La_Place(const QString &source, const Cible &cible);
// Renames the file to a name where nothing stands, never replacing anything there, even a file of
// the program's own (the write-fault control is the caller's to ask).
bool Renommer_Sans_Remplacer(const QString &source, const QString &cible);
// Puts the scratch file in place of the target (a file of the station), then syncs the folder as
// Ecrire_Octets does. A read-only target is refused (the scratch file then stays).
bool Remplacer_Par(const QString &fichier_temporaire, const QString &cible);
// Writes the content to the named scratch file (a name the program keeps for itself), then
// renames it over the target. On failure the scratch file is removed and the target keeps its
// former content.
bool Remplacer_Via_Temporaire(const QString &fichier_temporaire, const QString &cible, std::string_view octets);
bool Remplacer_Via_Temporaire(const QString &fichier_temporaire, const QString &cible, const Lignes &lignes);
// The same, the scratch file being read back once written: it replaces the target only when it
// holds exactly these bytes.
bool Remplacer_Via_Temporaire_Relu(const QString &fichier_temporaire, const QString &cible, std::string_view octets);

// The file a path names once symbolic links are followed (the path itself when it is none).
QString Fichier_Reel(const QString &chemin);
// True when a regular file stands under the name, through any link (a file of the station).
bool Fichier_Existe(const QString &chemin);
qint64 Taille_Fichier(const QString &chemin); // -1 when absent
// True when the file exists and the operator has made it read-only: its owner may not write it
// (a mode such as 444), whoever runs the program, or the running user may not write it.
bool Fichier_Lecture_Seule(const QString &chemin);

// Makes the names of the files of the folder that holds this file durable (fsync of the folder).
bool Synchroniser_Dossier_De(const QString &chemin);
// Makes the bytes written through this descriptor durable (fdatasync). False when the disk did not
// confirm them: they may then be lost.
bool Synchroniser_Contenu(int descripteur);
// Tells the operator that the file holds its new content, but that the sync of its folder failed:
// a power cut could bring the former one back.
void Signaler_Nom_Non_Durable(const QString &fichier);

// What a whole-file write adds to the written file's name while it is under way, as a regular
// expression (case counted): a name it ends is one of those scratch files, which a stop leaves.
QString Motif_Ecriture_En_Cours();
