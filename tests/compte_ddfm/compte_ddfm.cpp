// compte_ddfm LOG: reads a station log and prints, for each band of the band list, the départements
// the one-band DDFM award counts on it, in SSB and in CW. It links the log and the award counts
// only: no window, no widget.
#include "award_progress/comptage_diplomes.h"
#include "log/journal.h"
#include "log/qso.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "Usage : compte_ddfm <fichier log>\n");
        return 2;
    }
    const QString chemin = arguments[1];
    std::vector<std::string> lignes;
    switch (Lire_Log(chemin, lignes)) {
    case Etat_Chargement::OK:
        break;
    case Etat_Chargement::Absent:
        std::fprintf(stderr, "Fichier %s absent\n", qPrintable(chemin));
        return 1;
    case Etat_Chargement::Illisible:
        std::fprintf(stderr, "Le fichier %s ne peut pas être lu\n", qPrintable(chemin));
        return 1;
    case Etat_Chargement::Trop_Long:
        std::fprintf(stderr, "Le fichier %s contient plus de %d QSO\n", qPrintable(chemin), Nombre_QSO_Maximum);
        return 1;
    }
    for (const char *bande : Liste_Bandes)
        std::printf("%-8s SSB %2d  CW %2d\n", bande, Compter_DDFM_Simple(lignes, bande, "SSB").nombre,
                    Compter_DDFM_Simple(lignes, bande, "CW").nombre);
    return 0;
}
