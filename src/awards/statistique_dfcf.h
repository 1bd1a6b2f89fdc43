// The window "Statistiques des activations contactées": the QSOs of one award on one band or a
// group of bands, sorted by reference, their count, the list saved as a text file, and the jump
// to one of them in the main window.
#pragma once

#include "platform/widgets/ui.h"

#include <QDate>
#include <string>
#include <string_view>
#include <vector>

// The band choices offered before the 17 band texts.
inline const char *const Bandes_HF = "Bandes HF";
inline const char *const Bandes_VHF = "Bandes VHF";

// True when a QSO on this band (outer blanks ignored) counts for the band choice.
bool Bande_Comptee(std::string_view choix, std::string_view bande);
// One QSO as an 80-character list line: reference, name of the activation, date, call, band,
// QSL letter.
std::string Ligne_Activation(std::string_view record);
// The list lines of the records whose award index (its whole 4-column field) is `index` and
// whose band counts for the choice, in the sorted list's order.
std::vector<std::string> Liste_Activations(const std::vector<std::string> &records, int index, std::string_view choix);
// "<call>_<award>_<choice>_Alphanumerique_dd_mm_yy.txt", every path character of the award and
// the choice made a "_".
QString Nom_Liste_Alphanumerique(const QString &indicatif, const QString &activite, const QString &choix,
                                 const QDate &date);
// The saved file's lines: title, empty line, the list, empty line, total.
std::vector<std::string> Contenu_Liste_Alphanumerique(const QString &indicatif, const QString &activite,
                                                      const QString &choix, const QDate &date,
                                                      const std::vector<std::string> &lignes);

class Statistique_DFCF : public Fiche
{
    Q_OBJECT
public:
    Statistique_DFCF();
    void Form_Load() override;

    Combo *Bande_E, *Activite_A;
    QPushButton *Affiche_Contact, *Enregistrement;
    Liste *Liste_Chateaux;
    QLabel *TotActiv, *TypActiv, *BandActiv, *Titres_Colonnes;

    void Affiche_Contact_Click();
    void Enregistrement_Click();
    void Liste_Chateaux_DblClick();
};
