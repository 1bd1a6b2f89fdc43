#include "platform/ensembles.h"

#include "platform/noms_propres.h"
#include "platform/pannes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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
// A journal's first line. Each target then takes a line: its sign ("+" it existed, "-" it did not),
// a blank, the most it may hold in decimal (0 for a file of the station), a blank, and its name as
// it is, to the end of the line.
const std::string Entete_Journal = "Tervane : fichiers mis en place ensemble, 2";
// The first line of the journals of an earlier build: a target's line was its sign then its name,
// a "!" between them marking a name the program keeps for itself.
const std::string Entete_Journal_Ancien = "Tervane : fichiers mis en place ensemble";
// A journal lists a few files by name: anything larger under a journal's name is not one.
constexpr qint64 Taille_Max_Journal = 64 * 1024;

// Something stands under the name, whatever it is (looked at with lstat, never through a link).
bool Nom_Pris(const QString &chemin)
{
    return Examiner_Nom(chemin, Taille_Max_Contenu) != Etat_Nom::Absent;
}

// True when the two names are one file (a hard link of the other).
bool Meme_Fichier(const QString &a, const QString &b)
{
    struct stat ea, eb;
    return ::lstat(QFile::encodeName(a).constData(), &ea) == 0 && ::lstat(QFile::encodeName(b).constData(), &eb) == 0 &&
           ea.st_dev == eb.st_dev && ea.st_ino == eb.st_ino;
}

// The name of a target's content of rank `rang` in a set (1: its first), with this suffix.
QString Nom_De_Rang(const QString &cible, int rang, const QString &suffixe)
{
    return rang == 1 ? cible + suffixe : cible + QLatin1Char('.') + QString::number(rang) + suffixe;
}

// Where the content that the target's content of rank `rang` replaces is kept: beside the file
// that takes the new content.
QString Precedent_De(const Cible &cible, int rang = 1)
{
    return Nom_De_Rang(cible.Reelle(), rang, Suffixe_Precedent);
}

// A former content found beside a target before its set starts: dropped when the target still is
// that very file. Anything else under that name is told and left, and the set does not start: a
// regular file there may be the only copy of a former content an earlier stop left.
bool Liberer_Precedent(const Cible &cible, int rang)
{
    const QString precedent = Precedent_De(cible, rang);
    switch (Examiner_Nom(precedent, cible.Taille_Max_Source())) {
    case Etat_Nom::Absent:
        return true;
    case Etat_Nom::Propre:
        if (Meme_Fichier(precedent, cible.Reelle()))
            return Retirer_Fichier_Propre(precedent, cible.Taille_Max_Source());
        break;
    case Etat_Nom::Autre:
        break;
    case Etat_Nom::Erreur:
        return false;
    }
    Signaler_Nom_Occupe(precedent);
    return false;
}

// Drops the former content kept beside a target, only once the target holds a file: otherwise it
// may be the only copy left of that file, and stays (false). Anything but the program's own file
// under that name is left.
bool Lacher_Precedent(const Cible &cible, int rang = 1)
{
    const QString precedent = Precedent_De(cible, rang);
    if (Examiner_Nom(precedent, cible.Taille_Max_Source()) != Etat_Nom::Propre)
        return true;
    return cible.Tient_Un_Fichier() && Retirer_Fichier_Propre(precedent, cible.Taille_Max_Source());
}

// The target's former content moved aside to its second name, where nothing stands: a hard link
// (a write of its own), or where the file system has none (or the link is refused), the target
// itself renamed there (a regular file only); `deplace` tells the second case.
bool Mettre_De_Cote(const Cible &cible, const QString &precedent, bool &deplace)
{
    const QByteArray reelle = QFile::encodeName(cible.Reelle());
    deplace = false;
    if (!Pannes_Ecriture::Ecriture_Refusee() && ::link(reelle.constData(), QFile::encodeName(precedent).constData()) == 0)
        return true;
    if (!cible.Tient_Un_Fichier() || Pannes_Ecriture::Ecriture_Refusee() || !Renommer_Sans_Remplacer(cible.Reelle(), precedent))
        return false;
    deplace = true;
    return true;
}

// Step 3 for one target: its former content (when it exists) keeps a second name, then the new
// content is renamed over it. False when the target is as it was (the second name dropped or the
// target back in its place, unless `remis` says otherwise).
bool Remplacer_Un(const Cible &cible, const QString &attente, const QString &precedent, bool &remis)
{
    remis = true;
    if (!Nom_Libre(cible) || Fichier_Lecture_Seule(cible.Reelle()))
        return false;
    bool deplace = false;
    if (Nom_Pris(cible.Reelle()) && !Nom_Pris(precedent) && !Mettre_De_Cote(cible, precedent, deplace))
        return false;
    if (Mettre_A_La_Place(attente, cible))
        return true;
    if (deplace)
        remis = Mettre_A_La_Place(precedent, cible);
    else if (Examiner_Nom(precedent, cible.Taille_Max_Source()) == Etat_Nom::Propre && Meme_Fichier(precedent, cible.Reelle()))
        Retirer_Fichier_Propre(precedent, cible.Taille_Max_Source());
    return false;
}

struct Journal {
    QString suffixe;
    struct Entree {
        Cible cible;
        bool existait;
        int rang; // 1 for the target's first content in the set, 2 for its second…
    };
    std::vector<Entree> entrees;

    QString Attente(const Entree &e) const { return Nom_De_Rang(e.cible.chemin, e.rang, suffixe); }
};

std::string Texte_Journal(const Journal &j)
{
    std::string t = Entete_Journal + "\r\n" + j.suffixe.toStdString() + "\r\n";
    for (const Journal::Entree &e : j.entrees)
        t += (e.existait ? "+ " : "- ") + std::to_string(e.cible.taille_max) + " " +
             QFileInfo(e.cible.chemin).fileName().toStdString() + "\r\n";
    return t;
}

// The rank the next content of this target takes, after those already listed.
template <typename Liste>
int Rang_Suivant(const Liste &entrees, const QString &cible)
{
    return 1 + static_cast<int>(
                   std::count_if(entrees.begin(), entrees.end(), [&](const auto &e) { return e.cible.chemin == cible; }));
}

// A name that the program itself gives: one file of the journal's folder.
bool Nom_De_Fichier_Sur(const QString &nom)
{
    return !nom.isEmpty() && nom != QStringLiteral(".") && !nom.contains(QStringLiteral("..")) &&
           !nom.contains(QLatin1Char('/')) && !nom.contains(QLatin1Char('\\')) &&
           std::none_of(nom.begin(), nom.end(), [](QChar c) { return c.unicode() < 32; });
}

// A target's line of a journal: its name, whether it existed and the most it may hold; none for
// any other line.
struct Ligne_Journal {
    QString nom;
    bool existait;
    qint64 taille_max;
};
std::optional<Ligne_Journal> Lire_Ligne(std::string_view l, bool ancien)
{
    if (l.size() < 2 || (l[0] != '+' && l[0] != '-'))
        return std::nullopt;
    Ligne_Journal e{{}, l[0] == '+', 0};
    if (ancien) {
        // The only names of the program's own that a set of the earlier build put in place were the
        // side files of the ends taken out of a file and their notes: before any other name, a "!"
        // is the name's own first character (a backup the operator named "!F4XYZ").
        const QString reste = QString::fromStdString(std::string(l.substr(2)));
        const bool propre = l[1] == '!' && (reste.endsWith(QStringLiteral(".partiel")) ||
                                            reste.endsWith(QStringLiteral(".partiel.a_signaler")));
        e.nom = propre ? reste : QString::fromStdString(std::string(l.substr(1)));
        e.taille_max = propre ? Taille_Max_Contenu : 0;
        return e;
    }
    const std::size_t blanc = l.find(' ', 2);
    if (l[1] != ' ' || blanc == std::string_view::npos || blanc == 2 || blanc > 2 + 18)
        return std::nullopt;
    const auto [fin, erreur] = std::from_chars(l.data() + 2, l.data() + blanc, e.taille_max);
    if (erreur != std::errc() || fin != l.data() + blanc || e.taille_max < 0 || e.taille_max > Taille_Max_Contenu)
        return std::nullopt;
    e.nom = QString::fromStdString(std::string(l.substr(blanc + 1)));
    return e;
}

// The journal these bytes hold when they are one, written by Mettre_En_Place for the first target
// it is named after; std::nullopt for anything else. Its targets are files of its own folder.
std::optional<Journal> Analyser_Journal(std::string_view octets, const QString &chemin, const QString &suffixe_journal)
{
    const Lignes lignes = Decouper_Lignes(octets);
    const bool ancien = !lignes.empty() && lignes[0] == Entete_Journal_Ancien;
    if (lignes.size() < 3 || (lignes[0] != Entete_Journal && !ancien))
        return std::nullopt;
    Journal j;
    j.suffixe = QString::fromStdString(lignes[1]);
    if (!j.suffixe.startsWith(QLatin1Char('.')) || !Nom_De_Fichier_Sur(j.suffixe))
        return std::nullopt;
    const QFileInfo f(chemin);
    for (std::size_t i = 2; i < lignes.size(); ++i) {
        const auto e = Lire_Ligne(lignes[i], ancien);
        if (!e || !Nom_De_Fichier_Sur(e->nom))
            return std::nullopt;
        const QString cible = f.dir().filePath(e->nom);
        j.entrees.push_back({Cible{cible, e->taille_max}, e->existait, Rang_Suivant(j.entrees, cible)});
    }
    if (QFileInfo(j.entrees.front().cible.chemin).fileName() + suffixe_journal != f.fileName())
        return std::nullopt;
    return j;
}

// The journal under that name, as Mettre_En_Place wrote it; std::nullopt for any other file, which
// is then left alone, and when it cannot be read now, which `illisible` (when given) tells.
std::optional<Journal> Lire_Journal(const QString &chemin, const QString &suffixe_journal, bool *illisible = nullptr)
{
    const Fichier_Propre lu = Lire_Fichier_Propre(chemin, Taille_Max_Journal);
    if (illisible)
        *illisible = lu.etat == Fichier_Propre::Etat::Erreur;
    if (lu.etat != Fichier_Propre::Etat::Lu)
        return std::nullopt;
    return Analyser_Journal(lu.octets, chemin, suffixe_journal);
}

// True when the journal's text reads back as the very set it lists: every target by its own name,
// with what it may hold and whether it existed.
bool Relu_Comme_Ecrit(const Journal &j, const std::string &texte, const QString &chemin)
{
    const auto relu = Analyser_Journal(texte, chemin, Suffixe_Journal);
    return relu && relu->suffixe == j.suffixe && relu->entrees.size() == j.entrees.size() &&
           std::equal(j.entrees.begin(), j.entrees.end(), relu->entrees.begin(), [](const auto &a, const auto &b) {
               const auto nom = [](const QString &c) { return QDir::cleanPath(QFileInfo(c).absoluteFilePath()); };
               return nom(a.cible.chemin) == nom(b.cible.chemin) &&
                      a.cible.taille_max == b.cible.taille_max && a.existait == b.existait && a.rang == b.rang;
           });
}

// Undoes a set from what is on disk, the last target first: each replaced target gets its former
// content back, the one that did not exist goes; a target not yet replaced keeps its second name
// no longer. The waiting files of a set without a name of its own go with it. False when a target
// could not be put back (or what stands under its second name is no file the set made, told).
bool Annuler_Journal(const Journal &j)
{
    bool ok = true;
    for (auto e = j.entrees.rbegin(); e != j.entrees.rend(); ++e) {
        const QString reelle = e->cible.Reelle(), precedent = Precedent_De(e->cible, e->rang);
        const QString attente = j.Attente(*e);
        const qint64 taille_max = e->cible.Taille_Max_Source();
        switch (Examiner_Nom(precedent, taille_max)) {
        case Etat_Nom::Absent:
            if (!e->existait && !Nom_Pris(attente) && Nom_Pris(reelle))
                ok = (e->cible.Propre() ? Retirer_Fichier_Propre(reelle, taille_max) : QFile::remove(reelle)) && ok;
            break;
        case Etat_Nom::Propre:
            if (Meme_Fichier(precedent, reelle))
                Retirer_Fichier_Propre(precedent, taille_max);
            else
                ok = Mettre_A_La_Place(precedent, e->cible) && ok;
            break;
        case Etat_Nom::Autre:
            Signaler_Nom_Occupe(precedent);
            ok = false;
            break;
        case Etat_Nom::Erreur:
            ok = false;
            break;
        }
        if (j.suffixe == Suffixe_Attente)
            Retirer_Fichier_Propre(attente, taille_max);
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
        if (Nom_Pris(attente) && !Remplacer_Un(e.cible, attente, Precedent_De(e.cible, e.rang), remis))
            return false;
    }
    return std::all_of(j.entrees.begin(), j.entrees.end(), [](const Journal::Entree &e) {
        return !Nom_Pris(Precedent_De(e.cible, e.rang)) || e.cible.Tient_Un_Fichier();
    });
}

// Makes durable the names of every folder the set renames into: the journal's own, and the
// folder of each target's real file (a target that is a link to a file elsewhere takes its new
// content, and gets its former one back, beside that file). False, `non_durable` (when given)
// naming a file of the first folder that could not be synced, when one could not be.
bool Synchroniser_Dossiers(const QString &journal, const Journal &j, QString *non_durable = nullptr)
{
    // One file of each folder, the folder named once: the first target stands for the journal's.
    QStringList dossiers{QFileInfo(journal).absolutePath()}, fichiers{j.entrees.front().cible.chemin};
    for (const Journal::Entree &e : j.entrees) {
        const QString reelle = e.cible.Reelle(), dossier = QFileInfo(reelle).absolutePath();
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
        ok = Lacher_Precedent(e.cible, e.rang) && ok;
    return ok && Retirer_Fichier_Propre(journal, Taille_Max_Journal);
}

// Renames the journal of a set under way into the journal of its undoing, made durable: only then
// may the set be undone. The undo journal's name takes it only over nothing or the program's own
// file.
bool Annoncer_Annulation(const QString &journal, const QString &annulation)
{
    return Mettre_A_La_Place(journal, Cible{annulation, Taille_Max_Journal}) && Synchroniser_Dossier_De(annulation);
}

// The first targets of the sets of the folder that have a journal or an undo journal.
QStringList Premieres_Cibles_En_Cours(const QString &dossier)
{
    const QDir d(dossier);
    const QStringList journaux = d.entryList({QLatin1Char('*') + Suffixe_Journal, QLatin1Char('*') + Suffixe_Annulation},
                                             QDir::Files | QDir::Hidden | QDir::System);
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
    return Annuler_Journal(*j) && Synchroniser_Dossiers(annulation, *j) && Retirer_Fichier_Propre(annulation, Taille_Max_Journal);
}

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
                                         return Nom_Pris(j->Attente(e)) ||
                                                (Nom_Pris(Precedent_De(e.cible, e.rang)) && !e.cible.Tient_Un_Fichier());
                                     });
            if (a_remplacer)
                for (const Journal::Entree &e : j->entrees)
                    if (!cibles.contains(e.cible.chemin))
                        cibles << e.cible.chemin;
        }
    }
    return cibles;
}

QStringList Journaux_Ensemble(const QString &premiere_cible)
{
    return {premiere_cible + Suffixe_Journal, premiere_cible + Suffixe_Annulation};
}

bool Reparer_Precedents(const QStringList &cibles)
{
    // The second names that the target still is go at once. The others hold the only copy of a
    // former content: in a set stopped while its targets were replaced they are the first ones
    // (then put back), while their second names were dropped, the last ones (then dropped).
    // Anything but the program's own file under a second name is told and left, and the set is
    // left as it is.
    std::vector<bool> garde;
    for (const QString &c : cibles) {
        const Cible cible{c};
        const QString precedent = Precedent_De(cible);
        switch (Examiner_Nom(precedent, cible.Taille_Max_Source())) {
        case Etat_Nom::Absent:
            garde.push_back(false);
            break;
        case Etat_Nom::Propre:
            if (Meme_Fichier(precedent, cible.Reelle()))
                Retirer_Fichier_Propre(precedent, cible.Taille_Max_Source());
            garde.push_back(Nom_Pris(precedent));
            break;
        case Etat_Nom::Autre:
            Signaler_Nom_Occupe(precedent);
            return false;
        case Etat_Nom::Erreur:
            return false;
        }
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
    for (qsizetype i = debut; i < fin; ++i) {
        const Cible cible{cibles[i]};
        ok = (remettre ? Mettre_A_La_Place(Precedent_De(cible), cible) : Lacher_Precedent(cible)) && ok;
    }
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
    Cible cible;
    int rang;        // 1 for the target's first content in the set, 2 for its second…
    QString attente; // the file that holds the new content
};

Fichiers_En_Attente::Fichiers_En_Attente() : suffixe_(Suffixe_Attente) {}

Fichiers_En_Attente::Fichiers_En_Attente(const QString &suffixe) : suffixe_(suffixe.isEmpty() ? Suffixe_Attente : suffixe) {}

// The waiting files are removed unless they are kept.
Fichiers_En_Attente::~Fichiers_En_Attente()
{
    if (!garder_)
        for (const Fichier &f : fichiers_)
            Retirer_Fichier_Propre(f.attente, f.cible.Taille_Max_Source());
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
    return Preparer_Cible(Cible{chemin}, octets);
}

bool Fichiers_En_Attente::Preparer_Propre(const QString &chemin, std::string_view octets, qint64 taille_max)
{
    return Preparer_Cible(Cible{chemin, taille_max}, octets);
}

bool Fichiers_En_Attente::Preparer_Cible(const Cible &cible, std::string_view octets)
{
    if (!Nom_Libre(cible) || Fichier_Lecture_Seule(cible.chemin))
        return false;
    // A set that a stop left under way in this folder is made whole first: its waiting files may
    // bear the names this set's are about to take.
    if (fichiers_.empty() && !Achever_Ensembles(QFileInfo(cible.chemin).absolutePath()).isEmpty())
        return false;
    Fichier f;
    f.cible = cible;
    f.rang = Rang_Suivant(fichiers_, cible.chemin);
    f.attente = Nom_De_Rang(cible.chemin, f.rang, suffixe_);
    // Whole and synced under its own name, the program's own file, and that name made durable.
    if (!Ecrire_Fichier_Propre(f.attente, octets, cible.Taille_Max_Source(), Dossier::Par_L_Appelant) ||
        !Synchroniser_Dossier_De(f.attente)) {
        Retirer_Fichier_Propre(f.attente, cible.Taille_Max_Source());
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
    const auto echouer = [&](const QString &cible) {
        if (echec)
            *echec = cible;
        return false;
    };
    // The journal names the targets by their names in the first target's folder.
    Journal j{suffixe_, {}};
    const QDir dossier = QFileInfo(fichiers_.front().cible.chemin).absoluteDir();
    for (const Fichier &f : fichiers_) {
        // A former content left beside a target by an earlier stop is never dropped: the set
        // does not start.
        if (QFileInfo(f.cible.chemin).absoluteDir() != dossier || !Liberer_Precedent(f.cible, f.rang))
            return echouer(f.cible.chemin);
        // A target's later contents each replace the one before.
        j.entrees.push_back({f.cible, f.rang > 1 || Nom_Pris(f.cible.Reelle()), f.rang});
    }
    const QString journal = fichiers_.front().cible.chemin + Suffixe_Journal;
    // A journal that would not read back as this very set (a name it cannot carry), or too large
    // to be read back as one, is never written: the set does not start.
    const std::string texte = Texte_Journal(j);
    if (!Relu_Comme_Ecrit(j, texte, journal))
        return echouer(fichiers_.front().cible.chemin);
    if (!Ecrire_Fichier_Propre(journal, texte, Taille_Max_Journal, Dossier::Par_L_Appelant) ||
        !Synchroniser_Dossier_De(journal)) {
        Retirer_Fichier_Propre(journal, Taille_Max_Journal);
        return echouer(fichiers_.front().cible.chemin);
    }

    bool tout_remis = true;
    std::size_t i = 0;
    for (; i < fichiers_.size(); ++i) {
        const Fichier &f = fichiers_[i];
        bool remis_un = true;
        if (!Remplacer_Un(f.cible, f.attente, Precedent_De(f.cible, f.rang), remis_un)) {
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
        *echec = fichiers_[i].cible.chemin;
    // From here the set is undone, and so says its journal first, for a start that would find it
    // so. An undo that could not be announced is not begun: a start would finish the set instead,
    // from a disk half put back. The set then stays under way, its waiting files with it, for the
    // next start to finish.
    const QString annulation = fichiers_.front().cible.chemin + Suffixe_Annulation;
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
        tout_remis = (e.existait ? Mettre_A_La_Place(Precedent_De(e.cible, e.rang), e.cible)
                      : e.cible.Propre() ? Retirer_Fichier_Propre(e.cible.Reelle(), e.cible.taille_max)
                                         : QFile::remove(e.cible.Reelle())) &&
                     tout_remis;
    }
    // Put back (and made durable), the set leaves no journal; otherwise the next start puts back
    // what remains.
    if (tout_remis && (!a_defaire || Synchroniser_Dossiers(annulation, j)))
        Retirer_Fichier_Propre(a_defaire ? annulation : journal, Taille_Max_Journal);
    // Those are done with; the others wait as they did.
    fichiers_.erase(fichiers_.begin(), fichiers_.begin() + static_cast<std::ptrdiff_t>(i));
    if (remis)
        *remis = tout_remis;
    return false;
}
