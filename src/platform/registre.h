// The per-user settings store: application, section, key -> text.
//
// One INI file per application under the user's configuration folder
// (~/.config/Tervane/<application>.ini). Sections are INI groups; a section name keeps its
// trailing blank ("Setup "). The Boolean words are "True" and "False".
#pragma once

#include <QString>
#include <string>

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
// Writes the text and syncs the file at once.
void Ecrire(const QString &application, const QString &section, const QString &cle,
            const QString &valeur);
void Ecrire_Booleen(const QString &application, const QString &section, const QString &cle,
                    bool valeur);
bool Existe(const QString &application, const QString &section, const QString &cle);

// The folder that holds the INI files (changed by tests to a fresh folder).
void Definir_Dossier(const QString &dossier);

} // namespace Base_Registre
