// libFuzzer target: the loader of the station log and the merge's reading of its QSOs.
#include "controles_fuzz.h"

#include "log/journal.h"
#include "platform/fichiers.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    static QTemporaryDir dossier;
    static const QString chemin = dossier.filePath(QStringLiteral("F4XYZ.log"));
    std::FILE *f = std::fopen(QFile::encodeName(chemin).constData(), "wb");
    if (!f)
        return 0;
    if (taille > 0)
        std::fwrite(donnees, 1, taille, f);
    std::fclose(f);

    std::vector<std::string> liste;
    const Etat_Chargement etat = Lire_Log(chemin, liste);

    // The merge reads the same QSOs as the load, and they hold every byte of the file but its
    // line ends: a block of one QSO goes in once, sentinels go out.
    const std::string_view octets(reinterpret_cast<const char *>(donnees), taille);
    std::vector<std::string> lignes;
    std::string sans_fins;
    Lecteur_QSO lecteur(octets);
    for (std::string_view qso; lecteur.Suivant(qso);) {
        lignes.emplace_back(qso);
        sans_fins.append(qso);
    }
    if (etat == Etat_Chargement::OK && liste.size() != lignes.size())
        std::abort();
    std::string attendu(octets);
    std::erase_if(attendu, [](char c) { return c == '\r' || c == '\n'; });
    if (sans_fins != attendu)
        std::abort();
    for (const auto &l : lignes)
        Moment_Ligne_Log(l);
    Bloc_Import b;
    b.records = {Construire_Enregistrement({"01/02/20", "F1ABC", "12:00", "12:00"})};
    b.premier = {2020, 2, 1, 12, 0};
    const std::vector<std::string> fusion = Fusion_Import(lignes, b.records, b.premier);
    std::size_t sentinelles = 0;
    for (const auto &l : lignes)
        if (l.rfind(std::string(Debut_Sentinelle), 0) == 0)
            ++sentinelles;
    if (fusion.size() != lignes.size() - sentinelles + 1)
        std::abort();
    return 0;
}
