/*
 * Reads and writes the logbook's settings store under the application Tervane. It offers helpers
 * for the running station's section, a batch writer whose keys all go to the store in one write,
 * the failure notice, and the award list with its file. The station helpers build the section from
 * Section_Station at each call, so they follow whichever station is running. A failed write
 * returns false and leaves the store's former values; callers report it with
 * Signaler_Echec_Reglages.
 */
#include "log/reglages.h"

#include "log/journal.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/registre.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace Reglages {

QString Section_De(const QString &indicatif_stocke)
{
    return QStringLiteral("Setup ") + indicatif_stocke;
}

int Nombre_De(const QString &texte)
{
    return Val_Entier(texte.toStdString());
}

std::optional<int> Entier_Strict(const QString &texte)
{
    // A limit of nine digits keeps the value within int range (999999999 is below 2^31), so toInt
    // cannot overflow.
    static const QRegularExpression forme(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!forme.match(texte).hasMatch())
        return std::nullopt;
    return texte.toInt();
}

std::optional<QString> Lire_Station_Present(const QString &cle)
{
    // The existence check comes first so that a stored empty value and an absent key stay apart;
    // the read below would give the empty default for both.
    if (!Base_Registre::Existe(Application, Section_Station(), cle))
        return std::nullopt;
    return Lire_Station(cle, QString());
}

QString Lire(const QString &section, const QString &cle, const QString &defaut)
{
    return Base_Registre::Lire(Application, section, cle, defaut);
}

int Lire_Entier(const QString &section, const QString &cle, int defaut)
{
    // The default goes in as text and comes out through Nombre_De, so a stored text with no
    // leading number reads as 0, not as the default.
    return Nombre_De(Lire(section, cle, QString::number(defaut)));
}

bool Lire_Booleen(const QString &section, const QString &cle, bool defaut)
{
    return Base_Registre::Lire_Booleen(Application, section, cle, defaut);
}

bool Ecrire(const QString &section, const QString &cle, const QString &valeur)
{
    return Base_Registre::Ecrire(Application, section, cle, valeur);
}

bool Ecrire_Entier(const QString &section, const QString &cle, int valeur)
{
    return Ecrire(section, cle, QString::number(valeur));
}

bool Ecrire_Booleen(const QString &section, const QString &cle, bool valeur)
{
    return Base_Registre::Ecrire_Booleen(Application, section, cle, valeur);
}

QString Lire_Station(const QString &cle, const QString &defaut) { return Lire(Section_Station(), cle, defaut); }
int Lire_Station_Entier(const QString &cle, int defaut) { return Lire_Entier(Section_Station(), cle, defaut); }
bool Lire_Station_Booleen(const QString &cle, bool defaut) { return Lire_Booleen(Section_Station(), cle, defaut); }
bool Ecrire_Station_Entier(const QString &cle, int valeur) { return Ecrire_Entier(Section_Station(), cle, valeur); }
bool Ecrire_Station_Booleen(const QString &cle, bool valeur) { return Ecrire_Booleen(Section_Station(), cle, valeur); }

Ecritures &Ecritures::Texte(const QString &section, const QString &cle, const QString &valeur)
{
    // The value is only queued here; nothing reaches the store until Enregistrer.
    valeurs_.push_back({section, cle, valeur});
    return *this;
}

Ecritures &Ecritures::Entier(const QString &section, const QString &cle, int valeur)
{
    return Texte(section, cle, QString::number(valeur));
}

Ecritures &Ecritures::Booleen(const QString &section, const QString &cle, bool valeur)
{
    return Texte(section, cle, Base_Registre::Texte_Booleen(valeur));
}

Ecritures &Ecritures::Station(const QString &cle, const QString &valeur) { return Texte(Section_Station(), cle, valeur); }
Ecritures &Ecritures::Station_Entier(const QString &cle, int valeur) { return Entier(Section_Station(), cle, valeur); }
Ecritures &Ecritures::Station_Booleen(const QString &cle, bool valeur) { return Booleen(Section_Station(), cle, valeur); }

bool Ecritures::Enregistrer() const
{
    // Hands the whole queue to the store in a single call. The queue is kept, so a second call
    // writes the same values again.
    return Base_Registre::Ecrire(Application, valeurs_);
}

QString Texte_Echec_Reglages(const QString &consequence)
{
    // Names the store's own file, with native separators. An empty consequence is replaced by the
    // sentence saying the former settings stay.
    return QStringLiteral("Attention : les réglages n'ont pas pu être enregistrés dans le fichier\r\n%1\r\n"
                          "(disque plein ou fichier protégé ?).\r\n%2")
        .arg(QDir::toNativeSeparators(Base_Registre::Fichier(Application)),
             consequence.isEmpty() ? QStringLiteral("Les réglages précédents sont gardés.") : consequence);
}

void Signaler_Echec_Reglages(const QString &consequence)
{
    services().Message(Texte_Echec_Reglages(consequence), Boutons::OK, Icone::Exclamation);
}

QString Lire_Indicatif_Station()
{
    const QString c = Lire(Setup, Cle::Indicatif_Station, Pas_De_Station);
    // A stored call that fails Indicatif_Valide_Pour_Fichier reads as Pas_De_Station, just like an
    // absent one.
    return Indicatif_Valide_Pour_Fichier(c) ? c : Pas_De_Station;
}

QString Lire_Locator_Station()
{
    return Lire(Setup, Cle::Locator_Station, Pas_De_Locator);
}

namespace {
// The stored award count when it is one; nothing when absent or wrong.
std::optional<int> Nombre_Activites_Stocke(bool &errone)
{
    errone = false;
    const auto texte = Lire_Station_Present(Cle::NB_Activite);
    if (!texte)
        return std::nullopt;
    const auto n = Entier_Strict(*texte);
    // An absent key is no error. A present one that is not strictly decimal, or that lies outside
    // 0..Nombre_Activites_Maximum (say "12a" or "-1"), sets errone.
    if (!n || *n < 0 || *n > Nombre_Activites_Maximum) {
        errone = true;
        return std::nullopt;
    }
    return n;
}
} // namespace

bool Nombre_Activites_Errone()
{
    bool errone;
    // Only the flag is wanted here; the count is dropped.
    Nombre_Activites_Stocke(errone);
    return errone;
}

bool Ecrire_Fichier_Activite()
{
    // With no award settings stored, the defaults 2 and "XXX" give a file of two "XXX" lines.
    const QStringList activites = Lire_Activites(2, QStringLiteral("XXX"));
    Lignes lignes;
    for (const QString &a : activites)
        lignes.push_back(Depuis_QString(a));
    const QString chemin = Fichier_Station(QStringLiteral("_Activite.txt"));
    // A set left under way that would replace the file takes whatever were written into it: the
    // file waits for the start that makes the set whole, which writes it from the settings, where
    // the award list already is.
    if (Fichiers_Station_En_Suspens().contains(QFileInfo(chemin).fileName()))
        return true;
    if (Ecrire_Lignes(chemin, lignes))
        return true;
    services().Message(QStringLiteral("Erreur : le fichier ") + chemin +
                           QStringLiteral(" n'a pas pu être écrit, il garde son contenu précédent."),
                       Boutons::OK, Icone::Exclamation);
    return false;
}

QStringList Lire_Activites(int defaut_nombre, const QString &defaut_nom)
{
    bool errone;
    // The clamp bounds the default too. A stored count has already passed the range check, but a
    // defaut_nombre of -3 would give 0 names and one of 20000 would give 10000.
    const int n = std::clamp(Nombre_Activites_Stocke(errone).value_or(defaut_nombre), 0, Nombre_Activites_Maximum);
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << Lire_Station(Cle::Activite_N(i), defaut_nom);
    return l;
}

void Ajouter_Section_Station(Ecritures &e, const QString &indicatif, const QString &locator)
{
    const QString s = Section_De(indicatif);
    e.Texte(s, Cle::Indicatif_Station, indicatif)
        .Texte(s, Cle::Locator_Station, locator)
        .Booleen(s, Cle::Date_Automatique, true)
        .Booleen(s, Cle::Heure_UTC, true);
    // These five names and the "5" written for NB Activite below must stay in step, or
    // Lire_Activites reads a count that does not match the stored names.
    const QStringList activites = {QStringLiteral("QSO"), QStringLiteral("DFCF"), QStringLiteral("DMF"),
                                   QStringLiteral("DIFI"), QStringLiteral("DIFM")};
    for (int i = 0; i < activites.size(); ++i)
        e.Texte(s, Cle::Activite_N(i), activites[i]);
    e.Texte(s, Cle::NB_Activite, QStringLiteral("5"))
        .Texte(s, Cle::Bande_Utilisee, QStringLiteral("0"))
        .Texte(s, Cle::Mode_Utilise, QStringLiteral("0"))
        .Texte(s, Cle::Activite, QStringLiteral("0"))
        .Texte(s, Cle::Chemin_Sauvegarde, Dossier_Programme());
}

bool Creer_Section_Station(const QString &indicatif, const QString &locator)
{
    Ecritures e;
    Ajouter_Section_Station(e, indicatif, locator);
    return e.Enregistrer();
}

} // namespace Reglages
