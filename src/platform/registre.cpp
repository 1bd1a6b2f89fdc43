#include "platform/registre.h"

#include <QSettings>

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
    return Lire(application, section, cle, defaut ? Vrai : Faux) == Vrai;
}

void Ecrire(const QString &application, const QString &section, const QString &cle, const QString &valeur)
{
    QSettings s = Ouvrir(application);
    s.setValue(Chemin_Cle(section, cle), valeur);
    s.sync();
}

void Ecrire_Booleen(const QString &application, const QString &section, const QString &cle, bool valeur)
{
    Ecrire(application, section, cle, valeur ? Vrai : Faux);
}

bool Existe(const QString &application, const QString &section, const QString &cle)
{
    QSettings s = Ouvrir(application);
    return s.contains(Chemin_Cle(section, cle));
}

void Definir_Dossier(const QString &dossier)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier);
}

} // namespace Base_Registre
