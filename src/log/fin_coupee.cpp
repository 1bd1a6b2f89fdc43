#include "log/fin_coupee.h"

#include "log/qso.h"
#include "platform/fichiers.h"

#include <QFile>

QString Fichier_Partiel(const QString &chemin)
{
    return chemin + QStringLiteral(".partiel");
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

Fin_Fichier Reparer_Fin_Fichier(const QString &chemin, const std::function<bool(std::string_view)> &entiere)
{
    // Almost always the file ends with its line end: one byte tells, without reading the file.
    {
        QFile f(chemin);
        char c = '\n';
        if (f.size() == 0 || !f.open(QIODevice::ReadOnly) || !f.seek(f.size() - 1) || !f.getChar(&c) || c == '\n')
            return Fin_Fichier::Intacte;
    }
    const auto octets = Lire_Octets(chemin);
    if (!octets || octets->empty() || octets->back() == '\n')
        return Fin_Fichier::Intacte;
    const std::size_t debut = octets->rfind('\n') == std::string::npos ? 0 : octets->rfind('\n') + 1;
    std::string_view derniere = std::string_view(*octets).substr(debut);
    // The cut may fall between the CR and the LF.
    if (derniere.ends_with('\r'))
        derniere.remove_suffix(1);
    std::string nouveau = octets->substr(0, debut);
    if (entiere(derniere)) {
        nouveau.append(derniere);
        nouveau.append("\r\n");
        return Ecrire_Octets(chemin, nouveau) ? Fin_Fichier::Completee : Fin_Fichier::Erreur;
    }
    // The bytes are kept aside first: they leave the file only once they are safe.
    if (!Ajouter_Ligne(Fichier_Partiel(chemin), derniere) || !Ecrire_Octets(chemin, nouveau))
        return Fin_Fichier::Erreur;
    return Fin_Fichier::Coupee;
}
