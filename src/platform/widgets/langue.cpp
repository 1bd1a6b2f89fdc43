// Qt's file dialog writes a file's size and date with the system's locale, not with the default
// locale the program sets: the only way to have them French in a session of another language is
// to put a locale of our own in the system's place, which Qt offers through its private interface
// (QSystemLocale). This file, like the keyboard (clavier.cpp), must therefore be built again for
// every Qt release; it is kept apart so that what depends on Qt's private interface stays small.
#include "platform/widgets/langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <private/qlocale_p.h>

#include <cstring>

namespace {

// The captions of Qt's own dialogs that its French translations do not carry, by the context Qt
// asks them in.
class Traductions_Complementaires : public QTranslator
{
  public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *contexte, const char *texte, const char *, int) const override
    {
        struct Traduction {
            const char *contexte;
            const char *anglais;
            const char16_t *francais;
        };
        static const Traduction traductions[] = {
            // The file dialogs name a file's type.
            {"QAbstractFileIconProvider", "Folder", u"Dossier"},
            {"QAbstractFileIconProvider", "Drive", u"Lecteur"},
            {"QAbstractFileIconProvider", "Shortcut", u"Raccourci"},
            {"QAbstractFileIconProvider", "Unknown", u"Inconnu"},
        };
        if (!contexte || !texte)
            return {};
        for (const Traduction &t : traductions)
            if (std::strcmp(contexte, t.contexte) == 0 && std::strcmp(texte, t.anglais) == 0)
                return QString::fromUtf16(t.francais);
        return {};
    }
};

// The system's locale as Qt reads it: French (France), whatever the environment says. Every
// answer not given here comes from the French locale's own data.
class Systeme_Francais : public QSystemLocale
{
  public:
    QVariant query(QueryType type, QVariant) const override
    {
        switch (type) {
        case LanguageId: return QVariant::fromValue(uint(QLocale::French));
        case TerritoryId: return QVariant::fromValue(uint(QLocale::France));
        case ScriptId: return QVariant::fromValue(uint(QLocale::LatinScript));
        case UILanguages: return QStringList{QStringLiteral("fr-FR")};
        default: return {};
        }
    }
    QLocale fallbackLocale() const override { return QLocale(QLocale::French, QLocale::France); }
};

} // namespace

bool Installer_Traductions_Qt()
{
    static QTranslator *traducteur = nullptr;
    if (traducteur)
        return true;
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    QCoreApplication::installTranslator(new Traductions_Complementaires(QCoreApplication::instance()));
    traducteur = t;
    return true;
}

void Installer_Langue_Francaise()
{
    // Constructing it puts it in the system locale's place for the rest of the program.
    static Systeme_Francais systeme;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}
