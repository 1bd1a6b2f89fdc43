/*
 * Keeps one call counter and one optional control per kind of disk operation, held in a static
 * array shared by every caller in the process. Each Installer function replaces the control for
 * its kind and restarts the count. Each Refusee function counts the call first and then asks the
 * control, so the first call after installation has rank 1. With no control installed, calls are
 * only counted and never refused.
 */
#include "platform/pannes.h"

#include <QDir>
#include <array>
#include <utility>

namespace Pannes_Ecriture {

namespace {

struct Compteur {
    Controle controle;
    int rangs = 0;

    void Installer(Controle c)
    {
        controle = std::move(c);
        rangs = 0;
    }
    bool Refuse()
    {
        // The rank grows even when no control is installed, so Ecritures and Synchronisations
        // report every call.
        const int rang = ++rangs;
        return controle && controle(rang);
    }
};

// What is counted apart: each kind of operation has its own ranks.
enum Sorte { Ecriture, Synchronisation, Reprise, Relecture, Fermeture, Lecture, Nombre_Sortes };

Compteur &compteur(Sorte sorte)
{
    static std::array<Compteur, Nombre_Sortes> compteurs;
    return compteurs[sorte];
}

QString &dossier_en_panne()
{
    static QString d;
    return d;
}

Controle Au_Rang(int rang, bool suivantes)
{
    // Rank 3 refuses only the third call, or the third and every later one with suivantes. A rank
    // of 0 or below refuses none.
    return [rang, suivantes](int n) { return rang > 0 && (n == rang || (suivantes && n > rang)); };
}

} // namespace

void Installer(Controle controle)
{
    compteur(Ecriture).Installer(std::move(controle));
}

void Echouer_A(int rang, bool suivantes)
{
    Installer(Au_Rang(rang, suivantes));
}

int Ecritures()
{
    return compteur(Ecriture).rangs;
}

bool Ecriture_Refusee()
{
    return compteur(Ecriture).Refuse();
}

void Installer_Synchronisations(Controle controle)
{
    compteur(Synchronisation).Installer(std::move(controle));
}

void Echouer_Synchronisation_A(int rang, bool suivantes)
{
    Installer_Synchronisations(Au_Rang(rang, suivantes));
}

int Synchronisations()
{
    return compteur(Synchronisation).rangs;
}

bool Synchronisation_Refusee()
{
    return compteur(Synchronisation).Refuse();
}

void Echouer_Synchronisation_Du_Dossier(const QString &dossier)
{
    // Stored cleaned, so spellings such as "a/b/" and "a/./b" match the same folder.
    dossier_en_panne() = dossier.isEmpty() ? QString() : QDir::cleanPath(dossier);
}

bool Synchronisation_Refusee(const QString &dossier)
{
    // Asked before the folder test so that a folder sync is counted among the syncs even when the
    // folder alone makes it fail.
    const bool refusee = Synchronisation_Refusee();
    return refusee || (!dossier_en_panne().isEmpty() && QDir::cleanPath(dossier) == dossier_en_panne());
}

void Installer_Reprises(Controle controle)
{
    compteur(Reprise).Installer(std::move(controle));
}

void Echouer_Reprise_A(int rang, bool suivantes)
{
    Installer_Reprises(Au_Rang(rang, suivantes));
}

bool Reprise_Refusee()
{
    return compteur(Reprise).Refuse();
}

void Installer_Relectures(Controle controle)
{
    compteur(Relecture).Installer(std::move(controle));
}

void Echouer_Relecture_A(int rang, bool suivantes)
{
    Installer_Relectures(Au_Rang(rang, suivantes));
}

bool Relecture_Refusee()
{
    return compteur(Relecture).Refuse();
}

void Installer_Fermetures(Controle controle)
{
    compteur(Fermeture).Installer(std::move(controle));
}

void Echouer_Fermeture_A(int rang, bool suivantes)
{
    Installer_Fermetures(Au_Rang(rang, suivantes));
}

bool Fermeture_Refusee()
{
    return compteur(Fermeture).Refuse();
}

void Installer_Lectures(Controle controle)
{
    compteur(Lecture).Installer(std::move(controle));
}

void Echouer_Lecture_A(int rang, bool suivantes)
{
    Installer_Lectures(Au_Rang(rang, suivantes));
}

bool Lecture_Refusee()
{
    return compteur(Lecture).Refuse();
}

} // namespace Pannes_Ecriture
