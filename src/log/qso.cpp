/*
 * Builds and takes apart the log's fixed-column QSO records and the list lines that carry them. A
 * record is 199 columns cut by the Col fields, and a list line puts a five-character number and a
 * blank before it, so record column k sits at line column k + 6. The file also finds band texts in
 * Liste_Bandes, turns two-digit years into four-digit ones and places field headings over records.
 */
#include "log/qso.h"

#include "platform/colonnes.h"

#include <algorithm>

std::string Construire_Enregistrement(const Champs_QSO &c)
{
    // Each value in its columns of a blank record, cut to its width.
    std::string r(static_cast<std::size_t>(Longueur_Enregistrement), ' ');
    // Copies at most the field's width of the value to its 0-based start debut - 1, and the blanks
    // stay after a short value. A 14-character call in Indicatif (11, 12) keeps its first 12
    // characters, in indexes 10 to 21.
    auto poser = [&r](Champ_Record col, std::string_view v) {
        std::copy_n(v.data(), std::min(v.size(), static_cast<std::size_t>(col.largeur)),
                    r.data() + (col.debut - 1));
    };
    poser(Col::Date, c.date);
    poser(Col::Indicatif, c.indicatif);
    poser(Col::Debut, c.debut);
    poser(Col::Fin, c.fin);
    poser(Col::Departement, c.departement);
    poser(Col::Locator, c.locator);
    poser(Col::Bande, c.bande);
    poser(Col::Mode, c.mode);
    poser(Col::RST_Envoye, c.rst_envoye);
    poser(Col::RST_Recu, c.rst_recu);
    poser(Col::QTH, c.qth);
    poser(Col::Prenom, c.prenom);
    poser(Col::Etat_QSL, c.etat_qsl);
    poser(Col::Date_QSL_Envoyee, c.date_qsl_envoyee);
    poser(Col::Date_QSL_Recue, c.date_qsl_recue);
    poser(Col::Distance, c.distance);
    poser(Col::Azimut, c.azimut);
    poser(Col::Activite, c.activite);
    poser(Col::Remarques, c.remarques);
    // Column 199 follows Remarques (columns 169 to 198) and gets the end marker whatever the
    // values are.
    r.back() = '*';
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
    // Column 7 is the first one after the 5-character number and its blank.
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
    // The pivot is 50: 49 gives 2049, and 50 gives 1950.
    return aa >= 50 ? 1900 + aa : 2000 + aa;
}

std::vector<Libelle> Libelles_Record(int colonne_record, std::string_view qth, bool prenom)
{
    // Shifts each field's 1-based start onto the line. With colonne_record 7, as in a list line,
    // Date heads column 7 and Indicatif heads column 17.
    const int c = colonne_record - 1;
    std::vector<Libelle> l = {{"Date", c + Col::Date.debut},          {"Indicatif", c + Col::Indicatif.debut},
                              {"Debut", c + Col::Debut.debut},        {"Fin", c + Col::Fin.debut},
                              {"Dpt", c + Col::Departement.debut},    {"Locator", c + Col::Locator.debut},
                              {"Bande", c + Col::Bande.debut},        {"Mode", c + Col::Mode.debut},
                              {"RstE", c + Col::RST_Envoye.debut},    {"RstR", c + Col::RST_Recu.debut},
                              {std::string(qth), c + Col::QTH.debut}};
    if (prenom)
        l.push_back({"Pr\xE9nom", c + Col::Prenom.debut});
    return l;
}
