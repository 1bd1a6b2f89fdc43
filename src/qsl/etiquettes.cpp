/*
 * Builds the label window and its settings round trip. The constructor lays out every widget in
 * twips, makes four exclusive option groups with Joindre, and wires language and button clicks.
 * Form_Load, which runs after construction, fills the texts and selections from the station
 * settings. Options later reads the widgets back for a print run or an ADIF file. Closing the
 * window, or rejecting it, unloads the Select_QSO chooser as well.
 */
#include "qsl/etiquettes.h"

#include "log/reglages.h"
#include "log/station_courante.h"
#include "platform/fichiers.h"
#include "qsl/select_qso.h"

#include <QCloseEvent>

namespace {

// The two sample call signs of the call-line samples.
const QString Exemple_De = QStringLiteral("F6ABC");
const QString Exemple_Pour = QStringLiteral("F5XYZ/P");

// Each sample line is centred across the frame, 4455 twips wide from 60, in MS Sans Serif at the
// given size.
QLabel *Ligne_Exemple(QGroupBox *cadre, const QString &texte, int haut, int hauteur, double taille, bool gras)
{
    QLabel *l = Etiquette(cadre, texte, 60, haut, 4455, hauteur, Qt::AlignCenter);
    l->setFont(Police(QStringLiteral("MS Sans Serif"), taille, gras));
    return l;
}

// Each caption is 255 twips high in 8.25-point MS Sans Serif; only its position, width and
// alignment vary.
QLabel *Libelle(QWidget *parent, const QString &texte, int gauche, int haut, int largeur,
                Qt::Alignment a = Qt::AlignLeft)
{
    QLabel *l = Etiquette(parent, texte, gauche, haut, largeur, 255, a);
    l->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
    return l;
}

} // namespace

Etiquettes::Etiquettes()
{
    setWindowTitle(QStringLiteral("Impression étiquettes"));
    resize(Twips(10095), Twips(5640));
    // The window cannot be resized, so the absolute twip positions below stay valid.
    setFixedSize(size());
    const QFont normale = Police(QStringLiteral("MS Sans Serif"), 8.25);
    setFont(normale);

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 2520, 0, 4815, 735);
    Label2 = Etiquette(Frame1, QStringLiteral("Impression d'étiquettes pour QSL"), 60, 240, 4695, 375, Qt::AlignCenter);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 840, 9855, 4695);

    Type_2 = new Option(QStringLiteral("Exemple d'étiquette confirmant un QSO "), this);
    Placer_Twips(Type_2, 240, 1080, 4575, 255);
    Type_1 = new Option(QStringLiteral("Exemple d'étiquette confirmant un QSO avec une activation"), this);
    Placer_Twips(Type_1, 5160, 1080, 4575, 255);
    // Each option of a group is given the whole group; without this, both type options could stay
    // checked.
    Type_1->Joindre({Type_1, Type_2});
    Type_2->Joindre({Type_1, Type_2});
    // Type_2 is the single-QSO sample, and Options reports it as simple.
    Type_2->setChecked(true);

    // The call, date and band lines are shared by both samples. Only the call line is rebuilt by
    // Langue_Click, since the date and band lines are the same in both languages.
    const QString appel_fr = QStringLiteral("De ") + Exemple_De + QStringLiteral("  pour ") + Exemple_Pour;
    const QString date = QStringLiteral("Date  14/01/06   Time 08:35 UTC");
    const QString bande = QStringLiteral("Bande  7 Mhz   RST 59   Mode SSB");

    Frame3 = new QGroupBox(this);
    Placer_Twips(Frame3, 360, 1320, 4575, 1695);
    // Label10 and Label9 are the call lines, and Label14 and Label19 are the thanks lines;
    // Langue_Click rewrites exactly these four.
    Label10 = Ligne_Exemple(Frame3, appel_fr, 180, 330, 12, true);
    Label11 = Ligne_Exemple(Frame3, date, 540, 240, 8.25, false);
    Label12 = Ligne_Exemple(Frame3, bande, 780, 240, 8.25, false);
    Label13 = Ligne_Exemple(Frame3, QStringLiteral("TX :  FT 847 100 W      Ant : Dipole 2x10m"), 1080, 240, 8.25, false);
    Label14 = Ligne_Exemple(Frame3, QStringLiteral(" Merci  pour  le  QSO    Pse QSL"), 1320, 240, 8.25, false);

    Frame4 = new QGroupBox(this);
    Placer_Twips(Frame4, 5160, 1320, 4575, 1695);
    Label9 = Ligne_Exemple(Frame4, appel_fr, 180, 330, 12, true);
    Label5 = Ligne_Exemple(Frame4, date, 540, 240, 8.25, false);
    Label15 = Ligne_Exemple(Frame4, bande, 780, 240, 8.25, false);
    Label16 = Ligne_Exemple(Frame4, QStringLiteral("TX :  FT 847 100 W     Ant : Dipole 2x10m "), 1080, 240, 8.25, false);
    Label19 = Ligne_Exemple(Frame4, QStringLiteral("Merci pour le DFCF 34005 et la QSL"), 1320, 240, 8.25, false);

    Frame5 = Cadre(this, QStringLiteral("Format d'étiquette"), 360, 3120, 4575, 1695);
    // The option captions are the Latin-1 legends of sheets 1 to 4, so the option numbers match
    // Planche_Etiquettes.
    Etiqu_1 = new Option(QString::fromLatin1(Planche_Etiquettes(1).legende), Frame5);
    Etiqu_2 = new Option(QString::fromLatin1(Planche_Etiquettes(2).legende), Frame5);
    Etiqu_3 = new Option(QString::fromLatin1(Planche_Etiquettes(3).legende), Frame5);
    Etiqu_4 = new Option(QString::fromLatin1(Planche_Etiquettes(4).legende), Frame5);
    const std::vector<Option *> planches = {Etiqu_1, Etiqu_2, Etiqu_3, Etiqu_4};
    for (std::size_t i = 0; i < planches.size(); ++i) {
        // The options are stacked 330 twips apart: their tops fall at 300, 630, 960 and 1290.
        Placer_Twips(planches[i], 240, 300 + 330 * static_cast<int>(i), 4215, 255);
        planches[i]->Joindre(planches);
    }
    Etiqu_1->setChecked(true);

    Frame6 = Cadre(this, QStringLiteral("Options"), 5160, 3120, 4575, 1695);
    Arret_Imp = new QCheckBox(QStringLiteral("Arret impression a chaque feuille"), Frame6);
    Placer_Twips(Arret_Imp, 840, 240, 2775, 255);
    // Langue uses indexes 1 and 2 only; slot 0 stays null.
    Langue[1] = new Option(QStringLiteral("Francais"), Frame6);
    Placer_Twips(Langue[1], 1200, 480, 975, 255);
    Langue[2] = new Option(QStringLiteral("Anglais"), Frame6);
    Placer_Twips(Langue[2], 2400, 480, 1215, 255);
    Langue[1]->Joindre({Langue[1], Langue[2]});
    Langue[2]->Joindre({Langue[1], Langue[2]});
    Langue[1]->setChecked(true);
    Label1 = Libelle(Frame6, QStringLiteral("Transceiver "), 240, 840, 855, Qt::AlignRight);
    RxTx = Champ_Saisie(Frame6, 1200, 840, 1575, false);
    // The 15-character limit is only stated here. Imprime_Click is what refuses texts of 16
    // characters or more.
    Label20 = Libelle(Frame6, QStringLiteral("15 caractères maxi"), 2880, 840, 1455);
    Label7 = Libelle(Frame6, QStringLiteral("Antenne"), 360, 1200, 615, Qt::AlignRight);
    Antenne = Champ_Saisie(Frame6, 1200, 1200, 1575, false);
    Label21 = Libelle(Frame6, QStringLiteral("15 catactères maxi"), 2880, 1200, 1455);

    ADIF = new QPushButton(QStringLiteral("Enregistrer fichier ADIF"), this);
    Placer_Twips(ADIF, 1560, 4920, 2175, 375);
    Imprime = new QPushButton(QStringLiteral("Imprimer"), this);
    Placer_Twips(Imprime, 6240, 4920, 2175, 375);
    // Without autoDefault, pressing Enter in a text field does not trigger printing or the ADIF
    // file.
    for (QPushButton *b : {ADIF, Imprime})
        b->setAutoDefault(false);

    // Each language option passes its own index, which Langue_Click treats as French for 1 and
    // English for anything else.
    connect(Langue[1], &Option::clic, this, [this] { Langue_Click(1); });
    connect(Langue[2], &Option::clic, this, [this] { Langue_Click(2); });
    connect(Imprime, &QPushButton::clicked, this, &Etiquettes::Imprime_Click);
    connect(ADIF, &QPushButton::clicked, this, &Etiquettes::ADIF_Click);
}

void Etiquettes::Form_Load()
{
    using namespace Reglages;
    Centrer(this);
    RxTx->setText(Lire_Station(Cle::Transceiver, QString()));
    Antenne->setText(Lire_Station(Cle::Antenne, QString()));
    // A missing language setting counts as true, which means French.
    if (Lire_Station_Booleen(Cle::Language, true))
        Langue[1]->Selectionner();
    else
        Langue[2]->Selectionner();
    // A missing type setting counts as true, which selects the single-QSO sample Type_2.
    if (Lire_Station_Booleen(Cle::Type_Etiquette, true))
        Type_2->Selectionner();
    else
        Type_1->Selectionner();
    // A stored format other than "1" to "4" leaves the first sheet selected, so that a print run
    // always has a sheet.
    const QString format = Lire_Station(Cle::Format_Etiquette, QStringLiteral("1"));
    const std::array<Option *, 4> planches = {Etiqu_1, Etiqu_2, Etiqu_3, Etiqu_4};
    for (int i = 0; i < 4; ++i)
        if (format == QString::number(i + 1))
            planches[static_cast<std::size_t>(i)]->Selectionner();
    // The operator's first entry is the transceiver text.
    RxTx->setFocus();
}

void Etiquettes::Langue_Click(int index)
{
    // Any index other than 1 gives the English texts.
    const bool fr = index == 1;
    const QString appel = (fr ? QStringLiteral("De ") : QStringLiteral("From ")) + Exemple_De +
                          (fr ? QStringLiteral("  pour ") : QStringLiteral("  To ")) + Exemple_Pour;
    Label10->setText(appel);
    Label9->setText(appel);
    Label14->setText(fr ? QStringLiteral("Merci pour le QSO   Pse QSL") : QStringLiteral("Tnx for the QSO  Pse QSL"));
    Label19->setText(fr ? QStringLiteral("Merci pour le DFCF 34005 et la QSL")
                        : QStringLiteral("Tnx for the DFCF 34005 and your QSL"));
}

int Etiquettes::Planche_Choisie() const
{
    const std::array<const Option *, 4> planches = {Etiqu_1, Etiqu_2, Etiqu_3, Etiqu_4};
    for (int i = 0; i < 4; ++i)
        if (planches[static_cast<std::size_t>(i)]->isChecked())
            return i + 1;
    // 0 is returned when no sheet option is checked; Options turns this into sheet 1.
    return 0;
}

Options_Etiquettes Etiquettes::Options() const
{
    Options_Etiquettes o;
    // std::max makes sure a print run or a file always gets sheet 1 to 4 and never 0.
    o.planche = std::max(1, Planche_Choisie());
    o.francais = Langue[1]->isChecked();
    o.simple = Type_2->isChecked();
    o.transceiver = Depuis_QString(RxTx->text().trimmed());
    o.antenne = Depuis_QString(Antenne->text().trimmed());
    o.indicatif = Depuis_QString(Indicatif_Affiche());
    return o;
}

void Etiquettes::Ecrire_Reglages(Reglages::Ecritures autres)
{
    // autres may already hold other settings, such as language, type and format from
    // Imprime_Click. All of them are written in the single Enregistrer call.
    autres.Station(Reglages::Cle::Transceiver, RxTx->text()).Station(Reglages::Cle::Antenne, Antenne->text());
    // A failed store is reported to the operator but does not stop the caller.
    if (!autres.Enregistrer())
        Reglages::Signaler_Echec_Reglages(
            QStringLiteral("Les réglages des étiquettes ne sont pas gardés pour la prochaine fois."));
}

void Etiquettes::closeEvent(QCloseEvent *e)
{
    // The chooser and its chosen list go with the label window.
    Decharger<Select_QSO>();
    e->accept();
}

void Etiquettes::reject()
{
    // Rejecting, for example with Escape, goes through close so that closeEvent also unloads the
    // chooser.
    close();
}
