// The services of the program with windows: message boxes with French buttons, the file dialogs
// and the printer dialog, over the active window.
#pragma once

#include "platform/services.h"

class Services_Qt : public Services_Sans_Fenetre
{
public:
    Reponse Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre) override;
    Reponse Message_Refus_Par_Defaut(const QString &texte, Boutons boutons, Icone icone,
                                     const QString &titre) override;
    QString Choisir_Fichier_Ouvrir(const QString &filtre, const QString &nom_propose) override;
    QString Choisir_Fichier_Enregistrer(const QString &nom_propose, const QString &filtre,
                                        const QString &extension) override;
    bool Choisir_Imprimante(QPrinter &imprimante) override;
};

// The message box of the real services: shown modally, over the active window; the operator's
// answer. refus_par_defaut: Annuler or Non is the default button.
Reponse Boite_Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre,
                      bool refus_par_defaut);
