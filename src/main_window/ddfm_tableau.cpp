// The worked board: colouring of the 100 cells by département or by locator square, its mode,
// band and field lists, and the double-click that lists a cell's QSOs.
#include "main_window/ddfm.h"

#include "log/qso.h"
#include "log/tableau.h"
#include "main_window/affiche_dpt.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QFontMetrics>

namespace {

// The legend's captions in the largest size, at most their designed one, that fits their place.
void Ajuster_Legende(std::initializer_list<QLabel *> etiquettes)
{
    // Each caption starts at 8.25 points and shrinks by 0.25 until its text fits the label's width
    // or the size reaches 5, so it never goes below 5 points; a caption still too wide at 5 points
    // keeps that size.
    for (QLabel *l : etiquettes) {
        QFont f = Police(QStringLiteral("MS Sans Serif"), 8.25);
        while (f.pointSizeF() > 5 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width())
            f.setPointSizeF(f.pointSizeF() - 0.25);
        l->setFont(f);
    }
}

} // namespace

// Paints each cell with the colour Couleurs::QSL gives for its state and returns how many states
// are non-zero; for example, states 0, 1, 2, 0 give a count of 2.
int DDFM::Peindre_Cellules(const std::array<char, 100> &etats)
{
    int nombre = 0;
    for (std::size_t n = 0; n < Dpt.size(); ++n) {
        const QColor c = Couleurs::QSL(etats[n]);
        if (etats[n])
            ++nombre;
        // Repainting an unchanged cell costs a palette change for nothing.
        if (Fond_De(Dpt[n]) != c)
            Fond(Dpt[n], c);
    }
    return nombre;
}

// Bande_Cellules records the band the cells now show, which the square-mode handlers reuse. The
// states come from the log list's lines.
int DDFM::Coloriage_Dpt_DDFM(const std::string &bande)
{
    Bande_Cellules = bande;
    return Peindre_Cellules(Etats_Departements(Liste_QSO->modele()->Lignes(), bande));
}

int DDFM::Coloriage_Carres_DDFM(const std::string &bande, const std::string &carre)
{
    // The square field is also rewritten, so that it always names the square that was painted.
    Bande_Cellules = bande;
    Carre_DDFM->Texte(Vers_QString(carre));
    return Peindre_Cellules(Etats_Carres(Liste_QSO->modele()->Lignes(), bande, carre));
}

// Returns the first candidate that Index_Bande_De accepts (an index of 0 or more), in this order:
// the band asked for, the board list's text, the cells' band, then the band typed in the entry.
// When none is accepted, the list's first item is used.
std::string DDFM::Bande_Du_Tableau(const std::string &bande) const
{
    for (const std::string &b : {bande, Depuis_QString(Bande_DDFM->Texte()), Bande_Cellules, Etat.Bande_Saisie})
        if (Index_Bande_De(b) >= 0)
            return b;
    return Depuis_QString(Bande_DDFM->itemText(0));
}

void DDFM::Recompter_Tableau(const std::string &bande, const QString &legende)
{
    // The board's band list and Bande_Tableau name the band coloured, so that the colours, the
    // caption and the band list always agree.
    const std::string b = Bande_Du_Tableau(bande);
    Etat.Bande_Tableau = b;
    Bande_DDFM->Texte(Vers_QString(b));
    Etat.Nombre_Contactes = Coloriage_Dpt_DDFM(b);
    // Recounting always leaves the board in département mode. The title puts the count, the
    // caption and the band in that order, for example " 12 Départements sur " followed by the
    // band.
    Option1_1->Selectionner();
    Frame3->setTitle(QStringLiteral(" ") + QString::number(Etat.Nombre_Contactes) + legende + Vers_QString(b));
}

void DDFM::Recompter_Tableau_QSL()
{
    // The board keeps its mode: squares shown are recounted as squares.
    if (Option1_1->isChecked()) {
        Recompter_Tableau(Depuis_QString(Bande_DDFM->Texte()), QStringLiteral(" Départements sur "));
        return;
    }
    // The band used is Bande_Cellules, not the list's text, so the squares are recounted on the
    // band they were painted for.
    Etat.Nombre_Contactes = Coloriage_Carres_DDFM(Bande_Cellules, Depuis_QString(Carre_DDFM->Texte()));
    Titre_Tableau_Carres();
}

void DDFM::Textes_Cellules(bool departements)
{
    // Each cell's caption comes from Texte_Cellule, in either département or square form, and is
    // read as Latin-1 bytes.
    for (std::size_t n = 0; n < Dpt.size(); ++n)
        Dpt[n]->setText(QString::fromLatin1(Texte_Cellule(static_cast<int>(n), departements)));
}

void DDFM::Titre_Tableau_Departements()
{
    Frame3->setTitle(QStringLiteral(" ") + QString::number(Etat.Nombre_Contactes) +
                     QStringLiteral(" Départements sur ") + Vers_QString(Etat.Bande_Tableau));
}

void DDFM::Titre_Tableau_Carres()
{
    Frame3->setTitle(QStringLiteral(" ") + QString::number(Etat.Nombre_Contactes) +
                     QStringLiteral(" moyens carrés dans le carré ") + Carre_DDFM->Texte());
}

void DDFM::Bande_DDFM_Click()
{
    // In département mode, a new band in the list recolours the cells and retitles the board at
    // once.
    if (Option1_1->isChecked()) {
        Etat.Bande_Tableau = Depuis_QString(Bande_DDFM->Texte());
        Etat.Nombre_Contactes = Coloriage_Dpt_DDFM(Etat.Bande_Tableau);
        Titre_Tableau_Departements();
        return;
    }
    const std::string bande = Depuis_QString(Bande_DDFM->Texte());
    // HF bands are refused in square mode.
    if (Bande_HF(bande)) {
        Message(QStringLiteral("Pas de gestion des carrés locator pour les bandes HF"));
        // The squares stay those of their band, which the band list names again.
        Bande_DDFM->Texte(Vers_QString(Bande_Cellules));
        return;
    }
    // The square field is enabled because a valid band in square mode makes squares editable.
    Carre_DDFM->setEnabled(true);
    Etat.Nombre_Contactes = Coloriage_Carres_DDFM(bande, Depuis_QString(Carre_DDFM->Texte()));
    Titre_Tableau_Carres();
}

void DDFM::Carre_DDFM_Click()
{
    Carre_DDFM->setEnabled(true);
    // Both the band and the square are read from their fields, so a square typed by hand is
    // painted on the list's band.
    Etat.Nombre_Contactes =
        Coloriage_Carres_DDFM(Depuis_QString(Bande_DDFM->Texte()), Depuis_QString(Carre_DDFM->Texte()));
    Titre_Tableau_Carres();
}

void DDFM::Option1_Click()
{
    // Switching mode rewrites the cell captions, the legend and the hint together, then fits the
    // legend captions into their labels.
    if (Option1_1->isChecked()) {
        Textes_Cellules(true);
        Carre_DDFM->setEnabled(false);
        Etat.Bande_Tableau = Depuis_QString(Bande_DDFM->Texte());
        Etat.Nombre_Contactes = Coloriage_Dpt_DDFM(Etat.Bande_Tableau);
        Titre_Tableau_Departements();
        Label27->setText(QStringLiteral("    Dpt Contacté"));
        Label1->setText(QStringLiteral("    Dpt Confirmé"));
        Label42->setText(QStringLiteral("Double click sur un département pour afficher les QSO"));
        Ajuster_Legende({Label27, Label1});
        return;
    }
    // Square mode is refused on an HF band, and the département option is selected again.
    if (Bande_HF(Depuis_QString(Bande_DDFM->Texte()))) {
        Message(QStringLiteral("Pas de gestion des carrés locator pour les bandes HF"));
        Option1_1->Selectionner();
        return;
    }
    Textes_Cellules(false);
    Carre_DDFM->setEnabled(true);
    Etat.Nombre_Contactes =
        Coloriage_Carres_DDFM(Depuis_QString(Bande_DDFM->Texte()), Depuis_QString(Carre_DDFM->Texte()));
    Titre_Tableau_Carres();
    Label27->setText(QStringLiteral("   Carré Contacté"));
    Label1->setText(QStringLiteral("   Carré Confirmé"));
    Label42->setText(QStringLiteral("Double click sur un carré locator pour afficher les QSO"));
    Ajuster_Legende({Label27, Label1});
}

void DDFM::Dpt_DblClick(int n)
{
    // An index outside the cells is ignored.
    if (n < 0 || n >= Nombre_Cellules)
        return;
    const bool departements = Option1_1->isChecked();
    const QString champ = Carre_DDFM->Texte();
    // The lines picked depend on the current mode and, in square mode, on the square typed in the
    // field.
    const std::vector<std::string> lignes =
        Lignes_Cellule(Liste_QSO->modele()->Lignes(), n, departements, Depuis_QString(champ));
    auto &f = Fenetre<Affiche_Dpt>();
    // A window still open from an earlier double-click shows only this cell's QSOs.
    f.QSO_DU_Dep->modele()->Remplacer(lignes);
    // The caption is built from the number of lines found, the cell and the mode.
    f.Label2->setText(Titre_Cellule(static_cast<int>(lignes.size()), n, departements, champ));
    f.setWindowTitle(departements ? QStringLiteral("QSO's effectués par département ")
                                  : QStringLiteral("QSO's effectués par carré locator "));
    f.Montrer();
}
