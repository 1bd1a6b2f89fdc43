// The in-memory log: one Ligne_Liste_QSO per QSO in QSO-number order (line index = number - 1),
// and the line selected in it. The main window's list Liste_QSO shows these lines and this
// selection; the other windows read the lines and may select one.
#pragma once

#include "platform/modele_lignes.h"

#include <QItemSelectionModel>
#include <QObject>
#include <string>
#include <vector>

class Log_En_Memoire : public QObject
{
    Q_OBJECT
public:
    explicit Log_En_Memoire(QObject *parent = nullptr);

    // The lines as a model: what the list shows, and what the log edits (log/journal.h) change.
    Modele_Lignes &Modele() { return *modele_; }
    const Modele_Lignes &Modele() const { return *modele_; }
    const std::vector<std::string> &Lignes() const { return modele_->Lignes(); }
    int Nombre() const { return modele_->Nombre(); }
    // Line i (0-based); "" out of range.
    std::string Ligne(int i) const;

    // The selection, shared with the list that shows the log.
    QItemSelectionModel &Selection() { return *selection_; }
    // The selected line's index, -1 when none.
    int Index() const;
    // Highlights line i (-1 or out of range: none) and raises clic() when a line is then selected,
    // even the one already selected: the main window's list Click runs before the caller goes on.
    void Selectionner(int i);
    // Highlights line i without raising clic().
    void Surligner(int i);

signals:
    void clic();

private:
    Modele_Lignes *modele_;
    QItemSelectionModel *selection_;
};
