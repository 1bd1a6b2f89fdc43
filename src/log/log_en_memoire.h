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

    // The selected QSO of the whole program: the line the list's Click last made the selected one
    // (Ligne_Selectionnee, "" until then) and its 1-based number (Numero_Selectionne, 0 until
    // then). The Click notes both; a window that changed the QSO (its QSL marks) notes its new
    // line.
    const std::string &Ligne_Selectionnee() const { return ligne_selectionnee_; }
    int Numero_Selectionne() const { return numero_selectionne_; }
    void Noter_Selection(const std::string &ligne, int numero);
    void Noter_Ligne_Selectionnee(const std::string &ligne) { ligne_selectionnee_ = ligne; }

signals:
    void clic();

private:
    Modele_Lignes *modele_;
    QItemSelectionModel *selection_;
    std::string ligne_selectionnee_;
    int numero_selectionne_ = 0;
};
