/*
 * Edits the nomenclature file, in which each line holds a call sign, a département and a locator,
 * through a sorted list. Form_Load fills the list from the file and records in charge_ whether
 * that worked. Clicking a line, Ajouter or Supprimer sets G().Mode_Nomenclature to 1 (change), 2
 * (add) or 3 (delete). Pressing Enter in each field checks its length and moves on in the order
 * call sign, locator, département, Enregistrer. Enregistrer_Click applies the mode to the list and
 * writes the whole list back to the file; if the write fails, it puts the list and the fields back
 * as they were.
 */
#include "main_window/fichier_nomenclature.h"

#include "log/globales.h"
#include "log/nomenclature.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <algorithm>

namespace {
// These messages are shared by the Enter handlers and Longueurs_Valides, so both report the same
// limits.
const QString Trop_Long_Indicatif = QStringLiteral("Attention 10 caracteres maxi pour l'indicatif");
const QString Trop_Long_Locator = QStringLiteral("Attention 6 caracteres maxi pour le locator");
const QString Trop_Long_Departement = QStringLiteral("Attention 2 caracteres maxi pour le departement");

std::string Texte(const QLineEdit *c)
{
    return Depuis_QString(c->text());
}
} // namespace

// The window has a fixed size and is laid out in twips. The edit fields start disabled and are
// unlocked one by one as the entry chain goes on.
Fichier_Nomenclature::Fichier_Nomenclature()
{
    setWindowTitle(QStringLiteral("Edition du fichier Nomenclature.txt"));
    resize(Twips(5520), Twips(7200));
    setFixedSize(size());

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 0, 5295, 615);
    Label1 = new QLabel(QStringLiteral("Edition du fichier Nomenclature"), Frame1);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 12, true));
    Label1->setAlignment(Qt::AlignCenter);
    Placer_Twips(Label1, 120, 180, 5055, 315);

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 720, 5295, 6375);
    Label3 = new QLabel(QStringLiteral("Clickez sur un indicatif pour éditer la ligne"), Frame2);
    Placer_Twips(Label3, 120, 240, 5055, 255);

    Liste_Nomenclature = new Liste(Frame2);
    Placer_Twips(Liste_Nomenclature, 120, 600, 3015, 5535);
    Fond(Liste_Nomenclature, Couleurs::Jaune_Clair);
    Liste_Nomenclature->setFont(Police(QStringLiteral("Terminal"), 9));
    Liste_Nomenclature->setToolTip(
        QStringLiteral("Clickez sur une ligne pour editer l'indicatif le departement ou le locator"));

    // Each field sits 255 twips below the top of its caption, in the right-hand column, disabled
    // until its turn in the chain.
    auto champ = [this](QLabel *&etiquette, const QString &texte, Champ *&c, int haut) {
        etiquette = new QLabel(texte, Frame2);
        etiquette->setAlignment(Qt::AlignCenter);
        Placer_Twips(etiquette, 3255, haut, 1935, 255);
        c = new Champ(Frame2, true);
        c->setAlignment(Qt::AlignCenter);
        Fond(c, Couleurs::Jaune_Clair);
        c->setEnabled(false);
        Placer_Twips(c, 3255, haut + 255, 1935, 315);
    };
    champ(Label5, QStringLiteral("Indicatif"), Ind_Edit, 600);
    champ(Label6, QStringLiteral("Locator"), Loc_Edit, 1320);
    champ(Label2, QStringLiteral("Dpt"), Dep_Edit, 2040);

    auto bouton = [this](const QString &texte, int haut) {
        auto *b = new QPushButton(texte, Frame2);
        Placer_Twips(b, 3255, haut, 1935, 375);
        return b;
    };
    // The button stored as Afficher is labelled "Effacer saisie" and clears the fields.
    Afficher = bouton(QStringLiteral("Effacer saisie"), 3000);
    Ajouter = bouton(QStringLiteral("Ajouter"), 3600);
    Supprimer = bouton(QStringLiteral("Supprimer"), 4200);
    Enregistrer = bouton(QStringLiteral("Enregistrer"), 4800);
    // Enregistrer stays disabled until Enter in the département field or Supprimer enables it.
    Enregistrer->setEnabled(false);

    connect(Liste_Nomenclature, &Liste::clic, this, &Fichier_Nomenclature::Liste_Nomenclature_Click);
    connect(Ind_Edit, &Champ::entree, this, &Fichier_Nomenclature::Ind_Edit_Entree);
    connect(Loc_Edit, &Champ::entree, this, &Fichier_Nomenclature::Loc_Edit_Entree);
    connect(Dep_Edit, &Champ::entree, this, &Fichier_Nomenclature::Dep_Edit_Entree);
    connect(Afficher, &QPushButton::clicked, this, &Fichier_Nomenclature::Afficher_Click);
    connect(Ajouter, &QPushButton::clicked, this, &Fichier_Nomenclature::Ajouter_Click);
    connect(Supprimer, &QPushButton::clicked, this, &Fichier_Nomenclature::Supprimer_Click);
    connect(Enregistrer, &QPushButton::clicked, this, &Fichier_Nomenclature::Enregistrer_Click);
}

void Fichier_Nomenclature::Form_Load()
{
    Centrer(this);
    // charge_ is false when loading failed, and Enregistrer_Click then refuses to overwrite an
    // existing file.
    charge_ = Chargement_Nomenclature(*Liste_Nomenclature->modele());
}

void Fichier_Nomenclature::Liste_Nomenclature_Click()
{
    const int i = Liste_Nomenclature->Index();
    if (i < 0)
        return;
    // Mode 1 means change. Only the call-sign field is enabled here; the other two are enabled
    // through the Enter chain.
    G().Mode_Nomenclature = 1;
    Ind_Edit->setEnabled(true);
    Fond(Ind_Edit, Couleurs::Vert_Clair);
    const Champs_Nomenclature c = Lire_Ligne_Nomenclature(Liste_Nomenclature->Ligne(i));
    Ind_Edit->setText(Vers_QString(c.indicatif));
    Dep_Edit->setText(Vers_QString(c.departement));
    Loc_Edit->setText(Vers_QString(c.locator));
    Ind_Edit->setFocus();
}

void Fichier_Nomenclature::Ind_Edit_Entree()
{
    // A call sign that is too long keeps the focus, so the chain cannot move on until it is
    // shortened.
    if (Ind_Edit->text().size() > Largeur_Indicatif_Nomenclature) {
        Message(Trop_Long_Indicatif);
        Ind_Edit->setFocus();
        return;
    }
    Fond(Ind_Edit, Couleurs::Jaune_Clair);
    Loc_Edit->setEnabled(true);
    Fond(Loc_Edit, Couleurs::Vert_Clair);
    Loc_Edit->setFocus();
}

void Fichier_Nomenclature::Loc_Edit_Entree()
{
    if (Loc_Edit->text().size() > 6) {
        Message(Trop_Long_Locator);
        Loc_Edit->setFocus();
        return;
    }
    Fond(Loc_Edit, Couleurs::Jaune_Clair);
    Dep_Edit->setEnabled(true);
    Fond(Dep_Edit, Couleurs::Vert_Clair);
    Dep_Edit->setFocus();
}

void Fichier_Nomenclature::Dep_Edit_Entree()
{
    if (Dep_Edit->text().size() > 2) {
        Message(Trop_Long_Departement);
        Dep_Edit->setFocus();
        return;
    }
    Fond(Dep_Edit, Couleurs::Jaune_Clair);
    Enregistrer->setEnabled(true);
    Fond(Enregistrer, Couleurs::Vert_Clair);
    Enregistrer->setFocus();
}

void Fichier_Nomenclature::Afficher_Click()
{
    // The mode is left unchanged, so a later Enregistrer still applies the last mode chosen.
    for (Champ *c : {Dep_Edit, Loc_Edit}) {
        c->clear();
        c->setEnabled(false);
    }
    Ind_Edit->clear();
    Ind_Edit->setEnabled(true);
    Fond(Ind_Edit, Couleurs::Jaune_Clair);
}

void Fichier_Nomenclature::Ajouter_Click()
{
    G().Mode_Nomenclature = 2;
    Fond(Ajouter, Couleurs::Vert_Clair);
    for (Champ *c : {Dep_Edit, Loc_Edit}) {
        c->clear();
        c->setEnabled(false);
    }
    Ind_Edit->clear();
    Ind_Edit->setEnabled(true);
    Fond(Ind_Edit, Couleurs::Vert_Clair);
    Ind_Edit->setFocus();
}

void Fichier_Nomenclature::Supprimer_Click()
{
    // The mode becomes 3 before the empty-field check, so it stays 3 even when the message is
    // shown.
    G().Mode_Nomenclature = 3;
    if (Ind_Edit->text().isEmpty()) {
        Message(QStringLiteral("Selectionnez une ligne d'abord"));
        return;
    }
    Fond(Enregistrer, Couleurs::Vert_Clair);
    Enregistrer->setEnabled(true);
    Enregistrer->setFocus();
    Afficher->setFocus();
}

int Fichier_Nomenclature::Inserer_Triee(const std::string &ligne)
{
    Modele_Lignes &m = *Liste_Nomenclature->modele();
    const auto &l = m.Lignes();
    // upper_bound with Avant_Dans_Liste_Triee places the line after any equal lines and needs the
    // list to be already sorted in that order. For example, inserting B into A, C returns position
    // 1.
    const auto it = std::upper_bound(l.begin(), l.end(), ligne, [](const std::string &a, const std::string &b) {
        return Avant_Dans_Liste_Triee(a, b);
    });
    const int position = static_cast<int>(it - l.begin());
    m.Inserer(position, ligne);
    return position;
}

bool Fichier_Nomenclature::Longueurs_Valides()
{
    // The line has fixed columns: a field made longer after its Enter would shift the others.
    if (Ind_Edit->text().size() > Largeur_Indicatif_Nomenclature) {
        Message(Trop_Long_Indicatif);
        return false;
    }
    if (Loc_Edit->text().size() > 6) {
        Message(Trop_Long_Locator);
        return false;
    }
    if (Dep_Edit->text().size() > 2) {
        Message(Trop_Long_Departement);
        return false;
    }
    return true;
}

void Fichier_Nomenclature::Enregistrer_Click()
{
    const int mode = G().Mode_Nomenclature;
    const int selection = Liste_Nomenclature->Index();
    // Changing or deleting needs a selected line: without one there is nothing to do.
    if ((mode == 1 || mode == 3) && selection < 0)
        return;
    // When the file does not exist, writing goes ahead even if nothing was loaded.
    if (!charge_ && Fichier_Existe(Chemin_Nomenclature())) {
        // The list is not the file's content: writing it would lose the file's lines.
        Message(QStringLiteral("Lecture du fichier Nomenclature.txt impossible, il n'est pas modifie"));
        return;
    }
    // Deleting skips the length checks because the line is only removed.
    if ((mode == 1 || mode == 2) && !Longueurs_Valides())
        return;

    const std::string indicatif = Texte(Ind_Edit);
    // Fixed columns: the call sign in capitals takes Largeur_Indicatif_Nomenclature + 1
    // characters, the département 3, and the locator 6, right-aligned. With a width of 10, a line
    // is 11 + 3 + 6 = 20 characters long.
    const std::string ligne =
        Majuscules(Cadre(indicatif, Largeur_Indicatif_Nomenclature + 1)) + Cadre(Texte(Dep_Edit), 3) +
        Cadre_Droite(Texte(Loc_Edit), 6);
    Modele_Lignes &m = *Liste_Nomenclature->modele();
    // The list and the typed fields are kept so that a failed write can restore both.
    const std::vector<std::string> avant = m.Lignes();
    const QString saisie[] = {Ind_Edit->text(), Dep_Edit->text(), Loc_Edit->text()};
    switch (mode) {
    case 1:
        // A change is a removal followed by a sorted insert, because a changed call sign may
        // belong elsewhere in the order. The old row index is selected again afterwards.
        m.Retirer(selection);
        Inserer_Triee(ligne);
        Liste_Nomenclature->Selectionner(selection);
        break;
    case 2:
        // A duplicate call sign ends the handler before anything is written, so the list and the
        // file stay unchanged.
        for (const std::string &l : m.Lignes()) {
            if (Lire_Ligne_Nomenclature(l).indicatif == indicatif) {
                Message(QStringLiteral("Attention l'indicatif ") + Vers_QString(indicatif) +
                        QStringLiteral(" est deja present dans le fichier"));
                return;
            }
        }
        Inserer_Triee(ligne);
        break;
    case 3:
        m.Retirer(selection);
        Liste_Nomenclature->Surligner(-1); // the removed line leaves no selection behind
        break;
    default:
        break;
    }

    // The whole list is written, so the file's line order follows the list.
    if (!Ecrire_Lignes(Chemin_Nomenclature(), m.Lignes())) {
        // The list stays the file's content, and the fields keep what was typed for another try.
        m.Remplacer(avant);
        // Only a change or a delete had a selection to highlight again.
        if (mode == 1 || mode == 3)
            Liste_Nomenclature->Surligner(selection);
        Ind_Edit->setText(saisie[0]);
        Dep_Edit->setText(saisie[1]);
        Loc_Edit->setText(saisie[2]);
        Message(QStringLiteral("Erreur d'ecriture du fichier Nomenclature.txt, il n'a pas ete modifie"));
        return;
    }
    // After a successful write, the list matches the file, which allows later saves.
    charge_ = true;

    // Every field is cleared and disabled and the buttons get their normal colour back, while
    // G().Mode_Nomenclature keeps its value.
    for (Champ *c : {Dep_Edit, Loc_Edit, Ind_Edit}) {
        c->clear();
        c->setEnabled(false);
    }
    Fond(Ind_Edit, Couleurs::Jaune_Clair);
    for (QPushButton *b : {Ajouter, Supprimer, Enregistrer})
        Fond(b, Couleurs::Face_Bouton());
    Enregistrer->setEnabled(false);
    Ajouter->setFocus();
}
