/*
 * Presents a list of Windows-1252 byte lines to Qt views, converting a row to QString only when it
 * is displayed. Each edit wraps its change to the vector in the matching begin/end or dataChanged
 * notification, so attached views stay in step.
 */
#include "platform/modele_lignes.h"

#include "platform/fichiers.h"

#include <algorithm>

int Modele_Lignes::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(lignes_.size());
}

QVariant Modele_Lignes::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(lignes_.size()))
        return {};
    return Vers_QString(lignes_[static_cast<std::size_t>(index.row())]);
}

void Modele_Lignes::Remplacer(std::vector<std::string> lignes)
{
    beginResetModel();
    lignes_ = std::move(lignes);
    endResetModel();
}

void Modele_Lignes::Ajouter(std::string ligne)
{
    const int n = Nombre();
    beginInsertRows({}, n, n);
    lignes_.push_back(std::move(ligne));
    endInsertRows();
}

void Modele_Lignes::Inserer(int position, std::string ligne)
{
    // Out-of-range positions are clamped: -3 inserts at the top, and 9 on a 5-line list appends at
    // row 5.
    position = std::clamp(position, 0, Nombre());
    beginInsertRows({}, position, position);
    lignes_.insert(lignes_.begin() + position, std::move(ligne));
    endInsertRows();
}

void Modele_Lignes::Retirer(int position)
{
    // Positions outside the list are ignored without notifying views.
    if (position < 0 || position >= Nombre())
        return;
    beginRemoveRows({}, position, position);
    lignes_.erase(lignes_.begin() + position);
    endRemoveRows();
}

void Modele_Lignes::Changer(int position, std::string ligne)
{
    if (position < 0 || position >= Nombre())
        return;
    lignes_[static_cast<std::size_t>(position)] = std::move(ligne);
    emit dataChanged(index(position), index(position));
}

void Modele_Lignes::Vider()
{
    Remplacer({});
}
