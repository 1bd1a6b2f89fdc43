// Records QSOs one after the other in the started main window, each of a prefix not yet marked on
// its band, until it is killed: the process the interruption test stops at random moments.
//
//   enregistreur <program folder> <settings folder> auto|manuelle
//
// Writes "pret" once the log is loaded, "debut" as each QSO's record begins and "qso" once it is
// recorded, and "message: <text>" for every message box (none is expected).
#include "log/globales.h"
#include "log/prefixe.h"
#include "log/qso.h"
#include "main_window/ddfm.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/registre.h"
#include "platform/services.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

class Services_Enfant : public Services_Sans_Fenetre
{
public:
    Reponse Message(const QString &texte, Boutons, Icone, const QString &) override
    {
        std::printf("message: %s\n", qPrintable(texte));
        std::fflush(stdout);
        return Reponse::OK;
    }
    int Duree_Notice() const override { return 0; }
    void Quitter_Programme() override { std::exit(3); }
};

// The (prefix line, band) pairs not yet marked worked, each with a call sign that takes that line.
std::vector<std::pair<std::string, int>> Prefixes_A_Contacter()
{
    std::vector<std::pair<std::string, int>> a;
    const Lignes lignes = Lire_Lignes(Chemin_Fichier_Prefixe()).value_or(Lignes{});
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (!Ligne_Prefixe_Utilisable(lignes[i]))
            continue;
        const std::string indicatif = Prefixe_De(lignes[i]) + "1ZZ";
        if (indicatif.size() > 12 || Ligne_Du_Prefixe(lignes, indicatif) != static_cast<int>(i))
            continue;
        for (int b = 0; b < static_cast<int>(Liste_Bandes.size()); ++b)
            if (lignes[i][static_cast<std::size_t>(Colonne_Drapeaux - 1 + b)] == '0')
                a.emplace_back(indicatif, b);
    }
    return a;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Definir_Dossier_Programme(QString::fromLocal8Bit(argv[1]));
    Base_Registre::Definir_Dossier(QString::fromLocal8Bit(argv[2]));
    const bool date_auto = std::string(argv[3]) == "auto";
    Installer_Services(std::make_unique<Services_Enfant>());

    DDFM w;
    w.Form_Load();
    w.Cocher_Option(w.Mnu_Auto_Oui, w.Mnu_Auto_Non, date_auto);
    w.Cocher_Option(w.Mnu_Exp_Oui, w.Mnu_Exp_Non, false);
    // The QSOs to record are chosen before "pret": from then on the program only records.
    const auto a_contacter = Prefixes_A_Contacter();
    std::printf("pret\n");
    std::fflush(stdout);

    int jour = 0;
    for (const auto &[indicatif, bande] : a_contacter) {
        const QString date = QStringLiteral("%1/03/24").arg(jour++ % 28 + 1, 2, 10, QLatin1Char('0'));
        w.Date_A->setText(date);
        w.Indicatif_A->setText(Vers_QString(indicatif));
        w.Debut_A->setText(QStringLiteral("12:00"));
        w.Fin_A->setText(QStringLiteral("12:05"));
        w.Depart_A->clear();
        w.Locator_A->clear();
        w.Bande_A->Texte(QString::fromLatin1(Liste_Bandes[static_cast<std::size_t>(bande)]));
        w.Mode_A->Texte(QStringLiteral("SSB"));
        w.RSTE_A->setText(QStringLiteral("59"));
        w.RSTR_A->setText(QStringLiteral("59"));
        w.Etat.Indicatif_Saisi = indicatif;
        w.Etat.Departement_Saisi.clear();
        w.Etat.Prefixe_Nouveau = "O";
        w.Etat.Prefixe_Saisi = Trim(indicatif.substr(0, indicatif.size() - 3));
        w.Enregistrer->setEnabled(true);
        std::printf("debut\n");
        std::fflush(stdout);
        w.Enregistrer_Click();
        std::printf("qso\n");
        std::fflush(stdout);
    }
    return 0;
}
