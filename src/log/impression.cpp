#include "log/impression.h"

#include "log/station_courante.h"
#include "platform/fichiers.h"
#include "platform/imprimante.h"
#include "platform/services.h"

std::string Ligne_Pied_Page()
{
    // Short enough to stand on one line of A4 paper at every size the printouts use (73
    // characters, 9 points at the most).
    return std::string(37, ' ') + Depuis_QString(QStringLiteral("© 2026 Tervane, tous droits réservés"));
}

namespace {
// The footer on the paper of the run: where its blanks and the notice do not stand on one line
// (narrower paper), fewer blanks go before the notice, which is never broken.
QString Pied_Page_Imprime()
{
    QString pied = Vers_QString(Ligne_Pied_Page());
    while (pied.startsWith(QLatin1Char(' ')) && !imprimante().Tient_Sur_Une_Ligne(pied))
        pied.remove(0, 1);
    return pied;
}
} // namespace

QString Nom_Impression(const QString &nom)
{
    return Indicatif_Station() + QLatin1Char('_') + nom + QStringLiteral(".pdf");
}

Impression_Texte::Impression_Texte(double taille, const QString &nom_fichier)
{
    Imprimante &p = imprimante();
    nom_police_ = p.Nom_Police();
    taille_police_ = p.Taille_Police();
    p.Definir_Nom_Police(QStringLiteral("Courier New"));
    p.Definir_Gras(true);
    p.Definir_Taille_Police(taille);
    acceptee_ = p.Choisir(nom_fichier);
    if (!acceptee_) {
        fini_ = true;
        Remettre_Police();
    }
}

Impression_Texte::~Impression_Texte()
{
    if (!fini_) {
        imprimante().Abandonner();
        imprimante().Fin_Impression();
        Remettre_Police();
    }
}

void Impression_Texte::Remettre_Police()
{
    Imprimante &p = imprimante();
    p.Definir_Gras(false);
    p.Definir_Nom_Police(nom_police_);
    p.Definir_Taille_Police(taille_police_);
}

void Impression_Texte::Ligne(std::string_view octets_1252)
{
    if (!fini_)
        imprimante().Imprimer(Vers_QString(octets_1252));
}

void Impression_Texte::Ligne(const QString &texte)
{
    if (!fini_)
        imprimante().Imprimer(texte);
}

bool Impression_Texte::Terminer(bool pied_de_page)
{
    if (fini_)
        return false;
    if (pied_de_page)
        Ligne(Pied_Page_Imprime());
    bool ok = imprimante().Fin_Document();
    ok = imprimante().Fin_Impression() && ok;
    fini_ = true;
    Remettre_Police();
    if (!ok)
        Message(QStringLiteral("Erreur d'impression : le document n'a pas pu être imprimé ni écrit."));
    return ok;
}
