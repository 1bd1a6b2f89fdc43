#include "tools/notes.h"

#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/services.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {
const QString Filtre_Notes = QStringLiteral(".not (*.not)");

QString Nom_Fichier(const QString &chemin)
{
    return QFileInfo(chemin).fileName();
}

// A file of the program folder that is not a notes file: a station's log or companion file, a
// template, the nomenclature. Notes are never written over one of them.
bool Fichier_De_Station(const QString &chemin)
{
    const QFileInfo f(chemin);
    return f.exists() && QFileInfo(f.absolutePath()) == QFileInfo(Dossier_Programme()) &&
           f.suffix().compare(QLatin1String("not"), Qt::CaseInsensitive) != 0;
}
} // namespace

std::string Octets_Notes(const QString &texte)
{
    if (texte.isEmpty())
        return {};
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (!t.endsWith(QLatin1Char('\n')))
        t += QLatin1Char('\n');
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Depuis_QString(t);
}

QString Texte_Notes(std::string_view octets)
{
    QString t;
    for (const std::string &l : Decouper_Lignes(octets))
        t += Vers_QString(l) + QLatin1Char('\n');
    return t;
}

Notes::Notes()
{
    setWindowTitle(QStringLiteral("Bloc notes"));
    resize(Twips(7200), Twips(6600));
    setFixedSize(size());

    auto *page = new QVBoxLayout(this);
    Barre = new QMenuBar(this);
    page->setMenuBar(Barre);
    Mnu_Fichiers = Barre->addMenu(QStringLiteral("Fichiers"));
    Mnu_Charger = Mnu_Fichiers->addAction(QStringLiteral("Charger un bloc-note"));
    Mnu_Enregistrer = Mnu_Fichiers->addAction(QStringLiteral("Enregistrer un bloc-note"));

    Frame1 = new QGroupBox(this);
    auto *titre = new QVBoxLayout(Frame1);
    Label2 = new QLabel(QStringLiteral("BLOC - NOTES"), Frame1);
    Label2->setFont(Police(QStringLiteral("MS Sans Serif"), 9.75, true));
    Label2->setAlignment(Qt::AlignCenter);
    titre->addWidget(Label2);
    page->addWidget(Frame1);

    Frame2 = new QGroupBox(this);
    auto *corps = new QVBoxLayout(Frame2);
    Text1 = new QPlainTextEdit(Frame2);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons, so that they can be reached from the keyboard.
    Text1->setTabChangesFocus(true);
    Fond(Text1, Couleurs::Jaune_Clair);
    Text1->installEventFilter(this);
    corps->addWidget(Text1);
    auto *boutons = new QHBoxLayout;
    Copier = new QPushButton(QStringLiteral("COPIER"), Frame2);
    Couper = new QPushButton(QStringLiteral("COUPER"), Frame2);
    Coller = new QPushButton(QStringLiteral("COLLER"), Frame2);
    Effacer = new QPushButton(QStringLiteral("EFFACER"), Frame2);
    for (QPushButton *b : {Copier, Couper, Coller}) {
        b->setAutoDefault(false);
        boutons->addWidget(b);
    }
    boutons->addStretch();
    Effacer->setAutoDefault(false);
    boutons->addWidget(Effacer);
    corps->addLayout(boutons);
    page->addWidget(Frame2, 1);

    connect(Copier, &QPushButton::clicked, this, &Notes::Copier_Click);
    connect(Couper, &QPushButton::clicked, this, &Notes::Couper_Click);
    connect(Coller, &QPushButton::clicked, this, &Notes::Coller_Click);
    connect(Effacer, &QPushButton::clicked, this, &Notes::Effacer_Click);
    connect(Mnu_Charger, &QAction::triggered, this, &Notes::Mnu_Charger_Click);
    connect(Mnu_Enregistrer, &QAction::triggered, this, &Notes::Mnu_Enregistrer_Click);
}

void Notes::Form_Load()
{
    Centrer(this);
    Text1->clear();
}

bool Notes::eventFilter(QObject *o, QEvent *e)
{
    // A character that a notes file cannot hold is refused as it is typed.
    if (o == Text1 && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent *>(e)->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !Representable_1252(t))
            return true;
    }
    return Fiche::eventFilter(o, e);
}

void Notes::Copier_Click()
{
    QTextCursor c = Text1->textCursor();
    if (c.hasSelection())
        QApplication::clipboard()->setText(c.selection().toPlainText());
}

void Notes::Couper_Click()
{
    QTextCursor c = Text1->textCursor();
    if (!c.hasSelection())
        return;
    QApplication::clipboard()->setText(c.selection().toPlainText());
    c.removeSelectedText();
    Text1->setTextCursor(c);
}

void Notes::Coller_Click()
{
    QTextCursor c = Text1->textCursor();
    c.insertText(QApplication::clipboard()->text());
    Text1->setTextCursor(c);
}

void Notes::Effacer_Click()
{
    QApplication::clipboard()->clear();
    Text1->clear();
}

void Notes::Mnu_Charger_Click()
{
    // The dialog opens in the folder of the last notes file of this window, else in the
    // operator's home folder.
    const QString chemin = services().Choisir_Fichier_Ouvrir(
        Filtre_Notes, Dernier_Fichier.isEmpty() ? QDir::homePath() : QFileInfo(Dernier_Fichier).absolutePath());
    if (chemin.isEmpty())
        return;
    Dernier_Fichier = chemin;
    const auto octets = Lire_Octets(chemin);
    if (!octets) {
        Message(QStringLiteral("Le fichier ") + Nom_Fichier(chemin) + QStringLiteral(" ne peut pas être lu."));
        return;
    }
    // The file's lines go in at the caret, in place of the selection, without the clipboard.
    QTextCursor c = Text1->textCursor();
    c.insertText(Texte_Notes(*octets));
    Text1->setTextCursor(c);
}

void Notes::Mnu_Enregistrer_Click()
{
    Sauvegarder();
}

bool Notes::Sauvegarder()
{
    // The dialog asks before it names a file that exists; before any file was chosen in this
    // window it opens in the operator's home folder.
    const QString chemin = services().Choisir_Fichier_Enregistrer(
        Dernier_Fichier.isEmpty() ? QDir::homePath() : Dernier_Fichier, Filtre_Notes);
    if (chemin.isEmpty())
        return false;
    if (Fichier_De_Station(chemin)) {
        Message(QStringLiteral("Le fichier ") + Nom_Fichier(chemin) +
                QStringLiteral(" appartient au logiciel : les notes ne peuvent pas le remplacer."));
        return false;
    }
    Dernier_Fichier = chemin;
    if (!Ecrire_Octets(chemin, Octets_Notes(Text1->toPlainText()))) {
        Message(QStringLiteral("Les notes n'ont pas pu être enregistrées dans ") + Nom_Fichier(chemin) +
                QStringLiteral("."));
        return false;
    }
    return true;
}

void Notes::reject()
{
    close();
}

void Notes::closeEvent(QCloseEvent *e)
{
    switch (services().Message(QStringLiteral("Voulez vous sauvegarder ces notes ?"), Boutons::Oui_Non_Annuler)) {
    case Reponse::Annuler:
        e->ignore();
        return;
    case Reponse::Oui:
        // Notes that were not written stay in the open window.
        if (!Sauvegarder()) {
            e->ignore();
            return;
        }
        break;
    default: break;
    }
    e->accept();
}
