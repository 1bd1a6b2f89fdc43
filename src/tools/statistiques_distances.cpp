/*
 * Counts the log's QSOs on the eight distance bands by 100 km class, with each band's total,
 * largest and average distance, and fills a grid of read-only cells with them.
 * Calculer_Statistiques_Distances makes one pass over the log records into a
 * Statistiques_Distances whose arrays are indexed by band k and class c from 1. Form_Load reads
 * the log again at each opening and writes the figures into Text11, Tot, Voir and Moy, plus a line
 * for the QSOs without distance. Each Voir button shows its band's largest distance. A click on it
 * looks for that distance in the main window's in-memory list, selects the QSO and hides the
 * window.
 */
#include "tools/statistiques_distances.h"

#include "log/journal.h"
#include "log/qso.h"
#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"

int Classe_Distance(int km)
{
    // Up to 100 km, 0 and negatives included, is class 1. Above that the class is km / 100 + 1:
    // 150 gives 2, 200 gives 3, 999 gives 10, and 1000 or more is capped at 11.
    if (km <= 100)
        return 1;
    return std::min(km / 100 + 1, Nombre_Classes_Distance);
}

int Statistiques_Distances::Avec_Distance(int k) const
{
    int t = 0;
    // Classes start at 1; entry 0 of each band's row is never written.
    for (int c = 1; c <= Nombre_Classes_Distance; ++c)
        t += nombre[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
    return t;
}

int Statistiques_Distances::Total(int k) const
{
    return Avec_Distance(k) + sans_distance[static_cast<std::size_t>(k)];
}

long long Statistiques_Distances::Moyenne(int k) const
{
    const long long s = somme[static_cast<std::size_t>(k)];
    const int t = Avec_Distance(k);
    // -1 makes the window leave the cell blank. It comes when no QSO has a distance, or when all
    // of them are 0 km. Otherwise the division is whole: 3 QSOs totalling 250 km give 83.
    return s == 0 || t == 0 ? -1 : s / t;
}

Statistiques_Distances Calculer_Statistiques_Distances(const std::vector<std::string> &records)
{
    Statistiques_Distances s;
    for (const std::string &r : records) {
        // The band is read as 8 characters, trimmed, and must equal a Bandes_Distance text
        // exactly, spelling and case included ("144 Mhz"). A record of any other band leaves k at
        // 0 and counts nowhere.
        const std::string bande = Trim(Mid(r, Col::Bande.debut, 8));
        int k = 0;
        for (int i = 1; i <= Nombre_Bandes_Distance; ++i)
            if (bande == Bandes_Distance[static_cast<std::size_t>(i)]) {
                k = i;
                break;
            }
        if (k == 0)
            continue;
        // The 5 characters are kept untrimmed for Val_Entier; the trimmed copy only tests for a
        // blank or "?".
        const std::string texte = Mid(r, Col::Distance.debut, 5);
        const std::size_t kk = static_cast<std::size_t>(k);
        // A QSO without a locator has no distance, which is no 0 km: it counts in the band's total
        // but in no class and not in the average. One with
        // a locator and a blank distance is in the station's own square (the imports leave its
        // distance blank where the entry writes 0): 0 km.
        if (const std::string net = Trim(texte); net.empty() || net == "?") {
            // "?" always counts as without distance. A blank distance counts so only when the
            // locator is blank too; otherwise it falls through to the 0 km case below.
            if (net == "?" || Trim(Mid(r, Col::Locator.debut, Col::Locator.largeur)).empty()) {
                ++s.sans_distance[kk];
                continue;
            }
        }
        // A negative value is raised to 0, so it lands in class 1 and adds nothing to the sum.
        const int km = std::max(0, Val_Entier(texte));
        ++s.nombre[kk][static_cast<std::size_t>(Classe_Distance(km))];
        // maxi starts at 0 in the value-initialised arrays. A band whose QSOs are all 0 km keeps 0
        // and its Voir button shows no text.
        s.maxi[kk] = std::max(s.maxi[kk], km);
        s.somme[kk] += km;
    }
    return s;
}

namespace {
// Left edges of the eight band columns, from left to right, and the band k each shows.
constexpr int Gauche_Colonne[8] = {1920, 2760, 3600, 4440, 5280, 6120, 6960, 7800};
// Column col shows band Bande_Colonne[col], so 50 MHz (k = 8) takes the leftmost column while
// every array keeps k's order. Entete_Colonne is indexed by k.
constexpr int Bande_Colonne[8] = {8, 1, 2, 3, 4, 5, 6, 7};
const char16_t *const Entete_Colonne[9] = {u"", u"144 MHz", u"432 MHz", u"1.3 GHz", u"2.3 GHz",
                                           u"5.7 GHz", u"10 GHz",  u"24 GHz",  u"50 MHz"};
} // namespace

QString Texte_Sans_Distance(const Statistiques_Distances &s)
{
    int total = 0;
    QStringList bandes;
    // Bands are walked in column order, and only bands with at least one QSO without distance are
    // named. For example, 2 on 144 MHz and 1 on 10 GHz give 3 and "144 MHz : 2, 10 GHz : 1".
    for (const int k : Bande_Colonne) {
        const int n = s.sans_distance[static_cast<std::size_t>(k)];
        total += n;
        if (n > 0)
            bandes << QString::fromUtf16(Entete_Colonne[k]) + QStringLiteral(" : ") + QString::number(n);
    }
    if (total == 0)
        return QStringLiteral("Tous les QSO de ces bandes ont une distance.");
    return QStringLiteral("QSO sans distance (sans locator), hors classes et moyenne : %1 (%2)")
        .arg(total)
        .arg(bandes.join(QStringLiteral(", ")));
}

namespace {
const char16_t *const Libelle_Classe[12] = {u"",
                                            u"Inf a 100 Km",
                                            u"100 a 200 Km",
                                            u"200 a 300 Km",
                                            u"300 a 400 Km",
                                            u"400 a 500 Km",
                                            u"500 a 600 Km",
                                            u"600 a 700Km",
                                            u"700 a 800 Km",
                                            u"800 a 900 Km",
                                            u"900 a 1000 Km",
                                            u"Sup a 1000 Km"};

// One grid cell: a read-only, centred line edit that never takes focus, 285 twips high. Qt's
// parent owns it, so the header and caption cells need no stored pointer.
QLineEdit *Cellule_Grille(QWidget *parent, const QString &texte, int gauche, int haut, int largeur)
{
    auto *c = new QLineEdit(texte, parent);
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignCenter);
    c->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));
    c->setFocusPolicy(Qt::NoFocus);
    Placer_Twips(c, gauche, haut, largeur, 285);
    return c;
}
} // namespace

Statistiques::Statistiques()
{
    setWindowTitle(QStringLiteral("Statistiques distances"));
    resize(Twips(9120), Twips(5865));
    setFixedSize(size());

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 600, 120, 8055, 735);
    Label1 = Etiquette(Frame1, QStringLiteral("Statistiques sur les distances des QSO's"), 120, 240, 7815, 375,
                       Qt::AlignCenter);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 13.5, true));

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 960, 8895, 4455);
    Cellule_Grille(Frame2, QStringLiteral("Distances"), 240, 360, 1575);
    for (int c = 1; c <= Nombre_Classes_Distance; ++c)
        Cellule_Grille(Frame2, QString::fromUtf16(Libelle_Classe[c]), 240, 720 + (c - 1) * 240, 1575);
    Cellule_Grille(Frame2, QStringLiteral("Nombre de QSO"), 240, 3480, 1575);
    Cellule_Grille(Frame2, QStringLiteral("Distance maxi"), 240, 3720, 1575);
    Cellule_Grille(Frame2, QStringLiteral("Moyenne"), 240, 3960, 1575);
    Label_Sans_Distance = Etiquette(this, QString(), 120, 5475, 8895, 285, Qt::AlignCenter);
    Label_Sans_Distance->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));

    for (int col = 0; col < Nombre_Bandes_Distance; ++col) {
        const int k = Bande_Colonne[col];
        const int x = Gauche_Colonne[col];
        const std::size_t kk = static_cast<std::size_t>(k);
        Cellule_Grille(Frame2, QString::fromUtf16(Entete_Colonne[k]), x, 360, 855);
        for (int c = 1; c <= Nombre_Classes_Distance; ++c)
            Text11[static_cast<std::size_t>((k - 1) * Nombre_Classes_Distance + c)] =
                Cellule_Grille(Frame2, QString(), x, 720 + (c - 1) * 240, 855);
        Tot[kk] = Cellule_Grille(Frame2, QString(), x, 3480, 855);
        Moy[kk] = Cellule_Grille(Frame2, QString(), x, 3960, 855);
        Voir[kk] = new QPushButton(Frame2);
        // The Voir button sits on the "Distance maxi" row at 3720, so its caption is where the
        // largest distance appears.
        Placer_Twips(Voir[kk], x, 3720, 855, 255);
        Fond(Voir[kk], Couleurs::Vert_Clair);
        Voir[kk]->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));
        Voir[kk]->setToolTip(QStringLiteral("Clickez ici poour afficher le QSO"));
        Voir[kk]->setAutoDefault(false);
        // k is captured by value, so each button passes its own band.
        connect(Voir[kk], &QPushButton::clicked, this, [this, k] { Voir_Click(k); });
    }
}

void Statistiques::Form_Load()
{
    Centrer(this);
    Montrer();
    const QString chemin = Fichier_Station(QStringLiteral(".log"));
    const auto records = Lire_QSO_Log(chemin);
    if (!records) {
        Message(QStringLiteral("Le fichier ") + chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1) +
                QStringLiteral(" ne peut pas être lu : pas de statistiques."));
        // When the log cannot be read, the function returns before touching the grid, and every
        // cell keeps the text it held.
        return;
    }
    const Statistiques_Distances s = Calculer_Statistiques_Distances(*records);
    for (int k = 1; k <= Nombre_Bandes_Distance; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        for (int c = 1; c <= Nombre_Classes_Distance; ++c) {
            const int n = s.nombre[kk][static_cast<std::size_t>(c)];
            Text11[static_cast<std::size_t>((k - 1) * Nombre_Classes_Distance + c)]->setText(
                n == 0 ? QString() : QString::number(n));
        }
        Tot[kk]->setText(QString::number(s.Total(k)));
        // Voir's caption is also the key Voir_Click searches for, so it holds only the bare number
        // of kilometres.
        Voir[kk]->setText(s.maxi[kk] > 0 ? QString::number(s.maxi[kk]) : QString());
        const long long m = s.Moyenne(k);
        Moy[kk]->setText(m < 0 ? QString() : QString::number(m));
    }
    Label_Sans_Distance->setText(Texte_Sans_Distance(s));
}

void Statistiques::Voir_Click(int k)
{
    // The button's caption is passed as the distance to find, so an empty caption looks for a QSO
    // whose distance field is blank.
    Selection_QSO_Distance(Bandes_Distance[static_cast<std::size_t>(k)],
                           Depuis_QString(Voir[static_cast<std::size_t>(k)]->text()));
}

void Statistiques::Selection_QSO_Distance(const std::string &bande, const std::string &distance)
{
    Services_Principaux *p = Principal();
    // Without the main window's services there is no list to select in, and nothing happens.
    if (!p)
        return;
    // Every match would be selected in turn, the last one staying: only the last is selected.
    Log_En_Memoire &log = p->Log();
    const auto &lignes = log.Lignes();
    for (int i = static_cast<int>(lignes.size()) - 1; i >= 0; --i) {
        const std::string &l = lignes[static_cast<std::size_t>(i)];
        // List lines carry Decalage_Liste extra characters before the record, so each column is
        // shifted by that amount. Band and distance are trimmed and read at the same widths as in
        // Calculer_Statistiques_Distances, 8 and 5.
        if (Trim(Mid(l, Col::Bande.debut + Decalage_Liste, 8)) == bande &&
            Trim(Mid(l, Col::Distance.debut + Decalage_Liste, 5)) == distance) {
            log.Selectionner(i);
            // The window is hidden only on a match; with none, it stays open and nothing is
            // selected.
            hide();
            return;
        }
    }
}
