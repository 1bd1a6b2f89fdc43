/*
 * Entry-field checks that each return a refusal message, or nothing when the value is accepted.
 * Shared helpers handle blank text, maximum length and time format. Where a field has several
 * tests, emptiness is checked first, then length, then format, and the first failure's message is
 * returned.
 */
#include "main_window/controles_saisie.h"

#include "log/dates.h"
#include "platform/fichiers.h"

namespace {

// Empty, or nothing but line breaks.
bool Vide(const QString &t)
{
    // A text made only of carriage returns and line feeds counts as empty.
    for (QChar c : t)
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return false;
    return true;
}

std::optional<QString> Trop_Long(const QString &texte, int maxi, const char *message)
{
    // The length is counted in QString characters, not in bytes.
    if (texte.size() > maxi)
        return QString::fromUtf8(message);
    return std::nullopt;
}

std::optional<QString> Refus_Heure(const QString &texte, const char *longueur)
{
    // The length test comes first, so Heure_Existe only sees five-character texts; the length
    // message is chosen by each caller.
    if (texte.size() != 5)
        return QString::fromUtf8(longueur);
    if (!Heure_Existe(Depuis_QString(texte)))
        return QStringLiteral("Attention le format date doit etre hh:mm");
    return std::nullopt;
}

} // namespace

std::optional<QString> Refus_Indicatif(const QString &texte)
{
    // Only the call sign and the start time use Vide; a date of "\n" is not empty and gets the
    // eight-character message instead.
    if (Vide(texte))
        return QStringLiteral("Attention vous devez entrer un indicatif");
    return Trop_Long(texte, 12, "Attention 12 caracteres maxi pour l'indicatif");
}

std::optional<QString> Refus_Departement(const QString &texte)
{
    // An empty département passes, since only its length is checked.
    return Trop_Long(texte, 2, "Attention 2 caracteres pour le departement");
}

std::optional<QString> Refus_Locator(const QString &texte)
{
    if (texte.isEmpty())
        return std::nullopt;
    if (texte.size() != 6)
        return QStringLiteral("Attention 6 caracteres pour le locator");
    std::string controle = Depuis_QString(texte);
    // Any nonzero result from Controle_Locator_Saisie refuses the locator.
    if (Controle_Locator_Saisie(controle) != 0)
        return QStringLiteral("Erreur dans la saisie du locator");
    return std::nullopt;
}

std::optional<QString> Refus_Mode(const QString &texte)
{
    // Every mode of the mode list fits in 6 characters.
    return Trop_Long(texte, 6, "Attention 6 caracteres maxi pour le mode de trafic");
}

std::optional<QString> Refus_Date(const QString &texte)
{
    if (texte.isEmpty())
        return QStringLiteral("Attention vous devez entrer une date (pour le classement) ");
    // A text such as "1/2/24" is refused for its length before Date_Existe sees it.
    if (texte.size() != 8)
        return QStringLiteral("Attention 8 caracteres pour la date (format jj/mm/aa).");
    if (!Date_Existe(Depuis_QString(texte)))
        return QStringLiteral("Attention le format date doit etre jj/mm/aa.");
    return std::nullopt;
}

std::optional<QString> Refus_Debut(const QString &texte)
{
    if (Vide(texte))
        return QStringLiteral("Attention vous devez entrer l'heure de debut (pour le classement) ");
    return Refus_Heure(texte, "Attention 5 caracteres pour l'heure (format hh:mm).");
}

std::optional<QString> Refus_Fin(const QString &texte)
{
    // The end time has no emptiness check, so an empty end time gets the five-character message.
    return Refus_Heure(texte, "Attention 5 caracteres pour l'heure (format hh:mm)");
}

std::optional<QString> Refus_Report_Envoye(const QString &texte)
{
    return Trop_Long(texte, 8, "Attention 8 caracteres maxi pour le report envoyé");
}

std::optional<QString> Refus_Report_Recu(const QString &texte)
{
    return Trop_Long(texte, 8, "Attention 8 caracteres maxi pour le report reçu");
}

std::optional<QString> Refus_Prenom(const QString &texte)
{
    return Trop_Long(texte, 15, "Attention 15 caracteres maxi pour le prenom");
}

std::optional<QString> Refus_Remarques(const QString &texte)
{
    return Trop_Long(texte, 30, "Attention 30 caracteres maxi pour les remarques");
}
