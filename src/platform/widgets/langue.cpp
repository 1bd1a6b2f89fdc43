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

// The captions of Qt's own dialogs that its French translations do not carry (qtbase_fr lags
// behind the captions of the Qt release), by the context Qt asks them in.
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
            // The print dialog: its Options tab and its page list.
            {"QPrintSettingsOutput", "Double Sided Printing", u"Impression recto verso"},
            {"QPrintSettingsOutput", "Off", u"Désactivée"},
            {"QPrintSettingsOutput", "Long side binding", u"Reliure côté long"},
            {"QPrintSettingsOutput", "Short side binding", u"Reliure côté court"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
             "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             u"Indiquez des pages ou des plages séparées par des virgules. Une plage s'écrit avec deux numéros "
             u"séparés par un tiret. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
            {"QPrintDialog", "Invalid Pages Definition", u"Pages mal définies"},
            {"QPrintDialog",
             "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define "
             "ranges and make sure ranges do not intersect with each other.",
             u"%1 ne suit pas la syntaxe attendue. Séparez les plages et les pages par « , », écrivez une plage "
             u"avec « - » et veillez à ce que les plages ne se chevauchent pas."},
            {"QPrintDialog", "Duplex Settings Conflicts", u"Conflits dans le recto verso"},
            {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
             u"Les réglages du recto verso sont en conflit. Voulez-vous les corriger ?"},
            // Its printer properties window.
            {"QPrintPropertiesDialog", "Printer Properties", u"Propriétés de l'imprimante"},
            {"QPrintPropertiesDialog", "Page Setup Conflicts", u"Conflits dans la mise en page"},
            {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?",
             u"Des options de mise en page sont en conflit. Voulez-vous les corriger ?"},
            {"QPrintPropertiesDialog", "Advanced Option Conflicts", u"Conflits dans les options avancées"},
            {"QPrintPropertiesDialog", "There are conflicts in some advanced options. Do you want to fix them?",
             u"Des options avancées sont en conflit. Voulez-vous les corriger ?"},
            {"QPrintPropertiesWidget", "Advanced", u"Avancé"},
            {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
             u"Des options sont en conflit. Veuillez les corriger."},
            // The printing system's question for a printer that asks who prints.
            {"QCupsPrinterSupport", "Authentication Needed", u"Authentification nécessaire"},
            {"QCupsPrinterSupport", "Authentication needed to use %1.", u"Authentification nécessaire pour utiliser %1."},
            {"QCupsPrinterSupport", "Authentication needed to use %1 on %2.",
             u"Authentification nécessaire pour utiliser %1 sur %2."},
            {"QCupsPrinterSupport", "Username:", u"Nom d'utilisateur :"},
            {"QCupsPrinterSupport", "Password:", u"Mot de passe :"},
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
