#include "main_window/ddfm_log_test.h"

#include "log/marques_qsl.h"
#include "log/reglages.h"
#include "platform/imprimante.h"
#include "qsl/etiquettes.h"
#include "qsl/select_qso.h"

#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

using Sorte = Appel_Imprimante::Sorte;

class Impression_Etiquettes : public Fenetre_Log
{
protected:
    void TearDown() override
    {
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();
        Fenetre_Log::TearDown();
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
    Reglages::Ecrire_Station(Reglages::Cle::Format_Etiquette, QStringLiteral("7"));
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

TEST_F(Impression_Etiquettes, EachRowLandsOnItsLabelInThePdf)
{
    for (int planche = 1; planche <= 4; ++planche) {
        const QString pdf = Chemin(QStringLiteral("planche%1.pdf").arg(planche));
        auto neuve = std::make_unique<Imprimante_Test>();
        imp = neuve.get();
        Installer_Imprimante(std::move(neuve));
        imp->pdf = pdf;
        Etiquettes &e = Ouvrir(16);
        (planche == 1 ? e.Etiqu_1 : planche == 2 ? e.Etiqu_2 : planche == 3 ? e.Etiqu_3 : e.Etiqu_4)->Selectionner();
        svc->reponses = {Reponse::Non};
        e.Imprime->click();
        Decharger<Etiquettes>();
        Decharger<Select_QSO>();
        ASSERT_EQ(imp->documents.size(), 1u);

        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        // The top of the call line of each row: its "De" words, two a row.
        std::vector<double> hauts;
        const QRegularExpression mot(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>De</word>"));
        for (auto it = mot.globalMatch(html); it.hasNext();)
            hauts.push_back(it.next().captured(1).toDouble() * 25.4 / 72);
        ASSERT_EQ(hauts.size(), 16u) << planche;
        std::sort(hauts.begin(), hauts.end());
        const Planche &pl = Planche_Etiquettes(planche);
        for (int r : {0, 7}) {
            const double etiquette = pl.haut_mm + r * pl.pas_mm;
            EXPECT_NEAR(hauts[static_cast<std::size_t>(2 * r)], etiquette, 1.0) << "sheet " << planche << " row " << r + 1;
        }
    }
}
