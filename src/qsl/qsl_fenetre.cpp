/*
 * Runs the QSL management window, which opens either the several-QSO window or one of the four
 * state lists. Each list button passes its type to QSL_NE_NR, which builds its list only when the
 * window is first loaded. The several-QSO button pre-fills Multi_QSL's call field from the main
 * window's selected or highlighted QSO before showing it.
 */
#include "qsl/qsl_fenetre.h"

#include "log/qso.h"
#include "log/services_principaux.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "qsl/listes_qsl.h"
#include "qsl/multi_qsl.h"
#include "qsl/qsl_ne_nr.h"
#include "qsl/select_qso.h"

QSL::QSL()
{
    setWindowTitle(QStringLiteral("Gestion QSL"));
    setFixedSize(Twips(4800), Twips(4440));

    Label1 = Etiquette(this, QStringLiteral("GESTION DES QSL's"), 120, 120, 4560, 435, Qt::AlignCenter);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 13.5, true));

    // From top to bottom: several QSOs, not sent, sent but not received, not received, received
    // but not sent.
    Multiple = new QPushButton(QStringLiteral("QSL's à multiples QSO's"), this);
    Command1 = new QPushButton(QStringLiteral("QSL's non envoyées"), this);
    Command3 = new QPushButton(QStringLiteral("QSL's envoyées mais non reçues"), this);
    Command2 = new QPushButton(QStringLiteral("QSL's non reçues"), this);
    Command4 = new QPushButton(QStringLiteral("QSL's reçues mais non envoyées"), this);
    // The five buttons stand 720 twips apart from the top at 720, in the order of the list below
    // rather than by their numbers.
    int haut = 720;
    for (QPushButton *b : {Multiple, Command1, Command3, Command2, Command4}) {
        Placer_Twips(b, 480, haut, 3840, 495);
        b->setAutoDefault(false);
        haut += 720;
    }

    connect(Multiple, &QPushButton::clicked, this, &QSL::Multiple_Click);
    connect(Command1, &QPushButton::clicked, this, [this] { Liste_Click(QStringLiteral("Non_Env")); });
    connect(Command2, &QPushButton::clicked, this, [this] { Liste_Click(QStringLiteral("Non_Rec")); });
    connect(Command3, &QPushButton::clicked, this, [this] { Liste_Click(QStringLiteral("Env_non_Rec")); });
    connect(Command4, &QPushButton::clicked, this, [this] { Liste_Click(QStringLiteral("Rec_non_Env")); });
}

void QSL::Form_Load()
{
    Centrer(this);
}

void QSL::Liste_Click(const QString &type)
{
    // The flag is cleared before the list window is reached, so a list opened from here is not
    // treated as pre-filled.
    Liste_QSL_Preremplie() = false;
    // The list is built when its window loads: a list already open keeps its own.
    const bool ouverte = Fenetre_Chargee<QSL_NE_NR>();
    QSL_NE_NR &liste = Fenetre<QSL_NE_NR>();
    if (!ouverte)
        liste.Charger_Liste(type);
    liste.Montrer();
}

void QSL::Multiple_Click()
{
    Services_Principaux *p = Principal();
    if (!p)
        return;
    const Log_En_Memoire &liste = p->Log();
    // The selected QSO, or the highlighted one when none has been selected since the start-up.
    std::string selection = liste.Ligne_Selectionnee();
    if (selection.empty())
        selection = liste.Ligne(liste.Index());
    const auto indicatif = [](const std::string &ligne) {
        // List lines carry a prefix before the record, so the call's column is shifted by
        // Decalage_Liste.
        return Trim(Mid(ligne, Col::Indicatif.debut + Decalage_Liste, Col::Indicatif.largeur));
    };
    Multi_QSL &m = Fenetre<Multi_QSL>();
    const std::string choisi = indicatif(selection);
    // When the chosen call equals the last QSO's call, the field keeps whatever text it already
    // held.
    if (choisi != indicatif(liste.Ligne(liste.Nombre() - 1)))
        m.Indicatif->setText(Vers_QString(choisi));
    // The list is emptied each time, so the operator runs a new search before ticking anything.
    m.Vider_Liste();
    m.Montrer();
}
