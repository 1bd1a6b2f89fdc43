/*
 * The main window, with the entry line, buttons, worked board and log list laid out in twips. The
 * constructor registers the single instance, builds the widgets, then the menus, then the
 * connections, and locks the size. Case_Clic turns a mouse press on the read-only QSL boxes into a
 * clic signal. Cellule is a read-only cell of the board that remembers its number. Connecter links
 * each entry field's Enter to its handler; the date and time fields use key filters instead.
 */
#include "main_window/ddfm.h"

#include "log/qso.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>

// One static pointer, shared by every user of DDFM::instance(); it is null before construction and
// after destruction.
DDFM *DDFM::instance_ = nullptr;

DDFM *DDFM::instance()
{
    return instance_;
}

bool Case_Clic::eventFilter(QObject *o, QEvent *e)
{
    // Every press is consumed, even on a disabled box, so the box never takes focus or a cursor;
    // only an enabled box emits clic.
    if (e->type() == QEvent::MouseButtonPress) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && w->isEnabled())
            emit clic();
        return true;
    }
    return QObject::eventFilter(o, e);
}

Cellule::Cellule(int numero, QWidget *parent) : QLineEdit(parent), n(numero)
{
    // The cell only displays; its text comes from Textes_Cellules and it never takes focus.
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFocusPolicy(Qt::NoFocus);
    setFrame(true);
    setTextMargins(0, 0, 0, 0);
}

// Log_QSO is created in the initialiser list because Construire_Fenetre hands its model and
// selection to Liste_QSO.
DDFM::DDFM() : Log_QSO(new Log_En_Memoire(this))
{
    // The instance is registered before anything is built.
    instance_ = this;
    Construire_Fenetre();
    // Connecter runs last because it needs every widget to exist already.
    Construire_Menus();
    Connecter();
    // The window keeps its designed size: the frames are placed in twips and would be cut, or
    // float in an empty margin, in any other. The menu bar comes on top of the designed area.
    centralWidget()->setFixedSize(Twips(14925), Twips(10200));
    // With the layout following its contents, the window takes the fixed central size plus the
    // menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

DDFM::~DDFM()
{
    // The pointer is cleared only if this window is the registered one, so destroying an older
    // DDFM does not clear a newer one.
    if (instance_ == this)
        instance_ = nullptr;
}

namespace {

QGroupBox *Cadre_Fenetre(QWidget *parent, const QString &titre, int g, int h, int l, int ht)
{
    auto *f = new QGroupBox(titre, parent);
    Placer_Twips(f, g, h, l, ht);
    return f;
}

} // namespace

void DDFM::Construire_Fenetre()
{
    auto *centre = new QWidget(this);
    setCentralWidget(centre);
    setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true));
    resize(Twips(14925), Twips(10200));

    // Top row.
    Frame7 = Cadre_Fenetre(centre, QString(), 720, 120, 1455, 735);
    Label33 = Etiquette(Frame7, QString(), 60, 240, 1335, 375, Qt::AlignCenter);
    Frame1 = Cadre_Fenetre(centre, QString(), 2280, 120, 8055, 735);
    Etiquette(Frame1, QStringLiteral("Log de la station :"), 240, 240, 2200, 375);
    I_Station = Etiquette(Frame1, QString(), 2500, 200, 2600, 420);
    Etiquette(Frame1, QStringLiteral("Locator :"), 5200, 240, 1100, 375);
    L_Station = Etiquette(Frame1, QString(), 6350, 200, 1600, 420);
    // The station call sign and locator share the large red font.
    for (QLabel *l : {I_Station, L_Station}) {
        l->setFont(Police(QStringLiteral("MS Sans Serif"), 13.5, true));
        l->setStyleSheet(QStringLiteral("color: red;"));
    }
    Frame2 = Cadre_Fenetre(centre, QString(), 10440, 120, 1575, 735);
    Label34 = Etiquette(Frame2, QString(), 60, 120, 1455, 270, Qt::AlignCenter);
    Label37 = Etiquette(Frame2, QString(), 60, 400, 1455, 270, Qt::AlignCenter);
    Frame8 = Cadre_Fenetre(centre, QString(), 12720, 120, 1455, 735);
    Label39 = Etiquette(Frame8, QStringLiteral("Vellox"), 60, 240, 1335, 375, Qt::AlignCenter);
    Label39->setEnabled(false);
    NB_Debug = Etiquette(centre, QString(), 14400, 480, 255, 255, Qt::AlignCenter);
    NB_Debug->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));

    // Entry line.
    Frame4 = Cadre_Fenetre(centre, QStringLiteral("QSO numéro "), 120, 960, 8895, 3255);
    Etiquette(Frame4, QStringLiteral("Bande"), 120, 240, 1215, 255, Qt::AlignCenter);
    Bande_A = new Combo(Frame4, true, false);
    Placer_Twips(Bande_A, 120, 480, 1215, 315);
    // Bande_A and Bande_DDFM are both filled from Liste_Bandes, so they offer the same bands in
    // the same order.
    for (const char *b : Liste_Bandes)
        Bande_A->addItem(QString::fromLatin1(b));
    Label5 = Etiquette(Frame4, QStringLiteral("Indicatif"), 1400, 240, 2100, 255, Qt::AlignCenter);
    Indicatif_A = Champ_Saisie(Frame4, 1400, 480, 1600);
    Ind_Bis = new QPushButton(QStringLiteral("Bis"), Frame4);
    Placer_Twips(Ind_Bis, 3040, 480, 460, 315);
    Etiquette(Frame4, QStringLiteral("Dpt"), 3560, 240, 615, 255, Qt::AlignCenter);
    Depart_A = Champ_Saisie(Frame4, 3560, 480, 615);
    Etiquette(Frame4, QStringLiteral("Locator"), 4240, 240, 1095, 255, Qt::AlignCenter);
    Locator_A = Champ_Saisie(Frame4, 4240, 480, 1095);
    Etiquette(Frame4, QStringLiteral("Mode"), 5400, 240, 1215, 255, Qt::AlignCenter);
    Mode_A = new Combo(Frame4, true, true);
    Placer_Twips(Mode_A, 5400, 480, 1215, 315);
    for (const char *m : Liste_Modes)
        Mode_A->addItem(QString::fromLatin1(m));
    Etiquette(Frame4, QStringLiteral("Diplôme"), 6680, 240, 1335, 255, Qt::AlignCenter);
    Activ_A = new Combo(Frame4, true, false);
    Placer_Twips(Activ_A, 6680, 480, 1335, 315);
    Etiquette(Frame4, QStringLiteral("Distance"), 120, 2520, 900, 255, Qt::AlignCenter);
    Distance_A = new QLineEdit(Frame4);
    Placer_Twips(Distance_A, 1080, 2490, 900, 315);
    Etiquette(Frame4, QStringLiteral("Azimut"), 2040, 2520, 800, 255, Qt::AlignCenter);
    Azimut_A = new QLineEdit(Frame4);
    Placer_Twips(Azimut_A, 2880, 2490, 700, 315);
    // Distance and azimuth are display-only: read-only, no focus, light yellow.
    for (QLineEdit *e : {Distance_A, Azimut_A}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        e->setFocusPolicy(Qt::NoFocus);
        Fond(e, Couleurs::Jaune_Clair);
    }

    Label15 = Etiquette(Frame4, QStringLiteral("Date automatique"), 0, 960, 1455, 255, Qt::AlignCenter);
    Label15->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));
    Date_A = Champ_Saisie(Frame4, 120, 1200, 1215);
    Etiquette(Frame4, QStringLiteral("Début"), 1400, 960, 855, 255, Qt::AlignCenter);
    Debut_A = Champ_Saisie(Frame4, 1400, 1200, 855);
    Etiquette(Frame4, QStringLiteral("Fin"), 2320, 960, 855, 255, Qt::AlignCenter);
    Fin_A = Champ_Saisie(Frame4, 2320, 1200, 855);
    Etiquette(Frame4, QStringLiteral("RST E"), 3240, 960, 975, 255, Qt::AlignCenter);
    RSTE_A = Champ_Saisie(Frame4, 3240, 1200, 975);
    Etiquette(Frame4, QStringLiteral("RST R"), 4280, 960, 975, 255, Qt::AlignCenter);
    RSTR_A = Champ_Saisie(Frame4, 4280, 1200, 975);
    Etiquette(Frame4, QStringLiteral("Prénom"), 5320, 960, 1815, 255, Qt::AlignCenter);
    Prenom_A = Champ_Saisie(Frame4, 5320, 1200, 1815, false);
    Etiquette(Frame4, QStringLiteral("Qsl E"), 7200, 960, 735, 255, Qt::AlignCenter);
    QSLE_A = Champ_Saisie(Frame4, 7200, 1200, 735);
    Etiquette(Frame4, QStringLiteral("Qsl R"), 8000, 960, 735, 255, Qt::AlignCenter);
    QSLR_A = Champ_Saisie(Frame4, 8000, 1200, 735);
    // The QSL fields cannot be typed in; they react only to presses through the Case_Clic filters
    // installed in Connecter.
    for (Champ *c : {QSLE_A, QSLR_A}) {
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
    }

    Etiquette(Frame4, QStringLiteral("QTH ou Référence diplôme"), 120, 1680, 2895, 255, Qt::AlignCenter);
    QTH_A = Champ_Saisie(Frame4, 120, 1920, 2895);
    Etiquette(Frame4, QStringLiteral("Remarques ou  Nom de l'activation"), 3080, 1680, 4095, 255, Qt::AlignCenter);
    Remarques_A = Champ_Saisie(Frame4, 3080, 1920, 4095);
    Remarques_A->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Liste_DFCF = new QPushButton(QStringLiteral("Liste DFCF"), Frame4);
    Placer_Twips(Liste_DFCF, 7280, 1920, 1455, 315);
    // The DFCF list button is created hidden.
    Liste_DFCF->hide();

    // Buttons.
    Frame6 = Cadre_Fenetre(centre, QString(), 120, 4320, 8895, 1095);
    Etiquette(Frame6, QStringLiteral("Un click sur un QSO pour l'afficher ou l'effacer, un double click pour l'éditer ou gérer ses QSL"),
              120, 120, 8655, 255, Qt::AlignCenter)
        ->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
    Enregistrer = new QPushButton(QStringLiteral("QSO Suivant"), Frame6);
    Placer_Twips(Enregistrer, 240, 480, 1935, 435);
    Annuler = new QPushButton(QStringLiteral("Annuler la saisie en cours"), Frame6);
    Placer_Twips(Annuler, 2400, 480, 2535, 435);
    Annuler->setToolTip(QStringLiteral("Efface les données en cours de saisie"));
    Fond(Annuler, Couleurs::Vert_Clair);
    Effacer = new QPushButton(QStringLiteral("Effacer un QSO"), Frame6);
    Placer_Twips(Effacer, 5160, 480, 1695, 435);
    Effacer->setToolTip(QStringLiteral("Click sur un QSO pour le selectionner puis sur ce bouton pour l'effacer"));
    Effacer->setEnabled(false);
    Recherche = new QPushButton(QStringLiteral("Rechercher un QSO"), Frame6);
    Placer_Twips(Recherche, 7080, 480, 1695, 435);
    Recherche->setToolTip(QStringLiteral("Rechercher un QSO par indicatif, date, departement, ou locator"));
    Fond(Recherche, Couleurs::Vert_Clair);
    for (QPushButton *b : {Enregistrer, Annuler, Effacer, Recherche})
        b->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));

    // Worked board.
    Frame3 = Cadre_Fenetre(centre, QString(), 9240, 960, 5535, 4455);
    Option1_1 = new Option(QStringLiteral("Dpt"), Frame3);
    Placer_Twips(Option1_1, 240, 300, 795, 255);
    Option1_2 = new Option(QStringLiteral("Carré locator"), Frame3);
    Placer_Twips(Option1_2, 1080, 300, 1575, 255);
    // Both options are joined to the same pair, and "Dpt" starts checked, in line with the
    // Textes_Cellules(true) call below.
    Option1_1->Joindre({Option1_1, Option1_2});
    Option1_2->Joindre({Option1_1, Option1_2});
    Option1_1->setChecked(true);
    // Editable: the locator-field chooser may name a field outside the nine, shown as it was typed.
    Carre_DDFM = new Combo(Frame3);
    Placer_Twips(Carre_DDFM, 2700, 270, 735, 315);
    Etiquette(Frame3, QStringLiteral("sur"), 3480, 300, 375, 255, Qt::AlignCenter);
    Bande_DDFM = new Combo(Frame3, false);
    Placer_Twips(Bande_DDFM, 3900, 270, 1455, 315);
    for (const char *c : Carres_DDFM)
        Carre_DDFM->addItem(QString::fromLatin1(c));
    for (const char *b : Liste_Bandes)
        Bande_DDFM->addItem(QString::fromLatin1(b));
    Carre_DDFM->setCurrentIndex(4); // "JN"
    Label42 = Etiquette(Frame3, QStringLiteral("Double click sur un département pour en afficher les QSO"),
                        120, 720, 5295, 375, Qt::AlignCenter);
    Label42->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
    Label42->setWordWrap(true);
    // Cell n sits in column n % 10 and row n / 10; for n = 37 the position is x = 360 + 480*7 =
    // 3720 and y = 1200 + 240*3 = 1920. Cells are 495 by 285 on a 480 by 240 pitch, so
    // neighbouring borders overlap.
    for (int n = 0; n < 100; ++n) {
        auto *c = new Cellule(n, Frame3);
        Placer_Twips(c, 360 + 480 * (n % 10), 1200 + 240 * (n / 10), 495, 285);
        // Dpt is indexed by cell number, so Dpt[n] always displays cell n.
        Dpt[static_cast<std::size_t>(n)] = c;
    }
    Textes_Cellules(true);
    // Each legend entry holds the member to set, its colour, its caption and the left edge of its
    // colour square.
    const struct {
        QLabel **label;
        QColor couleur;
        const char *texte;
        int gauche;
    } legende[] = {{&Label27, Couleurs::QSL_1, "    Dpt Contacté", 120},
                   {&Label26, Couleurs::QSL_2, "   QSL envoyée", 1440},
                   {&Label30, Couleurs::QSL_3, "  QSL Reçue", 2760},
                   {&Label1, Couleurs::QSL_4, "   Dpt Confirmé", 4000}};
    for (std::size_t i = 0; i < std::size(legende); ++i) {
        const auto &l = legende[i];
        auto *boite = new QLabel(Frame3);
        Placer_Twips(boite, l.gauche, 3960, 195, 195);
        Fond(boite, l.couleur);
        // Each caption stops short of the next colour square (the last one at the frame's edge).
        const int fin = i + 1 < std::size(legende) ? legende[i + 1].gauche - 40 : 5495;
        *l.label = Etiquette(Frame3, QString::fromUtf8(l.texte), l.gauche + 200, 3900, fin - l.gauche - 200, 315);
        (*l.label)->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));
    }

    // Log.
    Frame5 = Cadre_Fenetre(centre, QStringLiteral("Carnet de trafic de "), 120, 5520, 14655, 4575);
    Etiquette(Frame5, QStringLiteral("N°"), 120, 240, 500, 255);
    Date = new QPushButton(QStringLiteral("Date"), Frame5);
    Placer_Twips(Date, 600, 220, 900, 285);
    Date->setToolTip(QStringLiteral("Clickez sur Date pour trier le log"));
    Fond(Date, Couleurs::Vert_Clair);
    Label29 = Etiquette(Frame5, QString(), 1560, 240, 12975, 255);
    Label29->setFont(Police(QStringLiteral("Arial"), 8.25));
    // The list shows Log_QSO's model and shares its selection, so selections made through Log_QSO
    // appear in the list.
    Liste_QSO = new Liste(Frame5, &Log_QSO->Modele(), &Log_QSO->Selection());
    Placer_Twips(Liste_QSO, 120, 540, 14415, 3915);
    Liste_QSO->setFont(Police(QStringLiteral("Lucida Console"), 9));
    // The columns past the first name are not shown, as in a list box without a horizontal
    // extent: no scroll bar comes over the last line.
    Liste_QSO->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Liste_QSO->setToolTip(QStringLiteral("Un click sur un QSO pour l'afficher ou l'éffacer, un double click pour l'éditer ou gerer ses QSL"));
    Fond(Liste_QSO, Couleurs::Jaune_Clair);

    // The timer is given a one-second interval but is not started here; its timeout is connected
    // in Connecter.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

}

void DDFM::Connecter()
{
    connect(Bande_A, &Combo::clic, this, &DDFM::Bande_A_Click);
    connect(Bande_A, &Combo::entree, this, &DDFM::Bande_A_Entree);
    connect(Indicatif_A, &Champ::entree, this, &DDFM::Indicatif_A_Entree);
    connect(Depart_A, &Champ::entree, this, &DDFM::Depart_A_Entree);
    connect(Locator_A, &Champ::entree, this, &DDFM::Locator_A_Entree);
    // A double click empties the call sign, département or locator field.
    for (Champ *c : {Indicatif_A, Depart_A, Locator_A})
        connect(c, &Champ::double_clic, c, &QLineEdit::clear);
    connect(Ind_Bis, &QPushButton::clicked, this, &DDFM::Ind_Bis_Click);
    connect(Mode_A, &Combo::entree, this, &DDFM::Mode_A_Entree);
    connect(Activ_A, &Combo::entree, this, &DDFM::Activ_A_Entree);
    // The date and time fields have no Enter connection; their key filters run the handlers
    // instead, and each handler's return value becomes the filter's result.
    Date_A->Filtre_Touche = [this](QKeyEvent *e) { return Date_A_Touche(e); };
    Debut_A->Filtre_Touche = [this](QKeyEvent *e) { return Debut_A_Touche(e); };
    Fin_A->Filtre_Touche = [this](QKeyEvent *e) { return Fin_A_Touche(e); };
    connect(RSTE_A, &Champ::entree, this, &DDFM::RSTE_A_Entree);
    connect(RSTR_A, &Champ::entree, this, &DDFM::RSTR_A_Entree);
    connect(Prenom_A, &Champ::entree, this, &DDFM::Prenom_A_Entree);
    connect(QTH_A, &Champ::entree, this, &DDFM::QTH_A_Entree);
    connect(Remarques_A, &Champ::entree, this, &DDFM::Remarques_A_Entree);
    // Each filter is parented to its field, so it is deleted along with that field.
    auto *qsle = new Case_Clic(QSLE_A);
    QSLE_A->installEventFilter(qsle);
    connect(qsle, &Case_Clic::clic, this, &DDFM::QSLE_A_Click);
    auto *qslr = new Case_Clic(QSLR_A);
    QSLR_A->installEventFilter(qslr);
    connect(qslr, &Case_Clic::clic, this, &DDFM::QSLR_A_Click);
    connect(Liste_DFCF, &QPushButton::clicked, this, &DDFM::Liste_DFCF_Click);

    connect(Enregistrer, &QPushButton::clicked, this, &DDFM::Enregistrer_Click);
    connect(Annuler, &QPushButton::clicked, this, &DDFM::Annuler_Click);
    connect(Effacer, &QPushButton::clicked, this, &DDFM::Effacer_Click);
    connect(Recherche, &QPushButton::clicked, this, &DDFM::Recherche_Click);
    connect(Date, &QPushButton::clicked, this, &DDFM::Date_Click);
    connect(Liste_QSO, &Liste::clic, this, &DDFM::Liste_QSO_Click);
    // A line selected in the log by another window runs the same Click.
    connect(Log_QSO, &Log_En_Memoire::clic, this, &DDFM::Liste_QSO_Click);
    connect(Liste_QSO, &Liste::double_clic, this, &DDFM::Liste_QSO_DblClick);

    connect(Option1_1, &Option::clic, this, &DDFM::Option1_Click);
    connect(Option1_2, &Option::clic, this, &DDFM::Option1_Click);
    connect(Bande_DDFM, &Combo::clic, this, &DDFM::Bande_DDFM_Click);
    connect(Carre_DDFM, &Combo::clic, this, &DDFM::Carre_DDFM_Click);
    // Every cell goes to the same Dpt_DblClick slot.
    for (Cellule *c : Dpt)
        connect(c, &Cellule::double_clic, this, &DDFM::Dpt_DblClick);

    connect(Timer1, &QTimer::timeout, this, &DDFM::Timer1_Timer);
}

void DDFM::closeEvent(QCloseEvent *e)
{
    // The close is always accepted; Fermeture runs after the acceptance.
    e->accept();
    Fermeture();
}
