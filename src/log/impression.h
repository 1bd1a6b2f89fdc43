// The common way every text printout reaches the printer, and the footer line most of them end
// with.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// 37 blanks and the notice of rights (Windows-1252 bytes). On paper too narrow for the whole
// line, the printouts put fewer blanks before the notice, so that it stands on one line.
std::string Ligne_Pied_Page();

// The PDF file a printout of the running station proposes: "<call>_<nom>.pdf".
QString Nom_Impression(const QString &nom);

// One printout: remembers the printer's font, sets "Courier New" bold at the size asked and shows
// the printer dialog, which proposes `nom_fichier` for a PDF file. When the operator cancels,
// nothing is printed and the font is put back at once. Lines are then printed one per call;
// Terminer prints the footer when asked, ends the document and the run, sets bold off and puts
// the font back. A printout left unfinished (an early return) is dropped and the font put back.
class Impression_Texte
{
public:
    Impression_Texte(double taille, const QString &nom_fichier);
    ~Impression_Texte();
    Impression_Texte(const Impression_Texte &) = delete;
    Impression_Texte &operator=(const Impression_Texte &) = delete;

    // False when the operator cancelled the printer dialog.
    bool Acceptee() const { return acceptee_; }
    void Ligne(std::string_view octets_1252);
    void Ligne(const QString &texte);
    // False when the printer or the file could not be written; the operator has then been told.
    bool Terminer(bool pied_de_page = true);

private:
    void Remettre_Police();
    QString nom_police_;
    double taille_police_;
    bool acceptee_ = false;
    bool fini_ = false;
};
