/*
 * Reads a whole .vrn file into one import block. It splits the file into lines and checks each
 * non-empty line in turn as a complete record. At the first bad line it drops every record already
 * taken, so the block is either whole or empty. The first record's date and time set `premier`,
 * and a record whose distance is blank gets its distance and azimuth from its locator through one
 * Geometrie_Import built from the station's locator.
 */
#include "interchange/vrn_import.h"

#include "interchange/geometrie_import.h"
#include "log/dates.h"
#include "log/qso.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"

#include <algorithm>

Bloc_Import Lire_VRN(std::string_view octets, const std::string &locator_station)
{
    Bloc_Import b;
    Geometrie_Import geometrie(locator_station);
    const Lignes lignes = Decouper_Lignes(octets);
    // i counts the empty lines too, so the line number in a message is the line of the file.
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string &l = lignes[i];
        if (l.empty())
            continue;
        // A control character (a NUL, a tab) is no part of a record and would break it.
        const bool controle =
            std::any_of(l.begin(), l.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
        if (l.size() != static_cast<std::size_t>(Longueur_Enregistrement) || l.back() != '*' || controle) {
            b.erreur = QStringLiteral("La ligne %1 du fichier n'est pas un QSO au format Tervane "
                                      "(199 caractères terminés par \"*\") : rien n'a été importé.")
                           .arg(i + 1);
            b.records.clear();
            return b;
        }
        const std::string date = Left(l, 8);
        // Mid counts from 1: columns 23-27 hold the start time, just as Mid(date, 1, 2) is the
        // day.
        const std::string heure = Mid(l, 23, 5);
        if (!Date_Existe(date) || !Heure_Existe(heure)) {
            b.erreur = QStringLiteral("La ligne %1 du fichier n'a pas de date jj/mm/aa ni d'heure hh:mm valides : "
                                      "rien n'a été importé.")
                           .arg(i + 1);
            b.records.clear();
            return b;
        }
        // Only the first record sets `premier`; later records leave it as it is.
        if (b.records.empty()) {
            // The year rule of the sort: 50-99 is 19yy, 00-49 is 20yy.
            b.premier.jour = Val_Entier(Mid(date, 1, 2));
            b.premier.mois = Val_Entier(Mid(date, 4, 2));
            b.premier.annee = Annee_Complete(Val_Entier(Mid(date, 7, 2)));
            b.premier.heure = Val_Entier(Mid(heure, 1, 2));
            b.premier.minute = Val_Entier(Mid(heure, 4, 2));
        }
        b.records.push_back(l);
        // A QSO without its distance gets it, and its azimuth, from its locator.
        if (Champ_Net(l, Col::Distance).empty()) {
            const Geometrie_Import::Resultat geo = geometrie.Calculer(Locator_A_Calculer(Champ_De(l, Col::Locator)));
            std::string &r = b.records.back();
            // Writes only a non-empty value, and only into a field that is still blank, framed to
            // the field's width; `debut` counts from 1.
            auto poser = [&r](Champ_Record c, const std::string &v) {
                if (!v.empty() && Champ_Net(r, c).empty())
                    r.replace(static_cast<std::size_t>(c.debut - 1), static_cast<std::size_t>(c.largeur), Cadre(v, c.largeur));
            };
            poser(Col::Distance, geo.distance);
            poser(Col::Azimut, geo.azimut);
        }
    }
    if (b.records.empty())
        b.erreur = QStringLiteral("Le fichier ne contient aucun QSO : rien n'a été importé.");
    return b;
}
