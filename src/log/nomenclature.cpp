/*
 * Reads and updates Nomenclature.txt in the program folder, whose fixed-column lines give a call
 * sign's department and locator. Lire_Nomenclature is the single reader: when the file is absent
 * or unreadable it tells the operator, and each caller then stops with empty results or false. A
 * write replaces every line of the call sign, or appends one, then rewrites the whole file through
 * a scratch file. Loading shows the lines in case-insensitive ASCII order.
 */
#include "log/nomenclature.h"

#include "log/services_principaux.h"
#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/services.h"

#include <algorithm>

namespace {

// The file's lines; std::nullopt after telling the operator why they could not be had.
std::optional<Lignes> Lire_Nomenclature()
{
    const QString chemin = Chemin_Nomenclature();
    auto lignes = Lire_Lignes(chemin);
    // A second check for existence tells a missing file from one that is present but cannot be
    // read.
    if (!lignes) {
        if (!Fichier_Existe(chemin))
            Message(QStringLiteral("Fichier Nomenclature.txt absent"));
        else
            Message(QStringLiteral("Lecture du fichier Nomenclature.txt impossible"));
    }
    return lignes;
}

} // namespace

QString Chemin_Nomenclature()
{
    return Chemin_Programme(QStringLiteral("Nomenclature.txt"));
}

Champs_Nomenclature Lire_Ligne_Nomenclature(std::string_view ligne)
{
    // Fields as Enregistrement_Nomenclature lays them out: the department at 12 for two
    // characters, the locator at 15 for six, each trimmed.
    return {Trim(Mid(ligne, 1, Largeur_Indicatif_Nomenclature)), Trim(Mid(ligne, 12, 2)), Trim(Mid(ligne, 15, 6))};
}

void Lecture_Nomenclature(const std::string &indicatif, std::string &departement, std::string &locator)
{
    departement.clear();
    locator.clear();
    const auto lignes = Lire_Nomenclature();
    if (!lignes)
        return;
    // The first line with this call sign wins; with none, both outputs stay empty.
    for (const std::string &l : *lignes) {
        Champs_Nomenclature c = Lire_Ligne_Nomenclature(l);
        if (c.indicatif != indicatif)
            continue;
        // A one-digit department is padded, so "5" becomes "05".
        departement = c.departement.size() == 1 ? "0" + c.departement : c.departement;
        locator = c.locator;
        return;
    }
}

std::string Enregistrement_Nomenclature(const std::string &indicatif, const std::string &departement,
                                        const std::string &locator)
{
    // The call sign gets one column more than its limit, so a blank always separates it from the
    // department.
    return Cadre(indicatif, Largeur_Indicatif_Nomenclature + 1) + Cadre(departement, 2) + " " + locator;
}

bool Ecriture_Nomenclature(const std::string &indicatif, const std::string &departement,
                           const std::string &locator)
{
    // A longer call sign would run into the department's columns, so it is refused before the file
    // is read.
    if (indicatif.size() > static_cast<std::size_t>(Largeur_Indicatif_Nomenclature)) {
        Message(QStringLiteral("L'indicatif ") + Vers_QString(indicatif) +
                QStringLiteral(" a plus de 10 caracteres, il n'est pas enregistre dans la nomenclature"));
        return false;
    }
    auto lignes = Lire_Nomenclature();
    if (!lignes)
        return false;
    const std::string record = Enregistrement_Nomenclature(indicatif, departement, locator);
    bool remplace = false;
    // Every line of this call sign is replaced, so duplicates remain but all become the same
    // record.
    for (std::string &l : *lignes) {
        if (Lire_Ligne_Nomenclature(l).indicatif == indicatif) {
            l = record;
            remplace = true;
        }
    }
    if (!remplace)
        lignes->push_back(record);

    const QString temporaire = Chemin_Programme(QStringLiteral("Temporaire5.txt"));
    if (!Remplacer_Via_Temporaire(temporaire, Chemin_Nomenclature(), *lignes)) {
        Message(QStringLiteral("Erreur d'ecriture du fichier Nomenclature.txt, il n'a pas ete modifie"));
        return false;
    }
    return true;
}

bool Avant_Dans_Liste_Triee(std::string_view a, std::string_view b)
{
    // Only a-z are folded to capitals: "f5abc" sorts before "F6XYZ", and other bytes compare by
    // their unsigned value.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto ux = static_cast<unsigned char>(x >= 'a' && x <= 'z' ? x - 'a' + 'A' : x);
        const auto uy = static_cast<unsigned char>(y >= 'a' && y <= 'z' ? y - 'a' + 'A' : y);
        return ux < uy;
    });
}

bool Chargement_Nomenclature(Modele_Lignes &liste)
{
    // Emptied first, so a failed read leaves the list empty.
    liste.Vider();
    if (Services_Principaux *p = Principal())
        p->Vider_Locator_Nomenclature();
    auto lignes = Lire_Nomenclature();
    if (!lignes)
        return false;
    // Stable, so lines that differ only by case keep their order in the file.
    std::stable_sort(lignes->begin(), lignes->end(),
                     [](const std::string &a, const std::string &b) { return Avant_Dans_Liste_Triee(a, b); });
    liste.Remplacer(std::move(*lignes));
    return true;
}
