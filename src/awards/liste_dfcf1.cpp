/*
 * Opens a window showing the public castle-list web page for the département of the selected log
 * line. Departement_Liste_Chateaux cuts the département from the line, Page_Liste_Chateaux turns
 * it into a page name and Adresse_Liste_Chateaux builds the https address from both. Form_Load
 * chains them, records the address and passes it to Afficher_Page. Afficher_Page hands the address
 * to the replaceable Afficheur_Page function if one is set, and otherwise loads it into a web
 * view. When the line has no département, nothing is loaded.
 */
#include "awards/liste_dfcf1.h"

#include "log/services_principaux.h"
#include "log/station_courante.h"
#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QVBoxLayout>
#include <QWebEngineView>

QString Departement_Liste_Chateaux(const std::string &ligne_liste)
{
    // Trimming turns a blank field into an empty string, which callers read as "no département"; a
    // field such as "5 " becomes "5".
    return Vers_QString(Trim(Mid(ligne_liste, 43, 2)));
}

QString Page_Liste_Chateaux(const QString &departement)
{
    if (departement == QLatin1String("77"))
        return QStringLiteral("d77a");
    if (departement == QLatin1String("68"))
        return QStringLiteral("D68");
    if (departement == QLatin1String("60"))
        return QStringLiteral("departement 60");
    if (departement == QLatin1String("35"))
        return QStringLiteral("D35");
    // For any other département the stored text is used as is: "13" gives "d13", so the path
    // becomes /WEB/dept/d13.html.
    return QLatin1Char('d') + departement;
}

std::optional<QUrl> Adresse_Liste_Chateaux(const std::string &ligne_liste)
{
    const QString dep = Departement_Liste_Chateaux(ligne_liste);
    if (dep.isEmpty())
        return std::nullopt;
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(Hote_Liste_Chateaux);
    // The département is whatever the log holds: its page name is percent-encoded whole, so that
    // no character of it ("/", "?", "#", "%") can change the path or the rest of the address.
    const QByteArray page = QUrl::toPercentEncoding(Page_Liste_Chateaux(dep));
    // The page name is already encoded, so "departement 60" gives the path
    // /WEB/dept/departement%2060.html.
    u.setPath(QStringLiteral("/WEB/dept/") + QString::fromLatin1(page) + QStringLiteral(".html"), QUrl::StrictMode);
    return u;
}

Liste_DFCF1::Liste_DFCF1()
{
    setWindowTitle(QStringLiteral("Form1"));
    resize(Twips(14880), Twips(4245));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(Twips(60), Twips(60), Twips(60), Twips(60));
}

std::function<void(Liste_DFCF1 &, const QUrl &)> &Liste_DFCF1::Afficheur_Page()
{
    // One function is shared by every window. It starts empty, so Afficher_Page falls through to
    // the real web view unless something has set it.
    static std::function<void(Liste_DFCF1 &, const QUrl &)> f;
    return f;
}

void Liste_DFCF1::Form_Load()
{
    Centrer(this, 2850);
    const std::optional<QUrl> adresse = Adresse_Liste_Chateaux(Ligne_Selectionnee());
    if (!adresse) {
        Message(QStringLiteral("Pas de département spécifié dans ce QSO"));
        return;
    }
    // With no main window the focus step is skipped and the page is still shown.
    if (Services_Principaux *p = Principal())
        p->Focus_Remarques_A();
    Noter_Adresse_Web(adresse->toString(QUrl::FullyEncoded));
    Afficher_Page(*adresse);
}

void Liste_DFCF1::Afficher_Page(const QUrl &adresse)
{
    if (const auto &f = Afficheur_Page()) {
        f(*this, adresse);
        return;
    }
    // The view is made on the first real display and added to the constructor's layout; later
    // calls reuse it.
    if (!WebBrowser1) {
        WebBrowser1 = new QWebEngineView(this);
        layout()->addWidget(WebBrowser1);
    }
    WebBrowser1->load(adresse);
}
