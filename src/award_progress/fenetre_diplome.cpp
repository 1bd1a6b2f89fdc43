#include "award_progress/fenetres_diplomes.h"

#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

Fenetre_Diplome::Fenetre_Diplome(Forme forme) : forme_(std::move(forme))
{
    setWindowTitle(forme_.legende);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(Twips(14400), Twips(9120));
    setFixedSize(size());
    // The boxes and buttons are in the window's font: the band box of the one-band windows has the
    // face of the five-band windows' one, at the window's size.
    setFont(Police(QStringLiteral("MS Sans Serif"), 8.25));

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 4200, 0, 6000, 855);
    Label2 = new QLabel(forme_.titre, Frame1);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 13.5, true));
    Label2->setAlignment(Qt::AlignCenter);
    Placer_Twips(Label2, 60, 210, 5880, 555);

    // The frame's children are placed in window coordinates, so that the boxes and buttons come
    // first in the keyboard order and the list last.
    const bool grand = forme_.bande_modifiable;
    Bande_E = new Combo(this, forme_.bande_modifiable);
    Fond(Bande_E, Couleurs::Jaune_Clair);
    if (grand)
        Bande_E->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));
    Placer_Twips(Bande_E, 480, 975, 1695, grand ? 450 : 360);
    int x = 2400;
    if (!forme_.modes.isEmpty()) {
        Mode_E = new Combo(this, false);
        Fond(Mode_E, Couleurs::Jaune_Clair);
        Placer_Twips(Mode_E, x, 975, 1455, 360);
        x += 1920;
    }
    boutons_ = x;
    Afficher = Bouton_Supplementaire(QStringLiteral("Afficher"));
    Imprimer = Bouton_Supplementaire(QStringLiteral("Imprimer"));

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 1560, 14160, 7440);
    Frame2->lower();
    Label3 = Etiquette(this, QString(), 240, 1740, 13920, 255);
    Resultat = new Liste(this);
    // The empty lines between bands are as tall as the others but narrower: each line is
    // measured, so that the list scrolls to the end of its longest line.
    Resultat->setUniformItemSizes(false);
    Fond(Resultat, Couleurs::Jaune_Clair);
    Resultat->setFont(Police(QStringLiteral("Courier New"), 9));
    Placer_Twips(Resultat, 240, 2040, 13920, 5760);
    Entete_De_Liste(Label3, Resultat);
    for (QLabel **l : {&Label1, &Label4}) {
        *l = Etiquette(this, QString(), 240, l == &Label1 ? 7920 : 8280, 13920, 315, Qt::AlignHCenter);
        (*l)->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true));
    }

    connect(Imprimer, &QPushButton::clicked, this, &Fenetre_Diplome::Imprimer_Click);
}

QPushButton *Fenetre_Diplome::Bouton_Supplementaire(const QString &texte)
{
    auto *b = new QPushButton(texte, this);
    b->setAutoDefault(false);
    Placer_Twips(b, boutons_, 960, 1455, 420);
    boutons_ += 1620;
    return b;
}

void Fenetre_Diplome::Form_Load()
{
    Centrer(this);
    Bande_E->addItems(forme_.bandes);
    Bande_E->Selectionner(0);
    if (Mode_E) {
        Mode_E->addItems(forme_.modes);
        Mode_E->Selectionner(0);
    }
    Label3->setText(forme_.entete);
    Label1->setText(QStringLiteral(" "));
    Label4->clear();
    Imprimer->setEnabled(false);
}

void Fenetre_Diplome::Montrer_Compte(std::vector<std::string> lignes, const std::optional<Verdict> &verdict,
                                     const QString &bande, const QString &mode)
{
    Resultat->modele()->Remplacer(std::move(lignes));
    Label1->setText(verdict ? verdict->label1 : QStringLiteral(" "));
    Label4->setText(verdict ? verdict->label4 : QString());
    bande_comptee_ = bande;
    mode_comptee_ = mode;
    compte_fait_ = true;
    Imprimer->setEnabled(true);
}

QString Entete_Resultats(const char *cle, int colonne_cle, int colonne_record, bool prenom)
{
    std::vector<Libelle> l = {{cle, colonne_cle}};
    for (Libelle &c : Libelles_Record(colonne_record, "QTH ou N\xB0 activation", prenom))
        l.push_back(std::move(c));
    return Vers_QString(Ligne_De_Libelles(l));
}

std::string Entete_Provinces(int colonne_record)
{
    std::vector<Libelle> l = {{"Province", 2}};
    for (Libelle &c : Libelles_Record(colonne_record, ""))
        l.push_back(std::move(c));
    return RTrim(Left(Ligne_De_Libelles(l), 87));
}
