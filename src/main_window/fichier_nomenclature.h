// The editor of "Nomenclature.txt": a sorted list of its lines and three fields to add, change or
// delete one line. G().Mode_Nomenclature says what Enregistrer does: 1 change the selected line,
// 2 add a line, 3 delete the selected line.
#pragma once

#include "platform/widgets/ui.h"

class Fichier_Nomenclature : public Fiche
{
    Q_OBJECT
public:
    Fichier_Nomenclature();
    void Form_Load() override;

    QGroupBox *Frame1, *Frame2;
    QLabel *Label1, *Label3, *Label5, *Label6, *Label2;
    Liste *Liste_Nomenclature;
    Champ *Ind_Edit, *Loc_Edit, *Dep_Edit;
    QPushButton *Afficher, *Ajouter, *Supprimer, *Enregistrer;

    void Liste_Nomenclature_Click();
    void Ind_Edit_Entree();
    void Loc_Edit_Entree();
    void Dep_Edit_Entree();
    void Afficher_Click();
    void Ajouter_Click();
    void Supprimer_Click();
    void Enregistrer_Click();

private:
    // Inserts a line at its place in the sorted list; returns its position.
    int Inserer_Triee(const std::string &ligne);
    // The fields are within their columns; otherwise tells which one is too long.
    bool Longueurs_Valides();
    bool charge_ = false; // the file was read when the editor opened
};
