/*
 * Sets up the shared benchmark environment: a Qt application created once, quiet services whose
 * clock can be pinned, and a Banc whose temporary scratch folder receives the program folder and
 * the settings store. The constructor installs these in order and resets the program-wide values.
 * Activer points the program folder, settings and station back at this Banc after another Banc has
 * replaced them. Chemin builds every path inside the scratch folder, and Lignes_Liste turns
 * generated records into numbered list lines.
 */
#include "banc.h"

#include "platform/widgets/imprimante_qt.h"

#include "log/globales.h"
#include "log/qso.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/registre.h"

#include <QApplication>
#include <QDir>

#include <memory>
#include <stdexcept>

Reponse Services_Muets::Message(const QString &, Boutons boutons, Icone, const QString &)
{
    // Counts every box so that a benchmark can check that none appeared; a Oui_Non question is
    // answered Oui and any other set of buttons OK.
    ++messages;
    return boutons == Boutons::Oui_Non ? Reponse::Oui : Reponse::OK;
}

QDateTime Services_Muets::Maintenant_UTC() const
{
    return horloge_utc.isValid() ? horloge_utc : QDateTime::currentDateTimeUtc();
}

QDateTime Services_Muets::Maintenant_Local() const
{
    return horloge_utc.isValid() ? horloge_utc.addSecs(7200) : QDateTime::currentDateTime();
}

Services_Muets &Muets()
{
    // An unchecked downcast, valid only while the installed services are the Services_Muets that a
    // Banc put in place.
    return static_cast<Services_Muets &>(services());
}

void Application_Bench()
{
    // Only one application object may exist, so later calls keep the first one.
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so they are static to outlive this call.
    static int argc = 1;
    static char nom[] = "tervane_bench";
    static char *argv[] = {nom, nullptr};
    new QApplication(argc, argv);
}

Banc::Banc(const QString &indicatif)
    : dossier_(QDir::tempPath() + QStringLiteral("/tervane-bench-XXXXXX")), indicatif_(indicatif)
{
    // QTemporaryDir is invalid when its folder could not be created; throwing here leaves the
    // services and folders as they were.
    if (!dossier_.isValid())
        throw std::runtime_error("no temporary folder");
    Application_Bench();
    Installer_Services(std::make_unique<Services_Muets>());
    // Printouts go to a PDF file of the scratch folder, without a dialog.
    Installer_Imprimante(std::make_unique<Imprimante_Qt>(Chemin(QStringLiteral("impression.pdf"))));
    // The folders are set before the files are installed and the globals reset. The station call
    // is set after the reset, so the reset cannot clear it.
    Definir_Dossier_Programme(Chemin(QStringLiteral("programme")));
    Base_Registre::Definir_Dossier(Chemin(QStringLiteral("config")));
    Installer_Fichiers_Absents();
    Reinitialiser_Globales();
    G().Indicatif_Station = indicatif;
}

void Banc::Activer() const
{
    // Repeats only the constructor's folder and station steps, without reinstalling services or
    // resetting globals.
    Definir_Dossier_Programme(Chemin(QStringLiteral("programme")));
    Base_Registre::Definir_Dossier(Chemin(QStringLiteral("config")));
    G().Indicatif_Station = indicatif_;
}

QString Banc::Chemin(const QString &nom) const
{
    return dossier_.filePath(nom);
}

bool Banc::Ecrire_Log(const std::vector<std::string> &records) const
{
    return Ecrire_Lignes(Fichier_Station(QStringLiteral(".log")), records);
}

bool Banc::Copier_Prefixe() const
{
    return Copier_Fichier(Chemin_Ressource(QStringLiteral("FXXXX_Prefixe.txt")), Fichier_Station(QStringLiteral("_Prefixe.txt")));
}

std::vector<std::string> Lignes_Liste(const std::vector<std::string> &records)
{
    std::vector<std::string> lignes;
    lignes.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        lignes.push_back(Ligne_Liste(static_cast<int>(i) + 1, records[i]));
    return lignes;
}
