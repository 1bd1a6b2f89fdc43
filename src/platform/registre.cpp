#include "platform/registre.h"

#include "platform/fichiers.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSettings>

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace {

// Section and key names may hold blanks and "/" is never used in them: QSettings would read
// "/" as a group separator, so it is escaped here.
QString Chemin_Cle(const QString &section, const QString &cle)
{
    QString s = section;
    s.replace(QLatin1Char('/'), QLatin1Char('_'));
    QString k = cle;
    k.replace(QLatin1Char('/'), QLatin1Char('_'));
    return s + QLatin1Char('/') + k;
}

QSettings Ouvrir(const QString &application)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tervane"), application);
}

// ---- the INI text, written as QSettings writes it and reads it back -----------------------------

const char Chiffres_Hexa[] = "0123456789ABCDEF";

bool Chiffre_Hexa(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A section or key name: letters, digits, "_", "-" and "." as they are, "/" (between groups) as
// "\", any other character as %XX, or %UXXXX past U+00FF ("Setup " is "Setup%20").
void Nom_Ini(const QString &nom, QByteArray &r)
{
    for (const QChar qc : nom) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            r += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
                   c == u'-' || c == u'.') {
            r += static_cast<char>(c);
        } else if (c <= 0xFF) {
            r += '%';
            r += Chiffres_Hexa[c >> 4];
            r += Chiffres_Hexa[c & 15];
        } else {
            r += "%U";
            for (int decalage = 12; decalage >= 0; decalage -= 4)
                r += Chiffres_Hexa[(c >> decalage) & 15];
        }
    }
}

// A text value: control characters, "\" and '"' escaped, other characters in UTF-8, the whole in
// double quotes when it holds ";", "," or "=" or begins or ends with a blank. A text beginning
// with "@" gets a second one, and one holding a nul character is written as @String(...), so
// that neither is read back as another type.
void Texte_Ini(const QString &valeur, QByteArray &r)
{
    QString t;
    if (valeur.contains(QChar(0)))
        t = QStringLiteral("@String(") + valeur + QLatin1Char(')');
    else if (valeur.startsWith(QLatin1Char('@')))
        t = QLatin1Char('@') + valeur;
    else
        t = valeur;
    const qsizetype debut = r.size();
    bool guillemets = false;
    // After a character written as \0 or \xN, a hexadecimal digit would be read as part of it.
    bool apres_code_hexa = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c == u';' || c == u',' || c == u'=')
            guillemets = true;
        if (apres_code_hexa && Chiffre_Hexa(c)) {
            r += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        apres_code_hexa = false;
        switch (c) {
        case u'\0': r += "\\0"; apres_code_hexa = true; break;
        case u'\a': r += "\\a"; break;
        case u'\b': r += "\\b"; break;
        case u'\f': r += "\\f"; break;
        case u'\n': r += "\\n"; break;
        case u'\r': r += "\\r"; break;
        case u'\t': r += "\\t"; break;
        case u'\v': r += "\\v"; break;
        case u'"': r += "\\\""; break;
        case u'\\': r += "\\\\"; break;
        default:
            if (c <= 0x1F) {
                r += "\\x" + QByteArray::number(c, 16);
                apres_code_hexa = true;
            } else if (c < 0x80) {
                r += static_cast<char>(c);
            } else {
                qsizetype fin = i + 1;
                while (fin < t.size() && t[fin].unicode() >= 0x80)
                    ++fin;
                r += t.mid(i, fin - i).toUtf8();
                i = fin - 1;
            }
        }
    }
    if (guillemets || (r.size() > debut && (r.at(debut) == ' ' || r.back() == ' '))) {
        r.insert(debut, '"');
        r += '"';
    }
}

// A value as QSettings read it: a text, a list (a hand-written value with commas) or nothing.
void Valeur_Ini(const QVariant &v, QByteArray &r)
{
    if (!v.isValid()) {
        r += "@Invalid()";
    } else if (v.typeId() == QMetaType::QStringList) {
        const QStringList liste = v.toStringList();
        if (liste.isEmpty())
            r += "@Invalid()";
        for (qsizetype i = 0; i < liste.size(); ++i) {
            if (i > 0)
                r += ", ";
            Texte_Ini(liste[i], r);
        }
    } else {
        Texte_Ini(v.toString(), r);
    }
}

// The whole file: one group per section, in name order, its keys in name order; a blank line
// between groups.
QByteArray Contenu_Ini(const QMap<QString, QVariant> &cles)
{
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = cles.cbegin(); it != cles.cend(); ++it) {
        const qsizetype barre = it.key().indexOf(QLatin1Char('/'));
        if (barre < 0)
            sections[QString()].insert(it.key(), it.value());
        else
            sections[it.key().left(barre)].insert(it.key().mid(barre + 1), it.value());
    }
    QByteArray r;
    for (auto s = sections.cbegin(); s != sections.cend(); ++s) {
        QByteArray nom;
        Nom_Ini(s.key(), nom);
        if (nom.isEmpty())
            nom = "General";
        else if (nom.compare("general", Qt::CaseInsensitive) == 0)
            nom = "%General";
        if (!r.isEmpty())
            r += '\n';
        r += '[' + nom + "]\n";
        for (auto k = s->cbegin(); k != s->cend(); ++k) {
            Nom_Ini(k.key(), r);
            r += '=';
            Valeur_Ini(k.value(), r);
            r += '\n';
        }
    }
    return r;
}

// ---- the date of the new file ---------------------------------------------------------------------

std::optional<qint64> Date_Nanosecondes(const QString &chemin)
{
    struct stat etat;
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return std::nullopt;
    return static_cast<qint64>(etat.st_mtim.tv_sec) * 1'000'000'000 + etat.st_mtim.tv_nsec;
}

// QSettings keeps each file it has read and reads it again only when its size or its date, to the
// millisecond, has changed: a new content of the same size written within the same millisecond
// would not be seen. Each new file is therefore dated at least a millisecond after the one it
// replaces.
void Dater_Apres(const QString &chemin, std::optional<qint64> ancienne)
{
    const std::optional<qint64> date = Date_Nanosecondes(chemin);
    constexpr qint64 Milliseconde = 1'000'000;
    if (!ancienne || !date || *date >= *ancienne + Milliseconde)
        return;
    const qint64 nouvelle = *ancienne + Milliseconde;
    timespec dates[2];
    dates[0].tv_sec = 0;
    dates[0].tv_nsec = UTIME_OMIT;
    dates[1].tv_sec = static_cast<time_t>(nouvelle / 1'000'000'000);
    dates[1].tv_nsec = static_cast<long>(nouvelle % 1'000'000'000);
    ::utimensat(AT_FDCWD, QFile::encodeName(chemin).constData(), dates, 0);
}

// Replaces the whole file by these bytes: written beside it, read back, then renamed over it.
bool Remplacer_Fichier(const QString &chemin, std::string_view contenu)
{
    if (!QDir().mkpath(QFileInfo(chemin).absolutePath()))
        return false;
    const QString reel = Fichier_Reel(chemin);
    const std::optional<qint64> ancienne_date = Date_Nanosecondes(reel);
    if (!Remplacer_Via_Temporaire_Relu(chemin + QStringLiteral(".tmp"), chemin, contenu))
        return false;
    Dater_Apres(reel, ancienne_date);
    return true;
}

} // namespace

namespace Base_Registre {

QString Lire(const QString &application, const QString &section, const QString &cle, const QString &defaut)
{
    QSettings s = Ouvrir(application);
    const QVariant v = s.value(Chemin_Cle(section, cle));
    if (!v.isValid())
        return defaut;
    // A value that QSettings wrote as a list (a comma in a hand-edited file) is joined back.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

QString Lire(const QString &application, const QString &section, const QString &cle, int defaut)
{
    return Lire(application, section, cle, QString::number(defaut));
}

bool Lire_Booleen(const QString &application, const QString &section, const QString &cle, bool defaut)
{
    return Lire(application, section, cle, Texte_Booleen(defaut)) == Vrai;
}

bool Existe(const QString &application, const QString &section, const QString &cle)
{
    QSettings s = Ouvrir(application);
    return s.contains(Chemin_Cle(section, cle));
}

bool Ecrire(const QString &application, const std::vector<Valeur> &valeurs)
{
    const QString chemin = Fichier(application);
    // The whole store is written again: what it holds now, then the new values.
    QMap<QString, QVariant> cles;
    if (QFileInfo::exists(chemin)) {
        // A file that cannot be read is never written over: its values would be lost.
        if (QFile lisible(chemin); !lisible.open(QIODevice::ReadOnly))
            return false;
        QSettings actuel(chemin, QSettings::IniFormat);
        const QStringList noms = actuel.allKeys();
        for (const QString &nom : noms)
            cles.insert(nom, actuel.value(nom));
    }
    for (const Valeur &v : valeurs)
        cles.insert(Chemin_Cle(v.section, v.cle), v.valeur);
    const QByteArray contenu = Contenu_Ini(cles);
    return Remplacer_Fichier(chemin, std::string_view(contenu.constData(), static_cast<std::size_t>(contenu.size())));
}

bool Ecrire(const QString &application, const QString &section, const QString &cle, const QString &valeur)
{
    return Ecrire(application, {{section, cle, valeur}});
}

bool Ecrire_Booleen(const QString &application, const QString &section, const QString &cle, bool valeur)
{
    return Ecrire(application, section, cle, Texte_Booleen(valeur));
}

bool Prendre_Instantane(const QString &application, Instantane &instantane)
{
    const QString chemin = Fichier(application);
    instantane = Instantane();
    if (!QFileInfo::exists(chemin))
        return true;
    auto octets = Lire_Octets(chemin);
    if (!octets)
        return false;
    instantane.present = true;
    instantane.octets = std::move(*octets);
    return true;
}

bool Retablir(const QString &application, const Instantane &instantane)
{
    const QString chemin = Fichier(application);
    if (!instantane.present)
        return !QFileInfo::exists(chemin) || QFile::remove(Fichier_Reel(chemin));
    return Remplacer_Fichier(chemin, instantane.octets);
}

QString Fichier(const QString &application)
{
    return Ouvrir(application).fileName();
}

void Definir_Dossier(const QString &dossier)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier);
}

} // namespace Base_Registre
