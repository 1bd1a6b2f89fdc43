// The checks of the entry fields: each gives the field's refusal message, or nothing when the
// value is accepted. The Enter chain checks each field as it is confirmed, and the record button
// checks them all again, with the same functions, before anything is recorded.
#pragma once

#include <QString>
#include <optional>

std::optional<QString> Refus_Indicatif(const QString &texte);
std::optional<QString> Refus_Departement(const QString &texte);
// An empty locator is accepted.
std::optional<QString> Refus_Locator(const QString &texte);
std::optional<QString> Refus_Mode(const QString &texte);
std::optional<QString> Refus_Date(const QString &texte);
std::optional<QString> Refus_Debut(const QString &texte);
std::optional<QString> Refus_Fin(const QString &texte);
std::optional<QString> Refus_Report_Envoye(const QString &texte);
std::optional<QString> Refus_Report_Recu(const QString &texte);
std::optional<QString> Refus_Prenom(const QString &texte);
std::optional<QString> Refus_Remarques(const QString &texte);
