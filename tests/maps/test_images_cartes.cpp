// The map pictures under the cells laid over them: known places read as land or sea on every
// picture that covers them, each place put on the picture by the cell of its locator square.
#include "support/test_support.h"

#include "maps/champs_locator.h"
#include "maps/departements.h"
#include "maps/europe.h"
#include "maps/plan_carte.h"

#include <QImage>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace {

constexpr double Inconnu = std::numeric_limits<double>::quiet_NaN();

// A place's locator square ("IO63") and where the place lies inside it, from its west and south
// edges (0 to 1).
struct Dans_Carre {
    std::string carre;
    double est, nord;
};

Dans_Carre Carre_Du_Lieu(double lat, double lon)
{
    const double x = lon + 180, y = lat + 90;
    std::string c;
    c += static_cast<char>('A' + static_cast<int>(x / 20));
    c += static_cast<char>('A' + static_cast<int>(y / 10));
    c += static_cast<char>('0' + static_cast<int>(std::fmod(x, 20) / 2));
    c += static_cast<char>('0' + static_cast<int>(std::fmod(y, 10)));
    return {c, std::fmod(x, 2) / 2, std::fmod(y, 1)};
}

// A point at fraction f across cell i of a row of cells, whose centres (twips, NaN where the
// layout has none) stand over the cells: the cells meet midway between neighbouring centres,
// and an end cell is as wide as its neighbour.
double Dans_Cellule(const std::vector<double> &centres, int i, double f)
{
    const auto c = [&](int j) {
        return j >= 0 && j < static_cast<int>(centres.size()) ? centres[static_cast<std::size_t>(j)] : Inconnu;
    };
    const double avant = !std::isnan(c(i - 1)) ? (c(i - 1) + c(i)) / 2 : c(i) - (c(i + 1) - c(i)) / 2;
    const double apres = !std::isnan(c(i + 1)) ? (c(i) + c(i + 1)) / 2 : c(i) + (c(i) - c(i - 1)) / 2;
    return avant + f * (apres - avant);
}

// One picture as the program loads it, and the place of a point of the earth on it in twips
// (none when the picture does not cover it).
struct Image_Carte_Test {
    QImage image;
    double pixels_par_twip;
    std::function<std::optional<QPointF>(const Dans_Carre &)> placer;
    // The grey of the pixel at that place, -1 off the picture.
    int Gris(QPointF twips) const
    {
        const QPointF p = twips * pixels_par_twip;
        if (!(p.x() >= 0 && p.y() >= 0 && p.x() < image.width() && p.y() < image.height()))
            return -1;
        return qGray(image.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())));
    }
};

Image_Carte_Test Charger(const QString &nom, int largeur, int hauteur,
                         std::function<std::optional<QPointF>(const Dans_Carre &)> placer)
{
    const QImage image = Image_Carte(nom, largeur, hauteur).toImage();
    return {image, image.width() / (largeur * 15.0), std::move(placer)};
}

// A field map: the boxes of its squares stand at the centres of their cells (on the maps of JM
// and KN some columns of boxes stand aside from their cells; no place below lies there).
Image_Carte_Test Carte_Du_Champ(const char *nom)
{
    const int i = Index_Champ(QString::fromLatin1(nom));
    const Champ_Carte &c = Champs_Carte()[static_cast<std::size_t>(i)];
    std::vector<double> colonnes, rangees;
    for (int k = 0; k < 10; ++k) {
        const QRect colonne = Place_Carre(i, 10 * k), rangee = Place_Carre(i, k);
        colonnes.push_back(colonne.x() + colonne.width() / 2.0);
        rangees.push_back(rangee.y() + rangee.height() / 2.0);
    }
    return Charger(QStringLiteral("carre_") + nom + QStringLiteral(".png"), c.pixels_largeur, c.pixels_hauteur,
                   [=](const Dans_Carre &d) -> std::optional<QPointF> {
                       if (d.carre.compare(0, 2, nom) != 0)
                           return std::nullopt;
                       return QPointF(Dans_Cellule(colonnes, d.carre[2] - '0', d.est),
                                      Dans_Cellule(rangees, d.carre[3] - '0', d.nord));
                   });
}

// The Europe map: each column and row of squares under its labels (375 × 255 twips); three
// columns of the open sea have none.
Image_Carte_Test Carte_Europe_Test()
{
    std::vector<double> colonnes(30, Inconnu), rangees(30, Inconnu);
    for (int k = 1; k <= Nombre_Cel; ++k) {
        int c = 0, r = 0;
        Colonne_Rangee(Carre_Cel(k), c, r);
        colonnes[static_cast<std::size_t>(c)] = Place_Cel(k).x() + 375 / 2.0;
        rangees[static_cast<std::size_t>(r)] = Place_Cel(k).y() + 255 / 2.0;
    }
    return Charger(QStringLiteral("europe.png"), Largeur_Image_Europe, Hauteur_Image_Europe,
                   [=](const Dans_Carre &d) -> std::optional<QPointF> {
                       int c = 0, r = 0;
                       if (!Colonne_Rangee(d.carre, c, r))
                           return std::nullopt;
                       return QPointF(Dans_Cellule(colonnes, c, d.est), Dans_Cellule(rangees, r, d.nord));
                   });
}

// The map of France: a place stands under the box of its département.
Image_Carte_Test Carte_France(int departement)
{
    const QPoint boite = Place_Departement(departement);
    return Charger(QStringLiteral("france.png"), Largeur_Image_France, Hauteur_Image_France,
                   [=](const Dans_Carre &) {
                       return std::optional<QPointF>(QPointF(boite) + QPointF(375 / 2.0, 300 / 2.0));
                   });
}

} // namespace

TEST(Images_Cartes, KnownPlacesAreLandOrSeaOnEveryPictureThatCoversThem)
{
    std::map<std::string, Image_Carte_Test> images;
    for (const char *champ : {"IO", "IN", "IM", "JN"})
        images.emplace(std::string("carre_") + champ, Carte_Du_Champ(champ));
    images.emplace("europe", Carte_Europe_Test());
    images.emplace("france", Carte_France(75));
    for (const auto &[nom, i] : images)
        ASSERT_FALSE(i.image.isNull()) << nom;

    // Land reads the land grey or a line of its coast or borders; the sea is white.
    const struct {
        const char *lieu;
        double lat, lon;
        bool terre;
        std::vector<const char *> images;
    } lieux[] = {
        {"Dublin", 53.349, -6.260, true, {"carre_IO", "europe"}},
        {"Cork", 51.898, -8.475, true, {"carre_IO", "europe"}},
        {"Douglas, Isle of Man", 54.150, -4.480, true, {"carre_IO", "europe"}},
        {"Saint Helier, Jersey", 49.190, -2.110, true, {"carre_IN", "europe"}},
        {"Porto", 41.150, -8.611, true, {"carre_IN", "europe"}},
        {"Lisbon", 38.722, -9.139, true, {"carre_IM", "europe"}},
        {"Casablanca", 33.573, -7.590, true, {"carre_IM", "europe"}},
        {"Fès", 34.033, -5.000, true, {"carre_IM", "europe"}},
        {"Paris", 48.857, 2.352, true, {"carre_JN", "europe", "france"}},
        {"Atlantic, south of Ireland", 50.700, -8.300, false, {"carre_IO", "europe"}},
        {"Atlantic, off Portugal", 37.300, -9.700, false, {"carre_IM", "europe"}},
        {"Bay of Biscay", 45.300, -3.300, false, {"carre_IN", "europe"}},
    };
    for (const auto &l : lieux) {
        const Dans_Carre d = Carre_Du_Lieu(l.lat, l.lon);
        for (const char *nom : l.images) {
            const Image_Carte_Test &i = images.at(nom);
            const std::optional<QPointF> p = i.placer(d);
            ASSERT_TRUE(p) << l.lieu << " is not on " << nom;
            const int gris = i.Gris(*p);
            ASSERT_GE(gris, 0) << l.lieu << " falls off " << nom;
            if (l.terre)
                EXPECT_LT(gris, 240) << l.lieu << " (" << d.carre << ") on " << nom;
            else
                EXPECT_GE(gris, 250) << l.lieu << " (" << d.carre << ") on " << nom;
        }
    }
}

TEST(Images_Cartes, EuropeFieldLettersStandWholeInBothSideMargins)
{
    const QImage image = Image_Carte(QStringLiteral("europe.png"), Largeur_Image_Europe, Hauteur_Image_Europe).toImage();
    ASSERT_FALSE(image.isNull());
    // The thick lines that bound the fields west and east, in pixels: the outer edges of the
    // squares of the first and last columns (column 0 has no label: it is as wide as 1, 2 and 3).
    std::vector<double> colonnes(30, Inconnu);
    for (int k = 1; k <= Nombre_Cel; ++k) {
        int c = 0, r = 0;
        Colonne_Rangee(Carre_Cel(k), c, r);
        colonnes[static_cast<std::size_t>(c)] = Place_Cel(k).x() + 375 / 2.0;
    }
    colonnes[0] = colonnes[1] - (colonnes[4] - colonnes[1]) / 3;
    const int ouest = static_cast<int>(std::lround(Dans_Cellule(colonnes, 0, 0) / 15));
    const int est = static_cast<int>(std::lround(Dans_Cellule(colonnes, 29, 1) / 15));
    ASSERT_LT(est, image.width());

    // Between the picture's edge and the thick line, each row of fields (16 pixels a row of squares
    // below the top line at 16) shows two runs of inked columns, its letter and the line, with
    // blank columns between them and between the letter and the edge.
    for (int champ = 0; champ < 3; ++champ) {
        const char lettre = "ONM"[champ];
        const int haut = 16 + 160 * champ + 3, bas = 16 + 160 * (champ + 1) - 3;
        const auto encre = [&](int x) {
            for (int y = haut; y <= bas; ++y)
                if (qGray(image.pixel(x, y)) < 200)
                    return true;
            return false;
        };
        const auto traits = [&](int de, int a) {
            std::vector<std::pair<int, int>> t;
            for (int x = de; x <= a; ++x)
                if (encre(x)) {
                    if (t.empty() || t.back().second != x - 1)
                        t.push_back({x, x});
                    t.back().second = x;
                }
            return t;
        };
        const auto ouest_traits = traits(0, ouest + 3), est_traits = traits(est - 3, image.width() - 1);
        ASSERT_EQ(ouest_traits.size(), 2u) << lettre << " west: the letter, apart from the line";
        EXPECT_GT(ouest_traits[0].first, 0) << lettre << " is cut by the west edge";
        ASSERT_EQ(est_traits.size(), 2u) << lettre << " east: the line, apart from the letter";
        EXPECT_LT(est_traits[1].second, image.width() - 1) << lettre << " is cut by the east edge";
        EXPECT_GE(est_traits[1].second - est_traits[1].first, 5) << lettre << " east: a whole letter";
    }
}
