// The notice shown after each line appended to an award program's file.
#pragma once

#include "platform/widgets/notice.h"

// "Exportation effectuée" above "vers <program>"; closes itself after two seconds.
class Flash_Export : public Notice
{
    Q_OBJECT
public:
    Flash_Export();
};

// Shows a fresh notice naming the program and waits until it has closed itself.
void Afficher_Flash_Export(const QString &programme);
