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

std::vector<std::size_t> Fins_A_Signaler(const QString &chemin)
{
    std::vector<std::size_t> fins;
    // Read only when it is the small file the program writes there: a pipe or a link under its
    // name never holds up the start.
    const Fichier_Propre lu = Lire_Fichier_Propre(Fichier_A_Signaler(chemin), 64 * 1024);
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

namespace {

bool Fin_De_Ligne(char c)
{
    return c == '\n' || c == '\r';
}

// The file's content with these bytes after it (alone when there is no such file); none when the
// file cannot be read.
std::optional<std::string> Avec_Ajout(const QString &chemin, std::string_view ajout)
{
    std::string contenu;
    if (Fichier_Existe(chemin)) {
        auto avant = Lire_Octets(chemin);
        if (!avant)
            return std::nullopt;
        contenu = std::move(*avant);
    }
    contenu.append(ajout);
    return contenu;
}

} // namespace

Fin_Reparee Reparer_Fin_Fichier(const QString &chemin, const std::function<bool(std::string_view)> &entiere,
                                std::size_t longueur)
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
    std::string_view reste = std::string_view(*octets).substr(debut);
    std::string nouveau = octets->substr(0, debut);
    nouveau.reserve(octets->size() + 2 * (longueur ? reste.size() / longueur + 1 : 1));
    // Whole lines written one after the other without their ends.
    if (longueur > 0)
        while (reste.size() > longueur && entiere(reste.substr(0, longueur))) {
            nouveau.append(reste.substr(0, longueur));
            nouveau.append("\r\n");
            reste.remove_prefix(longueur);
        }
    if (entiere(reste)) {
        nouveau.append(reste);
        nouveau.append("\r\n");
        return {Ecrire_Octets(chemin, nouveau) ? Fin_Fichier::Completee : Fin_Fichier::Erreur};
    }
    // The bytes leave the file together with their copy going into the side file and the line that
    // says they are to be told: the three are put in place as one set, the side file first, so
    // that a stop neither loses them, nor sets them aside twice (the file being repaired again at
    // the next start), nor lets them go untold.
    const QString partiel = Fichier_Partiel(chemin), signaler = Fichier_A_Signaler(chemin);
    const auto cote = Avec_Ajout(partiel, std::string(reste) + "\r\n");
    const auto a_dire = Avec_Ajout(signaler, std::to_string(reste.size()) + "\r\n");
    if (!cote || !a_dire)
        return {Fin_Fichier::Erreur};
    Fichiers_En_Attente fichiers;
    if (!fichiers.Preparer(partiel, *cote) || !fichiers.Preparer(signaler, *a_dire) ||
        !fichiers.Preparer(chemin, nouveau) || !fichiers.Mettre_En_Place())
        return {Fin_Fichier::Erreur};
    return {Fin_Fichier::Coupee, reste.size()};
}
