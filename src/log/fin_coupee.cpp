#include "log/fin_coupee.h"

#include "log/qso.h"
#include "platform/fichiers.h"

#include <QFile>
#include <charconv>
#include <optional>

QString Fichier_Partiel(const QString &chemin)
{
    return chemin + QStringLiteral(".partiel");
}

QString Fichier_A_Signaler(const QString &chemin)
{
    return Fichier_Partiel(chemin) + QStringLiteral(".a_signaler");
}

namespace {

// The most the file of the ends still to be told holds: a few numbers.
constexpr qint64 Taille_Max_A_Signaler = 64 * 1024;

} // namespace

std::vector<std::size_t> Fins_A_Signaler(const QString &chemin)
{
    std::vector<std::size_t> fins;
    // Read only when it is the small file the program writes there: a pipe or a link under its
    // name never holds up the start.
    const Fichier_Propre lu = Lire_Fichier_Propre(Fichier_A_Signaler(chemin), Taille_Max_A_Signaler);
    for (const std::string &ligne : Decouper_Lignes(lu.octets)) {
        std::size_t n = 0;
        const auto [fin, erreur] = std::from_chars(ligne.data(), ligne.data() + ligne.size(), n);
        if (erreur == std::errc() && fin == ligne.data() + ligne.size() && n > 0)
            fins.push_back(n);
    }
    return fins;
}

bool Record_Entier(std::string_view ligne)
{
    return ligne.size() == static_cast<std::size_t>(Longueur_Enregistrement) && ligne.back() == '*';
}

bool Ligne_Prefixe_Entiere(std::string_view ligne)
{
    if (ligne.size() < 27 || ligne.substr(24, 2) != "  " || ligne[0] == ' ')
        return false;
    for (char c : ligne.substr(7, 17))
        if (c < '0' || c > '9')
            return false;
    return ligne.find_first_not_of(' ', 26) != std::string_view::npos;
}

const Regle_Lignes &Regle_Log()
{
    static const Regle_Lignes regle{Record_Entier, static_cast<std::size_t>(Longueur_Enregistrement)};
    return regle;
}

const Regle_Lignes &Regle_Prefixe()
{
    static const Regle_Lignes regle{Ligne_Prefixe_Entiere, 0};
    return regle;
}

namespace {

// The content of the file, one the program keeps for itself that holds at most `taille_max` bytes,
// with these bytes after it (alone when there is no such file); none when it cannot be read, or
// when what stands under its name is no file of the program's (told, and left as it is), or when
// it would grow past that size.
std::optional<std::string> Avec_Ajout(const QString &chemin, std::string_view ajout, qint64 taille_max)
{
    Fichier_Propre lu = Lire_Fichier_Propre(chemin, taille_max);
    switch (lu.etat) {
    case Fichier_Propre::Etat::Absent:
        lu.octets.clear();
        break;
    case Fichier_Propre::Etat::Lu:
        break;
    case Fichier_Propre::Etat::Autre:
        Signaler_Nom_Occupe(chemin);
        return std::nullopt;
    case Fichier_Propre::Etat::Erreur:
        return std::nullopt;
    }
    if (static_cast<qint64>(lu.octets.size() + ajout.size()) > taille_max)
        return std::nullopt;
    lu.octets.append(ajout);
    return std::move(lu.octets);
}

} // namespace

Fin_Reparee Reparer_Fin_Fichier(const QString &chemin, const Regle_Lignes &regle)
{
    // Almost always the file ends with its line end: one byte tells, without reading the file.
    {
        QFile f(chemin);
        char c = '\n';
        if (f.size() == 0 || !f.open(QIODevice::ReadOnly) || !f.seek(f.size() - 1) || !f.getChar(&c) ||
            Fin_De_Ligne(c))
            return {};
    }
    const auto octets = Lire_Octets(chemin);
    if (!octets || octets->empty() || Fin_De_Ligne(octets->back()))
        return {};
    const std::size_t derniere_fin = octets->find_last_of("\r\n");
    const std::size_t debut = derniere_fin == std::string::npos ? 0 : derniere_fin + 1;
    const Fin_Ouverte fin = Lire_Fin_Ouverte(std::string_view(*octets).substr(debut), regle);
    std::string nouveau = octets->substr(0, debut);
    nouveau.reserve(octets->size() + 2 * (regle.longueur ? fin.entieres / regle.longueur + 1 : 1));
    // Whole lines written one after the other without their ends.
    for (std::size_t i = 0; i < fin.entieres; i += regle.longueur) {
        nouveau.append(std::string_view(*octets).substr(debut + i, regle.longueur));
        nouveau.append("\r\n");
    }
    const std::string_view reste = fin.reste;
    if (!fin.debut) {
        nouveau.append(reste);
        nouveau.append("\r\n");
        Noms_Occupes occupes;
        if (Ecrire_Octets(chemin, nouveau))
            return {Fin_Fichier::Completee, 0, {}};
        return {Fin_Fichier::Erreur, 0, occupes.Noms()};
    }
    // The bytes leave the file together with their copy going into the side file and the line that
    // says they are to be told: the three are put in place as one set, the side file first, so
    // that a stop neither loses them, nor sets them aside twice (the file being repaired again at
    // the next start), nor lets them go untold. The side file and the note are the program's own
    // files: what else stands under their names (or the names the set gives) is left, and so is
    // the file's end.
    Noms_Occupes occupes;
    const QString partiel = Fichier_Partiel(chemin), signaler = Fichier_A_Signaler(chemin);
    const auto cote = Avec_Ajout(partiel, std::string(reste) + "\r\n", Taille_Max_Contenu);
    const auto a_dire = cote ? Avec_Ajout(signaler, std::to_string(reste.size()) + "\r\n", Taille_Max_A_Signaler)
                             : std::nullopt;
    Fichiers_En_Attente fichiers;
    if (!cote || !a_dire || !fichiers.Preparer_Propre(partiel, *cote, Taille_Max_Contenu) ||
        !fichiers.Preparer_Propre(signaler, *a_dire, Taille_Max_A_Signaler) || !fichiers.Preparer(chemin, nouveau) ||
        !fichiers.Mettre_En_Place())
        return {Fin_Fichier::Erreur, 0, occupes.Noms()};
    return {Fin_Fichier::Coupee, reste.size(), {}};
}
