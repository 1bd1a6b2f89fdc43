#include "log/reglages.h"

#include "log/globales.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/registre.h"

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
    static const QRegularExpression forme(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!forme.match(texte).hasMatch())
        return std::nullopt;
    return texte.toInt();
}

std::optional<QString> Lire_Station_Present(const QString &cle)
{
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
    return Nombre_De(Lire(section, cle, QString::number(defaut)));
}

bool Lire_Booleen(const QString &section, const QString &cle, bool defaut)
{
    return Base_Registre::Lire_Booleen(Application, section, cle, defaut);
}

void Ecrire(const QString &section, const QString &cle, const QString &valeur)
{
    Base_Registre::Ecrire(Application, section, cle, valeur);
}

void Ecrire_Entier(const QString &section, const QString &cle, int valeur)
{
    Ecrire(section, cle, QString::number(valeur));
}

void Ecrire_Booleen(const QString &section, const QString &cle, bool valeur)
{
    Base_Registre::Ecrire_Booleen(Application, section, cle, valeur);
}

QString Lire_Station(const QString &cle, const QString &defaut) { return Lire(Section_Station(), cle, defaut); }
int Lire_Station_Entier(const QString &cle, int defaut) { return Lire_Entier(Section_Station(), cle, defaut); }
bool Lire_Station_Booleen(const QString &cle, bool defaut) { return Lire_Booleen(Section_Station(), cle, defaut); }
void Ecrire_Station(const QString &cle, const QString &valeur) { Ecrire(Section_Station(), cle, valeur); }
void Ecrire_Station_Entier(const QString &cle, int valeur) { Ecrire_Entier(Section_Station(), cle, valeur); }
void Ecrire_Station_Booleen(const QString &cle, bool valeur) { Ecrire_Booleen(Section_Station(), cle, valeur); }

QString Lire_Indicatif_Station()
{
    const QString c = Lire(Setup, Cle::Indicatif_Station, Pas_De_Station);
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
    Nombre_Activites_Stocke(errone);
    return errone;
}

QStringList Lire_Activites(int defaut_nombre, const QString &defaut_nom)
{
    bool errone;
    const int n = std::clamp(Nombre_Activites_Stocke(errone).value_or(defaut_nombre), 0, Nombre_Activites_Maximum);
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << Lire_Station(Cle::Activite_N(i), defaut_nom);
    return l;
}

void Creer_Section_Station(const QString &indicatif, const QString &locator)
{
    const QString s = Section_De(indicatif);
    Ecrire(s, Cle::Indicatif_Station, indicatif);
    Ecrire(s, Cle::Locator_Station, locator);
    Ecrire_Booleen(s, Cle::Date_Automatique, true);
    Ecrire_Booleen(s, Cle::Heure_UTC, true);
    const QStringList activites = {QStringLiteral("QSO"), QStringLiteral("DFCF"), QStringLiteral("DMF"),
                                   QStringLiteral("DIFI"), QStringLiteral("DIFM")};
    for (int i = 0; i < activites.size(); ++i)
        Ecrire(s, Cle::Activite_N(i), activites[i]);
    Ecrire(s, Cle::NB_Activite, QStringLiteral("5"));
    Ecrire(s, Cle::Bande_Utilisee, QStringLiteral("0"));
    Ecrire(s, Cle::Mode_Utilise, QStringLiteral("0"));
    Ecrire(s, Cle::Activite, QStringLiteral("0"));
    Ecrire(s, Cle::Chemin_Sauvegarde, Dossier_Programme());
}

} // namespace Reglages
