// What every benchmark sets up: the Qt application, services that never wait, and a scratch
// program folder and settings store with a running station whose log comes from Generer_Records;
// printouts go to a PDF file of the scratch folder.
#pragma once

#include "platform/services.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

// Services that never wait for an operator: every box is answered at once with its first button
// (OK, or Oui to a question) and counted, notices last 0 ms, file and printer dialogs choose
// nothing (the printer of the benchmarks writes its PDF file without a dialog), the
// program never ends. The clock is the real one unless `horloge_utc` is set (local time is then
// two hours later).
class Services_Muets : public Services
{
public:
    int messages = 0;
    QDateTime horloge_utc;

    Reponse Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre) override;
    int Duree_Notice() const override { return 0; }
    QDateTime Maintenant_UTC() const override;
    QDateTime Maintenant_Local() const override;
    QString Choisir_Fichier_Ouvrir(const QString &, const QString &) override { return {}; }
    QString Choisir_Fichier_Enregistrer(const QString &, const QString &, const QString &) override { return {}; }
    bool Choisir_Imprimante(QPrinter &) override { return false; }
    void Quitter_Programme() override {}
};

// The services in use, when a Banc installed them.
Services_Muets &Muets();

// The application object the windows need, created once (offscreen unless a platform is set).
void Application_Bench();

// A scratch folder under the temporary folder holding the program folder ("programme", with the
// blank templates and the nomenclature installed) and the settings store ("config"); the quiet
// services installed, the program-wide values reset, `indicatif` the running station.
class Banc
{
public:
    explicit Banc(const QString &indicatif);
    Banc(const Banc &) = delete;
    Banc &operator=(const Banc &) = delete;

    // A path inside the scratch folder, beside the program folder.
    QString Chemin(const QString &nom) const;
    // Writes the records as the station's log.
    bool Ecrire_Log(const std::vector<std::string> &records) const;
    // Gives the station the blank prefix file.
    bool Copier_Prefixe() const;

private:
    QTemporaryDir dossier_;
};

// The list lines of the records, numbered from 1.
std::vector<std::string> Lignes_Liste(const std::vector<std::string> &records);
