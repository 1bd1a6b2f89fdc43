#include "log/log_en_memoire.h"

Log_En_Memoire::Log_En_Memoire(QObject *parent)
    : QObject(parent), modele_(new Modele_Lignes(this)), selection_(new QItemSelectionModel(modele_, this))
{
}

std::string Log_En_Memoire::Ligne(int i) const
{
    if (i < 0 || i >= Nombre())
        return {};
    return Lignes()[static_cast<std::size_t>(i)];
}

int Log_En_Memoire::Index() const
{
    const QModelIndexList s = selection_->selectedIndexes();
    return s.isEmpty() ? -1 : s.first().row();
}

void Log_En_Memoire::Surligner(int i)
{
    if (i < 0 || i >= Nombre()) {
        selection_->clearSelection();
        selection_->clearCurrentIndex();
        return;
    }
    const QModelIndex idx = modele_->index(i);
    // The list showing the log scrolls to the current line when it changes: the line already
    // current is made current again, so that it is scrolled to as well.
    if (selection_->currentIndex() == idx)
        selection_->clearCurrentIndex();
    selection_->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
}

void Log_En_Memoire::Selectionner(int i)
{
    Surligner(i);
    if (Index() >= 0)
        emit clic();
}

void Log_En_Memoire::Noter_Selection(const std::string &ligne, int numero)
{
    ligne_selectionnee_ = ligne;
    numero_selectionne_ = numero;
}
