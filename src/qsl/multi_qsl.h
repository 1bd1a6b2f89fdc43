// "Enregistrement des QSL multiples": the QSOs of one correspondent still awaiting a QSL sent or
// received, ticked and recorded in one go, or printed as a confirmation sheet to be signed.
#pragma once

#include "platform/widgets/ui.h"

#include <QAbstractListModel>

// The found lines, each with its tick box.
class Modele_Coches : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void Remplacer(std::vector<std::string> lignes);
    const std::vector<std::string> &Lignes() const { return lignes_; }
    std::vector<std::string> Cochees() const;

private:
    std::vector<std::string> lignes_;
    std::vector<char> coches_;
};

class Multi_QSL : public Fiche
{
    Q_OBJECT
public:
    Multi_QSL();
    void Form_Load() override;

    QLabel *Label2;                    // title
    QGroupBox *Frame1;
    Option *Option2, *Option1;         // not received / not sent
    Champ *Indicatif;
    QPushButton *Recherche;
    QListView *Liste_QSO;
    Modele_Coches *Coches;
    QLabel *Label1, *Label4, *Label5;  // "Cochez ... QSL ", "reçues"/"envoyées", "Puis cliquez sur"
    QPushButton *Enregistre, *Imprimer;

    void Vider_Liste() { Coches->Remplacer({}); }
    void Recherche_Click() { Recherche_QSL_Indicatif(); }
    void Option1_Click();
    void Option2_Click();
    void Enregistre_Click();
    void Imprimer_Click();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void Recherche_QSL_Indicatif();
    bool maj_en_cours_ = false;
};
