// A list of byte lines (Windows-1252) as a model, shown by a list view as text: the in-memory log,
// the nomenclature editor's list and every other list of lines the windows show.
#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

class Modele_Lignes : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    const std::vector<std::string> &Lignes() const { return lignes_; }
    std::vector<std::string> &Lignes_Modifiables() { return lignes_; }
    // Replaces every line in one go.
    void Remplacer(std::vector<std::string> lignes);
    void Ajouter(std::string ligne);
    void Inserer(int position, std::string ligne);
    void Retirer(int position);
    void Changer(int position, std::string ligne);
    void Vider();
    int Nombre() const { return static_cast<int>(lignes_.size()); }
private:
    std::vector<std::string> lignes_;
};
