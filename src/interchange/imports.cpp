/*
 * Dispatches the three import formats: dialog filter, temporary file name and reader.
 * Importer_Fichier reads the file, converts it, counts the records that are not end markers, and
 * reads the existing log. It then merges, checks the size limit and replaces the log through a
 * temporary file; any failure leaves the log untouched and fills `erreur`. Executer_Import is the
 * interactive path around it. The folder of the last exchanged file is shared state, which the
 * exports also update through Noter_Dossier_Echanges.
 */
#include "interchange/imports.h"

#include "interchange/adif_import.h"
#include "interchange/edi_import.h"
#include "interchange/vrn_import.h"
#include "log/journal.h"
#include "log/qso.h"
#include "log/station_courante.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

QString Filtre_Import(Format_Import f)
{
    switch (f) {
    // Each filter lists the lower, upper and capitalised extension, for file systems that tell
    // case apart.
    case Format_Import::ADIF: return QStringLiteral(".adi (adi) (*.adi *.ADI *.Adi)");
    case Format_Import::EDI: return QStringLiteral(".edi (edi) (*.edi *.EDI *.Edi)");
    case Format_Import::VRN: return QStringLiteral(".vrn (vrn) (*.vrn *.VRN *.Vrn)");
    }
    return {};
}

QString Fichier_Temporaire_Import(Format_Import f)
{
    // EDI and VRN share one temporary name; ADIF has its own.
    return f == Format_Import::ADIF ? QStringLiteral("Temporaire8.txt") : QStringLiteral("Temporaire7.txt");
}

Bloc_Import Lire_Fichier_Import(Format_Import f, std::string_view octets, const Contexte_Import &contexte)
{
    switch (f) {
    case Format_Import::ADIF:
        return Lire_ADIF(octets, Contexte_ADIF{contexte.locator_station, contexte.liste_qso, contexte.activites});
    case Format_Import::EDI: return Lire_EDI(octets, contexte.locator_station);
    case Format_Import::VRN: return Lire_VRN(octets, contexte.locator_station);
    }
    // Reached only for a value outside the enumeration: no records and no error.
    return {};
}

Bilan_Import Importer_Fichier(Format_Import f, const QString &fichier, const QString &chemin_log,
                              const QString &chemin_temporaire, const Contexte_Import &contexte)
{
    Bilan_Import bilan;
    const QString nom = QFileInfo(fichier).fileName();
    const auto octets = Lire_Octets(fichier);
    if (!octets) {
        bilan.erreur = QStringLiteral("Impossible de lire le fichier %1 : rien n'a été importé.").arg(nom);
        return bilan;
    }
    Bloc_Import bloc = Lire_Fichier_Import(f, *octets, contexte);
    if (!bloc.erreur.isEmpty()) {
        // The reader's reason is shown under the file's name, on its own line.
        bilan.erreur = QStringLiteral("%1\n%2").arg(nom, bloc.erreur);
        return bilan;
    }
    // End-marker records are not counted, since the merge drops them.
    for (const auto &r : bloc.records)
        if (std::string_view(r).substr(0, Debut_Sentinelle.size()) != Debut_Sentinelle)
            ++bilan.nombre;
    if (bilan.nombre == 0) {
        bilan.erreur = QStringLiteral("%1\nLe fichier ne contient aucun QSO : rien n'a été importé.").arg(nom);
        return bilan;
    }

    Lignes log;
    // With no log file yet, the block alone becomes the log. An existing but unreadable log stops
    // the import instead.
    if (Fichier_Existe(chemin_log)) {
        auto lu = Lire_QSO_Log(chemin_log);
        if (!lu) {
            bilan.erreur = QStringLiteral("Impossible de lire le fichier log : rien n'a été importé.");
            return bilan;
        }
        log = std::move(*lu);
    }
    const Lignes fusion = Fusion_Import(log, std::move(bloc.records), bloc.premier);
    // The limit applies to the merged log, not the block: a log 10 lines short of
    // Nombre_QSO_Maximum refuses a block of 20 QSOs.
    if (fusion.size() > static_cast<std::size_t>(Nombre_QSO_Maximum)) {
        bilan.erreur = QStringLiteral("%1\nAvec ses %2 QSO, le log dépasserait %3 QSO : rien n'a été importé.")
                           .arg(nom)
                           .arg(bilan.nombre)
                           .arg(Nombre_QSO_Maximum);
        return bilan;
    }
    // The merged log goes to the temporary file first and then replaces the log. On failure the
    // message tells the operator the log is unchanged.
    if (!Remplacer_Via_Temporaire(chemin_temporaire, chemin_log, fusion)) {
        bilan.erreur = QStringLiteral("Erreur d'écriture du fichier log : rien n'a été importé, le log est inchangé.");
        return bilan;
    }
    bilan.ecrit = true;
    // Replacements are reported only once the log is written.
    bilan.remplacements = std::move(bloc.remplacements);
    return bilan;
}

namespace {
// Folder of the file last imported or exported (ADIF, EDI, own layout, label ADIF), where the
// import dialog opens; empty until the first one.
QString &Dossier_Echanges()
{
    static QString dossier;
    return dossier;
}
} // namespace

QString Dossier_Dialogue_Import()
{
    const QString &dossier = Dossier_Echanges();
    // Falls back to the home folder before any exchange, or once the noted folder no longer
    // exists.
    return !dossier.isEmpty() && QFileInfo(dossier).isDir() ? dossier : QDir::homePath();
}

void Noter_Dossier_Echanges(const QString &fichier)
{
    Dossier_Echanges() = QFileInfo(fichier).absolutePath();
}

Bilan_Import Executer_Import(Format_Import f, const Contexte_Import &contexte)
{
    // Nothing is asked for when nothing can go into the log.
    if (!Fichiers_Station_Modifiables())
        return {};
    const QString fichier = services().Choisir_Fichier_Ouvrir(Filtre_Import(f), Dossier_Dialogue_Import());
    if (fichier.isEmpty()) {
        // A cancelled dialog gives a message and a default result.
        services().Message(QStringLiteral("selectionnez un fichier ou quitter"));
        return {};
    }
    // Noted before the import, so the next dialog opens there even if this import fails.
    Noter_Dossier_Echanges(fichier);
    Bilan_Import b = Importer_Fichier(f, fichier, Fichier_Station(QStringLiteral(".log")),
                                      Chemin_Programme(Fichier_Temporaire_Import(f)), contexte);
    if (!b.erreur.isEmpty())
        services().Message(b.erreur, Boutons::OK, Icone::Exclamation);
    return b;
}

QString Resume_Remplacements(const std::vector<std::pair<QString, int>> &remplacements)
{
    QStringList lignes;
    for (const auto &[texte, n] : remplacements)
        lignes << QStringLiteral("%1 : %2 QSO").arg(texte).arg(n);
    // One line per replacement, e.g. "text : 3 QSO".
    return lignes.join(QLatin1Char('\n'));
}
