// The DDFM and DPF award windows, on one band and on five bands: one layout and one printout,
// each window with its own count.
#pragma once

#include "award_progress/comptage_diplomes.h"
#include "platform/widgets/ui.h"

#include <optional>
#include <string>
#include <vector>

// The column heading over the result lines of an award window, each word over its column: the
// key's word at the key's column, then the words of the record's fields, the record standing in
// the lines from `colonne_record`; the first name too when `prenom` is set.
QString Entete_Resultats(const char *cle, int colonne_cle, int colonne_record, bool prenom);

// The column headers of the département windows (the département from column 2, the record from
// column 5), and of their printouts.
inline QString Entete_Departements()
{
    return Entete_Resultats("Dpt", 1, 5, true);
}
inline const std::string Entete_Impression_Departements =
    " Dpt  Date    Indicatif   Debut   Fin   Dpt  Locator Bande     Mode     RstE      RstR";

// The layout shared by the award windows: the title frame, the band (and mode) boxes and the
// buttons, then a frame holding the column header, the result list and the two verdict lines.
class Fenetre_Diplome : public Fiche
{
    Q_OBJECT
public:
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label1, *Label2, *Label3, *Label4;
    Combo *Bande_E;
    Combo *Mode_E = nullptr;
    QPushButton *Afficher, *Imprimer;

    void Imprimer_Click();

protected:
    struct Forme {
        QString legende;              // the window's caption
        QString titre;                // the large title
        QStringList bandes;           // the entries of Bande_E, the first one selected
        QStringList modes;            // the entries of Mode_E (none: no mode box)
        bool bande_modifiable;        // Bande_E takes typed text
        QString entete;               // the column header over the list
        int retrait;                  // blanks in front of the printout's title
        QString titre_impression;     // the printout's title, before the band
        std::string entete_impression; // the printout's column header
        QString impression;           // the printout's PDF file, after the call sign
    };
    explicit Fenetre_Diplome(Forme forme);

    // Shows the lines and the verdict of a count of that band (and mode) text; a count without
    // verdict empties both verdict lines, so that no earlier verdict stays beside these lines.
    void Montrer_Compte(std::vector<std::string> lignes, const std::optional<Verdict> &verdict,
                        const QString &bande, const QString &mode = {});
    // The band and mode texts of the count shown ("" before any count).
    QString Bande_Comptee() const { return bande_comptee_; }
    QString Mode_Comptee() const { return mode_comptee_; }
    bool Compte_Fait() const { return compte_fait_; }

    Liste *Resultat;
    QPushButton *Bouton_Supplementaire(const QString &texte);

private:
    Forme forme_;
    QString bande_comptee_, mode_comptee_;
    bool compte_fait_ = false;
    int boutons_ = 0;
};

// "Diplôme DDFM simple": the confirmed départements of one band and mode, against the 96 of the
// award, printed or saved as "<call>_DDFM_<band>_<mode>.log".
class DDFM_Simple : public Fenetre_Diplome
{
    Q_OBJECT
public:
    DDFM_Simple();
    Liste *Liste_Prefixes;
    QPushButton *Enregistrer;

    void Afficher_Click();
    void Enregistrer_Click();
};

// "Diplôme DPF Simple": the confirmed provinces of one band group and mode group, against the 22
// (HF) or 16 (THF) of the award.
class DPF_Simple : public Fenetre_Diplome
{
    Q_OBJECT
public:
    DPF_Simple();
    Liste *Liste_Prefixes;

    void Afficher_Click();
};

// "DDFM 5 bandes": the confirmed départements of every band of a group, band after band.
class DDFM_5B : public Fenetre_Diplome
{
    Q_OBJECT
public:
    DDFM_5B();
    Liste *Liste_Dpt;

    void Afficher_Click();
};

// "Diplôme DPF 5 bandes": the confirmed provinces of every band row of a group.
class DPF_5B : public Fenetre_Diplome
{
    Q_OBJECT
public:
    DPF_5B();
    Liste *Liste_Dpt;

    void Afficher_Click();
};

// The column header of the province printouts, lined up with lines that hold the province at
// columns 2-21 and the record from column `colonne_record`.
std::string Entete_Provinces(int colonne_record);
