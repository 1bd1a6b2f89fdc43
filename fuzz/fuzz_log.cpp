// libFuzzer target: the loader of the station log and the merge's reading of log lines.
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
    Lire_Log(chemin, liste);

    // The merge reads the same lines: a block of one QSO goes in once, sentinels go out.
    const std::vector<std::string> lignes = Decouper_Lignes(
        std::string_view(reinterpret_cast<const char *>(donnees), taille));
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
