/*
 * Counts the log's QSOs in total, with French call signs, and per award with the QSL cards sent
 * and received, then shows them in the window. Form_Load reads the award names from the settings
 * and records their number with Noter_Nb_Activite. It then reads the station's log file and passes
 * the records and Nb_Activite() to Calculer_Statistiques_QSO. Ligne_Activite turns each award's
 * counts into one fixed-pitch list line. A log that cannot be read is reported and counted as
 * empty.
 */
#include "tools/statistique_qso.h"

#include "log/journal.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"

bool Indicatif_Francais(std::string_view i)
{
    // Any call starting with 'F' is French without looking further. substr(0, 2) of a one-letter
    // or empty call gives what is there, so it matches none of the two-letter prefixes.
    if (!i.empty() && i.front() == 'F')
        return true;
    static constexpr std::string_view prefixes[] = {"TH", "TK", "TM", "TP", "TQ", "TV", "TW", "HW", "HX", "HY"};
    for (std::string_view p : prefixes)
        if (i.substr(0, 2) == p)
            return true;
    return false;
}

std::string Pourcentage_QSL(int partie, int total)
{
    // Whole numbers: 29 of 50 is 58 %, where dividing first in floating point gives 57.
    const long long p = total <= 0 ? 0 : static_cast<long long>(partie) * 100 / total;
    std::string t = std::to_string(p);
    // A single digit gets a leading blank so shares line up: 7 gives " 7", 58 gives "58", 100
    // stays "100".
    return t.size() == 1 ? " " + t : t;
}

Statistiques_QSO Calculer_Statistiques_QSO(const std::vector<std::string> &records, int nombre_activites)
{
    Statistiques_QSO s;
    // A negative award count is taken as none, so the vector is never given a negative size; every
    // record still counts in total.
    s.activites.resize(static_cast<std::size_t>(std::max(0, nombre_activites)));
    for (const std::string &r : records) {
        ++s.total;
        if (Indicatif_Francais(Mid(r, Col::Indicatif.debut, Col::Indicatif.largeur)))
            ++s.francais;
        // The whole index field: "-1" (no award) and anything not a whole number count nowhere.
        const std::string index = Trim(Mid(r, Col::Activite.debut, Col::Activite.largeur));
        if (!Est_Nombre(index))
            continue;
        const int a = Val_Entier(index);
        // An index at or past the number of awards would overrun activites. Such a QSO stays in
        // total and francais only.
        if (a >= nombre_activites)
            continue;
        Compte_Activite &c = s.activites[static_cast<std::size_t>(a)];
        ++c.qso;
        // The QSL state is one character. '2' counts as sent, '3' as received, and '4' adds to
        // both counters; any other character adds to neither.
        const char etat = Car(r, Col::Etat_QSL.debut);
        if (etat == '2' || etat == '4')
            ++c.envoyees;
        if (etat == '3' || etat == '4')
            ++c.recues;
    }
    return s;
}

namespace {
// A count right-aligned in 5 characters; a longer one is kept whole.
std::string Compte(int n)
{
    // The width is the larger of 5 and the number's digit count: 42 gives "   42", and 123456
    // stays "123456".
    return Cadre_Droite(std::to_string(n), std::max<int>(5, static_cast<int>(std::to_string(n).size())));
}
} // namespace

std::string Ligne_Activite(std::string_view nom, const Compte_Activite &c)
{
    const std::string n(nom);
    // For 10 QSOs with 4 sent, the sent part reads "    4 (40%)". A name longer than 7 characters
    // pushes the rest of the line right.
    return "    " + (n.size() > 7 ? n : Cadre(n, 7)) + "     " + Compte(c.qso) + "     " + Compte(c.envoyees) + " (" +
           Pourcentage_QSL(c.envoyees, c.qso) + "%)     " + Compte(c.recues) + " (" + Pourcentage_QSL(c.recues, c.qso) +
           "%)";
}

Statistique_QSO::Statistique_QSO()
{
    setWindowTitle(QStringLiteral("Statistiques des QSO's"));
    // Wider than the first design, so that the fixed-pitch award lines and the captions show whole.
    resize(Twips(7000), Twips(6990));
    setFixedSize(size());

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 1392, 0, 4215, 735);
    Label2 = Etiquette(Frame1, QStringLiteral("Statistiques des QSO's"), 120, 240, 3975, 375, Qt::AlignCenter);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 13.5, true));

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 840, 6760, 6015);
    Label3 = Etiquette(Frame2, QStringLiteral("Statistiques sur l'ensemble des QSO's"), 240, 240, 4455, 255);
    Label4 = Etiquette(Frame2, QStringLiteral("Nombre total de QSO :"), 240, 480, 4455, 255, Qt::AlignRight);
    Label5 = Etiquette(Frame2, QStringLiteral("Nombre de QSO avec des stations Françaises :"), 240, 720, 4455, 255,
                       Qt::AlignRight);
    Label6 = Etiquette(Frame2, QStringLiteral("Nombre de QSO avec des stations Etrangéres :"), 240, 960, 4455, 255,
                       Qt::AlignRight);
    NbQSO = Etiquette(Frame2, QString(), 4740, 480, 735, 255, Qt::AlignRight);
    NbFR = Etiquette(Frame2, QString(), 4740, 720, 735, 255, Qt::AlignRight);
    NbET = Etiquette(Frame2, QString(), 4740, 960, 735, 255, Qt::AlignRight);
    Label8 = Etiquette(Frame2, QStringLiteral("Statistiques sur les activités contactées"), 240, 1440, 4455, 255);
    Label19 = Etiquette(Frame2, QString(), 360, 1680, 6280, 255);

    StatActivite = new Liste(this);
    Fond(StatActivite, Couleurs::Jaune_Clair);
    StatActivite->setFont(Police(QStringLiteral("Terminal"), 9));
    Placer_Twips(StatActivite, 480, 2760, 6280, 3840);
    // The list is a child of the window, not of Frame2, yet lies inside Frame2's area; raise()
    // keeps it stacked above the frame.
    StatActivite->raise();
}

void Statistique_QSO::Form_Load()
{
    Centrer(this);
    Label19->setText(QStringLiteral("  Activités         Nb QSO         QSL Ev              QSL Re"));
    // The number of award names sets the number of award counters. Line i of the list pairs name i
    // with activites[i].
    const QStringList noms = Reglages::Lire_Activites(2, QStringLiteral("Err4"));
    Noter_Nb_Activite(static_cast<int>(noms.size()));

    const QString chemin = Fichier_Station(QStringLiteral(".log"));
    const auto records = Lire_QSO_Log(chemin);
    if (!records)
        Message(QStringLiteral("Le fichier ") + chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1) +
                QStringLiteral(" ne peut pas être lu : pas de statistiques."));
    // value_or(Lignes{}) lets a failed read go on as an empty log, so the labels and award lines
    // are still filled, with zeros.
    const Statistiques_QSO s = Calculer_Statistiques_QSO(records.value_or(Lignes{}), Nb_Activite());

    NbQSO->setText(QStringLiteral(" ") + QString::number(s.total));
    NbFR->setText(QStringLiteral(" ") + QString::number(s.francais));
    // Foreign QSOs are derived as total minus French, not counted separately.
    NbET->setText(QStringLiteral(" ") + QString::number(s.total - s.francais));
    std::vector<std::string> lignes;
    lignes.reserve(s.activites.size());
    for (int i = 0; i < static_cast<int>(s.activites.size()); ++i)
        lignes.push_back(Ligne_Activite(Depuis_QString(noms.at(i)), s.activites[static_cast<std::size_t>(i)]));
    StatActivite->modele()->Remplacer(std::move(lignes));
}
