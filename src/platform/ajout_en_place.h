// Lines appended to the files of other programs (the award programs' logs).
//
// Such a file stays the other program's: a line goes in by one write at its end, as that program
// itself appends, so that the file keeps its inode, owner, mode and every name it has (links), and
// a program holding it open keeps writing into it. Nothing is ever made in its folder.
//
// One write can still be cut short when this program is killed while its bytes go to disk, and
// the other program never repairs its file. So before the append, what is about to be appended
// (the file, its size before, its last bytes, the bytes added) goes into a small record in this
// program's own folder, synced; the record goes once the append is synced. A record that a stop
// left behind is settled before the next append to that file and at the next start: a file that
// still ends where the record says, or with only a beginning of the bytes added, gets the rest of
// them (the line was being written on purpose: it belongs in the file), and a file whose end is
// not what the record expects (the other program wrote or rewrote it meanwhile) is left alone.
#pragma once

#include <QString>
#include <string_view>

// Why an append did not go through.
enum class Echec_Ajout {
    Aucun,
    // The file is absent, read-only or cannot be written, the line is too long for a record, or
    // the record of an earlier append to it cannot be settled now: the file is as it was.
    Fichier,
    // The record cannot be written in the program folder: the file is as it was.
    Fiche,
    // A name the record takes in the program folder (the record's own, or the scratch file it is
    // written through) holds something that is no file of the program's (a link, a pipe, a device,
    // a folder, a file larger than any record), which is neither opened nor replaced: the file is
    // as it was.
    Nom_Occupe,
    // The write or its sync failed and the beginning of the line it wrote could not be taken
    // back: the record stays, and the next start completes the line if the file still ends with
    // that beginning.
    Ligne_Partielle,
    // The write or its sync failed, what it wrote could not be taken back, and the file cannot be
    // read back to tell how much of the line is in it (a part, or all of it): the record stays,
    // and the next start reads the file again, completes the line if the file ends with a
    // beginning of it, and otherwise leaves the file as it is.
    Ligne_Incertaine,
    // The write or its sync failed, and what it wrote of the line could not be taken back, with
    // nothing for the next start to do: another program wrote to or rewrote the file meanwhile.
    // The record is gone; what the write put in the file stays there, if it was not rewritten.
    Ligne_Laissee,
};

// Appends one line and CR LF to an existing file of another program, in place, whole or (should
// this program be stopped on the way) settled later as above. When the file's last line has no
// line end (a line the operator typed by hand), one is written first, so that the new line never
// joins it. False when the line did not go in, `echec` (when given) telling why; an absent file is
// never created. A line whose sync failed and that could not be taken back, found whole in the
// file right after its former end, is in it: the append counts as done (true), and the operator is
// told that the disk did not confirm it. `nom_occupe` (when given) names, for Nom_Occupe, the name
// found taken, for the caller to tell what stands there (Noms_Occupes::Texte).
bool Ajouter_Ligne_Entiere(const QString &chemin, std::string_view ligne, Echec_Ajout *echec = nullptr,
                           QString *nom_occupe = nullptr);

// Settles the record that an append to this file stopped on the way left, if any, before the file
// is read. False when a record stays (the file cannot be written now), or when something that is
// no record stands under the record's name (left as it is, never opened).
bool Regler_Ajout_Interrompu(const QString &chemin);

// Settles every record of an interrupted append left in the program folder, as the start does.
// Records whose file cannot be read or written now (its folder absent, as a drive not mounted)
// stay for a later start or append; the scratch files of records stopped while they were written
// go. Only names of the records' exact form are read or removed, and a record is applied only to
// the file whose record it is named as. A name of that form that holds no record (a link, a pipe,
// a device, a folder, a file larger than any record) is left as it is, never opened: nothing
// holds up the start.
void Regler_Ajouts_Interrompus();

// The record an append to this file keeps in the program folder while it runs: one a file,
// whichever of its names (links) it is reached by.
QString Fiche_Ajout(const QString &chemin);
