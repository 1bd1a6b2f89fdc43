/*
 * Shows on one map which of the labelled Europe squares were worked on the chosen band, and lists
 * the QSOs whose square in the nine fields has no label. The constructor lays one label per square
 * over the picture. Pressing Afficher runs Trace_Carte_Europe, which gets the marks and the
 * unlabelled lines from Tracer_Europe over the log list. It recolours, through Marquer, only the
 * labels whose mark changed, and writes those lines to a file in the program folder. The hidden
 * Liste_Err holds the lines between the scan and the write.
 */
#include "maps/carte_europe.h"

#include "log/qso.h"
#include "log/services_principaux.h"
#include "maps/plan_carte.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QDir>

QString Fichier_Non_References()
{
    return Chemin_Programme(QStringLiteral("Carres non references.txt"));
}

Carte_Europe::Carte_Europe()
{
    setWindowTitle(QStringLiteral("Carte Europe des locators contactés"));
    resize(Twips(14610), Twips(10050));
    setFixedSize(size());

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 0, 14415, 735);
    Label3 = Etiquette(Frame2, QStringLiteral("Bande"), 1320, 240, 855, 255, Qt::AlignRight);
    Label3->setFont(Police(QStringLiteral("MS Sans Serif"), 12));
    Bande_T = new Combo(Frame2);
    Fond(Bande_T, Couleurs::Jaune_Clair);
    Bande_T->setFont(Police_Carte());
    Placer_Twips(Bande_T, 2400, 240, 1215, 315);
    Command1 = new QPushButton(QStringLiteral("Afficher"), Frame2);
    Placer_Twips(Command1, 3960, 240, 1095, 375);
    // The count is less high than the two labels after it: all three start at the top, so that
    // the row reads as one line.
    NbGc = Etiquette(Frame2, QString(), 5400, 240, 495, 255, Qt::AlignRight | Qt::AlignTop);
    Label6 = Etiquette(Frame2, QStringLiteral("Moyen(s) carré(s) Europe contacté(s) bande : "), 6000, 240, 5535, 375,
                       Qt::AlignLeft | Qt::AlignTop);
    Bande = Etiquette(Frame2, QString(), 11640, 240, 1215, 375, Qt::AlignLeft | Qt::AlignTop);
    for (QLabel *l : {NbGc, Label6, Bande})
        l->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));

    Picture1 = Zone_Image(this, {120, 840, 14415, 7695},
                          Image_Carte(QStringLiteral("europe.png"), Largeur_Image_Europe, Hauteur_Image_Europe));
    normale_ = Police(QStringLiteral("MS Reference Sans Serif"), 9);
    grasse_ = Police(QStringLiteral("MS Reference Sans Serif"), 9, true);
    // Each label shows only the two digits of its square (Carre_Cel(1), "IO89", gives "89"), and
    // cel[k] keeps it under the same index k as the label numbering.
    for (int k = 1; k <= Nombre_Cel; ++k) {
        const QPoint p = Place_Cel(k);
        QLabel *l = Etiquette(Picture1, QString::fromLatin1(Carre_Cel(k).substr(2)), p.x(), p.y(), 375, 255,
                              Qt::AlignCenter);
        l->setFont(normale_);
        cel[static_cast<std::size_t>(k)] = l;
    }

    Liste_Err = new Liste(this);
    Placer_Twips(Liste_Err, 240, 240, 1215, 255);
    Liste_Err->hide();

    connect(Command1, &QPushButton::clicked, this, &Carte_Europe::Command1_Click);
}

void Carte_Europe::Form_Load()
{
    Centrer(this);
    // The first item must read exactly "Toutes": Tracer_Europe takes that text as every band, so
    // the index 0 selected here draws all QSOs.
    Bande_T->addItem(QStringLiteral("Toutes"));
    Ajouter_Bandes(Bande_T);
    Bande_T->Selectionner(0);
}

void Carte_Europe::Command1_Click()
{
    Trace_Carte_Europe(Bande_T->Texte());
}

void Carte_Europe::Marquer(int k, bool marque)
{
    // An out-of-range k is ignored, and a label already in the wanted state is not touched, so a
    // redraw restyles only the squares whose mark changed.
    if (k < 1 || k > Nombre_Cel || Marque(k) == marque)
        return;
    marques_[static_cast<std::size_t>(k)] = marque;
    QLabel *l = cel[static_cast<std::size_t>(k)];
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, marque ? QColor(255, 0, 0) : QColor(0, 0, 0));
    l->setPalette(p);
    l->setFont(marque ? grasse_ : normale_);
}

void Carte_Europe::Trace_Carte_Europe(const QString &bande)
{
    Trace_Europe t = Tracer_Europe(Lignes_Log(), Depuis_QString(bande));
    // t.marques is indexed by label with bit 0 unused, the same indexing as cel and marques_.
    for (int k = 1; k <= Nombre_Cel; ++k)
        Marquer(k, t.marques[static_cast<std::size_t>(k)]);
    NbGc->setText(QString::number(t.Nombre()));
    Bande->setText(bande);
    Liste_Err->modele()->Remplacer(t.non_references);

    // The file is replaced in one step: a failed write leaves the former one whole.
    const QString nom = QStringLiteral("'Carres non references.txt'");
    const QString dossier = QDir::toNativeSeparators(Dossier_Programme());
    // An empty list still writes the file, leaving it empty; the message below only announces a
    // file that holds lines.
    if (!Ecrire_Lignes(Fichier_Non_References(), Liste_Err->modele()->Lignes())) {
        Message(QStringLiteral("Le fichier ") + nom + QStringLiteral(" n'a pas pu être écrit dans le répertoire ") +
                dossier);
        return;
    }
    if (Liste_Err->Nombre() > 0)
        Message(QStringLiteral("Le fichier ") + nom + QStringLiteral(" a été crée dans le répértoire ") + dossier);
}
