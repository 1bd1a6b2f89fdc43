// The castle-list web window: the public page of the castles of the selected QSO's département.
#pragma once

#include "platform/ui.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>

class QWebEngineView;

// The castle-list site; its pages are "/WEB/dept/<page>.html".
inline const QString Hote_Liste_Chateaux = QStringLiteral("www.dfcf.fr");
// The award rules pages: the DDFM rules on the national society's site ("/index.php?Itemid=294"),
// the DPF rules on the DDFM award's site ("/dpf/dpf.html").
inline const QString Hote_Reglement_DDFM = QStringLiteral("www.r-e-f.org");
inline const QString Hote_Reglement_DPF = QStringLiteral("ddfm.r-e-f.org");
// The call-sign database; its pages are "/db/<call>".
inline const QString Hote_Base_Indicatifs = QStringLiteral("www.qrz.com");
// The program's own site; its page is "/Orbel_Tervane/Orbel_Tervane.htm".
inline const QString Hote_Produit = QStringLiteral("www.orbel-tervane.example");

// The département of a log line: list columns 43-44, blanks trimmed (empty: no département).
QString Departement_Liste_Chateaux(const std::string &ligne_liste);
// The page name of a département: "d" and the département as stored, with the site's own names
// for 77, 68, 60 and 35.
QString Page_Liste_Chateaux(const QString &departement);
// The page address of the selected log line's département; nothing when it has none.
std::optional<QUrl> Adresse_Liste_Chateaux(const std::string &ligne_liste);

class Liste_DFCF1 : public Fiche
{
    Q_OBJECT
public:
    Liste_DFCF1();
    // Places the window and shows the castle list of the selected QSO's département, or tells
    // that the QSO has none.
    void Form_Load() override;

    // The web view, made when a page is first shown.
    QWebEngineView *WebBrowser1 = nullptr;

    // Shows an address in the window; replaced by tests so that no page is ever loaded.
    static std::function<void(Liste_DFCF1 &, const QUrl &)> &Afficheur_Page();

private:
    void Afficher_Page(const QUrl &adresse);
};
