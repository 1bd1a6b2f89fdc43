// Writes made to fail on purpose, so that a test can check what every write path leaves behind
// when the disk refuses it at any point. Every primitive of fichiers.h that changes the disk (a
// file's content, its putting in place, the link that keeps a replaced file's former content)
// asks Ecriture_Refusee() first, and the settings store writes through those primitives. Every
// sync that makes such a write durable (a file's bytes, a folder's names) asks
// Synchronisation_Refusee() first, counted apart: a refused sync fails as the system call does on
// a disk that answers an I/O error, after the bytes went to the kernel. The take-back of a failed
// append (its bytes cut off again, or the file it made removed) and the reading back of another
// program's file after a failed append to it are counted apart as well, and so are the closes of
// the scratch files of whole-file writes and the reads of the files the program keeps for itself
// (a set's journal, a record). The program itself installs no control: every write and every sync
// then goes through.
#pragma once

#include <QString>
#include <functional>

namespace Pannes_Ecriture {

// Told the rank of each write (1 for the first since the control was installed); true makes that
// write fail as on a full disk. A test may also end the process there, to stop the program at
// that exact point.
using Controle = std::function<bool(int rang)>;

// Installs the control and counts the writes from 0; an empty control lets every write through.
void Installer(Controle controle);
// The write of rank `rang` fails, and with `suivantes` every later one as well (a disk that stays
// full). 0: none fails, the writes are only counted.
void Echouer_A(int rang, bool suivantes = false);
// The writes asked for since the control was installed.
int Ecritures();
// Asked by each write primitive before it writes: true when this write must fail.
bool Ecriture_Refusee();

// The same for the syncs, told the rank of each sync since their own control was installed.
void Installer_Synchronisations(Controle controle);
void Echouer_Synchronisation_A(int rang, bool suivantes = false);
int Synchronisations();
bool Synchronisation_Refusee();
// Every sync of this folder fails, whatever its rank (an empty path: none). A folder sync asks
// Synchronisation_Refusee(dossier), which counts it among the syncs as well.
void Echouer_Synchronisation_Du_Dossier(const QString &dossier);
bool Synchronisation_Refusee(const QString &dossier);

// The same for taking back what a failed append wrote: a refused take-back fails as the system
// call does on a disk that answers an I/O error, and the bytes stay in the file.
void Installer_Reprises(Controle controle);
void Echouer_Reprise_A(int rang, bool suivantes = false);
bool Reprise_Refusee();

// The same for reading back another program's file once an append to it failed.
void Installer_Relectures(Controle controle);
void Echouer_Relecture_A(int rang, bool suivantes = false);
bool Relecture_Refusee();

// The same for closing the scratch file of a whole-file write: a refused close fails as close(2)
// does when the disk reports an error of a write it had delayed.
void Installer_Fermetures(Controle controle);
void Echouer_Fermeture_A(int rang, bool suivantes = false);
bool Fermeture_Refusee();

// The same for reading a file the program keeps for itself in its folder (Lire_Fichier_Propre): a
// refused read fails as on a disk that answers an I/O error.
void Installer_Lectures(Controle controle);
void Echouer_Lecture_A(int rang, bool suivantes = false);
bool Lecture_Refusee();

} // namespace Pannes_Ecriture
