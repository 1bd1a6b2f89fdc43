/*
 * Lists the prefixes worked on one band. A click on the band combo reads the station's prefix file
 * line by line. Prefixes_Contactes keeps each usable line whose flag for that band is not '0',
 * formats it and sorts the result. The list's model is then replaced with those lines. Form_Load
 * fills the combo from Liste_Bandes before any click, and the file is only ever read.
 */
#include "tools/statistique_prefixe.h"

#include "log/nomenclature.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <algorithm>

std::vector<std::string> Prefixes_Contactes(const std::vector<std::string> &lignes_prefixe, int bande)
{
    std::vector<std::string> liste;
    // A band number outside Liste_Bandes returns an empty list, so no flag column past the table
    // is read.
    if (bande < 0 || bande >= static_cast<int>(Liste_Bandes.size()))
        return liste;
    for (const std::string &l : lignes_prefixe) {
        // Short lines and lines whose flags are not digits are not prefix lines.
        if (!Ligne_Prefixe_Utilisable(l))
            continue;
        // Each band has one flag character, at Colonne_Drapeaux plus the band number. '0' means
        // not worked, and any other digit keeps the line.
        const char drapeau = Car(l, Colonne_Drapeaux + bande);
        if (drapeau == '0')
            continue;
        // For example, prefix "F" and country "France" give "  F     France": two blanks, "F"
        // padded to 5, a blank, then the trimmed country.
        liste.push_back("  " + Cadre(Prefixe_De(l), 5) + " " + Trim(Pays_De(l)));
    }
    std::stable_sort(liste.begin(), liste.end(),
                     [](const std::string &a, const std::string &b) { return Avant_Dans_Liste_Triee(a, b); });
    return liste;
}

Statistique_Prefixe::Statistique_Prefixe()
{
    setWindowTitle(QStringLiteral("Statistiques Préfixes"));
    resize(Twips(4080), Twips(8340));
    setFixedSize(size());

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 600, 0, 2895, 735);
    Label1 = new QLabel(QStringLiteral(" Préfixes contactés "), Frame1);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));
    Label1->setAlignment(Qt::AlignCenter);
    Placer_Twips(Label1, 60, 240, 2775, 375);

    // The frame's children are placed in window coordinates, as the window's layout gives them.
    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 840, 3855, 7335);
    Label2 = new QLabel(QStringLiteral("Bande"), this);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true));
    Label2->setAlignment(Qt::AlignCenter);
    Placer_Twips(Label2, 840, 1080, 735, 255);
    Bande_E = new Combo(this, false);
    Fond(Bande_E, Couleurs::Jaune_Clair);
    Placer_Twips(Bande_E, 1800, 1080, 1215, 315);
    Liste_Prefixes = new Liste(this);
    Fond(Liste_Prefixes, Couleurs::Jaune_Clair);
    Liste_Prefixes->setFont(Police(QStringLiteral("Terminal"), 9));
    Placer_Twips(Liste_Prefixes, 480, 1560, 3135, 6360);

    connect(Bande_E, &Combo::clic, this, &Statistique_Prefixe::Bande_E_Click);
}

void Statistique_Prefixe::Form_Load()
{
    Centrer(this);
    for (const char *b : Liste_Bandes)
        Bande_E->addItem(QString::fromLatin1(b));
    Bande_E->Selectionner(2);
    if (MAJ_Prefixe_En_Cours())
        Message(QStringLiteral(" Mise a jour du fichier Prefixe en cours "));
}

void Statistique_Prefixe::Bande_E_Click()
{
    // The list is emptied first, so a missing or unreadable file leaves it blank instead of
    // showing the previous band's prefixes.
    Liste_Prefixes->modele()->Vider();
    const auto lignes = Lire_Lignes(Chemin_Fichier_Prefixe());
    if (!lignes) {
        const QString chemin = Chemin_Fichier_Prefixe();
        // Only the name after the last '/' is shown. Fichier_Existe tells an absent file from one
        // that exists but could not be read.
        Message(QStringLiteral("Fichier ") + chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1) +
                (Fichier_Existe(chemin) ? QStringLiteral(" illisible") : QStringLiteral(" absent")));
        return;
    }
    // The band number comes from the combo's text, through Index_Bande_De, not from its row.
    Liste_Prefixes->modele()->Remplacer(Prefixes_Contactes(*lignes, Index_Bande_De(Depuis_QString(Bande_E->Texte()))));
}
