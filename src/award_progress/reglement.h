// The award rules window: the rules page of the DDFM or of the DPF award in a web view.
#pragma once

#include "platform/widgets/ui.h"

#include <QUrl>
#include <functional>

class QWebEngineView;

// The addresses of the two rules pages.
QUrl Adresse_Reglement_DDFM();
QUrl Adresse_Reglement_DPF();

class Reglement : public Fiche
{
    Q_OBJECT
public:
    Reglement();
    // Centres the window and shows the page held in Adresse_Web.
    void Form_Load() override;
    // Goes to the page held in Adresse_Web.
    void Naviguer();

    // The web view, made when a page is first shown.
    QWebEngineView *WebBrowser1 = nullptr;

    // Shows an address in the window; replaced by tests so that no page is ever loaded.
    static std::function<void(Reglement &, const QUrl &)> &Afficheur_Page();
};

// The two rules menus: the address into Adresse_Web, the caption (loading the window when it is
// not loaded), then the window shown, not modal. An open window takes the new page.
void Afficher_Reglement(const QUrl &adresse, const QString &legende);
void Mnu_Reglement_DDFM_Click();
void Mnu_Reglement_DPF_Click();
