// The printing protocol shared by the printouts, and the real printer's PDF output.
#include "support/test_support.h"

#include "log/impression.h"
#include "platform/fichiers.h"
#include "platform/widgets/imprimante_qt.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using Sorte = Appel_Imprimante::Sorte;

class Impression : public Test_Tervane
{
protected:
    void SetUp() override
    {
        Test_Tervane::SetUp();
        imp->Definir_Nom_Police(QStringLiteral("Arial"));
        imp->Definir_Taille_Police(12);
        imp->appels.clear();
    }
    // pdftotext -layout of a PDF, and its page count.
    static QString Texte_Pdf(const QString &pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(Impression, ProtocolePoliceGrasDialogueLignesPiedFinPuisPoliceRemise)
{
    {
        Impression_Texte i(8, QStringLiteral("F6ABC_log.pdf"));
        ASSERT_TRUE(i.Acceptee());
        i.Ligne(std::string("Log de F6ABC"));
        i.Ligne(QStringLiteral("En-tête\r\n"));
        EXPECT_TRUE(i.Terminer());
    }
    const auto &a = imp->appels;
    std::vector<Sorte> sortes;
    for (const auto &c : a)
        sortes.push_back(c.sorte);
    EXPECT_EQ(sortes, (std::vector<Sorte>{Sorte::Nom_Police, Sorte::Gras, Sorte::Taille_Police, Sorte::Choisir,
                                          Sorte::Ligne, Sorte::Ligne, Sorte::Ligne, Sorte::Fin_Document,
                                          Sorte::Fin_Impression, Sorte::Gras, Sorte::Nom_Police,
                                          Sorte::Taille_Police}));
    EXPECT_EQ(a[3].texte, QStringLiteral("F6ABC_log.pdf")) << "the file the dialog proposes";
    // Lines go out in Courier New bold at the size asked; the footer is last.
    for (std::size_t k = 4; k <= 6; ++k) {
        EXPECT_EQ(a[k].police, QStringLiteral("Courier New"));
        EXPECT_EQ(a[k].taille, 8);
        EXPECT_TRUE(a[k].gras);
    }
    EXPECT_EQ(a[6].texte, Vers_QString(Ligne_Pied_Page()));
    EXPECT_EQ(Ligne_Pied_Page().find_first_not_of(' '), 37u);
    // A text ending in CR LF leaves an empty line after it.
    ASSERT_EQ(imp->documents.size(), 1u);
    EXPECT_EQ(imp->documents[0].size(), 4u);
    EXPECT_EQ(imp->documents[0][2], QString());
    // Bold off, the font put back.
    EXPECT_EQ(imp->Nom_Police(), QStringLiteral("Arial"));
    EXPECT_EQ(imp->Taille_Police(), 12);
    EXPECT_FALSE(imp->Gras());
    EXPECT_TRUE(svc->messages.empty());
}

TEST_F(Impression, AnnulerLeDialogueNImprimeRienEtRemetLaPolice)
{
    imp->annuler = true;
    {
        Impression_Texte i(9, QStringLiteral("F6ABC_log.pdf"));
        EXPECT_FALSE(i.Acceptee());
        i.Ligne(std::string("ligne"));
        EXPECT_FALSE(i.Terminer());
    }
    EXPECT_TRUE(imp->Appels(Sorte::Ligne).empty());
    EXPECT_TRUE(imp->Appels(Sorte::Fin_Document).empty());
    EXPECT_TRUE(imp->documents.empty());
    EXPECT_EQ(imp->Nom_Police(), QStringLiteral("Arial"));
    EXPECT_EQ(imp->Taille_Police(), 12);
    EXPECT_FALSE(imp->Gras());
}

TEST_F(Impression, EchecDeLImprimanteDitAuOperateurEtRemetLaPolice)
{
    imp->echec = true;
    Impression_Texte i(8, QStringLiteral("F6ABC_log.pdf"));
    i.Ligne(std::string("x"));
    EXPECT_FALSE(i.Terminer(false));
    ASSERT_EQ(svc->messages.size(), 1u);
    EXPECT_TRUE(svc->messages[0].texte.startsWith(QStringLiteral("Erreur d'impression")));
    EXPECT_EQ(imp->Nom_Police(), QStringLiteral("Arial"));
    EXPECT_FALSE(imp->Gras());
}

TEST_F(Impression, ImpressionLaisseeEnPlanEstAbandonnee)
{
    {
        Impression_Texte i(8, QStringLiteral("F6ABC_log.pdf"));
        i.Ligne(std::string("x"));
    }
    EXPECT_EQ(imp->Appels(Sorte::Abandon).size(), 1u);
    EXPECT_TRUE(imp->documents.empty());
    EXPECT_EQ(imp->Nom_Police(), QStringLiteral("Arial"));
}

TEST_F(Impression, PdfDesLignesSurPagesA4AvecSautDePage)
{
    imp->pdf = Chemin(QStringLiteral("log.pdf"));
    // At size 8 a line is 9.06 points: an A4 page less its margins holds 89 lines.
    {
        Impression_Texte i(8, QStringLiteral("F6ABC_log.pdf"));
        for (int n = 1; n <= 200; ++n)
            i.Ligne(QStringLiteral("%1 F6ABC     12/05/21 Château").arg(n, 5));
        ASSERT_TRUE(i.Terminer());
    }
    const QString texte = Texte_Pdf(imp->pdf);
    // pdftotext narrows runs of blanks: compare the words.
    EXPECT_TRUE(texte.simplified().startsWith(QStringLiteral("1 F6ABC 12/05/21 Château 2 F6ABC")));
    EXPECT_TRUE(texte.contains(QStringLiteral("200 F6ABC")));
    EXPECT_TRUE(texte.contains(QStringLiteral("© 2026 Tervane, tous droits réservés")));
    EXPECT_EQ(texte.count(QLatin1Char('\f')), 3); // three pages
    // Every page starts with the line that follows the last one of the page before.
    const QStringList pages = texte.split(QLatin1Char('\f'));
    EXPECT_TRUE(pages[1].trimmed().startsWith(QStringLiteral("90 F6ABC")));
    EXPECT_TRUE(pages[2].trimmed().startsWith(QStringLiteral("179 F6ABC")));
}

// The documents of one run (the sheets of a label run) are the pages of one PDF file, in order;
// the next run writes its own file.
TEST_F(Impression, LesDocumentsDUnePasseSontLesPagesDUnSeulPdf)
{
    const QString pdf = Chemin(QStringLiteral("planche.pdf"));
    Imprimante_Qt p(pdf);
    ASSERT_TRUE(p.Choisir(QStringLiteral("F6ABC_etiquettes.pdf")));
    EXPECT_TRUE(p.Fin_Document()); // nothing printed: nothing goes out
    EXPECT_FALSE(Fichier_Existe(pdf));
    for (const char *feuille : {"feuille 1", "feuille 2", "feuille 3"}) {
        p.Imprimer(QString::fromLatin1(feuille));
        ASSERT_TRUE(p.Fin_Document());
    }
    ASSERT_TRUE(p.Fin_Impression());
    EXPECT_EQ(p.Documents(), 3);
    EXPECT_FALSE(Fichier_Existe(Chemin(QStringLiteral("planche-2.pdf"))));
    const QStringList pages = Texte_Pdf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(pages[k].trimmed(), QStringLiteral("feuille %1").arg(k + 1));

    ASSERT_TRUE(p.Choisir(QStringLiteral("F6ABC_log.pdf")));
    p.Imprimer(QStringLiteral("log"));
    ASSERT_TRUE(p.Fin_Document());
    ASSERT_TRUE(p.Fin_Impression());
    EXPECT_EQ(Texte_Pdf(pdf).trimmed(), QStringLiteral("log"));
}

// The dialog proposes the printout's own file: the first time in the home folder (a printer left
// as an unnamed PDF file) or under its name alone (a printer), then beside the last PDF file
// chosen, never that file itself.
TEST_F(Impression, LeDialogueProposeLeFichierDeLImpression)
{
    Imprimante_Qt p;
    const QString etiquettes = Chemin(QStringLiteral("mes etiquettes.pdf"));
    svc->impressions_pdf = {etiquettes, QString()};
    ASSERT_TRUE(p.Choisir(QStringLiteral("F6ABC_etiquettes.pdf")));
    p.Imprimer(QStringLiteral("planche"));
    ASSERT_TRUE(p.Fin_Document());
    ASSERT_TRUE(p.Fin_Impression());
    EXPECT_TRUE(Texte_Pdf(etiquettes).contains(QStringLiteral("planche")));

    EXPECT_FALSE(p.Choisir(QStringLiteral("F6ABC_log.pdf"))) << "Cancel";
    ASSERT_EQ(svc->pdf_proposes.size(), 2u);
    const QString premier = svc->pdf_proposes[0];
    EXPECT_TRUE(premier == QStringLiteral("F6ABC_etiquettes.pdf") ||
                premier == QDir::home().filePath(QStringLiteral("F6ABC_etiquettes.pdf")))
        << premier.toStdString();
    EXPECT_EQ(svc->pdf_proposes[1], Chemin(QStringLiteral("F6ABC_log.pdf")));
}

TEST_F(Impression, FichierPdfImpossibleEstUnEchec)
{
    Imprimante_Qt p(Chemin(QStringLiteral("absent/dossier/x.pdf")));
    ASSERT_TRUE(p.Choisir(QStringLiteral("x.pdf")));
    p.Imprimer(QStringLiteral("x"));
    EXPECT_FALSE(p.Fin_Document());
    p.Imprimer(QStringLiteral("y"));
    EXPECT_FALSE(p.Fin_Document());
    EXPECT_FALSE(p.Fin_Impression());
}

// On A4 and on A5 paper chosen in the dialog, at every size the printouts use, the footer stands
// on one line inside the printable width, after its 37 blanks or, where they do not all fit, after
// as many as the line holds; any other line wider than that width goes on over the next lines,
// indented as itself, every word inside the width and none lost.
TEST_F(Impression, LePiedTientSurUneLigneUneLigneTropLargeContinue)
{
    Installer_Imprimante(std::make_unique<Imprimante_Qt>());
    imp = nullptr;
    constexpr double gauche = Imprimante::Marge_Page_mm, jeu = 0.2;
    const QString texte = QStringLiteral("Diplôme DDFM 5 bandes : liste des départements confirmés sur les bandes HF, "
                                         "avec la date, son indicatif, la bande et le mode de chaque QSO retenu");
    const QStringList mots_large = texte.split(QLatin1Char(' '));
    const QStringList mots_pied = Vers_QString(Ligne_Pied_Page()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString pdf = Chemin(QStringLiteral("pied.pdf"));
    const struct {
        QPageSize::PageSizeId papier;
        double largeur;
    } papiers[] = {{QPageSize::A4, 210}, {QPageSize::A5, 148}};
    int pieds_raccourcis = 0;
    for (const auto &papier : papiers) {
        const double droite = papier.largeur - Imprimante::Marge_Page_mm;
        svc->papier = papier.papier;
        for (const double taille : {7.0, 8.0, 9.0}) {
            SCOPED_TRACE(QStringLiteral("%1 mm, %2 points").arg(papier.largeur).arg(taille).toStdString());
            svc->impressions_pdf = {pdf};
            {
                Impression_Texte i(taille, QStringLiteral("F6ABC_diplome.pdf"));
                i.Ligne(QString(37, QLatin1Char(' ')) + texte);
                ASSERT_TRUE(i.Terminer());
            }
            EXPECT_NEAR(Page_Pdf(pdf).width(), papier.largeur, 0.5);
            const std::vector<Mot_Pdf> mots = Mots_Pdf(pdf);
            ASSERT_EQ(mots.size(), static_cast<std::size_t>(mots_large.size() + mots_pied.size()));
            const double caractere = 0.6 * taille * 25.4 / 72;
            const double retrait = gauche + 37 * caractere;
            QStringList lus;
            std::vector<double> lignes; // the top of each printed line
            const auto pied = mots.end() - mots_pied.size();
            for (auto m = mots.begin(); m != mots.end(); ++m) {
                EXPECT_GE(m->x0, gauche - jeu) << m->texte.toStdString();
                EXPECT_LE(m->x1, droite + jeu) << m->texte.toStdString();
                lus << m->texte;
                if (m < pied && (lignes.empty() || m->y0 > lignes.back() + jeu)) {
                    lignes.push_back(m->y0);
                    EXPECT_NEAR(m->x0, retrait, jeu) << "each line starts after the blanks: " << m->texte.toStdString();
                }
            }
            EXPECT_EQ(lus, mots_large + mots_pied);
            // The wide line on two lines or more, the footer on one line of its own.
            EXPECT_GE(lignes.size(), 2u);
            EXPECT_TRUE(std::all_of(pied, mots.end(), [&](const Mot_Pdf &m) { return std::abs(m.y0 - pied->y0) < jeu; }));
            EXPECT_GT(pied->y0, (pied - 1)->y0 + jeu) << "the footer starts a line of its own";
            // Before the notice: its 37 blanks, or fewer only where one more would not fit.
            const double blancs = std::round((pied->x0 - gauche) / caractere);
            EXPECT_NEAR(pied->x0, gauche + blancs * caractere, jeu);
            EXPECT_LE(blancs, 37);
            if (blancs < 37) {
                ++pieds_raccourcis;
                EXPECT_GT((mots.end() - 1)->x1 + caractere, droite) << "a blank dropped that the line could hold";
            }
            if (papier.papier == QPageSize::A4)
                EXPECT_EQ(blancs, 37);
        }
    }
    EXPECT_EQ(pieds_raccourcis, 1) << "on A5 at 9 points the whole line does not fit";
}
