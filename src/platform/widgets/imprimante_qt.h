// The real printer: a QPrinter chosen in the French print dialog (a printer or a PDF file), on A4
// pages until the operator chooses another paper: lines flow down the page and a new page starts
// when the next line would not fit. A line wider than the page between its borders goes on over
// the next lines, so that nothing is lost past the paper's edge.
#pragma once

#include "platform/imprimante.h"

#include <QPageLayout>
#include <QString>
#include <memory>
#include <optional>

class QPainter;
class QPrinter;

// The real printer, on Qt. The printer chosen stays from one run to the next. On a printer every
// document is a print job of its own; printed to a PDF file, the documents of a run are the
// pages of that one file, written from the run's first document to its end. With a PDF file
// named here, the dialog is not shown and every run goes to that file (the benchmarks and the
// PDF tests use this).
class Imprimante_Qt : public Imprimante
{
public:
    explicit Imprimante_Qt(const QString &fichier_pdf = QString());
    ~Imprimante_Qt() override;
    bool Choisir(const QString &nom_fichier) override;
    void Imprimer(const QString &ligne) override;
    bool Fin_Document() override;
    void Abandonner() override;
    bool Fin_Impression() override;
    bool Tient_Sur_Une_Ligne(const QString &ligne) override;
    // Documents ended so far.
    int Documents() const { return documents_; }

private:
    struct Page;
    void Commencer();
    bool Dessiner(QPainter &p, bool premier);
    double Largeur_Imprimable() const;
    std::unique_ptr<QPrinter> printer_;
    // The paper the operator had chosen, kept while runs on imposed A4 paper go out.
    std::optional<QPageLayout> papier_choisi_;
    std::unique_ptr<Page> page_;
    // The PDF file of the run, open from the run's first document to its end.
    std::unique_ptr<QPainter> pdf_;
    bool pdf_en_echec_ = false;
    QString fichier_pdf_;
    int documents_ = 0;
};
