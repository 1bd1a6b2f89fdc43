/*
 * Lists the logged QSOs of one award on one band choice and lets the user save that list or jump
 * to one of its QSOs. Bande_Comptee filters by band, Ligne_Activation formats a record as an
 * 80-character list line, and Liste_Activations filters and sorts the records.
 * Nom_Liste_Alphanumerique and Contenu_Liste_Alphanumerique build the saved file. In the window,
 * Form_Load fills both combos, and Afficher reads the station's log file and fills the list and
 * the labels. Enregistrer saves the list under those labels. A double-click or Enter selects the
 * matching QSO in the main window's log and closes the window.
 */
#include "awards/statistique_dfcf.h"

#include "awards/bouton.h"
#include "log/journal.h"
#include "log/nomenclature.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QDir>
#include <algorithm>
#include <array>

namespace {

// Matched against the trimmed band text with exact, case-sensitive comparison: "14 MHz" would not
// count as "14 Mhz".
constexpr std::array<const char *, 9> Groupe_HF = {"1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "10 Mhz", "14 Mhz",
                                                   "18 Mhz",  "21 Mhz",  "24 Mhz",  "28 Mhz"};
constexpr std::array<const char *, 7> Groupe_VHF = {"50 Mhz", "144 Mhz", "432 Mhz", "1.3 Ghz",
                                                    "2.3 Ghz", "5.7 Ghz", "10 Ghz"};

template <std::size_t N> bool Dans(const std::array<const char *, N> &groupe, std::string_view bande)
{
    return std::any_of(groupe.begin(), groupe.end(), [&](const char *b) { return bande == b; });
}

// Each character that a Windows file name cannot hold becomes "_", so "a/b" gives "a_b" and no
// award or choice can add a folder to the path. Blanks are kept.
QString Sans_Separateur(QString t)
{
    for (QChar &c : t)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return t;
}

} // namespace

bool Bande_Comptee(std::string_view choix, std::string_view bande)
{
    // Band fields are 8 columns wide, so trimming lets "14 Mhz  " match "14 Mhz".
    const std::string b = Trim(bande);
    if (choix == Bandes_HF)
        return Dans(Groupe_HF, b);
    if (choix == Bandes_VHF)
        return Dans(Groupe_VHF, b);
    // For a single band the choice is trimmed too. An empty band never counts, even when the
    // choice is empty.
    return !b.empty() && b == Trim(choix);
}

std::string Ligne_Activation(std::string_view record)
{
    // QSL states 1 to 4 become S, E, R and C, as the window's legend spells out; any other state
    // leaves a blank.
    static constexpr char lettres[] = {'S', 'E', 'R', 'C'};
    const char etat = Car(record, Col::Etat_QSL.debut);
    const char lettre = etat >= '1' && etat <= '4' ? lettres[etat - '1'] : ' ';
    // Fields are reference (89, 15), name (169, 30), date (1, 10), call (11, 12) and band (50, 8),
    // each fitted to its width. With the 2 + 2 blanks and the letter this gives 80 characters,
    // aligned under the column titles.
    return "  " + Cadre(Mid(record, 89, 15), 15) + Cadre(Mid(record, 169, 30), 30) + Cadre(Mid(record, 1, 10), 10) +
           Cadre(Mid(record, 11, 12), 12) + Cadre(Mid(record, 50, 8), 8) + "  " + lettre;
}

std::vector<std::string> Liste_Activations(const std::vector<std::string> &records, int index, std::string_view choix)
{
    std::vector<std::string> lignes;
    // An index of 0 or less means no award, so nothing is listed.
    if (index < 1)
        return lignes;
    // The whole trimmed field must equal the decimal text: index 3 matches "3" but not "13" or
    // "03".
    const std::string cle = std::to_string(index);
    for (const std::string &r : records)
        if (Trim(Mid(r, Col::Activite.debut, Col::Activite.largeur)) == cle && Bande_Comptee(choix, Mid(r, 50, 8)))
            lignes.push_back(Ligne_Activation(r));
    // A stable sort keeps log order among lines that compare equal.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const std::string &a, const std::string &b) { return Avant_Dans_Liste_Triee(a, b); });
    return lignes;
}

QString Nom_Liste_Alphanumerique(const QString &indicatif, const QString &activite, const QString &choix,
                                 const QDate &date)
{
    // Award "DFCF", choice "Bandes HF" and a date give "<call>_DFCF_Bandes
    // HF_Alphanumerique_dd_MM_yy.txt".
    return Sans_Separateur(indicatif) + QLatin1Char('_') + Sans_Separateur(activite) + QLatin1Char('_') +
           Sans_Separateur(choix) + QStringLiteral("_Alphanumerique_") + date.toString(QStringLiteral("dd_MM_yy")) +
           QStringLiteral(".txt");
}

std::vector<std::string> Contenu_Liste_Alphanumerique(const QString &indicatif, const QString &activite,
                                                      const QString &choix, const QDate &date,
                                                      const std::vector<std::string> &lignes)
{
    std::vector<std::string> c;
    // The title gives the year in four digits, unlike the two-digit year in the file name.
    c.push_back(Depuis_QString(indicatif + QStringLiteral(" Liste alphanumerique des ") + activite +
                               QStringLiteral(" contactés sur ") + choix + QStringLiteral(" au ") +
                               date.toString(QStringLiteral("dd/MM/yyyy"))));
    c.emplace_back();
    c.insert(c.end(), lignes.begin(), lignes.end());
    c.emplace_back();
    c.push_back(Depuis_QString(QStringLiteral("Nombre total de ") + activite + QStringLiteral(" :  ") +
                               QString::number(lignes.size())));
    return c;
}

// ---- the window -------------------------------------------------------------------------------

Statistique_DFCF::Statistique_DFCF()
{
    setWindowTitle(QStringLiteral("Statistiques des activations contactées"));
    setFixedSize(Twips(10080), Twips(8160));
    const QFont gras = Police(QStringLiteral("MS Sans Serif"), 9.75, true);

    Etiquette(this, QStringLiteral("Bande"), 120, 165, 615, 255, Qt::AlignRight)->setFont(gras);
    Bande_E = new Combo(this, false);
    Fond(Bande_E, Couleurs::Jaune_Clair);
    Placer_Twips(Bande_E, 840, 120, 1695, 345);
    Activite_A = new Combo(this, false);
    Fond(Activite_A, Couleurs::Jaune_Clair);
    Placer_Twips(Activite_A, 2640, 120, 2655, 345);
    Affiche_Contact = Bouton(this, QStringLiteral("Afficher"), 5520, 90, 1455, 405);
    Enregistrement = Bouton(this, QStringLiteral("Enregistrer"), 7080, 90, 1455, 405);

    // "<count> activations <award> sur <band>".
    TotActiv = Etiquette(this, QString(), 120, 660, 1095, 315, Qt::AlignRight);
    QLabel *activations = Etiquette(this, QStringLiteral(" activations"), 1215, 660, 1815, 315);
    TypActiv = Etiquette(this, QStringLiteral("DFCF"), 3030, 660, 1935, 315, Qt::AlignCenter);
    QLabel *sur = Etiquette(this, QStringLiteral("sur"), 4965, 660, 615, 315, Qt::AlignCenter);
    BandActiv = Etiquette(this, QStringLiteral("Toutes QRG"), 5580, 660, 2535, 315);
    for (QLabel *l : {TotActiv, activations, TypActiv, sur, BandActiv})
        l->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));

    // The column titles stand over the columns of the fixed-pitch list.
    const QFont fixe = Police(QStringLiteral("Courier New"), 9);
    Titres_Colonnes = Etiquette(this,
                                QStringLiteral("  N° Activation  Nom Activation                Date      "
                                               "Indicatif   QRG     QSL"),
                                120, 1080, 9840, 255);
    Liste_Chateaux = new Liste(this);
    Liste_Chateaux->setFont(fixe);
    Fond(Liste_Chateaux, Couleurs::Jaune_Clair);
    Placer_Twips(Liste_Chateaux, 120, 1350, 9840, 6000);
    Entete_De_Liste(Titres_Colonnes, Liste_Chateaux);

    // The legend row is laid out left to right with a 120-twip gap. Only "QSL" is short enough for
    // the 615-twip width; the other labels get 2055.
    int gauche = 120;
    for (const char *l : {"QSL", "S : Sans ", "E :  Envoyée non R", "R : Reçue non E", "C : Confirmée"}) {
        const QString t = QString::fromUtf8(l);
        const int largeur = t.size() <= 3 ? 615 : 2055;
        Etiquette(this, t, gauche, 7500, largeur, 255)->setFont(gras);
        gauche += largeur + 120;
    }

    setTabOrder(Bande_E, Activite_A);
    setTabOrder(Activite_A, Affiche_Contact);
    setTabOrder(Affiche_Contact, Liste_Chateaux);
    setTabOrder(Liste_Chateaux, Enregistrement);
    connect(Affiche_Contact, &QPushButton::clicked, this, &Statistique_DFCF::Affiche_Contact_Click);
    connect(Enregistrement, &QPushButton::clicked, this, &Statistique_DFCF::Enregistrement_Click);
    // Enter on the list does the same as a double-click.
    connect(Liste_Chateaux, &Liste::double_clic, this, &Statistique_DFCF::Liste_Chateaux_DblClick);
    connect(Liste_Chateaux, &Liste::entree, this, &Statistique_DFCF::Liste_Chateaux_DblClick);
}

void Statistique_DFCF::Form_Load()
{
    Centrer(this);
    // The two group choices come first, so index 0, selected by default, is "Bandes HF".
    Bande_E->addItem(QString::fromLatin1(Bandes_HF));
    Bande_E->addItem(QString::fromLatin1(Bandes_VHF));
    for (const char *b : Liste_Bandes)
        Bande_E->addItem(QString::fromLatin1(b));
    const QStringList activites = Reglages::Lire_Activites(2, QStringLiteral("Err2"));
    Noter_Nb_Activite(static_cast<int>(activites.size()));
    // Entry 0 of the settings list is skipped, so combo index i is award index i + 1.
    // Affiche_Contact_Click relies on this mapping.
    for (qsizetype i = 1; i < activites.size(); ++i)
        Activite_A->addItem(activites[i]);
    Bande_E->Selectionner(0);
    // With no awards the combo keeps index -1, which Affiche_Contact_Click reports before reading
    // anything.
    if (Activite_A->count() > 0)
        Activite_A->Selectionner(0);
    Bande_E->setFocus();
}

void Statistique_DFCF::Affiche_Contact_Click()
{
    if (Activite_A->currentIndex() < 0) {
        Message(QStringLiteral("La liste des diplômes de la station est vide : ajoutez-en un par Diplômes, Ajout "
                               "d'un diplôme."));
        return;
    }
    BandActiv->setText(Bande_E->Texte().trimmed());
    TypActiv->setText(Activite_A->Texte());
    // The list is emptied before the read, so a log that cannot be read leaves it empty.
    Liste_Chateaux->modele()->Vider();
    const QString chemin = Fichier_Station(QStringLiteral(".log"));
    const std::optional<Lignes> records = Lire_QSO_Log(chemin);
    if (!records) {
        Message(QStringLiteral("Le log ") + QDir::toNativeSeparators(chemin) + QStringLiteral(" ne peut pas être lu."));
        return;
    }
    Liste_Chateaux->modele()->Remplacer(
        Liste_Activations(*records, Activite_A->currentIndex() + 1, Depuis_QString(Bande_E->Texte())));
    TotActiv->setText(QString::number(Liste_Chateaux->Nombre()));
}

void Statistique_DFCF::Enregistrement_Click()
{
    const QDate date = services().Maintenant_Local().date();
    const QString activite = TypActiv->text(), choix = BandActiv->text();
    const QString nom = Nom_Liste_Alphanumerique(Indicatif_Station(), activite, choix, date);
    const QString chemin = Chemin_Programme(nom);
    // Saves whatever the list holds, under the award and band labels set by the last display;
    // before any display these are "DFCF" and "Toutes QRG".
    if (!Ecrire_Lignes(chemin, Contenu_Liste_Alphanumerique(Indicatif_Station(), activite, choix, date,
                                                            Liste_Chateaux->modele()->Lignes()))) {
        services().Message(QStringLiteral("Le fichier ") + nom + QStringLiteral(" n'a pas pu être enregistré."),
                           Boutons::OK, Icone::Exclamation);
        return;
    }
    Message(QStringLiteral("Le fichier a été enregistré sous le nom : ") + nom);
}

void Statistique_DFCF::Liste_Chateaux_DblClick()
{
    const std::string Ligne_Choisie = Liste_Chateaux->Ligne(Liste_Chateaux->Index());
    Services_Principaux *p = Principal();
    if (!Ligne_Choisie.empty() && p) {
        Log_En_Memoire &log = p->Log();
        const auto &lignes = log.Lignes();
        // The last matching QSO is the one left selected.
        for (int i = static_cast<int>(lignes.size()) - 1; i >= 0; --i)
            if (Ligne_Activation(Record_De_Ligne(lignes[static_cast<std::size_t>(i)])) == Ligne_Choisie) {
                log.Selectionner(i);
                break;
            }
    }
    // The window closes in every case, even with no selection, no main window or no match.
    close();
}
