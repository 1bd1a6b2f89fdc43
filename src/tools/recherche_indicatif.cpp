/*
 * The search window: five options, each tied to one input field, choose the criterion, and a click
 * in a field also checks its option. Enter in a field checks the field's text against its entry of
 * Criteres. Recherche_QSO then runs Rechercher_QSO over the main window's log lines with the
 * checked option's criterion and text, fills QSO_Effectues and clears every field. A double click
 * on a result selects the QSO with the same number in the main log and closes the window. Imprimer
 * and Enregistrer hand the list to the extract.
 */
#include "tools/recherche_indicatif.h"

#include "log/services_principaux.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QEvent>

namespace {

// Per field: its option's caption and place, the field's place, whether letters turn to upper
// case, the longest text Enter accepts (with the message of a longer one), the message of an
// empty field.
struct Definition_Critere {
    const char16_t *option;
    int option_gauche, option_largeur;
    int champ_gauche, champ_largeur;
    bool majuscules;
    int longueur_maxi;
    const char16_t *trop_long;
    const char16_t *vide;
};

// The table is indexed by option number, 1 to 5, so entry 0 stays empty. Places and widths are in
// twips, and the fields sit at height 960 inside Frame3. The département has no empty-field
// message because its length must be exactly 2, so an empty field already fails the length test.
const Definition_Critere Criteres[6] = {
    {},
    {u"Indicatif", 240, 1095, 1560, 1215, true, 12, u"Attention 12 caracteres maxi pour l'indicatif",
     u"Entrez un indicatif"},
    {u"Date", 2880, 735, 3960, 975, true, 8, u"Attention 8 caracteres maxi pour la date (format jj/mm/aa)",
     u"Entrez une date"},
    {u"Dpt", 5160, 735, 6120, 375, false, 2, u"Attention 2 caracteres pour le departement", nullptr},
    {u"Locator", 12360, 975, 13680, 975, true, 6, u"Attention 6 pour le locator", u"Entrez un locator"},
    {u"QTH ou N\u00B0 de l'activation", 6720, 2535, 9600, 2535, true, 20,
     u"Attention 20 caracteres maxi pour le QTH ou la reference", u"Entrez une reference"},
};

} // namespace

Recherche_Indicatif::Recherche_Indicatif()
{
    setWindowTitle(QStringLiteral("Moteur de recherche"));
    resize(Twips(14940), Twips(8160));
    setFixedSize(size());
    // The buttons are in the window's font.
    setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
    const QFont gras = Police(QStringLiteral("MS Sans Serif"), 8.25, true);

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 5400, 0, 4335, 735);
    Label3 = Etiquette(Frame1, QStringLiteral("Rechercher un QSO par ..."), 120, 240, 4095, 375, Qt::AlignCenter);
    Label3->setFont(Police(QStringLiteral("MS Sans Serif"), 13.5, true));

    Frame3 = new QGroupBox(this);
    Placer_Twips(Frame3, 240, 720, 14655, 735);
    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 240, 1440, 14655, 6135);
    Label13 = Etiquette(this, QString(), 480, 1740, 14175, 255);

    std::vector<Option *> groupe;
    for (int i = 1; i <= 5; ++i) {
        const Definition_Critere &d = Criteres[i];
        Option1[static_cast<std::size_t>(i)] = new Option(QString::fromUtf16(d.option), Frame3);
        Option *o = Option1[static_cast<std::size_t>(i)];
        o->setFont(gras);
        Placer_Twips(o, d.option_gauche, 120, d.option_largeur, 495);
        groupe.push_back(o);
        // The lambda carries the option number, since one slot serves all five options.
        connect(o, &Option::clic, this, [this, i] { Option1_Click(i); });
    }
    for (Option *o : groupe)
        o->Joindre(groupe);

    Indica = Champ_Saisie(this, Criteres[1].champ_gauche, 960, Criteres[1].champ_largeur, true);
    Data = Champ_Saisie(this, Criteres[2].champ_gauche, 960, Criteres[2].champ_largeur, true);
    Depa = Champ_Saisie(this, Criteres[3].champ_gauche, 960, Criteres[3].champ_largeur, false);
    Loca = Champ_Saisie(this, Criteres[4].champ_gauche, 960, Criteres[4].champ_largeur, true);
    Refa = Champ_Saisie(this, Criteres[5].champ_gauche, 960, Criteres[5].champ_largeur, true);
    for (int i = 1; i <= 5; ++i) {
        Champ *c = Champ_De_Critere(i);
        c->setFont(gras);
        // Each field is raised above the group boxes and filtered by this window, so that a click
        // in it checks its option.
        c->raise();
        c->installEventFilter(this);
        connect(c, &Champ::entree, this, [this, i] { Champ_Entree(i); });
    }

    QSO_Effectues = new Liste(this);
    QSO_Effectues->setFont(Police(QStringLiteral("Lucida Console"), 9));
    Fond(QSO_Effectues, Couleurs::Jaune_Clair);
    QSO_Effectues->setToolTip(QStringLiteral("Double Click sur un ligne pour retour au log"));
    Placer_Twips(QSO_Effectues, 480, 2040, 14175, 5280);
    Entete_De_Liste(Label13, QSO_Effectues);
    connect(QSO_Effectues, &Liste::double_clic, this, &Recherche_Indicatif::QSO_Effectues_DblClick);

    Label1 = Etiquette(this,
                       QStringLiteral("\"X\" = QSL reçue ou envoyée   \".\" = QSL non reçue ou non envoyée"), 2280,
                       7800, 6015, 255);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));

    Imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    Placer_Twips(Imprimer, 8880, 7680, 975, 375);
    Enregistrer = new QPushButton(QStringLiteral("Enregistrer"), this);
    Placer_Twips(Enregistrer, 10560, 7680, 975, 375);
    Command1 = new QPushButton(QStringLiteral("Quitter"), this);
    Placer_Twips(Command1, 12240, 7680, 975, 375);
    for (QPushButton *b : {Imprimer, Enregistrer, Command1})
        b->setAutoDefault(false);
    connect(Imprimer, &QPushButton::clicked, this, &Recherche_Indicatif::Imprimer_Click);
    connect(Enregistrer, &QPushButton::clicked, this, &Recherche_Indicatif::Enregistrer_Click);
    // Quitter closes the window directly and leaves Ligne_Choisie as it was.
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

void Recherche_Indicatif::Form_Load()
{
    Centrer(this);
    Montrer();
    Indica->setFocus();
    // The fields are emptied each time the window is shown, and option 1 is checked, so a search
    // starts by call sign.
    for (int i = 1; i <= 5; ++i)
        Champ_De_Critere(i)->clear();
    Label13->setText(Vers_QString(Entete_Recherche()));
    Option1[1]->Selectionner();
}

Champ *Recherche_Indicatif::Champ_De_Critere(int index) const
{
    switch (index) {
    case 1: return Indica;
    case 2: return Data;
    case 3: return Depa;
    case 4: return Loca;
    default: return Refa;
    }
}

int Recherche_Indicatif::Option_Choisie() const
{
    for (int i = 1; i <= 5; ++i)
        if (Option1[static_cast<std::size_t>(i)]->isChecked())
            return i;
    // With no option checked, the call sign criterion is used.
    return 1;
}

bool Recherche_Indicatif::eventFilter(QObject *o, QEvent *e)
{
    // A click in a criterion field chooses that field's option.
    if (e->type() == QEvent::MouseButtonPress)
        for (int i = 1; i <= 5; ++i)
            if (o == Champ_De_Critere(i))
                Option1[static_cast<std::size_t>(i)]->Selectionner();
    return Fiche::eventFilter(o, e);
}

void Recherche_Indicatif::Option1_Click(int index)
{
    Champ_De_Critere(index)->setFocus();
}

void Recherche_Indicatif::Champ_Entree(int index)
{
    const Definition_Critere &d = Criteres[index];
    Champ *c = Champ_De_Critere(index);
    const int n = static_cast<int>(c->text().size());
    // The département must have exactly 2 characters; the other fields may have at most their
    // maximum. So "7" fails in Dpt, and so does a 7-character locator, the only field that is also
    // cleared.
    const bool longueur_fausse = index == 3 ? n != d.longueur_maxi : n > d.longueur_maxi;
    if (longueur_fausse) {
        Message(QString::fromUtf16(d.trop_long));
        if (index == 4)
            c->clear();
        return;
    }
    // This is reached only when the length is right, so for Dpt n is 2 here and no empty-field
    // message is needed.
    if (n == 0 && d.vide) {
        Message(QString::fromUtf16(d.vide));
        return;
    }
    // The search takes the criterion and text of the checked option, which need not be this index.
    Recherche_QSO();
}

void Recherche_Indicatif::Recherche_QSO()
{
    const int choisie = Option_Choisie();
    // The list is emptied first, so with no main window it stays empty and the "not found" message
    // shows.
    QSO_Effectues->modele()->Vider();
    if (Principal())
        QSO_Effectues->modele()->Remplacer(Rechercher_QSO(Lignes_Log(), static_cast<Critere_Recherche>(choisie),
                                                          Depuis_QString(Champ_De_Critere(choisie)->text())));
    if (QSO_Effectues->Nombre() == 0)
        Message(QStringLiteral("Pas de QSO trouvé"));
    // Every field is cleared after each search, whether or not a QSO was found.
    for (int i = 1; i <= 5; ++i)
        Champ_De_Critere(i)->clear();
}

void Recherche_Indicatif::QSO_Effectues_DblClick()
{
    const int i = QSO_Effectues->Index();
    // With nothing chosen, the window stays open.
    if (i < 0)
        return;
    Ligne_Choisie = QSO_Effectues->Ligne(i);
    if (Services_Principaux *p = Principal()) {
        // The QSO is found again by the number the main list gives it now.
        const std::string numero = Ligne_Choisie.substr(0, 5);
        Log_En_Memoire &log = p->Log();
        const auto &lignes = log.Lignes();
        for (int j = 0; j < static_cast<int>(lignes.size()); ++j)
            if (lignes[static_cast<std::size_t>(j)].compare(0, 5, numero) == 0)
                log.Selectionner(j);
    }
    // The window closes even when there is no main window or no line matched.
    close();
}
