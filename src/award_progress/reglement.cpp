/*
 * Builds the https addresses of the two award rules pages and shows them in the Reglement window.
 * The menus store the address with Noter_Adresse_Web, and the window reads it back through
 * Adresse_Web when it loads or navigates. The address must therefore be stored before Form_Load or
 * Naviguer runs. The web view is made on first use, and a function set in Afficheur_Page takes its
 * place.
 */
#include "award_progress/reglement.h"

#include "log/station_courante.h"
#include "platform/hotes_web.h"

#include <QWebEngineView>

namespace {
// The address is built piece by piece; an empty query sets none, so the address carries no query
// part.
QUrl Adresse(const QString &hote, const QString &chemin, const QString &requete = {})
{
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(hote);
    u.setPath(chemin);
    if (!requete.isEmpty())
        u.setQuery(requete);
    return u;
}
} // namespace

QUrl Adresse_Reglement_DDFM()
{
    return Adresse(Hote_Reglement_DDFM, QStringLiteral("/index.php"), QStringLiteral("Itemid=294"));
}

QUrl Adresse_Reglement_DPF()
{
    return Adresse(Hote_Reglement_DPF, QStringLiteral("/dpf/dpf.html"));
}

Reglement::Reglement()
{
    setWindowTitle(QStringLiteral("Reglement"));
    // A sizeable window whose view keeps its own size.
    setWindowFlags(Qt::Window);
    resize(Twips(13710), Twips(8745));
}

std::function<void(Reglement &, const QUrl &)> &Reglement::Afficheur_Page()
{
    static std::function<void(Reglement &, const QUrl &)> f;
    return f;
}

void Reglement::Form_Load()
{
    Centrer(this);
    Naviguer();
}

void Reglement::Naviguer()
{
    const QUrl adresse(Adresse_Web());
    // When a page shower is set, it alone receives the address and no web view is made.
    if (const auto &f = Afficheur_Page()) {
        f(*this, adresse);
        return;
    }
    // The view is made on the first navigation and reused after that.
    if (!WebBrowser1) {
        WebBrowser1 = new QWebEngineView(this);
        Placer_Twips(WebBrowser1, 120, 120, 13455, 8535);
    }
    WebBrowser1->load(adresse);
}

void Afficher_Reglement(const QUrl &adresse, const QString &legende)
{
    Noter_Adresse_Web(adresse.toString(QUrl::FullyEncoded));
    // Checked before Fenetre loads the window. A window loaded here reaches the page through its
    // own Form_Load, so only a window that was already open is told to Naviguer.
    const bool ouverte = Fenetre_Chargee<Reglement>();
    Reglement &w = Fenetre<Reglement>();
    w.setWindowTitle(legende);
    if (ouverte)
        w.Naviguer();
    w.Montrer();
}

void Mnu_Reglement_DDFM_Click()
{
    Afficher_Reglement(Adresse_Reglement_DDFM(),
                       QStringLiteral("Reglement du Diplôme des Départements Français de Métropole"));
}

void Mnu_Reglement_DPF_Click()
{
    Afficher_Reglement(Adresse_Reglement_DPF(), QStringLiteral("Reglement du Diplôme des Provinces Françaises"));
}
