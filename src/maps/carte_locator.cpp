/*
 * Lets the operator pick a band and one of the nine locator fields, then colours that field's
 * window with the best QSL state of each of its 100 squares from the in-memory log. Command1_Click
 * calls Coloriage_Carte_Locator, which reaches the field window through Fenetre_Champ, creating it
 * on first use. It paints the boxes and returns the worked count, which goes to the main window.
 * The window is then given the band caption and shown. Field windows live in one table of guarded
 * pointers, so a closed window is rebuilt on the next request.
 */
#include "maps/carte_locator.h"

#include "log/services_principaux.h"
#include "platform/fichiers.h"

#include <QPointer>

namespace {

// One slot per field, indexed as in Champs_Carte. QPointer turns null when its window is deleted
// on close, which is how Fenetre_Champ knows to build a new one.
std::array<QPointer<Carte_Champ>, Nombre_Champs> &Fenetres_Champs()
{
    static std::array<QPointer<Carte_Champ>, Nombre_Champs> f;
    return f;
}

// Bold 12-point caption, used for the top-frame titles of both window kinds.
QLabel *Titre_Gras(QWidget *parent, const QString &texte, int gauche, int haut, int largeur, int hauteur,
                   Qt::Alignment alignement)
{
    QLabel *l = Etiquette(parent, texte, gauche, haut, largeur, hauteur, alignement);
    l->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));
    return l;
}

} // namespace

// ---- Select_Locator ------------------------------------------------------------------------

Select_Locator::Select_Locator()
{
    setWindowTitle(QStringLiteral("Selection Locator"));
    resize(Twips(3015), Twips(2310));
    setFixedSize(size());

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 0, 2775, 735);
    Label1 = Titre_Gras(Frame1, QStringLiteral("Selection du locator"), 0, 240, 2775, 375, Qt::AlignCenter);
    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 720, 2775, 1455);
    Label2 = Etiquette(Frame2, QStringLiteral("Bande"), 360, 240, 1095, 255, Qt::AlignCenter);
    Label3 = Etiquette(Frame2, QStringLiteral("Carré"), 1680, 240, 735, 255, Qt::AlignCenter);

    // The two combos and the button belong to the window rather than to Frame2, so their twips are
    // measured from the window, placing them below the frame's captions.
    Bande_T = new Combo(this);
    Fond(Bande_T, Couleurs::Jaune_Clair);
    Bande_T->setFont(Police_Carte());
    Placer_Twips(Bande_T, 480, 1200, 1095, 315);
    Liste_Locator = new Combo(this);
    Fond(Liste_Locator, Couleurs::Jaune_Clair);
    Liste_Locator->setFont(Police_Carte());
    Placer_Twips(Liste_Locator, 1800, 1200, 735, 315);
    Command1 = new QPushButton(QStringLiteral("Afficher"), this);
    Placer_Twips(Command1, 960, 1680, 1215, 255);
    setTabOrder(Bande_T, Liste_Locator);
    setTabOrder(Liste_Locator, Command1);

    connect(Command1, &QPushButton::clicked, this, &Select_Locator::Command1_Click);
}

void Select_Locator::Form_Load()
{
    Centrer(this);
    // Fields are added in table order, so a combo index and Index_Champ of its text agree.
    for (const Champ_Carte &c : Champs_Carte())
        Liste_Locator->addItem(QString::fromLatin1(c.nom));
    for (const char *b : {"50 Mhz", "144 Mhz", "432 Mhz", "1.3 Ghz", "2.3 Ghz", "5.7 Ghz", "10 Ghz", "24 Ghz"})
        Bande_T->addItem(QString::fromLatin1(b));
    Liste_Locator->Selectionner(Index_Champ(QStringLiteral("JN")));
    // Index 1 is "144 Mhz" in the list above.
    Bande_T->Selectionner(1);
}

void Select_Locator::Command1_Click()
{
    const QString bande = Bande_T->Texte();
    const QString champ = Liste_Locator->Texte();
    // Colouring comes first because it creates the field window when it is not open, so the lookup
    // below finds it.
    const int nombre = Coloriage_Carte_Locator(bande, champ);
    if (Services_Principaux *p = Principal())
        p->Noter_Nombre_Contactes(nombre);
    const int i = Index_Champ(champ);
    // A text naming none of the nine fields leaves no window to show, although the count has
    // already been passed on.
    if (i < 0)
        return;
    Carte_Champ &w = Fenetre_Champ(i);
    w.Bande_Carre->setText(bande);
    w.Montrer();
}

int Coloriage_Carte_Locator(const QString &bande, const QString &champ)
{
    if (Services_Principaux *p = Principal())
        p->Texte_Carre_DDFM(champ);
    const Etats_Cellules etats = Etats_Carres(Lignes_Log(), Depuis_QString(bande), Depuis_QString(champ));
    const int i = Index_Champ(champ);
    // For an unknown field the states are still computed and counted; only no window is painted.
    if (i >= 0)
        Peindre_Cases(Fenetre_Champ(i).Dep, etats);
    return Cellules_Contactees(etats);
}

// ---- Carte_Champ -----------------------------------------------------------------------------

Carte_Champ::Carte_Champ(int i) : champ(i)
{
    const Champ_Carte &c = Champs_Carte()[static_cast<std::size_t>(i)];
    const QString nom = QString::fromLatin1(c.nom);
    setWindowTitle(QStringLiteral("Carré ") + nom);
    resize(Twips(c.largeur), Twips(c.hauteur));
    setFixedSize(size());

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 0, c.largeur_cadre, 735);
    Label1 = Titre_Gras(Frame1, QStringLiteral("Carrés moyens du carré ") + nom + QStringLiteral(" contactés bande : "),
                        c.gauche_texte, 240, 5655, 255, Qt::AlignRight);
    Bande_Carre = Titre_Gras(Frame1, QString(), c.gauche_bande, 240, 1215, 255, Qt::AlignLeft);

    Picture1 = Zone_Image(this, c.image,
                          Image_Carte(QStringLiteral("carre_") + nom + QStringLiteral(".png"), c.pixels_largeur,
                                      c.pixels_hauteur));
    // Box n is captioned with its two digits ("07" for n 7) and kept at Dep[n], the index the
    // painting of states uses.
    for (int n = 0; n < 100; ++n) {
        const QRect p = Place_Carre(i, n);
        auto *b = new Case_Carte(QString::asprintf("%02d", n), Picture1);
        Placer_Twips(b, p.x(), p.y(), p.width(), p.height());
        Fond(b, Qt::white);
        Dep[static_cast<std::size_t>(n)] = b;
    }
}

void Carte_Champ::Form_Load()
{
    Centrer(this);
    // The chooser's current band is copied only when the chooser is loaded; otherwise the caption
    // stays empty until Command1_Click sets it.
    if (Fenetre_Chargee<Select_Locator>())
        Bande_Carre->setText(Fenetre<Select_Locator>().Bande_T->Texte());
}

Carte_Champ &Fenetre_Champ(int i)
{
    // i must be 0..8 because it indexes the array unchecked; the callers here take it from
    // Index_Champ and test it first.
    QPointer<Carte_Champ> &p = Fenetres_Champs()[static_cast<std::size_t>(i)];
    if (!p) {
        p = new Carte_Champ(i);
        // Closing deletes the window and nulls the pointer, so a later call builds a fresh one
        // with white boxes; an open window keeps its boxes until repainted.
        p->setAttribute(Qt::WA_DeleteOnClose);
        p->Form_Load();
    }
    return *p;
}
