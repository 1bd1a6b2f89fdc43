/*
 * Builds the shared pieces of the map windows from pictures and twip-placed widgets. Image_Carte
 * loads a picture from the resources, and Zone_Image shows it in a label. Plan_France covers the
 * France picture with one read-only Case_Carte per cell and fills the caller's Dep array.
 * Peindre_Cases later recolours those boxes from the cell states. Legende_France builds the
 * four-colour legend row, and Ajouter_Bandes fills a band list.
 */
#include "maps/plan_carte.h"

#include "log/qso.h"
#include "maps/departements.h"
#include "platform/dossier.h"


Case_Carte::Case_Carte(const QString &texte, QWidget *parent) : QLineEdit(texte, parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setFont(Police(QStringLiteral("Arial"), 9.75, true));
    setFrame(true);
    setTextMargins(0, 0, 0, 0);
}

QPixmap Image_Carte(const QString &nom, int largeur_pixels, int hauteur_pixels)
{
    // The wanted size is the pixel count times 15 run through Twips, e.g. 480 pixels gives
    // Twips(7200). A missing resource still yields a white picture of that size, so the boxes laid
    // over it keep their places.
    const QSize taille(Twips(largeur_pixels * 15), Twips(hauteur_pixels * 15));
    QPixmap p(Chemin_Ressource(QStringLiteral("cartes/") + nom));
    if (p.isNull()) {
        p = QPixmap(taille);
        p.fill(Qt::white);
        return p;
    }
    // Scaling happens only when the sizes differ, so a picture already at size is kept as loaded.
    // The aspect ratio is ignored so that the picture fills the area exactly.
    if (p.size() != taille)
        p = p.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return p;
}

QLabel *Zone_Image(QWidget *parent, const QRect &place, const QPixmap &image)
{
    auto *z = new QLabel(parent);
    Placer_Twips(z, place.x(), place.y(), place.width(), place.height());
    z->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    z->setPixmap(image);
    return z;
}

QLabel *Plan_France(QWidget *parent, int gauche, int haut, bool activations, Cases_Departements &Dep,
                    QLabel *&Label2)
{
    QLabel *zone = Zone_Image(parent, {gauche, haut, 7215, 7695},
                              Image_Carte(QStringLiteral("france.png"), Largeur_Image_France, Hauteur_Image_France));
    // Each cell index n gets one box, stored in Dep[n] even when it is hidden, so that
    // Peindre_Cases can reach every cell.
    for (int n = 0; n < Nombre_Cellules; ++n) {
        auto *c = new Case_Carte(QString::fromLatin1(Texte_Departement(n)), zone);
        const QPoint p = Place_Departement(n, activations);
        // The boxes are children of the picture area, so their twip places count from the map's
        // top-left corner.
        Placer_Twips(c, p.x(), p.y(), 375, 300);
        c->setVisible(!Departement_Cache(n));
        Dep[static_cast<std::size_t>(n)] = c;
    }
    Label2 = Etiquette(zone, QStringLiteral("REF"), 6480, 240, 495, 255);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75));
    return zone;
}

void Peindre_Cases(const std::array<Case_Carte *, Nombre_Cellules> &cases, const Etats_Cellules &etats)
{
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const QColor c = Couleurs::QSL(etats[n]);
        // The background is set only when it differs, which leaves boxes whose state has not
        // changed untouched.
        if (Fond_De(cases[n]) != c)
            Fond(cases[n], c);
    }
}

std::array<Legende_Couleur, 4> Legende_France(QWidget *parent, const std::array<int, 4> &echantillons,
                                              const std::array<int, 4> &comptes,
                                              const std::array<int, 4> &textes, int largeur_fenetre)
{
    static const char *const noms[] = {"Sans QSL", "QSL Envoyée non R", "QSL Reçue non E", "Dpt Confirmé"};
    const QColor couleurs[] = {Couleurs::QSL_1, Couleurs::QSL_2, Couleurs::QSL_3, Couleurs::QSL_4};
    std::array<Legende_Couleur, 4> l{};
    for (std::size_t i = 0; i < 4; ++i) {
        l[i].echantillon = new QLineEdit(parent);
        l[i].echantillon->setReadOnly(true);
        l[i].echantillon->setFocusPolicy(Qt::NoFocus);
        Fond(l[i].echantillon, couleurs[i]);
        Placer_Twips(l[i].echantillon, echantillons[i], 9240, 150, 195);
        l[i].compte = Etiquette(parent, QString(), comptes[i], 9240, 255, 255, Qt::AlignRight);
        // Each text runs up to the next swatch's left, or to the window width for the last one,
        // less a 60-twip gap. For example, a text at 1000 with the next swatch at 2500 is 1440
        // twips wide.
        const int fin = i < 3 ? echantillons[i + 1] : largeur_fenetre;
        l[i].texte = Etiquette(parent, QString::fromUtf8(noms[i]), textes[i], 9240, fin - textes[i] - 60, 255);
        l[i].texte->setFont(Police_Carte());
        l[i].compte->setFont(Police_Carte());
    }
    return l;
}

QFont Police_Carte()
{
    return Police(QStringLiteral("MS Sans Serif"), 8.25);
}

void Ajouter_Bandes(QComboBox *liste)
{
    // The items are appended after any already in the list, in the order of Liste_Bandes.
    for (const char *b : Liste_Bandes)
        liste->addItem(QString::fromLatin1(b));
}
