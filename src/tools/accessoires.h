// The three accessory windows: the DX-cluster memory "Memoire Cluster", the call-sign web
// look-up and the product's web page. Nothing in the program opens them yet.
#pragma once

#include "platform/widgets/ui.h"

#include <QUrl>
#include <functional>
#include <string>

class QWebEngineView;

// The memory line picked last in "Memoire Cluster" (empty at start-up); it outlives the window.
std::string &Ligne_Cluster_Selection();

// The call-sign database page of a memory line: its characters 16 to 27, blanks trimmed, in
// lower case, cut at the first "/", percent-encoded after "/db/".
QUrl Adresse_Fiche_Indicatif(const std::string &ligne_cluster);
// The product's page.
QUrl Adresse_Mise_A_Jour();

class Memoire_CL : public Fiche
{
    Q_OBJECT
public:
    Memoire_CL();
    void Form_Load() override;

    QGroupBox *Memoire;
    QLabel *Label2;
    Liste *Mem_Cluster;
    QPushButton *Efface_CL, *Retour_CL;

    void Mem_Cluster_Click();
    void Efface_CL_Click();
};

// A window holding a web view, which shows its page through Afficheur_Page (replaced by tests so
// that no page is ever loaded).
class Fenetre_Web : public Fiche
{
    Q_OBJECT
public:
    QWebEngineView *WebBrowser1 = nullptr;
    QUrl Adresse;
    static std::function<void(Fenetre_Web &, const QUrl &)> &Afficheur_Page();

protected:
    // Shows the page, making the view the first time a page is really loaded.
    void Afficher_Page(const QUrl &adresse);
    // Puts a newly made view in its place.
    virtual void Placer_Vue() = 0;
};

class Fiche_Web_Indicatif : public Fenetre_Web
{
    Q_OBJECT
public:
    Fiche_Web_Indicatif();
    void Form_Load() override;
    QPushButton *Command1;
protected:
    void Placer_Vue() override;
};

class Mise_a_Jour : public Fenetre_Web
{
    Q_OBJECT
public:
    Mise_a_Jour();
    void Form_Load() override;
protected:
    void Placer_Vue() override;
};
