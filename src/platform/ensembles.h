// Several whole files of one folder replaced together or not at all, with a journal beside the
// first of them that lets the next start finish or undo a set the program was stopped in.
//
// A set is put in place in steps that each leave the disk in a state a later start can read:
//   1. each new content is written whole and synced beside its target, "<target><suffix>";
//   2. the journal "<first target>.ensemble" lists the targets (each marked as existing or not,
//      with the most it may hold when it is a name the program keeps for itself) and the suffix,
//      written whole and synced: from here the set is under way;
//   3. for each target in order, its former content gets a second name ("<target>.precedent", a
//      hard link; where the file system has none, the target itself moves to that name), then
//      the new content is renamed over it: "<target><suffix>" absent means done;
//   4. every folder the set renamed into is synced, then the second names go (each only once its
//      target holds a file), then the journal.
// A target may be listed more than once: it then takes its contents in turn, the second one
// waiting in "<target>.2<suffix>" and keeping the content it replaces in "<target>.2.precedent",
// and so on. A set that has to be undone renames its journal "<first target>.annulation" first
// (synced), then puts each former content back, the last first; an undo that cannot be so
// announced is not begun. A stop anywhere thus leaves either no journal (nothing touched, or
// everything done), a journal (every target not yet replaced still has its new content waiting:
// the set can be finished) or an undo journal (every replaced target still has its former content
// beside it: the set can be undone).
//
// Every name the set itself gives (the waiting files, the journals, the second names) is a name the
// program keeps for itself (noms_propres.h): written, renamed and removed only as its own regular
// file, never through a link, anything else there told and left. A target is a Cible: a file of
// the station follows its link (the file the link names takes the new content, and its second name
// is made beside it); a name the program keeps for itself is replaced only over nothing or its own
// file, of at most its own size, at every step and at every later start. The journal writes each
// target's name so that any name, whatever its characters, reads back as itself, and a set whose
// journal would not is not begun.
#pragma once

#include "platform/ecriture.h"

#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

// The files of a set, written beside their targets first: until Mettre_En_Place() no target is
// touched, and dropped before it, the set leaves nothing behind. A target prepared twice takes its
// two contents in turn, in the order prepared, and gives them up in the reverse order when the set
// is undone: a file that must never be ahead of another can hold, while that other one changes, a
// content that is ahead of neither generation.
class Fichiers_En_Attente
{
public:
    // The new contents wait in files named after their targets followed by
    // ".remplacement-en-attente", which go with the set.
    Fichiers_En_Attente();
    // The new contents wait in files named after their targets followed by `suffixe` (the
    // default above when empty), each synced with its folder once written: a set that its owner
    // decided to put in place, then could not finish (the program stopped on the way), can be
    // found again and finished from them.
    explicit Fichiers_En_Attente(const QString &suffixe);
    ~Fichiers_En_Attente();
    Fichiers_En_Attente(Fichiers_En_Attente &&) noexcept;
    Fichiers_En_Attente &operator=(Fichiers_En_Attente &&) noexcept;
    // Writes the bytes beside the target, a file of the station. False when the target is
    // read-only or the write fails (nothing of this file is then kept). A target that is a
    // symbolic link (a station file kept elsewhere) gets its new content in the file the link
    // names.
    bool Preparer(const QString &chemin, std::string_view octets);
    // The same for a target under a name the program keeps for itself (a note, the side file of
    // the ends taken out of a file), which holds at most `taille_max` bytes: it is replaced only as
    // the program's own file, never through a link. Anything else under its name stays as it is:
    // the preparation is refused and the operator told (Signaler_Nom_Occupe).
    bool Preparer_Propre(const QString &chemin, std::string_view octets, qint64 taille_max);
    // Replaces each target by its new content, in the order prepared, as one step: when one
    // cannot be put in place (or a former content left beside a target by an earlier stop would
    // be lost, which is told), those already replaced get their former content back (or go, when
    // they did not exist), `echec` names the one that failed and the files not put in place stay
    // prepared. `remis` (when given) tells whether every target is then as it was: only a second
    // failure leaves it false, while a target is put back, or when the undo cannot be written in
    // the journal first; the set is then left for the next start to undo, or in the second case
    // to finish, its waiting files kept for it.
    bool Mettre_En_Place(QString *echec = nullptr, bool *remis = nullptr);
    // The files still waiting stay on disk when the set goes (files named after their targets).
    void Garder();
    // The name a target's new content waits under, with the suffix of a named set (empty: the
    // default one).
    static QString Nom_En_Attente(const QString &cible, const QString &suffixe);

private:
    bool Preparer_Cible(const Cible &cible, std::string_view octets);
    struct Fichier;
    std::vector<Fichier> fichiers_;
    QString suffixe_;
    bool garder_ = false;
};

// The set whose first target this is, found under way (the program stopped while it was put in
// place or put back), is made one generation again from what is on disk: finished when it was
// being put in place (every target then holds its new content), undone when it was being put back
// or cannot be finished (every target then holds its former content, a target that did not exist
// goes). True when nothing was under way or the set is whole again; false leaves the files as they
// are, and so does a journal that cannot be read now.
bool Achever_Ensemble(const QString &premiere_cible);
// The same for every set found under way in the folder; the first targets of those that could not
// be made whole.
QStringList Achever_Ensembles(const QString &dossier);
// Every target of the sets of the folder found under way, neither finished nor undone (the program
// stopped on the way, or a failure whose undo failed as well), that making the set whole, as the
// next start does, may replace: whatever were written into them meanwhile would go. A set whose
// targets all hold their new content already (only its former contents and its journal were left)
// replaces none. A journal that cannot be read now (an error of the disk) may be any set's under
// way: it goes in `illisibles` (when given), for the caller to take every file for one that may be
// replaced, and Achever_Ensemble cannot make its set whole either.
QStringList Fichiers_En_Suspens(const QString &dossier, QStringList *illisibles = nullptr);
// The journals that a set whose first target this is leaves while under way, then while undone.
QStringList Journaux_Ensemble(const QString &premiere_cible);
// Former contents ("<target>.precedent") that a set of these targets (files of the station), in
// this order, left without a journal (a program of an earlier version stopped on the way): a second
// name the target still is goes; the others are put back when they are the first targets' (the set
// was stopped while it replaced them) or dropped when they are the last ones' (it was stopped while
// it dropped them). Only the program's own regular file under a second name is renamed or removed:
// anything else there is told and left. False, the files left as they are, when they are neither.
bool Reparer_Precedents(const QStringList &cibles);

// Removes, beside each of these files, what the program's own writes leave when stopped on the
// way, known by their names alone: the scratch file of a whole-file write of the file or of any
// file named after it ("<file>[.…].ecriture-en-cours"), and the waiting files of a set that did
// not start ("<file>[.…].remplacement-en-attente"), when they are the program's own regular files.
// No other file is touched (not "<file>.backup", "<file>.suivant", nor a former content kept beside
// it, nor a link, a pipe or a folder under one of those names).
void Nettoyer_Restes(const QStringList &fichiers);
