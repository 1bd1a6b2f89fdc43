// The print run of the label window: the rows of two labels its sheet holds, one document per sheet,
// all of them in one print run.
#include "log/impression.h"
#include "log/reglages.h"
#include "platform/fichiers.h"
#include "platform/imprimante.h"
#include "platform/services.h"
#include "qsl/etiquettes.h"
#include "qsl/rangee_etiquettes.h"
#include "qsl/select_qso.h"

namespace {

// The sheet's A4 paper and geometry for the run; the printer's font, geometry and paper of
// before put back whatever way the run ends.
class Reglage_Imprimante
{
public:
    explicit Reglage_Imprimante(const Planche &p)
        : nom_(imprimante().Nom_Police()), taille_(imprimante().Taille_Police()),
          marge_(imprimante().Marge_Haut_mm()), echelle_(imprimante().Echelle_Lignes()),
          papier_(imprimante().Papier_Impose())
    {
        const Geometrie_Planche g = Geometrie_Etiquettes(p);
        imprimante().Definir_Papier(Imprimante::Papier::A4);
        imprimante().Definir_Geometrie(g.marge_haut_mm, g.echelle_lignes);
        imprimante().Definir_Nom_Police(QStringLiteral("Courier New"));
    }
    ~Reglage_Imprimante()
    {
        imprimante().Definir_Nom_Police(nom_);
        imprimante().Definir_Taille_Police(taille_);
        imprimante().Definir_Geometrie(marge_, echelle_);
        imprimante().Definir_Papier(papier_);
    }
    Reglage_Imprimante(const Reglage_Imprimante &) = delete;
    Reglage_Imprimante &operator=(const Reglage_Imprimante &) = delete;

private:
    QString nom_;
    double taille_, marge_, echelle_;
    Imprimante::Papier papier_;
};

void Ligne_Vide(double taille)
{
    imprimante().Definir_Taille_Police(taille);
    imprimante().Imprimer(QString());
}

void Erreur_Planches()
{
    Message(QStringLiteral("Erreur : la feuille d'étiquettes n'a pas pu être imprimée.\r\n"
                           "Le log n'a pas été mis à jour."));
}

// Ends the sheet; false (the operator told, the run ended) when the printer or the file could
// not be written.
bool Fin_Planche()
{
    if (imprimante().Fin_Document())
        return true;
    imprimante().Fin_Impression();
    Erreur_Planches();
    return false;
}

// Ends the run once its last sheet is out: false (the operator told) when the PDF file of the run
// could not be written whole.
bool Fin_Planches()
{
    if (imprimante().Fin_Impression())
        return true;
    Erreur_Planches();
    return false;
}

} // namespace

void Etiquettes::Imprime_Click()
{
    if (RxTx->text().size() >= 16) {
        Message(QStringLiteral("15 caracteres maxi pour le TX"));
        return;
    }
    if (Antenne->text().size() >= 16) {
        Message(QStringLiteral("15 caracteres maxi pour l'antenne"));
        return;
    }
    using namespace Reglages;
    const Options_Etiquettes o = Options();
    Ecritures options;
    options.Station_Booleen(Cle::Language, o.francais)
        .Station_Booleen(Cle::Type_Etiquette, o.simple)
        .Station(Cle::Format_Etiquette, QString::number(o.planche));
    Ecrire_Reglages(std::move(options));

    const Planche &p = Planche_Etiquettes(o.planche);
    const std::vector<std::string> lignes = Select_QSO::Lignes_Choisies();
    {
        // The sheets are A4 whatever paper an earlier printout chose.
        Reglage_Imprimante reglage(p);
        // Cancel in the printer dialog prints nothing and marks nothing.
        if (!imprimante().Choisir(Nom_Impression(QStringLiteral("etiquettes"))))
            return;
        int rangee = 0;
        for (std::size_t i = 0; i < lignes.size(); i += 2) {
            const auto r = Rangee_Etiquettes(lignes[i], i + 1 < lignes.size() ? lignes[i + 1] : std::string(), o);
            if (rangee == 0)
                for (double t : p.marge_haut)
                    Ligne_Vide(t);
            for (const Ligne_Imprimante &l : r) {
                imprimante().Definir_Taille_Police(l.taille);
                imprimante().Definir_Gras(l.gras);
                imprimante().Imprimer(Vers_QString(l.texte));
            }
            imprimante().Definir_Gras(false);
            ++rangee;
            if (rangee == p.rangees && Arret_Imp->isChecked()) {
                const QString question = QString(p.blancs_page_suivante, QLatin1Char(' ')) +
                                         QStringLiteral("Page suivante ?");
                if (services().Message(question, Boutons::Oui_Non) == Reponse::Non) {
                    if (Fin_Planche())
                        Fin_Planches();
                    return;
                }
            }
            if (rangee == p.rangees) {
                rangee = 0;
                if (!Fin_Planche())
                    return;
            } else {
                Ligne_Vide(p.intervalle);
            }
        }
        if (rangee != 0 && !Fin_Planche())
            return;
        if (!Fin_Planches())
            return;
    }
    Proposer_MAJ();
}
