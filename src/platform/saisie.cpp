#include "platform/saisie.h"

#include "platform/fichiers.h"

namespace {

bool Saut_De_Ligne(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// A small letter becomes its capital when the code page has one. The letter itself was checked.
QChar Majuscule(QChar c)
{
    if (!c.isLower())
        return c;
    const QChar m = c.toUpper();
    return m != c && Representable_1252(QString(m)) ? m : c;
}

// The character starting at i: one unit, or the two of a surrogate pair.
qsizetype Longueur_Caractere(const QString &t, qsizetype i)
{
    return t.at(i).isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate() ? 2 : 1;
}

} // namespace

Texte_Admis Admettre(const Regle_Saisie &regle, const QString &entree)
{
    // Letters written with a separate accent (e and a combining acute, as some programs copy
    // them) are the same letters as the accented ones of the code page.
    const QString texte = entree.normalized(QString::NormalizationForm_C);
    QString garde;
    garde.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (Saut_De_Ligne(c) || c == QLatin1Char('\t')) {
            if (!regle.une_ligne)
                garde += c;
        } else if (c.category() != QChar::Other_Control) {
            garde += c;
        }
    }
    // A line break of the text area (U+2028, U+2029) is no character of the files: the area
    // writes it as a line end.
    QString a_verifier = garde;
    a_verifier.remove(QChar::LineSeparator).remove(QChar::ParagraphSeparator);
    if (!Representable_1252(a_verifier)) {
        for (qsizetype i = 0; i < a_verifier.size();) {
            const qsizetype n = Longueur_Caractere(a_verifier, i);
            const QString c = a_verifier.mid(i, n);
            if (!Representable_1252(c))
                return {QString(), c};
            i += n;
        }
    }
    Texte_Admis admis;
    admis.texte.reserve(garde.size());
    for (QChar c : garde) {
        for (const auto &[de, vers] : regle.remplacements)
            if (c == de) {
                c = vers;
                break;
            }
        admis.texte += regle.majuscules ? Majuscule(c) : c;
    }
    return admis;
}

QString Message_Caractere_Refuse(const QString &caractere, bool seul)
{
    const char32_t code = caractere.size() == 2 ? QChar::surrogateToUcs4(caractere.at(0), caractere.at(1))
                                                : caractere.isEmpty() ? 0 : caractere.at(0).unicode();
    const QString numero = QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("Attention : le caractère « %1 » (%2) ne peut pas être enregistré, les fichiers du "
                          "logiciel ne connaissent que les caractères Windows-1252 (alphabet latin).\r\n%3")
        .arg(caractere, numero,
             seul ? QStringLiteral("Il est refusé.") : QStringLiteral("Le texte qui le contient est refusé."));
}
