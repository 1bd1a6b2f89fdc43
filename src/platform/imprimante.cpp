#include "platform/imprimante.h"

#include "platform/ui.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <vector>

namespace {
std::unique_ptr<Imprimante> &Courante()
{
    static std::unique_ptr<Imprimante> i;
    return i;
}
} // namespace

Imprimante &imprimante()
{
    auto &i = Courante();
    if (!i)
        i = std::make_unique<Imprimante_Qt>();
    return *i;
}

void Installer_Imprimante(std::unique_ptr<Imprimante> i)
{
    Courante() = std::move(i);
}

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

Imprimante_Qt::~Imprimante_Qt() = default;

void Imprimante_Qt::Commencer()
{
    if (printer_)
        return;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(Marge_Page_mm, Marge_Page_mm, Marge_Page_mm, Marge_Page_mm),
                                        QPageLayout::Millimeter));
    printer_->setDocName(QStringLiteral("Tervane"));
}

bool Imprimante_Qt::Choisir()
{
    Commencer();
    if (!fichier_pdf_.isEmpty())
        return true;
    QPrintDialog dialogue(printer_.get(), QApplication::activeWindow());
    dialogue.setWindowTitle(QStringLiteral("Imprimer"));
    return dialogue.exec() == QDialog::Accepted;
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
    const std::vector<Page::Ligne> lignes = std::move(page_->lignes);
    page_->lignes.clear();
    Commencer();
    if (!fichier_pdf_.isEmpty()) {
        // Every document of a run goes to its own file: the first under the name given, the next
        // ones numbered after it ("etiquettes.pdf", "etiquettes-2.pdf", ...).
        QString nom = fichier_pdf_;
        if (documents_ > 0) {
            const QFileInfo f(fichier_pdf_);
            nom = f.path() + QLatin1Char('/') + f.completeBaseName() + QLatin1Char('-')
                  + QString::number(documents_ + 1) + QStringLiteral(".pdf");
        }
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(nom);
    }
    printer_->setPageMargins(QMarginsF(Marge_Page_mm, Marge_Haut_mm(), Marge_Page_mm, Marge_Page_mm),
                             QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(printer_.get()))
        return false;
    const double dpi = printer_->resolution();
    const double hauteur_page = printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    double y = 0;
    QString police;
    double taille = -1;
    bool gras = false;
    double monte = 0;
    double hauteur = 0;
    for (const auto &l : lignes) {
        if (l.police != police || l.taille != taille || l.gras != gras) {
            police = l.police;
            taille = l.taille;
            gras = l.gras;
            const QFont f(Police(police, taille, gras), printer_.get());
            p.setFont(f);
            monte = QFontMetricsF(f, printer_.get()).ascent();
            hauteur = Hauteur_Ligne(taille) * Echelle_Lignes() * dpi / 72.0;
        }
        if (y > 0 && y + hauteur > hauteur_page) {
            if (!printer_->newPage()) {
                p.end();
                return false;
            }
            y = 0;
        }
        if (!l.texte.isEmpty())
            p.drawText(QPointF(0, y + monte), l.texte);
        y += hauteur;
    }
    const bool ok = p.end() && printer_->printerState() != QPrinter::Error;
    if (ok)
        ++documents_;
    return ok;
}
