/*
 * Holds the small tool windows around the cluster: a memory list whose clicked line becomes the
 * program-wide selected cluster line, a call-sign web window for that line's call, and an
 * update-page window. Both web windows go through Fenetre_Web::Afficher_Page. It either hands the
 * address to an installed Afficheur_Page function or, on first use, creates a web view, lets the
 * subclass place it through Placer_Vue, and then loads the address. The selected line is shared
 * through a static string, so a line must be clicked in the memory list before the call-sign
 * window loads for that window to show its call.
 */
#include "tools/accessoires.h"

#include "platform/colonnes.h"
#include "platform/fichiers.h"
#include "platform/hotes_web.h"
#include "platform/services.h"

#include <QVBoxLayout>
#include <QWebEngineView>

std::string &Ligne_Cluster_Selection()
{
    static std::string ligne;
    return ligne;
}

QUrl Adresse_Fiche_Indicatif(const std::string &ligne_cluster)
{
    // The call sign sits in columns 16 to 27 of a cluster line; it is trimmed and lowercased
    // before use.
    std::string indicatif = Minuscules(Trim(Mid(ligne_cluster, 16, 12)));
    // Cut at the first "/": "f5abc/p" becomes "f5abc". Without a "/", find gives npos and the
    // whole text is kept.
    indicatif = indicatif.substr(0, indicatif.find('/'));
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(Hote_Base_Indicatifs);
    // Every character but letters, digits, ".", "-", "_" and "~" is percent-encoded, so that
    // the text stays one name inside "/db/", with no query nor fragment.
    u.setPath(QStringLiteral("/db/") + QString::fromLatin1(QUrl::toPercentEncoding(Vers_QString(indicatif))),
              QUrl::TolerantMode);
    return u;
}

QUrl Adresse_Mise_A_Jour()
{
    QUrl u;
    u.setScheme(QStringLiteral("https"));
    u.setHost(Hote_Produit);
    u.setPath(QStringLiteral("/Orbel_Tervane/Orbel_Tervane.htm"));
    return u;
}

// ---- Memoire_CL ------------------------------------------------------------------------------

Memoire_CL::Memoire_CL()
{
    setWindowTitle(QStringLiteral("Memoire Cluster"));
    resize(Twips(9000), Twips(4800));
    setFixedSize(size());
    Memoire = new QGroupBox(this);
    Placer_Twips(Memoire, 2700, 0, 3600, 735);
    Label2 = Etiquette(Memoire, QStringLiteral("Mémoire Cluster"), 120, 240, 3360, 375, Qt::AlignCenter);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 13.5));
    Mem_Cluster = new Liste(this);
    Fond(Mem_Cluster, Couleurs::Jaune_Clair);
    Mem_Cluster->setFont(Police(QStringLiteral("Terminal"), 9));
    Placer_Twips(Mem_Cluster, 120, 840, 8760, 3240);
    Efface_CL = new QPushButton(QStringLiteral("Effacer"), this);
    Placer_Twips(Efface_CL, 2400, 4200, 1695, 375);
    Retour_CL = new QPushButton(QStringLiteral("Retour au cluster"), this);
    Placer_Twips(Retour_CL, 4905, 4200, 1695, 375);
    for (QPushButton *b : {Efface_CL, Retour_CL})
        b->setAutoDefault(false);
    connect(Mem_Cluster, &Liste::clic, this, &Memoire_CL::Mem_Cluster_Click);
    connect(Efface_CL, &QPushButton::clicked, this, &Memoire_CL::Efface_CL_Click);
    connect(Retour_CL, &QPushButton::clicked, this, &QWidget::hide);
}

void Memoire_CL::Form_Load()
{
    Centrer(this, 1800);
}

void Memoire_CL::Mem_Cluster_Click()
{
    const int i = Mem_Cluster->Index();
    // A click that selects nothing leaves the previous selection in place.
    if (i >= 0)
        Ligne_Cluster_Selection() = Mem_Cluster->Ligne(i);
}

void Memoire_CL::Efface_CL_Click()
{
    const int i = Mem_Cluster->Index();
    if (i < 0) {
        Message(QStringLiteral("Selectionnez une ligne a effacer"));
        return;
    }
    Mem_Cluster->modele()->Retirer(i);
    // The view would move its selection onto the line that slid into the deleted one's place:
    // nothing stays selected, so that a second "Effacer" asks for a line.
    Mem_Cluster->Surligner(-1);
}

// ---- the web windows ---------------------------------------------------------------------------

std::function<void(Fenetre_Web &, const QUrl &)> &Fenetre_Web::Afficheur_Page()
{
    static std::function<void(Fenetre_Web &, const QUrl &)> f;
    return f;
}

void Fenetre_Web::Afficher_Page(const QUrl &adresse)
{
    Adresse = adresse;
    // An installed function replaces the web view entirely: no view is created and nothing is
    // loaded here.
    if (const auto &f = Afficheur_Page()) {
        f(*this, adresse);
        return;
    }
    // The view is created only once, on the first page; later calls reuse it and only load the new
    // address.
    if (!WebBrowser1) {
        WebBrowser1 = new QWebEngineView(this);
        Placer_Vue();
        WebBrowser1->show();
    }
    WebBrowser1->load(adresse);
}

Fiche_Web_Indicatif::Fiche_Web_Indicatif()
{
    setWindowTitle(QStringLiteral("Site ( https://") + Hote_Base_Indicatifs + QStringLiteral(" )"));
    resize(Twips(12000), Twips(7800));
    setFixedSize(size());
    auto *l = new QVBoxLayout(this);
    l->addStretch(1);
    Command1 = new QPushButton(QStringLiteral("Quitter"), this);
    Command1->setAutoDefault(false);
    l->addWidget(Command1, 0, Qt::AlignHCenter);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

void Fiche_Web_Indicatif::Placer_Vue()
{
    auto *l = static_cast<QVBoxLayout *>(layout());
    // Removes the stretch item that the constructor put at index 0 and frees it; this runs once,
    // because the view is placed only when it is created.
    delete l->takeAt(0); // the room kept for the view
    l->insertWidget(0, WebBrowser1, 1);
}

void Fiche_Web_Indicatif::Form_Load()
{
    Centrer(this, 3050);
    Afficher_Page(Adresse_Fiche_Indicatif(Ligne_Cluster_Selection()));
}

Mise_a_Jour::Mise_a_Jour()
{
    setWindowTitle(QStringLiteral("Site Orbel_Tervane"));
    // An ordinary resizable window; the view keeps its designed size.
    setWindowFlags(Qt::Window);
    resize(Twips(12000), Twips(8400));
}

void Mise_a_Jour::Placer_Vue()
{
    // A 60-twip margin on every side of the 12000 by 8400 designed size; the view does not follow
    // later resizing of the window.
    WebBrowser1->setGeometry(Twips(60), Twips(60), Twips(12000 - 120), Twips(8400 - 120));
}

void Mise_a_Jour::Form_Load()
{
    Centrer(this);
    Afficher_Page(Adresse_Mise_A_Jour());
}
