// The per-user settings store: application, section, key -> text.
//
// One INI file per application under the user's configuration folder
// (~/.config/Tervane/<application>.ini). Sections are INI groups; a section name keeps its
// trailing blank ("Setup "). The Boolean words are "True" and "False".
//
// Every write replaces the whole file at once: the new file is written beside it, read back and
// checked, then renamed over it. A write that fails leaves the file exactly as it was, and the
// values read afterwards are the old ones.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace Base_Registre {

inline const QString Vrai = QStringLiteral("True");
inline const QString Faux = QStringLiteral("False");

// The stored text, or the default when the key is absent.
QString Lire(const QString &application, const QString &section, const QString &cle,
             const QString &defaut);
QString Lire(const QString &application, const QString &section, const QString &cle, int defaut);
// Flag of the first kind: true exactly when the stored text is the word for true.
bool Lire_Booleen(const QString &application, const QString &section, const QString &cle,
                  bool defaut);
bool Existe(const QString &application, const QString &section, const QString &cle);

// One key to write.
struct Valeur {
    QString section, cle, valeur;
};
// Writes the keys in one replacement of the application's file: all of them, or none. False when
// the file could not be written (disk full, file or folder protected, a new file that does not
// read back as written, a present file that cannot be read): the store then keeps its former
// content.
bool Ecrire(const QString &application, const std::vector<Valeur> &valeurs);
bool Ecrire(const QString &application, const QString &section, const QString &cle, const QString &valeur);
bool Ecrire_Booleen(const QString &application, const QString &section, const QString &cle, bool valeur);
inline const QString &Texte_Booleen(bool valeur) { return valeur ? Vrai : Faux; }

// The application's file as it stands, kept by a caller that may have to take back a write whose
// sequel could not be done.
struct Instantane {
    bool present = false;
    std::string octets;
};
// False when the file exists but cannot be read.
bool Prendre_Instantane(const QString &application, Instantane &instantane);
// Puts the file back as the snapshot holds it, in one replacement (removed when it was absent).
// False when it could not be: the file then holds what it held.
bool Retablir(const QString &application, const Instantane &instantane);

// The application's INI file.
QString Fichier(const QString &application);
// The folder that holds the INI files (changed by tests to a fresh folder).
void Definir_Dossier(const QString &dossier);

} // namespace Base_Registre
