#include "support/log_test.h"
#include "support/reglages_test.h"

#include "log/impression.h"
#include "log/marques_qsl.h"
#include "log/reglages.h"
#include "platform/widgets/imprimante_qt.h"
#include "qsl/etiquettes.h"
#include "qsl/select_qso.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Sorte = Appel_Imprimante::Sorte;

class Impression_Etiquettes : public Log_Test
{
protected:
    void TearDown() override
    {
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();
        Log_Test::TearDown();
    }
    // A log of n QSOs, all chosen in order; the label window open on them.
    Etiquettes &Ouvrir(int n)
    {
        Charger(Records(n));
        Liste_QSL_Preremplie() = false;
        Fenetre<Select_QSO>().Select_All->click();
        Etiquettes &e = Fenetre<Etiquettes>();
        e.RxTx->setText(QStringLiteral("FT847"));
        e.Antenne->setText(QStringLiteral("Dipole"));
        return e;
    }
    int Questions_Log() const
    {
        const auto textes = svc->Textes();
        return static_cast<int>(std::count(textes.begin(), textes.end(), QStringLiteral("   Voulez vous mettre à jour le log ?")));
    }
};

} // namespace

// The frames' captions sit on their top border: the check box placed just under the caption of
// "Options" stands inside the frame, not across its border.
TEST_F(Impression_Etiquettes, TheCheckBoxUnderTheOptionsCaptionStandsInsideTheFrame)
{
    Etiquettes &e = Ouvrir(1);
    const QImage cadre = e.Frame6->grab().toImage();
    const QColor fond = e.Frame6->palette().color(QPalette::Window);
    // The top border, in the column next to the right border (clear of the caption and the box).
    const int x = cadre.width() - 4;
    int bord = -1;
    for (int y = 0; y < cadre.height() && bord < 0; ++y)
        if (std::abs(qGray(cadre.pixel(x, y)) - qGray(fond.rgb())) > 12)
            bord = y;
    ASSERT_GE(bord, 0);
    EXPECT_LT(bord, e.Arret_Imp->y()) << "the top border runs across the check box";
    EXPECT_EQ(e.Frame6->title(), QStringLiteral("Options"));
}

TEST_F(Impression_Etiquettes, TooLongTextsAreRefusedBeforeAnythingIsStored)
{
    Etiquettes &e = Ouvrir(2);
    const struct {
        QString tx, ant, message;
    } cas[] = {
        {QString(16, 'T'), QString(20, 'A'), QStringLiteral("15 caracteres maxi pour le TX")},
        {QString(15, 'T'), QString(16, 'A'), QStringLiteral("15 caracteres maxi pour l'antenne")},
    };
    for (const auto &c : cas) {
        svc->messages.clear();
        e.RxTx->setText(c.tx);
        e.Antenne->setText(c.ant);
        e.Imprime->click();
        EXPECT_EQ(svc->Textes(), std::vector<QString>{c.message});
    }
    EXPECT_TRUE(imp->appels.empty());
    EXPECT_FALSE(Reglages::Lire_Station_Present(Reglages::Cle::Transceiver).has_value());
}

TEST_F(Impression_Etiquettes, SettingsAreStoredAndReadBackAtTheNextOpening)
{
    Etiquettes &e = Ouvrir(2);
    EXPECT_TRUE(e.Langue[1]->isChecked());
    EXPECT_TRUE(e.Type_2->isChecked());
    EXPECT_EQ(e.Planche_Choisie(), 1);
    EXPECT_EQ(e.Label14->text(), QStringLiteral(" Merci  pour  le  QSO    Pse QSL"));
    e.RxTx->setText(QString(15, 'T'));
    e.Antenne->setText(QStringLiteral(" Yagi 5 el "));
    e.Langue[2]->Selectionner();
    e.Type_1->Selectionner();
    e.Etiqu_3->Selectionner();
    imp->annuler = true;
    e.Imprime->click();
    EXPECT_TRUE(imp->Appels(Sorte::Ligne).empty()) << "Cancel prints nothing";
    EXPECT_EQ(Questions_Log(), 0) << "and offers no marking";

    Decharger<Etiquettes>();
    Etiquettes &f = Fenetre<Etiquettes>();
    EXPECT_EQ(f.RxTx->text(), QString(15, 'T'));
    EXPECT_EQ(f.Antenne->text(), QStringLiteral(" Yagi 5 el "));
    EXPECT_TRUE(f.Langue[2]->isChecked());
    EXPECT_EQ(f.Label14->text(), QStringLiteral("Tnx for the QSO  Pse QSL"));
    EXPECT_TRUE(f.Type_1->isChecked());
    EXPECT_EQ(f.Planche_Choisie(), 3);
    EXPECT_FALSE(f.Arret_Imp->isChecked());
    f.Langue[1]->Selectionner();
    EXPECT_EQ(f.Label14->text(), QStringLiteral("Merci pour le QSO   Pse QSL"));

    // An unknown stored format leaves the first sheet selected.
    Ecrire_Reglage_Station(Reglages::Cle::Format_Etiquette, QStringLiteral("7"));
    Decharger<Etiquettes>();
    EXPECT_EQ(Fenetre<Etiquettes>().Planche_Choisie(), 1);
}

TEST_F(Impression_Etiquettes, SixteenQSOsMakeOneSheetSeventeenMakeTwo)
{
    for (int n : {16, 17}) {
        imp->appels.clear();
        imp->documents.clear();
        imp->Definir_Nom_Police(QStringLiteral("Arial"));
        imp->Definir_Taille_Police(10);
        Etiquettes &e = Ouvrir(n);
        svc->reponses = {Reponse::Non};
        e.Imprime->click();
        ASSERT_EQ(imp->documents.size(), n == 16 ? 1u : 2u) << n;
        // Top margin (3 lines), 8 rows of 7 lines, a gap after the first 7 rows.
        EXPECT_EQ(imp->documents[0].size(), 3u + 8 * 7 + 7);
        EXPECT_EQ(imp->Appels(Sorte::Fin_Document).size(), imp->documents.size()) << "no empty job after the loop";
        EXPECT_EQ(imp->Appels(Sorte::Choisir).size(), 1u);
        if (n == 17) {
            const auto &d = imp->documents[1];
            ASSERT_EQ(d.size(), 3u + 7 + 1);
            EXPECT_EQ(d[0], QString());
            EXPECT_TRUE(d[3].contains(QStringLiteral("pour F1A17")));
            EXPECT_EQ(d[3].count(QStringLiteral("De F6ABC")), 1) << "the right label is left blank";
        }
        // Every label line in Courier New at its size, bold on the call and thank-you lines only.
        const auto lignes = imp->Appels(Sorte::Ligne);
        EXPECT_EQ(lignes[3].police, QStringLiteral("Courier New"));
        EXPECT_EQ(lignes[3].taille, 15);
        EXPECT_TRUE(lignes[3].gras);
        EXPECT_FALSE(lignes[5].gras);
        EXPECT_EQ(lignes[9].taille, 11);
        EXPECT_TRUE(lignes[9].gras);
        EXPECT_EQ(lignes[10].taille, 10) << "the gap of sheet 1";
        EXPECT_EQ(imp->Nom_Police(), QStringLiteral("Arial"));
        EXPECT_EQ(imp->Taille_Police(), 10);
        EXPECT_FALSE(imp->Gras());
        EXPECT_EQ(imp->Marge_Haut_mm(), Imprimante::Marge_Page_mm);
        EXPECT_EQ(imp->Echelle_Lignes(), 1.0);
        EXPECT_EQ(Questions_Log(), 1);
        svc->messages.clear();
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();
    }
}

TEST_F(Impression_Etiquettes, PauseAfterEachSheetAndTheLogQuestion)
{
    const struct {
        std::deque<Reponse> reponses;
        std::size_t documents;
        int questions_log;
        std::vector<char> etats;
    } cas[] = {
        {{Reponse::Non}, 1, 0, std::vector<char>(32, '1')},
        {{Reponse::Oui, Reponse::Oui, Reponse::Oui}, 2, 1, std::vector<char>(32, '2')},
    };
    for (const auto &c : cas) {
        imp->documents.clear();
        svc->messages.clear();
        Etiquettes &e = Ouvrir(32);
        e.Etiqu_4->Selectionner();
        e.Arret_Imp->setChecked(true);
        svc->reponses = c.reponses;
        e.Imprime->click();
        EXPECT_EQ(imp->documents.size(), c.documents);
        EXPECT_EQ(svc->Textes()[0], QString(15, ' ') + QStringLiteral("Page suivante ?"));
        EXPECT_EQ(Questions_Log(), c.questions_log);
        std::vector<char> etats;
        for (const auto &r : Lire_Fichier_Test(Fichier_Log()))
            etats.push_back(r[134]);
        EXPECT_EQ(etats, c.etats);
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();
    }
}

TEST_F(Impression_Etiquettes, AFailedSheetIsToldAndMarksNothing)
{
    Etiquettes &e = Ouvrir(3);
    imp->echec = true;
    e.Imprime->click();
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("n'a pas pu être imprimée")));
    EXPECT_EQ(Records_Liste(), Lire_Fichier_Test(Fichier_Log()));
    EXPECT_EQ(Lire_Fichier_Test(Fichier_Log())[0][134], '1');
}

// Each sheet printed to PDF and measured: every word on a label of the sheet's grid, the rows on
// their labels from the printable top, and the same word of the right label one left cell (in
// characters of 0.6 em) right of the left label's.
TEST_F(Impression_Etiquettes, EachWordLandsOnItsLabelInThePdf)
{
    constexpr double pt = 25.4 / 72;
    const struct {
        int planche;
        double largeur, gauche, gouttiere; // the labels: width, left border, gap between the two
        double haut, hauteur, pas;         // the first label's top, a label's height, the pitch
        double premiere_rangee;            // where the first row is printed
        int decalage_11, decalage_15;      // the left cell at 11 and 15 points, less the shift
        int blancs_date;                   // the characters before the date line's first word
    } cas[] = {
        {1, 99.1, 4.65, 2.5, 12.9, 33.9, 33.9, 12.9, 43, 31, 6},
        {2, 99.1, 4.65, 2.5, 12.5, 34, 34, 12.5, 43, 31, 6},
        {3, 105, 0, 0, 0.5, 37, 37, 5.0, 43, 31, 6}, // from the printable top, 4.5 mm into the labels
        {4, 105, 0, 0, 8.5, 35, 35, 8.5, 41, 30, 7}, // the left label shifted by two
    };
    constexpr double jeu = 0.2; // what the PDF's rounding may move a box
    for (const auto &c : cas) {
        SCOPED_TRACE(c.planche);
        const QString pdf = Chemin(QStringLiteral("planche%1.pdf").arg(c.planche));
        auto neuve = std::make_unique<Imprimante_Test>();
        imp = neuve.get();
        Installer_Imprimante(std::move(neuve));
        imp->pdf = pdf;
        // Call signs of one length, so that both labels of a row are centred alike.
        std::vector<std::string> records;
        for (int k = 0; k < 16; ++k)
            records.push_back(Record_Test("12/05/21", std::string("F1AA") + static_cast<char>('A' + k), "12:00",
                                          "144 Mhz", "75"));
        Charger(records);
        Liste_QSL_Preremplie() = false;
        Fenetre<Select_QSO>().Select_All->click();
        Etiquettes &e = Fenetre<Etiquettes>();
        e.RxTx->setText(QStringLiteral("FT847"));
        e.Antenne->setText(QStringLiteral("Dipole"));
        const std::array<Option *, 4> options = {e.Etiqu_1, e.Etiqu_2, e.Etiqu_3, e.Etiqu_4};
        options[static_cast<std::size_t>(c.planche - 1)]->Selectionner();
        svc->reponses = {Reponse::Non};
        e.Imprime->click();
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();

        const std::vector<Mot_Pdf> mots = Mots_Pdf(pdf);
        ASSERT_FALSE(mots.empty());
        // Row and side of the label each word stands on (-1: none).
        auto rangee = [&](const Mot_Pdf &m) {
            for (int r = 0; r < 8; ++r) {
                const double haut = c.haut + r * c.pas;
                if (m.y0 >= haut - jeu && m.y1 <= haut + c.hauteur + jeu)
                    return r;
            }
            return -1;
        };
        auto cote = [&](const Mot_Pdf &m) {
            for (int k = 0; k < 2; ++k) {
                const double gauche = c.gauche + k * (c.largeur + c.gouttiere);
                if (m.x0 >= gauche - jeu && m.x1 <= gauche + c.largeur + jeu)
                    return k;
            }
            return -1;
        };
        std::map<std::pair<int, QString>, std::vector<const Mot_Pdf *>> par_rangee;
        for (const Mot_Pdf &m : mots) {
            EXPECT_EQ(m.page, 1);
            const int r = rangee(m), k = cote(m);
            EXPECT_TRUE(r >= 0 && k >= 0) << m.texte.toStdString() << " at " << m.x0 << "," << m.y0 << " mm";
            // Inside the printable area: 5 mm from every edge.
            EXPECT_GE(m.y0, 5 - jeu) << m.texte.toStdString();
            EXPECT_GE(m.x0, 5 - jeu) << m.texte.toStdString();
            EXPECT_LE(m.x1, 205 + jeu) << m.texte.toStdString();
            par_rangee[{r, m.texte}].push_back(&m);
        }
        for (int r = 0; r < 8; ++r) {
            SCOPED_TRACE(r + 1);
            const auto &de = par_rangee[{r, QStringLiteral("De")}];
            ASSERT_EQ(de.size(), 2u);
            EXPECT_NEAR(de[0]->y0, c.premiere_rangee + r * c.pas, 1.0) << "the row's top";
            EXPECT_NEAR(de[1]->x0 - de[0]->x0, c.decalage_15 * 0.6 * 15 * pt, 1.0) << "De";
            for (const char *mot : {"Date", "Bande", "TX", "Merci"}) {
                const auto &m = par_rangee[{r, QString::fromLatin1(mot)}];
                ASSERT_EQ(m.size(), 2u) << mot;
                EXPECT_NEAR(m[1]->x0 - m[0]->x0, c.decalage_11 * 0.6 * 11 * pt, 1.0) << mot;
            }
            // The date line's fixed side blanks (and the shift of the sheet's left label) set its
            // first word's column.
            const auto &date = par_rangee[{r, QStringLiteral("Date")}];
            EXPECT_NEAR(date[0]->x0, 5 + c.blancs_date * 0.6 * 11 * pt, 1.0);
        }
    }
}

// Printed to a PDF file chosen in the printer dialog, a run of two sheets is one file of two
// pages; the log question comes once the file is written, and not when it could not be.
TEST_F(Impression_Etiquettes, TwoSheetsToAPdfChosenInTheDialogMakeOneFile)
{
    Installer_Imprimante(std::make_unique<Imprimante_Qt>());
    imp = nullptr;
    const struct {
        QString fichier;
        int questions_log;
    } cas[] = {
        {Chemin(QStringLiteral("planches.pdf")), 1},
        {Chemin(QStringLiteral("absent/planches.pdf")), 0},
    };
    for (const auto &c : cas) {
        svc->messages.clear();
        svc->impressions_pdf = {c.fichier};
        svc->reponses = {Reponse::Non};
        Etiquettes &e = Ouvrir(17);
        e.Imprime->click();
        EXPECT_EQ(Questions_Log(), c.questions_log);
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();
    }
    EXPECT_EQ(QFileInfo(svc->pdf_proposes.front()).fileName(), QStringLiteral("F6ABC_etiquettes.pdf"));
    EXPECT_TRUE(svc->messages[0].texte.contains(QStringLiteral("n'a pas pu être imprimée")));

    std::vector<QString> pages(3);
    for (const Mot_Pdf &m : Mots_Pdf(cas[0].fichier))
        pages[static_cast<std::size_t>(std::min(m.page, 2))] += m.texte + QLatin1Char(' ');
    EXPECT_TRUE(pages[1].contains(QStringLiteral("pour F1A1 ")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("pour F1A16 ")));
    EXPECT_EQ(pages[2].trimmed(),
              QStringLiteral("De F6ABC pour F1A17 Date 17/01/21 Time 12:00 UTC Bande 144 Mhz RST 59 Mode SSB "
                             "TX FT847 Ant Dipole Merci pour le QSO Pse QSL"));
}

// The sheets are A4 by their own dimensions: a label run prints on A4 portrait whether an earlier
// printout chose A5 or the run's own dialog shows it, both labels of each row side by side; the
// printout after it gets the operator's paper back.
TEST_F(Impression_Etiquettes, SheetsPrintOnA4WhateverPaperWasChosenBefore)
{
    Installer_Imprimante(std::make_unique<Imprimante_Qt>());
    imp = nullptr;
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Millimeter);
    const auto meme_taille = [](const QSizeF &a, const QSizeF &b) {
        return std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
    };
    const auto imprimer_texte = [&](const QString &pdf) {
        svc->impressions_pdf = {pdf};
        Impression_Texte i(9, QStringLiteral("F6ABC_ddfm.pdf"));
        i.Ligne(QStringLiteral("DDFM"));
        EXPECT_TRUE(i.Terminer());
    };
    svc->papier = QPageSize::A5;
    imprimer_texte(Chemin(QStringLiteral("ddfm.pdf")));
    EXPECT_TRUE(meme_taille(Page_Pdf(Chemin(QStringLiteral("ddfm.pdf"))), a5));

    // The dialog accepted as it comes, then A5 picked in the label run's own dialog.
    for (const std::optional<QPageSize::PageSizeId> dialogue : {std::optional<QPageSize::PageSizeId>(), {QPageSize::A5}}) {
        SCOPED_TRACE(dialogue.has_value());
        const QString pdf = Chemin(QStringLiteral("etiquettes.pdf"));
        svc->papier = dialogue;
        svc->impressions_pdf = {pdf};
        svc->reponses = {Reponse::Non};
        Ouvrir(16).Imprime->click();
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();
        EXPECT_TRUE(meme_taille(Page_Pdf(pdf), a4)) << Page_Pdf(pdf).width() << " x " << Page_Pdf(pdf).height();
        int gauche = 0, droite = 0;
        for (const Mot_Pdf &m : Mots_Pdf(pdf)) {
            EXPECT_EQ(m.page, 1) << m.texte.toStdString();
            if (m.texte == QStringLiteral("De"))
                ++(m.x1 < a4.width() / 2 ? gauche : droite);
        }
        EXPECT_EQ(gauche, 8) << "labels in the left column";
        EXPECT_EQ(droite, 8) << "labels in the right column";
    }

    svc->papier.reset();
    imprimer_texte(Chemin(QStringLiteral("ddfm 2.pdf")));
    EXPECT_TRUE(meme_taille(Page_Pdf(Chemin(QStringLiteral("ddfm 2.pdf"))), a5)) << "the operator's paper";
}
