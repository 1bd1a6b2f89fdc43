// The window of the ADIF export: whole log or a range of QSO numbers.
#pragma once

#include "platform/widgets/ui.h"

class Export_Adif : public Fiche
{
    Q_OBJECT
public:
    Export_Adif();
    void Form_Load() override;

    QGroupBox *Frame1;
    QLabel *Label2;               // title
    Option *Option1;              // "Log complet"
    Option *Option2;              // "Log partiel"
    QLabel *Label3, *Label4;      // "Du N° log", "Au N° log"
    Champ *Debut_Ligne, *Fin_Ligne;
    QPushButton *Exporter;

    // True when "Log partiel" is not chosen.
    bool Log_Complet() const;

    void Option1_Click();
    void Option2_Click();
    void Exporter_Click();

private:
    void Activer_Plage(bool actif);
};
