/*
 * A window listing the QSOs of one board cell in a fixed twips layout, with a heading, a column
 * header and a legend. Form_Load centres it and sets the header from Entete. A double click takes
 * the clicked line's QSO number, selects every line of the main window's log that has the same
 * number, and closes the window. The Quitter button only closes it.
 */
#include "main_window/affiche_dpt.h"

#include "main_window/ddfm.h"
#include "log/marques_qsl.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

Affiche_Dpt::Affiche_Dpt()
{
    setWindowTitle(QStringLiteral("QSO's effectués par départements"));
    setFixedSize(Twips(14805), Twips(7350));
    setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 0, 14535, 615);
    Label2 = new QLabel(Frame1);
    Placer_Twips(Label2, 120, 180, 14295, 375);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(Police(QStringLiteral("Arial"), 14.25, true));

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 660, 14535, 375);
    Label1 = new QLabel(Frame2);
    Placer_Twips(Label1, 60, 90, 14415, 255);

    QSO_DU_Dep = new Liste(this);
    Placer_Twips(QSO_DU_Dep, 120, 1080, 14535, 5460);
    QSO_DU_Dep->setFont(Police(QStringLiteral("Lucida Console"), 9));
    Entete_De_Liste(Label1, QSO_DU_Dep);
    QSO_DU_Dep->setToolTip(QStringLiteral("Double Click sur un ligne pour retour au log"));
    Fond(QSO_DU_Dep, Couleurs::Jaune_Clair);

    Label3 = new QLabel(QStringLiteral("\"X\" = QSL reçue ou envoyée   \".\" = QSL non reçue ou non envoyée"), this);
    Placer_Twips(Label3, 120, 6720, 9000, 315);
    Label3->setFont(Police(QStringLiteral("MS Sans Serif"), 8.25, true));

    Quitter = new QPushButton(QStringLiteral("Quitter"), this);
    Placer_Twips(Quitter, 12720, 6660, 1935, 435);

    // The list's double-click and the button are the only actions; both end in close().
    connect(QSO_DU_Dep, &Liste::double_clic, this, &Affiche_Dpt::QSO_DU_Dep_DblClick);
    connect(Quitter, &QPushButton::clicked, this, &Affiche_Dpt::Quitter_Click);
}

QString Affiche_Dpt::Entete()
{
    return Vers_QString(Entete_Marques_QSL("QTH ou Activation"));
}

void Affiche_Dpt::Form_Load()
{
    Centrer(this);
    Label1->setText(Entete());
}

void Affiche_Dpt::QSO_DU_Dep_DblClick()
{
    // With no valid index or no main window, nothing is selected, but the window still closes.
    const int i = QSO_DU_Dep->Index();
    DDFM *ddfm = DDFM::instance();
    if (i >= 0 && ddfm) {
        // The first five characters of a line, trimmed, are its QSO number; the main log lines are
        // compared on the same five characters.
        const std::string numero = Trim(Left(QSO_DU_Dep->Ligne(i), 5));
        std::vector<int> trouves;
        const auto &lignes = ddfm->Liste_QSO->modele()->Lignes();
        // All matching rows are gathered before any selection is made, and every one is then
        // selected, so a duplicated number selects several log lines.
        for (std::size_t k = 0; k < lignes.size(); ++k)
            if (Trim(Left(lignes[k], 5)) == numero)
                trouves.push_back(static_cast<int>(k));
        for (int k : trouves)
            ddfm->Log().Selectionner(k);
    }
    // Closing happens on every path, whether or not anything was found.
    close();
}

void Affiche_Dpt::Quitter_Click()
{
    close();
}
