/*
 * Builds and drives one QSL list window. The constructor lays out the caption parts (prefix,
 * count, list name), the column heading, the list and two buttons, and wires double-click, Enter
 * and the buttons. Form_Load resets the caption parts, and Charger_Liste has to follow it to fill
 * the list for one state group from the main window's log. A double-click or Enter finds the shown
 * QSO back in the log and selects it. Printing hands the shown lines to the Select_QSO chooser.
 * Both of these then close this window and, when it is loaded, the QSL window too.
 */
#include "qsl/qsl_ne_nr.h"

#include "log/qso.h"
#include "log/services_principaux.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"
#include "qsl/listes_qsl.h"
#include "qsl/qsl_fenetre.h"
#include "qsl/select_qso.h"

namespace {

// Used by the double-click and print paths, so that neither this list nor the QSL window stays
// open over the log or the chooser; "Quitter" closes only the list.
void Fermer_Avec_QSL(QSL_NE_NR *liste)
{
    liste->close();
    if (Fenetre_Chargee<QSL>())
        Fenetre<QSL>().Form_Unload();
}

} // namespace

QSL_NE_NR::QSL_NE_NR()
{
    setWindowTitle(QStringLiteral("Liste des QSL non envoyées"));
    setFixedSize(Twips(15720), Twips(8520));
    const QFont titre = Police(QStringLiteral("MS Sans Serif"), 18, true);

    Label2 = Etiquette(this, QStringLiteral("Liste des "), 120, 120, 2160, 495, Qt::AlignRight);
    Label5 = Etiquette(this, QStringLiteral("0"), 2280, 120, 1200, 495, Qt::AlignCenter);
    Label4 = Etiquette(this, QString(), 3480, 120, 8400, 495);
    for (QLabel *l : {Label2, Label5, Label4})
        l->setFont(titre);

    Label3 = Etiquette(this, QString(), 120, 720, 15480, 255);
    Liste_des_QSL = new Liste(this);
    Liste_des_QSL->setFont(Police(QStringLiteral("Lucida Console"), 9));
    Liste_des_QSL->setToolTip(QStringLiteral("Double Click sur un ligne pour retour au log"));
    Placer_Twips(Liste_des_QSL, 120, 1020, 15480, 6360);
    Entete_De_Liste(Label3, Liste_des_QSL);

    Label1 = Etiquette(this, QString::fromUtf8(Legende_Marques_QSL), 120, 7440, 15480, 255, Qt::AlignCenter);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));

    Imprimer = new QPushButton(QStringLiteral("Imprimer les QSL"), this);
    Placer_Twips(Imprimer, 4080, 7860, 2880, 435);
    Command1 = new QPushButton(QStringLiteral("Quitter"), this);
    Placer_Twips(Command1, 8760, 7860, 2880, 435);
    for (QPushButton *b : {Imprimer, Command1})
        b->setAutoDefault(false);

    connect(Liste_des_QSL, &Liste::double_clic, this, &QSL_NE_NR::Liste_des_QSL_DblClick);
    // Enter on a line does what a double-click does, for the keyboard: on the line the keyboard
    // cursor stands on, selected or not (the first line when the list has just received the focus).
    connect(Liste_des_QSL, &Liste::entree, this, [this] {
        // Index() below zero means no line is highlighted; the current row is highlighted first so
        // that the double-click handler reads it as the chosen line.
        if (Liste_des_QSL->Index() < 0 && Liste_des_QSL->currentIndex().isValid())
            Liste_des_QSL->Surligner(Liste_des_QSL->currentIndex().row());
        Liste_des_QSL_DblClick();
    });
    connect(Imprimer, &QPushButton::clicked, this, &QSL_NE_NR::Imprimer_Click);
    connect(Command1, &QPushButton::clicked, this, &QSL_NE_NR::Command1_Click);
}

void QSL_NE_NR::Form_Load()
{
    Centrer(this);
    Label3->setText(Entete_Colonnes_QSL());
    Label2->setText(QStringLiteral("Liste des "));
    Label5->setText(QStringLiteral("0"));
}

void QSL_NE_NR::Charger_Liste(const QString &type)
{
    // Stored before the lookup, so it stays set even when the type is unknown and nothing gets
    // listed.
    Type_Liste_QSL = type;
    const Liste_QSL_Definie *d = Definition_Liste_QSL(type);
    Services_Principaux *p = Principal();
    // An unknown type or no main window leaves the caption, count and list as Form_Load left them
    // ("Liste des ", "0").
    if (!d || !p)
        return;
    Label4->setText(d->nom);
    setWindowTitle(QStringLiteral("Liste des ") + d->nom);
    // The count shown is exactly the number of lines Lignes_Liste_QSL returns for the definition's
    // states.
    std::vector<std::string> lignes = Lignes_Liste_QSL(p->Log().Lignes(), d->etats);
    Label5->setText(QString::number(lignes.size()));
    Liste_des_QSL->modele()->Remplacer(std::move(lignes));
}

void QSL_NE_NR::Liste_des_QSL_DblClick()
{
    Services_Principaux *p = Principal();
    const int i = Liste_des_QSL->Index();
    if (!p)
        return;
    // No line of the list selected: nothing is selected in the log, the windows still close.
    if (i < 0) {
        Fermer_Avec_QSL(this);
        return;
    }
    // The QSO is its number and its record's first 110 columns, as the list showed them: it is
    // looked for at its number first, then anywhere (the log may have been sorted since).
    const std::string cle = Left(Liste_des_QSL->Ligne(i), 116);
    // The record part of the shown line starts at 1 + Decalage_Liste, past the number prefix; the
    // fallback search compares 110 characters from there.
    const std::string record = Mid(cle, 1 + Decalage_Liste);
    Log_En_Memoire &log = p->Log();
    const auto &lignes = log.Lignes();
    const int n = static_cast<int>(lignes.size());
    int trouve = Numero_De_Ligne(cle) - 1;
    if (trouve < 0 || trouve >= n || Left(lignes[static_cast<std::size_t>(trouve)], 116) != cle) {
        trouve = -1;
        // The scan stops at the first match, so identical records resolve to the earliest one in
        // the log.
        for (int k = 0; k < n && trouve < 0; ++k)
            if (Mid(lignes[static_cast<std::size_t>(k)], 1 + Decalage_Liste, 110) == record)
                trouve = k;
    }
    if (trouve < 0) {
        services().Message(QStringLiteral("Ce QSO n'est plus dans le log tel que la liste le montre : "
                                          "fermez la liste et ouvrez-la de nouveau."));
        return;
    }
    // The log selection is made before the windows close, while the log object is still reached
    // through the main window.
    log.Selectionner(trouve);
    Fermer_Avec_QSL(this);
}

void QSL_NE_NR::Imprimer_Click()
{
    // Set before Fenetre<Select_QSO>() is reached here, so that the chooser's Form_Load sees it
    // true and reads no log file.
    Liste_QSL_Preremplie() = true;
    Fenetre<Select_QSO>().Ajouter_Lignes(Liste_des_QSL->modele()->Lignes());
    Fermer_Avec_QSL(this);
    // Shown only after this list and the QSL window have been closed.
    Fenetre<Select_QSO>().Montrer();
}

void QSL_NE_NR::Command1_Click()
{
    close();
}
