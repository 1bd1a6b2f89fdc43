// Services behind small interfaces: real Qt forms in the program, scripted forms in tests.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

enum class Boutons { OK, OK_Annuler, Oui_Non, Oui_Non_Annuler };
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

// The services in use (the real ones unless a test installed others).
Services &services();
void Installer_Services(std::unique_ptr<Services> s);

// Shortcut for the common OK message box.
inline void Message(const QString &texte) { services().Message(texte); }

// The real services, on Qt.
class Services_Qt : public Services
{
public:
    Reponse Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre) override;
    Reponse Message_Refus_Par_Defaut(const QString &texte, Boutons boutons, Icone icone,
                                     const QString &titre) override;
    int Duree_Notice() const override { return 2000; }
    QDateTime Maintenant_UTC() const override { return QDateTime::currentDateTimeUtc(); }
    QDateTime Maintenant_Local() const override { return QDateTime::currentDateTime(); }
    QString Choisir_Fichier_Ouvrir(const QString &filtre, const QString &nom_propose) override;
    QString Choisir_Fichier_Enregistrer(const QString &nom_propose, const QString &filtre,
                                        const QString &extension) override;
    bool Choisir_Imprimante(QPrinter &imprimante) override;
    void Quitter_Programme() override;
};

// The message box of the real services: shown modally, over the active window; the operator's
// answer. refus_par_defaut: Annuler or Non is the default button.
Reponse Boite_Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre,
                      bool refus_par_defaut);

// The title of message boxes that name none.
QString Titre_Programme();
