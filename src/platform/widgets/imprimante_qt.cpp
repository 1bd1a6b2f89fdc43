#include "platform/widgets/imprimante_qt.h"

#include "platform/services.h"
#include "platform/widgets/ui.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <optional>
#include <vector>

namespace {
// The index of the first character that is not a blank (the text's size when there is none).
qsizetype Debut_Texte(const QString &t)
{
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == QLatin1Char(' '))
        ++i;
    return i;
}

// The lines in which a printed line is drawn so that none passes `largeur`: the line itself when
// it fits (trailing blanks print nothing and are not measured); otherwise it goes on over the next
// lines, each broken at the last blank that fits (at the edge for a word wider than the page) and
// indented as the line itself, so that a line set to the right goes on under its own beginning.
QStringList Lignes_Dans_Largeur(const QString &ligne, const QFontMetricsF &m, double largeur)
{
    const auto tient = [&](const QString &t) { return m.horizontalAdvance(t) <= largeur; };
    QString reste = ligne;
    while (reste.endsWith(QLatin1Char(' ')))
        reste.chop(1);
    const QString retrait(Debut_Texte(reste), QLatin1Char(' '));
    QStringList lignes;
    while (!tient(reste)) {
        // The number of characters that fit, by halving.
        qsizetype n = 0, trop = reste.size();
        while (trop - n > 1) {
            const qsizetype milieu = (n + trop) / 2;
            (tient(reste.left(milieu)) ? n : trop) = milieu;
        }
        const qsizetype debut = Debut_Texte(reste);
        if (n <= debut && debut > 0) {
            // The indent alone fills the width: this part starts at the margin.
            reste = reste.mid(debut);
            continue;
        }
        const qsizetype blanc = reste.lastIndexOf(QLatin1Char(' '), n);
        const qsizetype coupe = blanc > debut ? blanc : std::max<qsizetype>(n, 1);
        QString morceau = reste.left(coupe);
        while (morceau.endsWith(QLatin1Char(' ')))
            morceau.chop(1);
        lignes << morceau;
        reste = retrait + reste.mid(coupe).mid(Debut_Texte(reste.mid(coupe)));
    }
    lignes << reste;
    return lignes;
}

// A4 portrait, measured from the paper's edges.
QPageLayout Papier_A4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}
} // namespace

// The lines of the document being printed, each with the font it was printed in. The document
// is drawn when it ends, so that an abandoned one leaves nothing behind.
struct Imprimante_Qt::Page {
    struct Ligne {
        QString texte;
        QString police;
        double taille;
        bool gras;
    };
    std::vector<Ligne> lignes;
};

Imprimante_Qt::Imprimante_Qt(const QString &fichier_pdf) : page_(std::make_unique<Page>()), fichier_pdf_(fichier_pdf) {}

Imprimante_Qt::~Imprimante_Qt()
{
    if (pdf_)
        pdf_->end();
}

void Imprimante_Qt::Commencer()
{
    if (printer_)
        return;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageLayout(Papier_A4());
    // Every place on the page is measured from the paper's edges, whatever margins the printer
    // would impose, so that the labels land on the same place on every printer.
    printer_->setFullPage(true);
}

bool Imprimante_Qt::Choisir(const QString &nom_fichier)
{
    Commencer();
    Fin_Impression(); // a run left open by its printout ends here
    page_->lignes.clear();
    const QFileInfo nom(nom_fichier);
    printer_->setDocName(nom.completeBaseName());
    // A run on imposed A4 paper keeps the paper chosen before, which the next run gets back.
    const bool a4 = Papier_Impose() == Papier::A4;
    if (a4) {
        if (!papier_choisi_)
            papier_choisi_ = printer_->pageLayout();
        printer_->setPageLayout(Papier_A4());
    } else if (papier_choisi_) {
        printer_->setPageLayout(*papier_choisi_);
        papier_choisi_.reset();
    }
    if (!fichier_pdf_.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(fichier_pdf_);
        return true;
    }
    // The dialog proposes the printout's own file: beside the last PDF file written, or in the home
    // folder when the printer is a PDF file not yet named (a machine without a printer). After a
    // printer, the dialog names the file after the document itself.
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        const QString dernier = printer_->outputFileName();
        printer_->setOutputFileName((dernier.isEmpty() ? QDir::home() : QFileInfo(dernier).dir()).filePath(nom.fileName()));
    }
    if (!services().Choisir_Imprimante(*printer_))
        return false;
    // The stationery is A4 whatever paper the dialog shows.
    if (a4)
        printer_->setPageLayout(Papier_A4());
    return true;
}

double Imprimante_Qt::Largeur_Imprimable() const
{
    const double mm = printer_->resolution() / 25.4;
    return printer_->pageLayout().fullRectPixels(printer_->resolution()).width() - 2 * Marge_Page_mm * mm;
}

bool Imprimante_Qt::Tient_Sur_Une_Ligne(const QString &ligne)
{
    Commencer();
    const QFont f(Police_Papier(Nom_Police(), Taille_Police(), Gras()), printer_.get());
    return Lignes_Dans_Largeur(ligne, QFontMetricsF(f, printer_.get()), Largeur_Imprimable()).size() == 1;
}

void Imprimante_Qt::Imprimer(const QString &ligne)
{
    for (const QString &morceau : ligne.split(QStringLiteral("\r\n")))
        page_->lignes.push_back({morceau, Nom_Police(), Taille_Police(), Gras()});
}

void Imprimante_Qt::Abandonner()
{
    page_->lignes.clear();
}

bool Imprimante_Qt::Fin_Document()
{
    if (page_->lignes.empty())
        return true;
    Commencer();
    bool ok;
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        // The run's file is opened by its first document; the next documents follow on new pages.
        const bool premier = !pdf_;
        if (premier) {
            pdf_ = std::make_unique<QPainter>();
            pdf_en_echec_ = !pdf_->begin(printer_.get());
        }
        ok = !pdf_en_echec_ && Dessiner(*pdf_, premier);
        pdf_en_echec_ = !ok;
    } else {
        QPainter p;
        ok = p.begin(printer_.get());
        if (ok) {
            ok = Dessiner(p, true);
            ok = p.end() && ok && printer_->printerState() != QPrinter::Error;
        }
    }
    page_->lignes.clear();
    if (ok)
        ++documents_;
    return ok;
}

bool Imprimante_Qt::Fin_Impression()
{
    if (!pdf_)
        return true;
    const bool ouvert = pdf_->isActive();
    const bool ok = (!ouvert || pdf_->end()) && !pdf_en_echec_ && printer_->printerState() != QPrinter::Error;
    pdf_.reset();
    pdf_en_echec_ = false;
    return ok;
}

// Draws the lines of the document being ended, from the top line of the stationery, a new page
// whenever the next line would pass the bottom border; `premier`: the painter is on a fresh page.
bool Imprimante_Qt::Dessiner(QPainter &p, bool premier)
{
    if (!p.isActive())
        return false;
    if (!premier && !printer_->newPage())
        return false;
    const double point = printer_->resolution() / 72.0;
    const double mm = printer_->resolution() / 25.4;
    const QRect feuille = printer_->pageLayout().fullRectPixels(printer_->resolution());
    const double gauche = Marge_Page_mm * mm;
    const double largeur = Largeur_Imprimable();
    const double haut = Marge_Haut_mm() * mm;
    const double bas = feuille.height() - Marge_Page_mm * mm;
    double y = haut;
    QString police;
    double taille = -1;
    bool gras = false;
    std::optional<QFontMetricsF> mesure;
    double hauteur = 0;
    for (const auto &l : page_->lignes) {
        if (l.police != police || l.taille != taille || l.gras != gras) {
            police = l.police;
            taille = l.taille;
            gras = l.gras;
            const QFont f(Police_Papier(police, taille, gras), printer_.get());
            p.setFont(f);
            mesure.emplace(f, printer_.get());
            hauteur = Hauteur_Ligne(taille) * Echelle_Lignes() * point;
        }
        for (const QString &texte : Lignes_Dans_Largeur(l.texte, *mesure, largeur)) {
            if (y > haut && y + hauteur > bas) {
                if (!printer_->newPage())
                    return false;
                y = haut;
            }
            if (!texte.isEmpty())
                p.drawText(QPointF(gauche, y + mesure->ascent()), texte);
            y += hauteur;
        }
    }
    return true;
}
