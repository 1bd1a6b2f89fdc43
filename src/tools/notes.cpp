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
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>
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

namespace {
// A block of the text area keeps in its user state the end of its line when it came from a file
// (-1, the state of a typed line, is CR LF).
Fin_Ligne Fin_De_Bloc(const QTextBlock &b)
{
    switch (b.userState()) {
    case static_cast<int>(Fin_Ligne::LF): return Fin_Ligne::LF;
    case static_cast<int>(Fin_Ligne::CR): return Fin_Ligne::CR;
    case static_cast<int>(Fin_Ligne::Aucune): return Fin_Ligne::Aucune;
    default: return Fin_Ligne::CR_LF;
    }
}

std::string_view Octets_Fin(Fin_Ligne f)
{
    switch (f) {
    case Fin_Ligne::CR_LF: return "\r\n";
    case Fin_Ligne::LF: return "\n";
    case Fin_Ligne::CR: return "\r";
    case Fin_Ligne::Aucune: return {};
    }
    return {};
}
} // namespace

std::vector<Ligne_Note> Lignes_Notes(std::string_view octets)
{
    std::vector<Ligne_Note> lignes;
    const std::size_t n = octets.size();
    std::size_t debut = 0;
    while (debut < n) {
        const std::size_t p = octets.find_first_of("\r\n", debut);
        if (p == std::string_view::npos) {
            lignes.push_back({Vers_QString(octets.substr(debut)), Fin_Ligne::Aucune});
            break;
        }
        Fin_Ligne fin = Fin_Ligne::LF;
        if (octets[p] == '\r')
            fin = p + 1 < n && octets[p + 1] == '\n' ? Fin_Ligne::CR_LF : Fin_Ligne::CR;
        lignes.push_back({Vers_QString(octets.substr(debut, p - debut)), fin});
        debut = p + (fin == Fin_Ligne::CR_LF ? 2 : 1);
    }
    return lignes;
}

std::string Octets_Notes(const std::vector<Ligne_Note> &lignes)
{
    std::string o;
    // The lines written: all but an empty text after the last line break.
    std::size_t n = lignes.size();
    if (n > 0 && lignes.back().texte.isEmpty())
        --n;
    for (std::size_t i = 0; i < n; ++i) {
        o += Depuis_QString(lignes[i].texte);
        // Only the last line written may go without its end.
        Fin_Ligne fin = lignes[i].fin;
        if (fin == Fin_Ligne::Aucune && i + 1 < n)
            fin = Fin_Ligne::CR_LF;
        o += Octets_Fin(fin);
    }
    return o;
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
    Text1 = new Zone_Texte(Frame2);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons, so that they can be reached from the keyboard.
    Text1->setTabChangesFocus(true);
    Fond(Text1, Couleurs::Jaune_Clair);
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
    Text1->Inserer(QApplication::clipboard()->text());
}

void Notes::Effacer_Click()
{
    QApplication::clipboard()->clear();
    Text1->clear();
}

QString Notes::Fichier_Propose() const
{
    // Before any file was chosen in this window, the dialogs open in the operator's home folder.
    return Dernier_Fichier.isEmpty() ? QDir::homePath() : Dernier_Fichier;
}

void Notes::Mnu_Charger_Click()
{
    const QString chemin = services().Choisir_Fichier_Ouvrir(Filtre_Notes, Fichier_Propose());
    if (chemin.isEmpty())
        return;
    Dernier_Fichier = chemin;
    const auto octets = Lire_Octets(chemin);
    if (!octets) {
        Message(QStringLiteral("Le fichier ") + Nom_Fichier(chemin) + QStringLiteral(" ne peut pas être lu."));
        return;
    }
    // The file's lines go in at the caret, in place of the selection, without the clipboard;
    // each block keeps the end its line had in the file, and the text after the caret keeps the
    // end of the line it was in.
    QTextCursor c = Text1->textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    const int fin_suite = c.block().userState();
    for (const Ligne_Note &l : Lignes_Notes(*octets)) {
        c.insertText(l.texte);
        c.insertBlock();
        c.block().previous().setUserState(static_cast<int>(l.fin));
    }
    c.block().setUserState(fin_suite);
    c.endEditBlock();
    Text1->setTextCursor(c);
}

std::vector<Ligne_Note> Notes::Lignes_Texte() const
{
    std::vector<Ligne_Note> lignes;
    for (QTextBlock b = Text1->document()->begin(); b.isValid(); b = b.next()) {
        // A line break typed with Shift+Enter stays inside its block: it ends a line too.
        const QStringList morceaux = b.text().split(QChar::LineSeparator);
        for (qsizetype i = 0; i + 1 < morceaux.size(); ++i)
            lignes.push_back({morceaux[i], Fin_Ligne::CR_LF});
        lignes.push_back({morceaux.back(), Fin_De_Bloc(b)});
    }
    return lignes;
}

void Notes::Mnu_Enregistrer_Click()
{
    Sauvegarder();
}

Notes::Sauvegarde Notes::Sauvegarder()
{
    // The dialog asks before it names a file that exists. The file is saved under the name as
    // typed: no extension is added to a name typed without one.
    const QString chemin = services().Choisir_Fichier_Enregistrer(Fichier_Propose(), Filtre_Notes, QString());
    if (chemin.isEmpty())
        return Sauvegarde::Annulee;
    if (Fichier_De_Station(chemin)) {
        Message(QStringLiteral("Le fichier ") + Nom_Fichier(chemin) +
                QStringLiteral(" appartient au logiciel : les notes ne peuvent pas le remplacer."));
        return Sauvegarde::Echec;
    }
    Dernier_Fichier = chemin;
    if (!Ecrire_Octets(chemin, Octets_Notes(Lignes_Texte()))) {
        Message(QStringLiteral("Les notes n'ont pas pu être enregistrées dans ") + Nom_Fichier(chemin) +
                QStringLiteral("."));
        return Sauvegarde::Echec;
    }
    return Sauvegarde::Ecrite;
}

void Notes::reject() {}

void Notes::closeEvent(QCloseEvent *e)
{
    // Whatever the answer, the window closes and its text goes, a save dialog cancelled
    // included; only notes that could not be written stay in the open window.
    if (services().Message(QStringLiteral("Voulez vous sauvegarder ces notes ?"), Boutons::Oui_Non) == Reponse::Oui &&
        Sauvegarder() == Sauvegarde::Echec) {
        e->ignore();
        return;
    }
    e->accept();
}
