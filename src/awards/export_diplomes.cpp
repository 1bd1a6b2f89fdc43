#include "awards/export_diplomes.h"

#include "awards/fichiers_diplomes.h"
#include "awards/lignes_diplomes.h"
#include "log/services_principaux.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <array>
#include <vector>

namespace {

// The file whose program's set-up decides, for each award type, whether the QSO is exported.
constexpr std::array<Fichier_Diplome, 16> Programme_Teste = {
    Fichier_Diplome::Challenge_DFCF, Fichier_Diplome::Challenge_DMF, Fichier_Diplome::DCI,  Fichier_Diplome::DAI,
    Fichier_Diplome::DPLF,           Fichier_Diplome::DCS,           Fichier_Diplome::BCA,  Fichier_Diplome::DMI,
    Fichier_Diplome::WFF,            Fichier_Diplome::TDC,           Fichier_Diplome::DLF,  Fichier_Diplome::DOHF,
    Fichier_Diplome::DCPF,           Fichier_Diplome::DAF,           Fichier_Diplome::DCF,  Fichier_Diplome::DFF};

} // namespace

int Preparer_Ligne_Diplome(int type, const std::string &ligne_liste)
{
    int deja = 0;
    for (const Envoi_Diplome &e : Lignes_Diplome(type, ligne_liste))
        deja = Ajouter_QSO(e.fichier, e.cle, e.classe, e.ligne);
    return deja;
}

Resultat_Export_Diplomes Exporter_Diplomes()
{
    // The QSO is taken once: whatever runs while the notices are up, every line comes from it.
    const std::string qso = Ligne_Selectionnee();
    const std::string qth = Trim(Mid(qso, 95, 20));
    Resultat_Export_Diplomes r;
    for (std::size_t i = 0; i < Diplomes_Exportes.size(); ++i) {
        if (qth.find(Diplomes_Exportes[i]) == std::string::npos)
            continue;
        // A keyword found counts even when its program is not set up: that program is skipped
        // without a word, so that an operator without it is not told so at every QSO.
        r.trouve = 1;
        const int type = static_cast<int>(i) + 1;
        r.type = type;
        if (!Programme_Installe(QString::fromLatin1(Regle_De(Programme_Teste[i]).application)))
            continue;
        r.deja_contacte = Preparer_Ligne_Diplome(type, qso);
        r.programme = QString::fromLatin1(Regle_De(Lignes_Diplome(type, qso).back().fichier).programme);
    }
    return r;
}

int Ajouter_QSO_Multi_Activites(const std::string &activite, const std::string &reference, const std::string &ligne)
{
    return Ajouter_QSO(Fichier_Diplome::Multi_Activites, reference, "", ligne, activite);
}

void Exporter_Multi_Activites(const QString &activite, int &installe, QString &programme)
{
    const Regle_Fichier_Diplome &regle = Regle_De(Fichier_Diplome::Multi_Activites);
    installe = 1;
    if (!Programme_Installe(QString::fromLatin1(regle.application))) {
        installe = 0;
        return;
    }
    programme = QString::fromLatin1(regle.programme);
    const std::string qso = Ligne_Selectionnee();
    const std::string nom = Depuis_QString(activite);
    const std::string reference = Reference_Multi_Activites(nom, qso);
    Ajouter_QSO_Multi_Activites(nom == "WFF" ? "FFF" : nom, reference, Log_Multi_Activites(qso, reference));
}
