// Award references in the QTH field of the entry line: what the award field prefills in the
// QTH and remarks fields, and the check of a reference's length and département digits.
#pragma once

#include <QString>
#include <optional>

// What confirming an award puts in the QTH and remarks fields. Nothing for the plain contact
// "QSO"; otherwise the award's QTH text (its code and separator) and, for most awards of the
// table, a remark prefix such as "C. ".
struct Prefill {
    std::optional<QString> qth;
    std::optional<QString> remarques;
};
Prefill Prefill_Reference(const QString &award);

// Checks the QTH text of a QSO of the award when the QTH is confirmed: its overall length, then
// the award's own length (or form), then the département digits against the département field.
// Gives the refusal message, or nothing when the reference is accepted.
std::optional<QString> Controle_Reference(const QString &award, const QString &qth,
                                          const QString &departement_field);

// The remark prefix that an accepted reference imposes (DCPF: "C. " for a castle reference,
// "P. " otherwise); nothing for the other awards.
std::optional<QString> Remarque_Reference(const QString &award, const QString &qth);
