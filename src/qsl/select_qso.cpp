/*
 * Runs the label chooser, which has two Liste_Choix views: offered lines above and chosen lines
 * below. Lines move between them one at a time by click, Enter or Space, or all at once with "Tout
 * sélectionner". Form_Load either fills the offered list from the station's log file, taking the
 * QSOs not QSL-sent, or, when Liste_QSL_Preremplie() is true, leaves the filling to a QSL list,
 * which appends through Ajouter_Lignes. "Tri par Call" reorders only the offered list, and the
 * label window reads the chosen list through the static Lignes_Choisies. The file also holds the
 * heading, the legend and the line helpers that the QSL list windows share.
 */
#include "qsl/select_qso.h"

#include "log/journal.h"
#include "log/marques_qsl.h"
#include "log/nomenclature.h"
#include "log/qso.h"
#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/evenements.h"
#include "platform/fichiers.h"
#include "platform/services.h"
#include "qsl/etiquettes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

QString Entete_Colonnes_QSL()
{
    // The literal is split after each \xE9 escape because C++ would otherwise read the following
    // "f" as one more hex digit of the escape.
    return Vers_QString(Entete_Marques_QSL("QTH ou R\xE9" "f\xE9" "rence"));
}

// Stored as UTF-8; both windows convert it with QString::fromUtf8.
const char *const Legende_Marques_QSL = "\"X\" = QSL reçue ou envoyée   \".\" = QSL non reçue ou non envoyée";

std::vector<std::string> Lignes_Non_Envoyees(const std::vector<std::string> &records)
{
    std::vector<std::string> r;
    r.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Numbered from 1 so that line n carries QSO n, which is what the list window's
        // Numero_De_Ligne minus one relies on; character 120 is the sent mark.
        std::string l = Ligne_Marques_QSL(Ligne_Liste(static_cast<int>(i) + 1, records[i]));
        if (Car(l, 120) != 'X')
            r.push_back(std::move(l));
    }
    return r;
}

void Trier_Par_Indicatif(std::vector<std::string> &lignes)
{
    // The sort key of each line, beside its position; the lines themselves never change.
    std::vector<std::pair<std::string, std::size_t>> cles;
    cles.reserve(lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i)
        cles.emplace_back(Mid(lignes[i], 15) + Left(lignes[i], 14), i);
    // stable_sort keeps the original order of lines whose keys compare equal.
    std::stable_sort(cles.begin(), cles.end(),
                     [](const auto &a, const auto &b) { return Avant_Dans_Liste_Triee(a.first, b.first); });
    std::vector<std::string> tries;
    tries.reserve(lignes.size());
    for (const auto &c : cles)
        tries.push_back(std::move(lignes[c.second]));
    lignes = std::move(tries);
}

namespace {

// A list of the chooser: a click moves the clicked line; from the keyboard the arrows only move
// the highlight and Enter or Space moves the highlighted line, so that an operator can walk the
// list without moving every line passed.
class Liste_Choix : public Liste
{
public:
    using Liste::Liste;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // Only these three keys are taken over; every other key, the arrows included, goes to
        // QListView's own handling.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
            // The line the keyboard cursor stands on, selected or not (the first line when the
            // list has just received the focus).
            if (Index() < 0 && currentIndex().isValid())
                Surligner(currentIndex().row());
            // On an empty list no row exists and no clic is emitted.
            if (Index() >= 0)
                emit clic();
            // Returning here keeps Enter and Space from also reaching the view or the dialog's
            // default handling.
            return;
        }
        QListView::keyPressEvent(e);
    }
};

// Moves the selected line of one list to the end of the other; the same row of the source stays
// highlighted, so that the next line can be moved at once.
void Deplacer(Liste *de, Liste *vers)
{
    const int i = de->Index();
    if (i < 0)
        return;
    vers->modele()->Ajouter(de->Ligne(i));
    de->modele()->Retirer(i);
    // Removing row 4 of 5 leaves 4 rows, so min(4, 3) highlights the new last row; emptying the
    // list gives -1 and nothing stays highlighted.
    de->Surligner(std::min(i, de->Nombre() - 1));
}

} // namespace

bool &Liste_QSL_Preremplie()
{
    // A function-local static: one flag for the whole program, false until someone sets it.
    static bool preremplie = false;
    return preremplie;
}

Select_QSO::Select_QSO()
{
    setWindowTitle(QStringLiteral("Selection QSO"));
    resize(Twips(15720), Twips(9540));
    setFixedSize(size());

    const QFont texte = Police(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont liste = Police(QStringLiteral("Lucida Console"), 9);

    Titre = Etiquette(this, QStringLiteral("Sélection des QSO pour impression étiquettes"), 120, 60, 15480, 375,
                      Qt::AlignCenter);
    Titre->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));

    Label3 = Etiquette(this, QStringLiteral("Cliquez sur un QSO pour le sélectionner "), 120, 480, 15480, 255);
    Label3->setFont(texte);
    Label1 = Etiquette(this, QString(), 120, 750, 15480, 255);
    Liste_QSO = new Liste_Choix(this);
    Liste_QSO->setFont(liste);
    Placer_Twips(Liste_QSO, 120, 1020, 15480, 3720);
    Entete_De_Liste(Label1, Liste_QSO);

    Label4 = Etiquette(this,
                       QStringLiteral("QSO sélectionné(s) pour impression d'étiquettes . Cliquez sur un QSO pour le "
                                      "désélctionner."),
                       120, 4860, 15480, 255);
    Label4->setFont(texte);
    Label5 = Etiquette(this, QString(), 120, 5130, 15480, 255);
    Liste_Imprime = new Liste_Choix(this);
    Liste_Imprime->setFont(liste);
    Placer_Twips(Liste_Imprime, 120, 5400, 15480, 2880);
    Entete_De_Liste(Label5, Liste_Imprime);

    Label6 = Etiquette(this, QString::fromUtf8(Legende_Marques_QSL), 120, 8340, 15480, 255, Qt::AlignCenter);
    Label6->setFont(texte);

    Command1 = new QPushButton(QStringLiteral("Tri par Call"), this);
    Placer_Twips(Command1, 600, 8820, 2175, 435);
    Select_All = new QPushButton(QStringLiteral("Tout sélectionner"), this);
    Placer_Twips(Select_All, 3240, 8820, 2175, 435);
    Impression = new QPushButton(QStringLiteral("Imprimer étiquettes ou exporter fichier"), this);
    Placer_Twips(Impression, 5880, 8820, 4335, 435);
    Quitter = new QPushButton(QStringLiteral("Quitter"), this);
    Placer_Twips(Quitter, 12960, 8820, 2175, 435);
    for (QPushButton *b : {Command1, Select_All, Impression, Quitter})
        b->setAutoDefault(false);

    connect(Liste_QSO, &Liste::clic, this, &Select_QSO::Liste_QSO_Click);
    connect(Liste_Imprime, &Liste::clic, this, &Select_QSO::Liste_Imprime_Click);
    connect(Select_All, &QPushButton::clicked, this, &Select_QSO::Select_All_Click);
    connect(Command1, &QPushButton::clicked, this, &Select_QSO::Command1_Click);
    connect(Impression, &QPushButton::clicked, this, &Select_QSO::Impression_Click);
    connect(Quitter, &QPushButton::clicked, this, &Select_QSO::Quitter_Click);
}

void Select_QSO::Form_Load()
{
    Centrer(this);
    if (Services_Principaux *p = Principal())
        p->Afficher_Chargement();

    Label1->setText(Entete_Colonnes_QSL());
    Label5->setText(Entete_Colonnes_QSL());
    // Emptied on every load; in the prefilled case the offered lines come only through
    // Ajouter_Lignes.
    Liste_QSO->modele()->Vider();
    if (Liste_QSL_Preremplie())
        return;

    const QString chemin = Fichier_Station(QStringLiteral(".log"));
    const auto records = Lire_QSO_Log(chemin);
    // If the file cannot be read, the message is shown and the offered list stays empty.
    if (!records) {
        Message(QStringLiteral("Le fichier ") + chemin + QStringLiteral(" ne peut pas être lu : aucun QSO n'est proposé."));
        return;
    }
    Liste_QSO->modele()->Remplacer(Lignes_Non_Envoyees(*records));
    Laisser_Evenements();
}

void Select_QSO::Ajouter_Lignes(const std::vector<std::string> &lignes)
{
    // The lines are copied, appended to and replaced, so the model sees a single update.
    std::vector<std::string> v = Liste_QSO->modele()->Lignes();
    v.insert(v.end(), lignes.begin(), lignes.end());
    Liste_QSO->modele()->Remplacer(std::move(v));
}

std::vector<std::string> Select_QSO::Lignes_Choisies()
{
    // Checked first, so that a chooser that was never loaded yields no lines.
    if (!Fenetre_Chargee<Select_QSO>())
        return {};
    return Fenetre<Select_QSO>().Liste_Imprime->modele()->Lignes();
}

void Select_QSO::Liste_QSO_Click()
{
    Deplacer(Liste_QSO, Liste_Imprime);
}

void Select_QSO::Liste_Imprime_Click()
{
    Deplacer(Liste_Imprime, Liste_QSO);
}

void Select_QSO::Select_All_Click()
{
    // The chosen lines keep their order, and every offered line follows them in its own order; the
    // offered list is then emptied.
    std::vector<std::string> v = Liste_Imprime->modele()->Lignes();
    const auto &offertes = Liste_QSO->modele()->Lignes();
    v.insert(v.end(), offertes.begin(), offertes.end());
    Liste_Imprime->modele()->Remplacer(std::move(v));
    Liste_QSO->modele()->Vider();
}

void Select_QSO::Command1_Click()
{
    std::vector<std::string> v = Liste_QSO->modele()->Lignes();
    // Only the offered list is sorted; the chosen list keeps the order in which its lines were
    // picked.
    Trier_Par_Indicatif(v);
    Liste_QSO->modele()->Remplacer(std::move(v));
}

void Select_QSO::Impression_Click()
{
    Fenetre<Etiquettes>().Montrer();
}

void Select_QSO::Quitter_Click()
{
    close();
}

// Escape ends up here and is turned into a plain close, the same path as "Quitter".
void Select_QSO::reject()
{
    close();
}

void Select_QSO::closeEvent(QCloseEvent *e)
{
    // Every close is accepted; nothing is kept from being lost.
    e->accept();
}
