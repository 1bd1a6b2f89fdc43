// A small borderless two-line notice that closes itself after the notice duration
// (services().Duree_Notice(), 2000 ms in the program). The keys typed while a modal notice is up
// are held and given out once it has closed (platform/widgets/clavier.h).
#pragma once

#include "platform/widgets/ui.h"

#include <QTimer>

class Notice : public Fiche
{
    Q_OBJECT
public:
    // decalage: twips below the vertical centre of the screen.
    explicit Notice(int decalage_twips = 3000, bool minuterie = true);
    QLabel *Label2; // first line
    QLabel *Label1; // second line
    QGroupBox *Frame1;
    // Shows the notice modally: returns once it has closed itself.
    void Montrer_Et_Attendre();
    // Shows it without waiting; the caller may close it itself.
    void Montrer_Sans_Attendre();

    // Every notice shown since the program started (first line, second line), for the tests.
    static std::vector<std::pair<QString, QString>> &Journal();
private:
    QTimer *Timer1;
    int decalage_;
};
