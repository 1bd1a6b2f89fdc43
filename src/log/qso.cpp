#include "log/qso.h"

#include "platform/colonnes.h"

std::string Construire_Enregistrement(const Champs_QSO &c)
{
    std::string r;
    r.reserve(Longueur_Enregistrement);
    r += Cadre(c.date, Col::Date.largeur);
    r += Cadre(c.indicatif, Col::Indicatif.largeur);
    r += Cadre(c.debut, Col::Debut.largeur);
    r += Cadre(c.fin, Col::Fin.largeur);
    r += Cadre(c.departement, Col::Departement.largeur);
    r += Cadre(c.locator, Col::Locator.largeur);
    r += Cadre(c.bande, Col::Bande.largeur);
    r += Cadre(c.mode, Col::Mode.largeur);
    r += Cadre(c.rst_envoye, Col::RST_Envoye.largeur);
    r += Cadre(c.rst_recu, Col::RST_Recu.largeur);
    r += Cadre(c.qth, Col::QTH.largeur);
    r += Cadre(c.prenom, Col::Prenom.largeur);
    r += Cadre(c.etat_qsl, 1);
    r += ' ';
    r += Cadre(c.date_qsl_envoyee, 8);
    r += ' ';
    r += Cadre(c.date_qsl_recue, 8);
    r += ' ';
    r += Cadre(c.distance, Col::Distance.largeur);
    r += Cadre(c.azimut, Col::Azimut.largeur);
    r += Cadre(c.activite, Col::Activite.largeur);
    r += Cadre(c.remarques, Col::Remarques.largeur);
    r += '*';
    return r;
}

std::string Champ_De(std::string_view record, Champ_Record c)
{
    return Mid(record, c.debut, c.largeur);
}

std::string Champ_Net(std::string_view record, Champ_Record c)
{
    return Trim(Mid(record, c.debut, c.largeur));
}

std::string Numero_Liste(int numero)
{
    return Cadre_Droite(std::to_string(numero), 5) + ' ';
}

std::string Ligne_Liste(int numero, std::string_view record)
{
    std::string l = Numero_Liste(numero);
    l.append(record);
    return l;
}

std::string Record_De_Ligne(std::string_view ligne)
{
    return Mid(ligne, 7, Longueur_Enregistrement);
}

int Numero_De_Ligne(std::string_view ligne)
{
    return Val_Entier(Left(ligne, 5));
}

int Index_Bande_De(std::string_view bande)
{
    for (std::size_t i = 0; i < Liste_Bandes.size(); ++i)
        if (bande == Liste_Bandes[i])
            return static_cast<int>(i);
    return -1;
}

int Index_Bande_Majuscules(std::string_view bande)
{
    const std::string b = Majuscules(bande);
    for (std::size_t i = 0; i < Liste_Bandes.size(); ++i)
        if (b == Majuscules(Liste_Bandes[i]))
            return static_cast<int>(i);
    return -1;
}

int Annee_Complete(int aa)
{
    return aa >= 50 ? 1900 + aa : 2000 + aa;
}
