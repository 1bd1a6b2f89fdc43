/*
 * Turns a numbered list line into a fixed-width line carrying its sent and received QSL marks, and
 * builds the column heading that matches those lines.
 */
#include "log/marques_qsl.h"

#include "log/qso.h"
#include "platform/colonnes.h"

std::string Ligne_Marques_QSL(std::string_view ligne)
{
    const char etat = Car(ligne, Col::Etat_QSL.debut + Decalage_Liste);
    const bool envoyee = etat == '2' || etat == '4';
    const bool recue = etat == '3' || etat == '4';
    std::string r = Cadre(Left(ligne, 116), 116);
    r.reserve(Longueur_Ligne_Marques_QSL);
    r += "  ";
    r += envoyee ? " X " : " . ";
    r += "     ";
    r += recue ? " X " : " . ";
    return r;
}

std::string Entete_Marques_QSL(std::string_view qth)
{
    // The number's heading comes first; the record's headings are placed Decalage_Liste columns
    // further on, where the record sits in a list line.
    std::vector<Libelle> l = {{"N\xB0", 4}};
    for (Libelle &c : Libelles_Record(1 + Decalage_Liste, qth))
        l.push_back(std::move(c));
    l.push_back({"QSL E", 118});
    l.push_back({"QSL R", 126});
    return Ligne_De_Libelles(l);
}
