// What every benchmark sets up: the Qt application, services that never wait, and a scratch
// program folder and settings store with a running station whose log comes from Generer_Records;
// printouts go to a PDF file of the scratch folder.
#pragma once

#include "platform/services.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>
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
    // Makes this scratch folder's program folder, settings and station the running ones again
    // (another Banc made since took their place).
    void Activer() const;

private:
    QTemporaryDir dossier_;
    QString indicatif_;
};

// The size of the generated log every benchmark runs on. The loading, the rewrites of an edit and
// of a deletion, the search and the ADIF export also run on a log at its limit,
// Nombre_QSO_Maximum (99,999 QSOs).
constexpr int QSO_Banc = 32767;

// The set-up of a benchmark file for a log of that many QSOs (a type with a Banc member `banc` and
// a constructor taking the count), made at its first use; each use makes its Banc the running one.
template <class Environnement> Environnement &Par_Taille(int nombre)
{
    static std::map<int, std::unique_ptr<Environnement>> tous;
    auto &e = tous[nombre];
    if (!e)
        e = std::make_unique<Environnement>(nombre);
    e->banc.Activer();
    return *e;
}

// The list lines of the records, numbered from 1.
std::vector<std::string> Lignes_Liste(const std::vector<std::string> &records);
