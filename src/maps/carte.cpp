/*
 * Shows the map of French départements coloured by contacts, in two windows: Carte for the
 * départements contacted on one band, and Carte_Acti for award activations. Both build the same
 * plan and four-colour legend with Plan_France and Legende_France. Each paints the cells from
 * per-cell states and reads the four colour counts back with Compter_Couleurs. Carte takes its
 * states from the log lines and then hands the band and count to the main window, which recounts
 * its board. Carte_Acti reads the records of the station's .log file and filters them on the
 * chosen award's key.
 */
#include "maps/carte.h"

#include "log/journal.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/fichiers.h"
#include "platform/services.h"

namespace {

// A label in the 12-point bold face used for the headings of both windows; alignment is left
// unless given.
QLabel *Titre(QWidget *parent, const QString &texte, int gauche, int haut, int largeur, int hauteur,
              Qt::Alignment alignement = Qt::AlignLeft)
{
    QLabel *l = Etiquette(parent, texte, gauche, haut, largeur, hauteur, alignement);
    l->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));
    return l;
}

// A group box with no caption, placed in twips, used as the frame around each window's heading
// line.
QGroupBox *Cadre_Sans_Titre(QWidget *parent, int gauche, int haut, int largeur, int hauteur)
{
    auto *f = new QGroupBox(parent);
    Placer_Twips(f, gauche, haut, largeur, hauteur);
    return f;
}

// labels[i] shows comptes[i], so callers pass the count labels in the order of the legend entries
// 0 to 3.
void Ecrire_Comptes(const std::array<QLabel *, 4> &labels, const Comptes_Couleurs &comptes)
{
    for (std::size_t i = 0; i < 4; ++i)
        labels[i]->setText(QString::number(comptes[i]));
}

} // namespace

// ---- Carte ----------------------------------------------------------------------------------

Carte::Carte()
{
    setWindowTitle(QStringLiteral("Départements contactés"));
    resize(Twips(7515), Twips(9600));
    // Fixing the size to the current size keeps the window at 7515 by 9600 twips.
    setFixedSize(size());

    Frame1 = Cadre_Sans_Titre(this, 120, 0, 7215, 735);
    // One line of a wrapped text: the count shows, " Départements sur " falls below the label.
    Nb_Carte = Titre(Frame1, QString(), 240, 240, 975, 255, Qt::AlignRight | Qt::AlignTop);
    Nb_Carte->setWordWrap(true);
    Label4 = Titre(Frame1, QStringLiteral("Départements contactés bande : "), 1320, 240, 4095, 255, Qt::AlignRight);
    Bande_Carte = Titre(Frame1, QString(), 5400, 240, 1215, 255);

    Label1 = Etiquette(this, QStringLiteral("Bande"), 2520, 840, 615, 255, Qt::AlignRight);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75));
    Bande_S = new Combo(this);
    Fond(Bande_S, Couleurs::Jaune_Clair);
    Bande_S->setFont(Police_Carte());
    Placer_Twips(Bande_S, 3360, 840, 1215, 315);

    // Plan_France fills Dep with the map cells and sets Label2, which the rest of the class relies
    // on.
    Picture1 = Plan_France(this, 120, 1320, false, Dep, Label2);

    // Entry i of the legend holds the sample, count label and caption of colour i. The member
    // names do not run in legend order: entry 1's count is QE and its caption is Label11.
    const auto l = Legende_France(this, {120, 1560, 3840, 5880}, {240, 1680, 3960, 6000},
                                  {600, 2040, 4320, 6360}, 7515);
    Text1 = l[0].echantillon, Text2 = l[1].echantillon, Text3 = l[2].echantillon, Text4 = l[3].echantillon;
    SQ = l[0].compte, QE = l[1].compte, QR = l[2].compte, DC = l[3].compte;
    Label8 = l[0].texte, Label11 = l[1].texte, Label10 = l[2].texte, Label9 = l[3].texte;

    connect(Bande_S, &Combo::clic, this, &Carte::Bande_S_Click);
}

void Carte::Form_Load()
{
    Centrer(this);
    Ajouter_Bandes(Bande_S);
    // Selecting from code raises Bande_S's clic, so the map is painted for the third band as the
    // window opens. Ajouter_Bandes must run first for index 2 to exist.
    Bande_S->Selectionner(2);
}

// Returns the number of contacted départements for the band and fills comptes with the per-colour
// counts.
int Coloriage_Carte_Departements(Carte &carte, const std::string &bande, Comptes_Couleurs &comptes)
{
    const Etats_Cellules etats = Etats_Departements(Lignes_Log(), bande);
    Peindre_Cases(carte.Dep, etats);
    comptes = Compter_Couleurs(etats);
    return Cellules_Contactees(etats);
}

void Carte::Bande_S_Click()
{
    const std::string bande = Depuis_QString(Bande_S->Texte());
    Comptes_Couleurs comptes{};
    const int nombre = Coloriage_Carte_Departements(*this, bande, comptes);
    // With 42 contacted, the heading reads " 42 Départements sur ", wrapped as the constructor's
    // comment describes.
    Nb_Carte->setText(QStringLiteral(" ") + QString::number(nombre) + QStringLiteral(" Départements sur "));
    Bande_Carte->setText(Vers_QString(bande));
    Ecrire_Comptes({SQ, QE, QR, DC}, comptes);

    // The main window's board, in département mode, shows the entry band, or its own band when
    // it showed locator squares; its band list and caption name the band it shows. Bande_Tableau
    // keeps the map's band unless the board's switch to départements took the board's own.
    Services_Principaux *p = Principal();
    // Without a main window the map and its counts are still shown; only the board update is
    // skipped.
    if (!p)
        return;
    p->Noter_Bande_Tableau(bande);
    p->Noter_Nombre_Contactes(nombre);
    const bool departements = p->Tableau_Departements();
    p->Recompter_Tableau(Depuis_QString(departements ? p->Texte_Bande_A() : p->Texte_Bande_DDFM()),
                         QStringLiteral(" Départements sur "));
    if (departements)
        p->Noter_Bande_Tableau(bande);
}

// ---- Carte_Acti -----------------------------------------------------------------------------

Carte_Acti::Carte_Acti()
{
    setWindowTitle(QStringLiteral("Carte_Activations"));
    resize(Twips(7425), Twips(9555));
    setFixedSize(size());

    Frame1 = Cadre_Sans_Titre(this, 120, 120, 7215, 735);
    NB_Activ = Titre(Frame1, QString(), 360, 240, 735, 255, Qt::AlignRight);
    Label4 = Titre(Frame1, QStringLiteral("Activations"), 1200, 240, 1335, 255, Qt::AlignRight);
    Label6 = Titre(Frame1, QString(), 2640, 240, 855, 255);
    Label5 = Titre(Frame1, QStringLiteral("Contactées sur"), 3600, 240, 1935, 255, Qt::AlignCenter);
    // The heading shows "1.8 Mhz" until Afficher paints a band.
    Bande_Carte = Titre(Frame1, QStringLiteral("1.8 Mhz"), 5520, 240, 1575, 255);

    Label1 = Titre(this, QStringLiteral("Bande"), 360, 960, 975, 255, Qt::AlignRight);
    Bande_A = new Combo(this);
    Fond(Bande_A, Couleurs::Jaune_Clair);
    Placer_Twips(Bande_A, 1440, 960, 1335, 315);
    Label3 = Titre(this, QStringLiteral("Activitées"), 3000, 960, 1215, 255, Qt::AlignRight);
    Activite_A = new Combo(this);
    Fond(Activite_A, Couleurs::Jaune_Clair);
    Activite_A->setFont(Police_Carte());
    Bande_A->setFont(Police_Carte());
    Placer_Twips(Activite_A, 4320, 960, 1215, 315);
    Aff_Carte = new QPushButton(QStringLiteral("Afficher"), this);
    Placer_Twips(Aff_Carte, 6120, 960, 735, 375);

    Picture1 = Plan_France(this, 120, 1440, true, Dep, Label2);
    // Cells start white, so nothing looks contacted before Afficher is pressed.
    for (Case_Carte *c : Dep)
        Fond(c, Qt::white);
    // The labels on the picture stand out on white.
    TotDep = Etiquette(Picture1, QString(), 240, 7320, 255, 255);
    Label16 = Etiquette(Picture1, QStringLiteral("Departements  contactés"), 600, 7320, 2415, 255);
    for (QLabel *l : {Label2, TotDep, Label16}) {
        l->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75));
        Fond(l, Qt::white);
    }

    const auto l = Legende_France(this, {120, 1560, 3720, 5880}, {240, 1680, 3840, 6000},
                                  {600, 2040, 4320, 6360}, 7425);
    Text1 = l[0].echantillon, Text5 = l[1].echantillon, Text4 = l[2].echantillon, Text3 = l[3].echantillon;
    Label15 = l[0].compte, Label14 = l[1].compte, Label13 = l[2].compte, Label12 = l[3].compte;
    Label8 = l[0].texte, Label11 = l[1].texte, Label10 = l[2].texte, Label9 = l[3].texte;

    connect(Aff_Carte, &QPushButton::clicked, this, &Carte_Acti::Aff_Carte_Click);
}

void Carte_Acti::Form_Load()
{
    Centrer(this);
    // "Toutes QRG" is added ahead of the bands, so index 0, selected below, is this entry.
    Bande_A->addItem(QStringLiteral("Toutes QRG"));
    Ajouter_Bandes(Bande_A);
    // Entry 0 of the award list is the plain QSO, which counts for no award. A count that is
    // not a whole number, or beyond what a record can index, reads as the default.
    const QStringList activites = Reglages::Lire_Activites(2, QStringLiteral("err3"));
    // The count passed includes entry 0, although entry 0 is never offered in the list.
    Noter_Nb_Activite(static_cast<int>(activites.size()));
    // Starting at 1 shifts the list by one: list index k holds award entry k+1, which
    // Coloriage_Carte_Activations relies on to build the award key.
    for (int n = 1; n < activites.size(); ++n)
        Activite_A->addItem(activites[n]);
    // Selecting from code raises the lists' Click, which nothing here handles.
    if (Activite_A->count() > 0)
        Activite_A->Selectionner(0);
    Bande_A->Selectionner(0);
}

void Carte_Acti::Aff_Carte_Click()
{
    if (Bande_A->Texte().isEmpty()) {
        Message(QStringLiteral("Selectionnez une bande"));
        return;
    }
    if (Activite_A->Texte().isEmpty()) {
        Message(QStringLiteral("Selectionnez une Activité"));
        return;
    }
    const std::string bande = Depuis_QString(Bande_A->Texte());
    int nombre = 0;
    Comptes_Couleurs comptes{};
    // On failure the message is already shown; the labels keep their previous values and the main
    // window is not told.
    if (!Coloriage_Carte_Activations(bande, nombre, comptes))
        return;
    if (Services_Principaux *p = Principal()) {
        p->Noter_Bande_Tableau(bande);
        p->Noter_Nombre_Contactes(nombre);
    }
    Label6->setText(Activite_A->Texte());
    NB_Activ->setText(QString::number(nombre));
    Ecrire_Comptes({Label15, Label14, Label13, Label12}, comptes);
    // The total is the sum of the four colour counts, for example 10 + 5 + 3 + 2 = 20.
    TotDep->setText(QString::number(comptes[0] + comptes[1] + comptes[2] + comptes[3]));
}

bool Carte_Acti::Coloriage_Carte_Activations(const std::string &bande, int &nombre, Comptes_Couleurs &comptes)
{
    // The log is read from the file on each click. When it cannot be read, the message names only
    // the part after the last '/', as in "Fichier <call>.log absent", or "illisible" when the file
    // exists.
    const QString chemin = Fichier_Station(QStringLiteral(".log"));
    const auto records = Lire_QSO_Log(chemin);
    if (!records) {
        Message(QStringLiteral("Fichier ") + chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1) +
                (Fichier_Existe(chemin) ? QStringLiteral(" illisible") : QStringLiteral(" absent")));
        return false;
    }
    // The band heading is updated before painting, even when no record matches.
    Bande_Carte->setText(Vers_QString(bande));
    // The award key is compared as text: index 1 does not match 10.
    const int position = std::max(Activite_A->Index(), 0);
    // The first award in the list, index 0, gives key "1", matching award entry 1 of the settings
    // list.
    const Activations a = Etats_Activations(*records, bande, std::to_string(position + 1));
    Peindre_Cases(Dep, a.etats);
    nombre = a.nombre;
    comptes = Compter_Couleurs(a.etats);
    return true;
}
