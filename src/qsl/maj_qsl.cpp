#include "qsl/maj_qsl.h"

#include "log/dates.h"
#include "log/qso.h"
#include "log/reglages.h"
#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/services.h"

namespace {

QString Nom_Log()
{
    return Indicatif_Station().trimmed() + QStringLiteral(".log");
}

QString Chemin_Log()
{
    return Chemin_Programme(Nom_Log());
}

void Signaler_Lecture()
{
    services().Message(QStringLiteral("Erreur : le fichier %1 est introuvable ou illisible. "
                                      "Les QSL n'ont pas été enregistrées.")
                           .arg(Nom_Log()),
                       Boutons::OK, Icone::Critique);
}

void Signaler_Ecriture()
{
    services().Message(QStringLiteral("Erreur : le fichier %1 n'a pas pu être écrit. Il est resté tel "
                                      "qu'il était, les QSL n'ont pas été enregistrées.")
                           .arg(Nom_Log()),
                       Boutons::OK, Icone::Critique);
}

bool Ecrire_Log(const Lignes &lignes)
{
    return Remplacer_Via_Temporaire(Chemin_Programme(QStringLiteral("Temporaire4.txt")), Chemin_Log(), lignes);
}

} // namespace

int Code_QSL_De(std::string_view record)
{
    const char c = Car(record, Col::Etat_QSL.debut);
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string Record_QSL_Mis_A_Jour(std::string_view record, int code, Sens_QSL sens, std::string_view date)
{
    if (record.size() < static_cast<std::size_t>(Longueur_Enregistrement))
        return {};
    const bool recue = sens == Sens_QSL::Recue;
    char etat;
    switch (code) {
    case 0:
    case 1:
        etat = recue ? '3' : '2';
        break;
    case 2:
        if (!recue)
            return {};
        etat = '4';
        break;
    case 3:
        if (recue)
            return {};
        etat = '4';
        break;
    default:
        return {};
    }
    std::string r(record);
    r[static_cast<std::size_t>(Col::Etat_QSL.debut - 1)] = etat;
    r[static_cast<std::size_t>(Col::Etat_QSL.debut)] = ' ';
    const Champ_Record champ = recue ? Col::Date_QSL_Recue : Col::Date_QSL_Envoyee;
    r.replace(static_cast<std::size_t>(champ.debut - 1), static_cast<std::size_t>(champ.largeur),
              Cadre(date, champ.largeur));
    return r;
}

std::string Date_QSL_Du_Jour()
{
    const Services_Principaux *p = Principal();
    const bool utc = p ? p->Heure_UTC() : Reglages::Lire_Station_Booleen(Reglages::Cle::Heure_UTC, true);
    return utc ? Date_Jour_UTC() : Date_Jour_Locale();
}

Bilan_QSL Appliquer_QSL(std::vector<std::string> &fichier, const std::vector<std::string> &lignes_liste,
                        Sens_QSL sens, std::string_view date)
{
    Bilan_QSL bilan;
    const int n = static_cast<int>(fichier.size());
    for (const auto &ligne : lignes_liste) {
        // The whole record names the QSO: a twin that differs only in its QSL state or dates is
        // another QSO, which the operator did not tick.
        const std::string record = Record_De_Ligne(ligne);
        int i = Numero_De_Ligne(ligne) - 1;
        if (i < 0 || i >= n || fichier[static_cast<std::size_t>(i)] != record) {
            i = -1;
            for (int j = 0; j < n && i < 0; ++j)
                if (fichier[static_cast<std::size_t>(j)] == record)
                    i = j;
        }
        if (i < 0 || record.size() < static_cast<std::size_t>(Longueur_Enregistrement)) {
            bilan.introuvables.push_back(ligne);
            continue;
        }
        std::string &actuel = fichier[static_cast<std::size_t>(i)];
        std::string nouveau = Record_QSL_Mis_A_Jour(actuel, Code_QSL_De(actuel), sens, date);
        if (nouveau.empty()) {
            ++bilan.inchanges;
        } else {
            actuel = std::move(nouveau);
            ++bilan.mis_a_jour;
        }
    }
    return bilan;
}

Bilan_QSL Enregistrement_QSL_Lot(const std::vector<std::string> &lignes_liste, Sens_QSL sens)
{
    auto lignes = Lire_Lignes(Chemin_Log());
    if (!lignes) {
        Signaler_Lecture();
        Bilan_QSL b;
        b.ecrit = false;
        return b;
    }
    Bilan_QSL bilan = Appliquer_QSL(*lignes, lignes_liste, sens, Date_QSL_Du_Jour());
    if (bilan.mis_a_jour > 0 && !Ecrire_Log(*lignes)) {
        Signaler_Ecriture();
        bilan.ecrit = false;
        bilan.mis_a_jour = 0;
    }
    return bilan;
}
