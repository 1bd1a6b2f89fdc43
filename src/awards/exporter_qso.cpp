/*
 * Runs the "Exporter un QSO" window. It looks in the selected QSO's QTH field for the keywords of
 * five awards, names the program the QSO would go to, and on "Exporter" appends the award's first
 * line to that program's file with notices turned off. Form_Load sets Type_Diplome and enables the
 * button; C_Oui_Click reads Type_Diplome back, so Form_Load must run first. Label9 and Label10
 * report a program that is not installed, or a QTH with no known award.
 */
#include "awards/exporter_qso.h"

#include "awards/bouton.h"
#include "awards/fichiers_diplomes.h"
#include "log/services_principaux.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <array>

namespace {

// The five awards of the window, in the order they are looked for.
struct Diplome_Fenetre {
    // The keyword looked for in the QTH field.
    const char *mot;
    // The value stored in Type_Diplome when the keyword is found.
    int type;
    // The award file whose rule gives the program's name and its installation check.
    Fichier_Diplome fichier;
};
// The order matters when several keywords are found: a later award with an installed program
// becomes the export target.
constexpr std::array<Diplome_Fenetre, 5> Diplomes_Fenetre = {{
    {"DFCF", Diplome::DFCF, Fichier_Diplome::Challenge_DFCF},
    {"DMF", Diplome::DMF, Fichier_Diplome::Challenge_DMF},
    {"DCI", Diplome::DCI, Fichier_Diplome::DCI},
    {"DAI", Diplome::DAI, Fichier_Diplome::DAI},
    {"DPLF", Diplome::DPLF, Fichier_Diplome::DPLF},
}};

// Returns nullptr for a type that is not one of the five, such as 0 when no keyword was found.
const Diplome_Fenetre *Diplome_De_Type(int type)
{
    for (const Diplome_Fenetre &d : Diplomes_Fenetre)
        if (d.type == type)
            return &d;
    return nullptr;
}

// Labels 285 twips high in bold 9.75-point type, as used for every line of the middle frame.
QLabel *Texte(QWidget *parent, const QString &texte, int gauche, int haut, int largeur, Qt::Alignment a)
{
    QLabel *l = Etiquette(parent, texte, gauche, haut, largeur, 285, a);
    l->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true));
    return l;
}

} // namespace

Exporter_QSO::Exporter_QSO()
{
    setWindowTitle(QStringLiteral("Exporter un QSO"));
    setFixedSize(Twips(6975), Twips(3615));
    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 0, 6735, 735);
    Label1 = Etiquette(Frame1, QStringLiteral("Exporter un QSO"), 120, 180, 6495, 435, Qt::AlignCenter);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 13.5, true));

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 780, 6735, 1935);
    Label2 = Texte(Frame2, QStringLiteral("Exporter le QSO avec"), 60, 240, 2175, Qt::AlignRight);
    Label3 = Texte(Frame2, QString(), 2340, 240, 1455, Qt::AlignLeft);
    Label4 = Texte(Frame2, QStringLiteral("activation"), 3795, 240, 1095, Qt::AlignCenter);
    Label5 = Texte(Frame2, QString(), 4890, 240, 1815, Qt::AlignLeft);
    Label6 = Texte(Frame2, QStringLiteral("Vers le programme"), 60, 780, 2175, Qt::AlignRight);
    Label7 = Texte(Frame2, QString(), 2340, 780, 3000, Qt::AlignLeft);
    Label9 = Texte(Frame2, QString(), 60, 1320, 3135, Qt::AlignRight);
    Label10 = Texte(Frame2, QString(), 3195, 1320, 3495, Qt::AlignLeft);
    for (QLabel *l : {Label9, Label10})
        l->setStyleSheet(QStringLiteral("color: red;"));

    C_Oui = Bouton(this, QStringLiteral("Exporter"), 120, 2880, 1695, 495);
    C_Non = Bouton(this, QStringLiteral("Quitter"), 5160, 2880, 1695, 495);
    connect(C_Oui, &QPushButton::clicked, this, &Exporter_QSO::C_Oui_Click);
    connect(C_Non, &QPushButton::clicked, this, &Exporter_QSO::C_Non_Click);
}

void Exporter_QSO::Form_Load()
{
    Centrer(this);
    Label9->clear();
    Label10->clear();
    // The button stays disabled until an installed program is found, and the red lines are cleared
    // of any earlier QSO's report.
    C_Oui->setEnabled(false);
    const std::string qso = Ligne_Selectionnee();
    // Takes the 12 characters from position 17 and the 20 from position 95 of the list line, with
    // blanks trimmed.
    Label3->setText(Vers_QString(Trim(Mid(qso, 17, 12))));
    Label5->setText(Vers_QString(Trim(Mid(qso, 95, 20))));
    const std::string qth = Depuis_QString(Label5->text());
    bool trouve = false, cible = false;
    for (const Diplome_Fenetre &d : Diplomes_Fenetre) {
        // The search is for a substring and is case-sensitive.
        if (qth.find(d.mot) == std::string::npos)
            continue;
        trouve = true;
        const Regle_Fichier_Diplome &regle = Regle_De(d.fichier);
        const QString programme = QString::fromLatin1(regle.programme);
        if (Programme_Installe(QString::fromLatin1(regle.application))) {
            // A later program that is installed becomes the one written to.
            Label7->setText(programme);
            Type_Diplome = d.type;
            cible = true;
            C_Oui->setEnabled(true);
        } else {
            // Take a QTH of "DCI DAI" with only DAI's program installed. DCI first sets Label7 and
            // Type_Diplome, but leaves the button disabled. DAI then replaces both and enables the
            // button, while Label9 still names DCI's program as missing.
            Label9->setText(programme);
            Label10->setText(QStringLiteral(" n'existe pas sur ce PC"));
            // A program that is not installed is never the one "Exporter" writes to.
            if (!cible) {
                Label7->setText(programme);
                Type_Diplome = d.type;
            }
        }
    }
    // With no keyword found, the button stays disabled and the focus is not moved.
    if (!trouve) {
        Label9->setText(QStringLiteral("Type de Diplôme "));
        Label10->setText(QStringLiteral(" non géré sur ce PC"));
        return;
    }
    if (Services_Principaux *p = Principal())
        p->Focus_Indicatif_A();
}

void Exporter_QSO::C_Oui_Click()
{
    const Diplome_Fenetre *d = Diplome_De_Type(Type_Diplome);
    // The program is checked again at click time, not taken from Form_Load's result.
    if (!d || !Programme_Installe(QString::fromLatin1(Regle_De(d->fichier).application)))
        return;
    // The first line of the award: the challenge file for DFCF and DMF, never the DCS copy.
    Cherche_Double(Lignes_Diplome(d->type, Ligne_Selectionnee()).at(0));
}

void Exporter_QSO::C_Non_Click()
{
    close();
}

void Exporter_QSO::Cherche_Double(const Envoi_Diplome &envoi)
{
    Options_Ajout options;
    options.notice = false;
    options.nom_programme = false;
    options.controle_code = false;
    // The append runs with notices, the program name and the code check turned off.
    Ajouter_QSO(envoi.fichier, envoi.cle, envoi.classe, envoi.ligne, {}, options);
    // The window closes after the append, whatever Ajouter_QSO returns.
    close();
}
