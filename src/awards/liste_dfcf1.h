// The castle-list web window: the public page of the castles of the selected QSO's département.
#pragma once

#include "platform/hotes_web.h"
#include "platform/widgets/ui.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>

class QWebEngineView;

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
