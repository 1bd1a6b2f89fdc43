// Services behind small interfaces: real Qt forms in the program (platform/widgets/services_qt.h),
// scripted forms in tests, plain ones in a program without windows.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;

enum class Boutons { OK, OK_Annuler, Oui_Non };
enum class Icone { Aucune, Information, Question, Critique, Exclamation };
enum class Reponse { OK, Annuler, Oui, Non };

// One message box: the answer the operator gave.
struct Message_Affiche {
    QString texte;
    QString titre;
    Boutons boutons;
    Icone icone;
    // The question was asked with its refusing button (Annuler, Non) as the default.
    bool refus_par_defaut = false;
};

class Services
{
public:
    virtual ~Services() = default;

    // A modal message box with French buttons.
    virtual Reponse Message(const QString &texte, Boutons boutons = Boutons::OK,
                            Icone icone = Icone::Aucune, const QString &titre = QString()) = 0;
    // A question whose first button destroys data (a restore, a reset): the refusing button is
    // the default one, so that Enter typed by habit destroys nothing.
    virtual Reponse Message_Refus_Par_Defaut(const QString &texte, Boutons boutons, Icone icone = Icone::Aucune,
                                             const QString &titre = QString())
    {
        return Message(texte, boutons, icone, titre);
    }
    // How long a self-closing notice stays, in milliseconds (2000 in the program).
    virtual int Duree_Notice() const = 0;
    // The clock.
    virtual QDateTime Maintenant_UTC() const = 0;
    virtual QDateTime Maintenant_Local() const = 0;
    // File dialogs: an empty text when the operator cancels. The dialog proposes `nom_propose`
    // (a folder, or a file which it selects); the save dialog adds `extension` (without its dot)
    // to a name typed without one.
    virtual QString Choisir_Fichier_Ouvrir(const QString &filtre, const QString &nom_propose) = 0;
    virtual QString Choisir_Fichier_Enregistrer(const QString &nom_propose, const QString &filtre,
                                                const QString &extension) = 0;
    // The printer dialog on that printer: true when the operator chose a printer or a PDF file
    // (the printer then says which), false on Cancel.
    virtual bool Choisir_Imprimante(QPrinter &imprimante) = 0;
    // Ends the program at once (after the settings are synced).
    virtual void Quitter_Programme() = 0;
};

// The services in use: those installed last (the program installs the Qt services, a test its
// scripted ones); Services_Sans_Fenetre while none is.
Services &services();
void Installer_Services(std::unique_ptr<Services> s);

// Shortcut for the common OK message box.
inline void Message(const QString &texte) { services().Message(texte); }

// The services of a program without windows, what services() gives while none is installed: the
// real clock, notices of 2000 ms, and the end of the program at once. A message box is written on
// the standard error output and its question refused (Annuler, or Non where there is no Annuler),
// so that nothing an operator did not confirm is done; the file and printer dialogs are cancelled.
// The program with windows installs the Qt services (platform/widgets/services_qt.h).
class Services_Sans_Fenetre : public Services
{
public:
    Reponse Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre) override;
    int Duree_Notice() const override { return 2000; }
    QDateTime Maintenant_UTC() const override { return QDateTime::currentDateTimeUtc(); }
    QDateTime Maintenant_Local() const override { return QDateTime::currentDateTime(); }
    QString Choisir_Fichier_Ouvrir(const QString &, const QString &) override { return {}; }
    QString Choisir_Fichier_Enregistrer(const QString &, const QString &, const QString &) override { return {}; }
    bool Choisir_Imprimante(QPrinter &) override { return false; }
    void Quitter_Programme() override;
};

// The title of message boxes that name none.
QString Titre_Programme();
