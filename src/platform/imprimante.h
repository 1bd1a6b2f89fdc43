// The printer: plain text lines in the current font, one call per line, sent when the document
// ends. A print run begins with the printer dialog and ends once its documents are out (a label
// run has one document per sheet). The font (name, size, bold) stays from one printout to the
// next, as on a real printer, so that a printout can remember it and put it back.
//
// The real printer (platform/widgets/imprimante_qt.h) is a QPrinter chosen in the French print
// dialog; tests install a recording printer instead.
#pragma once

#include <QString>
#include <memory>

class Imprimante
{
public:
    virtual ~Imprimante() = default;

    QString Nom_Police() const { return nom_police_; }
    double Taille_Police() const { return taille_police_; }
    bool Gras() const { return gras_; }
    virtual void Definir_Nom_Police(const QString &nom) { nom_police_ = nom; }
    virtual void Definir_Taille_Police(double taille) { taille_police_ = taille; }
    virtual void Definir_Gras(bool gras) { gras_ = gras; }

    // Starts a print run with the printer dialog: true when the operator chose a printer (or a
    // file), false on Cancel. `nom_fichier` ("F6ABC_log.pdf") is the file the dialog proposes
    // when the operator prints to a file: in the folder of the last PDF file written, or the
    // dialog's own folder.
    virtual bool Choisir(const QString &nom_fichier) = 0;
    // Prints one line in the current font and goes to the next line. A text holding CR LF is
    // printed as several lines, so a text that ends with CR LF leaves an empty line after it.
    virtual void Imprimer(const QString &ligne) = 0;
    // Ends the document: what was printed since the last end goes out as one print job, or as
    // the next pages of the run's PDF file (nothing goes out when nothing was printed). False
    // when the printer or the file could not be written.
    virtual bool Fin_Document() = 0;
    // Drops what was printed since the last end, without sending anything.
    virtual void Abandonner() = 0;
    // Ends the run: the PDF file of the run is closed, holding the pages of all its documents
    // in order. False when it could not be written.
    virtual bool Fin_Impression() = 0;

    // The height of a printed line in points for a font size: the line spacing of Courier New
    // (1.133 times the size), whatever font draws the text, so that page and label geometry do
    // not depend on the font installed.
    static double Hauteur_Ligne(double taille) { return taille * 1.133; }
    // Blank border of the page, in millimetres, on every side.
    static constexpr double Marge_Page_mm = 5.0;

    // Geometry of the documents ended from now on, for printouts placed on pre-cut stationery
    // (the label sheets): the page's top border in millimetres, and a factor applied to every
    // line height so that a run of lines matches the stationery's pitch. The defaults
    // (Marge_Page_mm, 1) are those of every other printout; a printout that changes them puts
    // them back when it ends.
    void Definir_Geometrie(double marge_haut_mm, double echelle_lignes)
    {
        marge_haut_mm_ = marge_haut_mm;
        echelle_lignes_ = echelle_lignes;
    }
    double Marge_Haut_mm() const { return marge_haut_mm_; }
    double Echelle_Lignes() const { return echelle_lignes_; }

    // The paper of the runs started from now on: the one chosen in the printer dialog, as every
    // printout has it, or A4 portrait whatever the dialog or an earlier run chose, for stationery
    // of A4 sheets (the label sheets). A printout that imposes A4 puts the choice back when it
    // ends; the next run then has the paper the operator chose before.
    enum class Papier { Au_Choix, A4 };
    void Definir_Papier(Papier papier) { papier_ = papier; }
    Papier Papier_Impose() const { return papier_; }

    // Whether a line, in the current font, stands on one line of the paper chosen for the run,
    // between the page's borders (the real printer measures it once the run has begun; a printer
    // without paper takes every line).
    virtual bool Tient_Sur_Une_Ligne(const QString &) { return true; }

private:
    QString nom_police_ = QStringLiteral("Arial");
    double taille_police_ = 10;
    bool gras_ = false;
    double marge_haut_mm_ = Marge_Page_mm;
    double echelle_lignes_ = 1.0;
    Papier papier_ = Papier::Au_Choix;
};

// The printer in use: the one installed last (the program installs the real one, Imprimante_Qt of
// platform/widgets/imprimante_qt.h; a test or a benchmark installs its own). With none installed,
// a program without windows has no printer: every print run is refused as a cancelled dialog.
Imprimante &imprimante();
void Installer_Imprimante(std::unique_ptr<Imprimante> i);

