/*
 * Builds the "Ajout Préfixe" window at a fixed size, with its parts placed in twips. Ajouter_Click
 * checks the typed prefix and country, refuses while the prefix file is being rebuilt, then
 * appends one line built by Ligne_Ajout_Prefixe to the prefix file and hides the window.
 */
#include "log/ajout_prefixe.h"

#include "log/globales.h"
#include "log/prefixe.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"

std::string Ligne_Ajout_Prefixe(const std::string &prefixe, const std::string &pays)
{
    // "F6" with "France" gives "F6" followed by five blanks, then the 17 zeros, two blanks and
    // "France". A prefix longer than 7 is not cut here; Ajouter_Click caps it at 6.
    std::string l = prefixe;
    if (l.size() < 7)
        l.append(7 - l.size(), ' ');
    return l + "00000000000000000  " + pays;
}

Ajout_Prefixe::Ajout_Prefixe()
{
    setWindowTitle(QStringLiteral("Ajout Préfixe"));
    resize(Twips(4200), Twips(3120));
    // Fixing the size right after the resize keeps the window at its twips size.
    setFixedSize(size());

    Frame1 = new QGroupBox(this);
    Placer_Twips(Frame1, 120, 0, 3960, 735);
    Label1 = new QLabel(QStringLiteral("Ajout d'un préfixe"), Frame1);
    Label1->setFont(Police(QStringLiteral("MS Sans Serif"), 13.5, true));
    Label1->setAlignment(Qt::AlignCenter);
    Placer_Twips(Label1, 120, 200, 3720, 375);

    Frame2 = new QGroupBox(this);
    Placer_Twips(Frame2, 120, 840, 3960, 2160);
    Label2 = new QLabel(QStringLiteral("Préfixe"), Frame2);
    Placer_Twips(Label2, 240, 240, 975, 255);
    Label3 = new QLabel(QStringLiteral("Nom du Pays"), Frame2);
    Placer_Twips(Label3, 1440, 240, 2295, 255);
    // Typed exactly: a prefix in lower case is kept so (it then matches no call sign).
    N_Prefixe = new Champ(Frame2, false);
    Placer_Twips(N_Prefixe, 240, 540, 975, 315);
    N_Pays = new Champ(Frame2, false);
    Placer_Twips(N_Pays, 1440, 540, 2295, 315);
    Fond(N_Prefixe, Couleurs::Jaune_Clair);
    Fond(N_Pays, Couleurs::Jaune_Clair);
    Ajouter = new QPushButton(QStringLiteral("Ajouter"), Frame2);
    Placer_Twips(Ajouter, 1320, 1260, 1335, 495);

    connect(Ajouter, &QPushButton::clicked, this, &Ajout_Prefixe::Ajouter_Click);
}

void Ajout_Prefixe::Form_Load()
{
    Centrer(this);
}

void Ajout_Prefixe::Ajouter_Click()
{
    const std::string prefixe = Depuis_QString(N_Prefixe->text());
    const std::string pays = Depuis_QString(N_Pays->text());
    // The checks run in this order, and the first that fails shows its message and writes nothing.
    if (prefixe.empty()) {
        Message(QStringLiteral("Entrez un prefixe"));
        return;
    }
    if (prefixe.size() > 6) {
        Message(QStringLiteral("6 caracteres maximum pour le prefixe"));
        return;
    }
    if (pays.empty()) {
        Message(QStringLiteral("Entrez un Pays"));
        return;
    }
    // The rebuild in progress writes the whole prefix file at its end: a line added meanwhile
    // would be lost.
    if (G().MAJ_Prefixe_En_Cours) {
        Message(QStringLiteral(" Mise a jour du fichier Prefixe en cours "));
        return;
    }
    const QString chemin = Chemin_Fichier_Prefixe();
    // A last line without its end must not be glued to the new one.
    std::string ligne = Ligne_Ajout_Prefixe(prefixe, pays);
    const auto octets = Lire_Octets(chemin);
    // A missing or empty file gets no leading line break.
    if (octets && !octets->empty() && octets->back() != '\n')
        ligne = "\r\n" + ligne;
    if (!Ajouter_Ligne(chemin, ligne)) {
        // The message names only the file, the part of the path after the last "/".
        Message(QStringLiteral("Erreur d'ecriture du fichier ") + chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1) +
                QStringLiteral(", le prefixe n'est pas ajoute"));
        return;
    }
    // The window is hidden only once the line is written, so after a failure the typed text stays
    // there to be corrected.
    hide();
}
