// The three import entries of the Fichier menu and the refresh of the main window after them.
#include "interchange/imports.h"

#include "log/chargement_log.h"
#include "log/globales.h"
#include "log/prefixe.h"
#include "log/reglages.h"
#include "main_window/ddfm.h"
#include "platform/fichiers.h"
#include "platform/services.h"

namespace {

Contexte_Import Contexte()
{
    Contexte_Import c;
    if (DDFM *w = DDFM::instance()) {
        c.locator_station = Depuis_QString(w->L_Station->text());
        c.liste_qso = &w->Liste_QSO->modele()->Lignes();
    } else {
        c.locator_station = Depuis_QString(G().Locator_Station);
    }
    // Names absent from the store match nothing.
    c.activites = Reglages::Lire_Activites(0, QString());
    return c;
}

// Reload of the list from the rewritten log, board recount, the sort (ADIF), the selection of
// the last QSO and the prefix rebuild, so that the prefix statistics count the imported QSOs.
void Rafraichir(Format_Import f)
{
    DDFM *w = DDFM::instance();
    if (!w)
        return;
    if (!Chargement_Log(G().Indicatif_Station))
        return;
    const std::string bande = Depuis_QString(w->Bande_A->Texte());
    w->Etat.Nombre_Contactes = w->Coloriage_Carres_DDFM(bande, Depuis_QString(w->Carre_DDFM->Texte()));
    // The département colouring, done last, is what the board shows, with its caption and band.
    w->Recompter_Tableau(bande, QStringLiteral(" Départements sur "));
    if (f == Format_Import::ADIF)
        w->Trier_Log();
    w->Log().Selectionner(w->Log().Nombre() - 1);
    Mise_A_Jour_Prefixe();
}

void Importer(Format_Import f)
{
    // The rebuild of the prefix file lets window events run while it reads the log: a log
    // replaced meanwhile would leave the prefix file behind it, and the sort would be refused.
    if (MAJ_Prefixe_En_Cours()) {
        Message(QStringLiteral(" Mise a jour du fichier Prefixe en cours "));
        return;
    }
    const Bilan_Import b = Executer_Import(f, Contexte());
    if (!b.ecrit)
        return;
    Rafraichir(f);
    // The values the converter replaced, in one message once the log is written.
    if (!b.remplacements.empty())
        services().Message(Resume_Remplacements(b.remplacements));
}

} // namespace

void Importer_ADIF()
{
    Importer(Format_Import::ADIF);
}

void Importer_EDI()
{
    Importer(Format_Import::EDI);
}

void Importer_VRN()
{
    Importer(Format_Import::VRN);
}
