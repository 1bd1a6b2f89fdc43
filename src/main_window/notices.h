// The self-closing notices of the main window.
#pragma once

#include "platform/widgets/notice.h"

// "Chargement du log" / "de <call>": shown while the log loads and while it is sorted.
class Chargement : public Notice
{
    Q_OBJECT
public:
    Chargement();
    void Form_Load() override;
};

// The two-line notice of the backup at closing, of a new prefix and of a new département.
class Flash_Sauvegarde : public Notice
{
    Q_OBJECT
public:
    Flash_Sauvegarde();
};

// Shows Flash_Sauvegarde with these two lines and waits until it has closed itself.
void Afficher_Flash_Sauvegarde(const QString &ligne1, const QString &ligne2);
// Shows the loading notice and waits until it has closed itself.
void Afficher_Chargement();
