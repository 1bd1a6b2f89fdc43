#include "support/test_support.h"

#include "platform/colonnes.h"
#include "platform/dossier.h"
#include "platform/fichiers.h"
#include "platform/pannes.h"
#include "platform/widgets/notice.h"
#include "platform/registre.h"
#include "platform/widgets/services_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <QPrinter>

#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

Reponse Services_Test::Message(const QString &texte, Boutons boutons, Icone icone, const QString &titre)
{
    return Repondre(texte, boutons, icone, titre, false);
}

Reponse Services_Test::Message_Refus_Par_Defaut(const QString &texte, Boutons boutons, Icone icone,
                                                const QString &titre)
{
    return Repondre(texte, boutons, icone, titre, true);
}

// Each box is noted before it is answered, so messages also lists the real boxes shown when
// vraies_boites is set. A queued answer is used first. With the queue empty, the answer depends
// only on the buttons, never on refus_par_defaut.
Reponse Services_Test::Repondre(const QString &texte, Boutons boutons, Icone icone, const QString &titre,
                                bool refus_par_defaut)
{
    messages.push_back({texte, titre, boutons, icone, refus_par_defaut});
    // With real boxes the queue is neither read nor consumed.
    if (vraies_boites)
        return Boite_Message(texte, boutons, icone, titre, refus_par_defaut);
    if (!reponses.empty()) {
        const Reponse r = reponses.front();
        reponses.pop_front();
        return r;
    }
    switch (boutons) {
    case Boutons::OK_Annuler: return Reponse::OK;
    case Boutons::Oui_Non: return Reponse::Oui;
    default: return Reponse::OK;
    }
}

// The filter and proposed name are noted before the queue is read, so a dialog with no answer left
// still shows up in dialogues_ouvrir and dossiers_ouverts, and it returns an empty path.
QString Services_Test::Choisir_Fichier_Ouvrir(const QString &filtre, const QString &nom_propose)
{
    dialogues_ouvrir.push_back({nom_propose, filtre, QString()});
    dossiers_ouverts.push_back(nom_propose);
    if (fichiers_ouverts.empty())
        return {};
    QString f = fichiers_ouverts.front();
    fichiers_ouverts.pop_front();
    return f;
}

QString Services_Test::Choisir_Fichier_Enregistrer(const QString &nom_propose, const QString &filtre,
                                                   const QString &extension)
{
    dialogues_enregistrer.push_back({nom_propose, filtre, extension});
    if (fichiers_enregistres.empty())
        return {};
    QString f = fichiers_enregistres.front();
    fichiers_enregistres.pop_front();
    // Only the file name part is checked for a dot. "/tmp/a.b/log" with extension "adi" becomes
    // "/tmp/a.b/log.adi", while "/tmp/log.txt" stays as it is.
    if (!extension.isEmpty() && !QFileInfo(f).fileName().contains(QLatin1Char('.')))
        f += QLatin1Char('.') + extension;
    return f;
}

bool Services_Test::Choisir_Imprimante(QPrinter &imprimante)
{
    // The proposal is noted before the queue is read, so pdf_proposes grows even when the dialog
    // is cancelled. A printer already set to PDF with a file shows that file; otherwise the
    // document's name plus ".pdf" is used.
    pdf_proposes.push_back(imprimante.outputFormat() == QPrinter::PdfFormat && !imprimante.outputFileName().isEmpty()
                               ? imprimante.outputFileName()
                               : imprimante.docName() + QStringLiteral(".pdf"));
    if (impressions_pdf.empty())
        return false;
    const QString f = impressions_pdf.front();
    impressions_pdf.pop_front();
    // A queued empty text counts as Cancel and is consumed like any other answer.
    if (f.isEmpty())
        return false;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(f);
    // The chosen paper is applied only when the dialog is accepted.
    if (papier)
        imprimante.setPageSize(QPageSize(*papier));
    return true;
}

std::vector<QString> Services_Test::Textes() const
{
    std::vector<QString> t;
    for (const auto &m : messages)
        t.push_back(m.texte);
    return t;
}

// This runs after the base setter, so the font recorded is the one in force once the call has
// taken effect.
void Imprimante_Test::Noter(Appel_Imprimante::Sorte sorte, const QString &texte)
{
    appels.push_back({sorte, texte, Nom_Police(), Taille_Police(), Gras()});
}

// The PDF printer is made on first use. Font, geometry and paper are copied again on every call,
// so the PDF follows whatever state the test printer has at that moment.
Imprimante_Qt &Imprimante_Test::Sortie_Pdf()
{
    if (!pdf_)
        pdf_ = std::make_unique<Imprimante_Qt>(pdf);
    pdf_->Definir_Nom_Police(Nom_Police());
    pdf_->Definir_Taille_Police(Taille_Police());
    pdf_->Definir_Gras(Gras());
    pdf_->Definir_Geometrie(Marge_Haut_mm(), Echelle_Lignes());
    pdf_->Definir_Papier(Papier_Impose());
    return *pdf_;
}

void Imprimante_Test::Definir_Nom_Police(const QString &nom)
{
    Imprimante::Definir_Nom_Police(nom);
    Noter(Appel_Imprimante::Sorte::Nom_Police, nom);
}

void Imprimante_Test::Definir_Taille_Police(double taille)
{
    Imprimante::Definir_Taille_Police(taille);
    Noter(Appel_Imprimante::Sorte::Taille_Police);
}

void Imprimante_Test::Definir_Gras(bool gras)
{
    Imprimante::Definir_Gras(gras);
    Noter(Appel_Imprimante::Sorte::Gras);
}

// A new run starts with an empty document. The PDF printer is reached only when the run is not
// cancelled and a PDF path is set.
bool Imprimante_Test::Choisir(const QString &nom_fichier)
{
    Noter(Appel_Imprimante::Sorte::Choisir, nom_fichier);
    en_cours_.clear();
    if (!annuler && !pdf.isEmpty())
        Sortie_Pdf().Choisir(nom_fichier);
    return !annuler;
}

void Imprimante_Test::Imprimer(const QString &ligne)
{
    Noter(Appel_Imprimante::Sorte::Ligne, ligne);
    // One printed text may hold several lines: "a\r\nb" adds two entries, "a" and "b".
    for (const QString &morceau : ligne.split(QStringLiteral("\r\n")))
        en_cours_.push_back(morceau);
    if (!pdf.isEmpty())
        Sortie_Pdf().Imprimer(ligne);
}

bool Imprimante_Test::Fin_Document()
{
    Noter(Appel_Imprimante::Sorte::Fin_Document);
    // An ended document with no lines is neither stored nor sent to the PDF. Only echec then
    // decides the result.
    if (en_cours_.empty())
        return !echec;
    // After the move the vector is cleared, so the next document starts empty whatever state the
    // move left behind.
    documents.push_back(std::move(en_cours_));
    en_cours_.clear();
    // A PDF failure makes the call return false even when echec is false.
    if (!pdf.isEmpty() && !Sortie_Pdf().Fin_Document())
        return false;
    return !echec;
}

void Imprimante_Test::Abandonner()
{
    Noter(Appel_Imprimante::Sorte::Abandon);
    en_cours_.clear();
    // The PDF printer is told to abandon only if it already exists, so none is created just to
    // throw it away.
    if (pdf_)
        pdf_->Abandonner();
}

bool Imprimante_Test::Fin_Impression()
{
    Noter(Appel_Imprimante::Sorte::Fin_Impression);
    if (!pdf.isEmpty() && !Sortie_Pdf().Fin_Impression())
        return false;
    return !echec;
}

std::vector<Appel_Imprimante> Imprimante_Test::Appels(Appel_Imprimante::Sorte sorte) const
{
    std::vector<Appel_Imprimante> r;
    for (const auto &a : appels)
        if (a.sorte == sorte)
            r.push_back(a);
    return r;
}

void Test_Tervane::SetUp()
{
    // QTemporaryDir replaces the XXXXXX with a unique suffix. If the folder cannot be made, the
    // ASSERT ends SetUp at this point.
    temp = std::make_unique<QTemporaryDir>(QStringLiteral(TERVANE_TEST_HOME "/data/t-XXXXXX"));
    ASSERT_TRUE(temp->isValid());
    QDir(temp->path()).mkpath(QStringLiteral("programme"));
    QDir(temp->path()).mkpath(QStringLiteral("config"));
    // The program folder and the settings store both lie inside this test's temporary folder, so
    // each test starts from its own empty store.
    Definir_Dossier_Programme(temp->path() + QStringLiteral("/programme"));
    Base_Registre::Definir_Dossier(temp->path() + QStringLiteral("/config"));
    Installer_Fichiers_Absents();
    auto s = std::make_unique<Services_Test>();
    svc = s.get();
    Installer_Services(std::move(s));
    auto i = std::make_unique<Imprimante_Test>();
    imp = i.get();
    Installer_Imprimante(std::move(i));
    // Notices logged by earlier tests are forgotten.
    Notice::Journal().clear();
}

void Isoler_Environnement_Test()
{
    // This must run before the QApplication exists, which is why main calls it first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("XDG_CONFIG_HOME", TERVANE_TEST_HOME "/config");
    qputenv("XDG_DATA_HOME", TERVANE_TEST_HOME "/data");
    qputenv("XDG_CACHE_HOME", TERVANE_TEST_HOME "/cache");
    qputenv("XDG_RUNTIME_DIR", TERVANE_TEST_HOME "/runtime");
}

// A former file passes when its exact bytes are found under its own name or under that name with
// ".precedent". For example, "a.log" kept only as "a.log.precedent" still passes.
void Verifier_Anciens_Gardes(const std::map<QString, std::string> &apres, const std::map<QString, std::string> &anciens)
{
    for (const auto &[nom, octets] : anciens) {
        const auto a = apres.find(nom), b = apres.find(nom + QStringLiteral(".precedent"));
        EXPECT_TRUE((a != apres.end() && a->second == octets) || (b != apres.end() && b->second == octets))
            << nom.toStdString();
    }
}

std::map<QString, std::string> Fichiers_Du_Dossier(const QString &dossier)
{
    std::map<QString, std::string> f;
    const QDir d(dossier);
    // Hidden and System entries are listed too, so dot files and special entries appear. Any entry
    // that cannot be read maps to "<illisible>".
    for (const QString &nom : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        f[nom] = Lire_Octets(d.filePath(nom)).value_or("<illisible>");
    return f;
}

bool Tuer_A_L_Ecriture(int tuer, const std::function<void()> &travail, int echouer)
{
    // The number is turned into a predicate that fails exactly one write rank.
    return Tuer_A_L_Ecriture(tuer, travail, [echouer](int rang) { return rang == echouer; });
}

bool Tuer_A_L_Ecriture(int tuer, const std::function<void()> &travail, const std::function<bool(int)> &echouer)
{
    // In the child the write hook raises SIGKILL at rank tuer and otherwise asks echouer. _exit
    // leaves the child without running the exit handlers it inherited from the parent.
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        // A child that would hang is stopped all the same.
        ::alarm(30);
        Pannes_Ecriture::Installer([=](int rang) {
            if (rang == tuer)
                std::raise(SIGKILL);
            return echouer(rang);
        });
        travail();
        ::_exit(0);
    }
    int etat = 0;
    if (enfant < 0 || ::waitpid(enfant, &etat, 0) != enfant) {
        ADD_FAILURE() << "no child process";
        return false;
    }
    // Only death by SIGKILL counts. A normal end, or the SIGALRM of the 30 s alarm, gives false.
    return WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL;
}

bool Sans_Blocage(const std::function<bool()> &travail)
{
    // A child still blocked after 20 s is ended by SIGALRM, which is not a normal exit, so the
    // result is false.
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::alarm(20);
        ::_exit(travail() ? 0 : 1);
    }
    int etat = 0;
    if (enfant < 0 || ::waitpid(enfant, &etat, 0) != enfant) {
        ADD_FAILURE() << "no child process";
        return false;
    }
    return WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

std::vector<Occupant> Occupants(const QString &ailleurs)
{
    QDir().mkpath(ailleurs);
    // The target file is written once and reused when it already exists.
    const QString fichier = ailleurs + QStringLiteral("/fichier de l'opérateur.txt");
    const QString peripherique = ailleurs + QStringLiteral("/peripherique");
    const auto nom = [](const QString &c) { return QFile::encodeName(c); };
    return {
        {"a link to a file of another folder",
         [=](const QString &c) {
             return (QFileInfo::exists(fichier) || Ecrire_Octets(fichier, "ne pas toucher\r\n")) && QFile::link(fichier, c);
         }},
        // A node of the null device of its own (root may make one): should it be replaced, the
        // system's own stays as it is. Otherwise the system's, which only root could replace.
        {"a link to a device node",
         [=](const QString &c) {
             struct stat e;
             // An existing node is reused, and the lstat runs first so that mknod is tried only
             // when no node is there yet.
             const bool noeud = ::lstat(nom(peripherique).constData(), &e) == 0 ||
                                ::mknod(nom(peripherique).constData(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
             return QFile::link(noeud ? peripherique : QStringLiteral("/dev/null"), c);
         }},
        // What a write that followed it would create outside the folder.
        {"a link that names nothing", [=](const QString &c) { return QFile::link(ailleurs + QStringLiteral("/absent"), c); }},
        {"a file of 200 MB",
         [=](const QString &c) {
             QFile f(c);
             // NewOnly fails when the name is already taken. resize extends the file to 200 << 20
             // = 209,715,200 bytes.
             return f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.resize(200LL << 20);
         }},
        {"a pipe", [=](const QString &c) { return ::mkfifo(nom(c).constData(), 0600) == 0; }},
        {"a folder", [](const QString &c) { return QDir().mkdir(c); }},
    };
}

// The result has the form "inode mode size". A link adds " -> target" and the target's own inode,
// mode and size, plus its bytes when it is a regular file. The result is "absent" when lstat
// fails.
std::string Empreinte(const QString &chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    struct stat e {};
    if (::lstat(nom.constData(), &e) != 0)
        return "absent";
    std::string t = std::to_string(e.st_ino) + " " + std::to_string(e.st_mode) + " " + std::to_string(e.st_size);
    if (S_ISLNK(e.st_mode)) {
        struct stat cible {};
        const QString lien = QFileInfo(chemin).symLinkTarget();
        t += " -> " + lien.toStdString();
        if (::lstat(QFile::encodeName(lien).constData(), &cible) == 0) {
            t += " " + std::to_string(cible.st_ino) + " " + std::to_string(cible.st_mode) + " " + std::to_string(cible.st_size);
            if (S_ISREG(cible.st_mode))
                t += " " + Lire_Octets(lien).value_or("<illisible>");
        }
    }
    return t;
}

void Retirer_Occupant(const QString &chemin)
{
    // remove deals with files, links and pipes, and rmdir handles the folder, which must be empty
    // for that to work.
    if (!QFile::remove(chemin))
        QDir().rmdir(chemin);
}

void Test_Tervane::TearDown()
{
    // Writes, syncs, take-backs, closes and reads a test made to fail stop failing with it.
    Pannes_Ecriture::Installer(nullptr);
    Pannes_Ecriture::Installer_Synchronisations(nullptr);
    Pannes_Ecriture::Echouer_Synchronisation_Du_Dossier(QString());
    Pannes_Ecriture::Installer_Reprises(nullptr);
    Pannes_Ecriture::Installer_Relectures(nullptr);
    Pannes_Ecriture::Installer_Fermetures(nullptr);
    Pannes_Ecriture::Installer_Lectures(nullptr);
    // Back to the program's own services and printer.
    Installer_Services(std::make_unique<Services_Qt>());
    svc = nullptr;
    Installer_Imprimante(std::make_unique<Imprimante_Qt>());
    imp = nullptr;
}

// Dossier and Chemin use the program's own folder functions, so after SetUp they point into the
// temporary folder.
QString Test_Tervane::Dossier() const
{
    return Dossier_Programme();
}

QString Test_Tervane::Chemin(const QString &nom) const
{
    return Chemin_Programme(nom);
}

// Each entry acts only through the Pannes_Ecriture hooks. Lever_Panne_Disque resets the write and
// sync hooks, and TearDown resets all of them.
const std::vector<Panne_Disque> Pannes_Disque = {
    {"sync failed", [] { Pannes_Ecriture::Echouer_Synchronisation_A(1, true); }},
    {"disk full", [] { Pannes_Ecriture::Echouer_A(1, true); }},
};

void Lever_Panne_Disque()
{
    Pannes_Ecriture::Installer(nullptr);
    Pannes_Ecriture::Installer_Synchronisations(nullptr);
}

Limite_Taille_Fichier::Limite_Taille_Fichier(rlim_t octets)
{
    // The previous limit and SIGXFSZ handler are saved first, and the destructor puts both back.
    // Only the soft limit is changed.
    getrlimit(RLIMIT_FSIZE, &avant_);
    // Past the cap a write fails with EFBIG instead of the process being killed.
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = avant_;
    r.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &r);
}

Limite_Taille_Fichier::~Limite_Taille_Fichier()
{
    setrlimit(RLIMIT_FSIZE, &avant_);
    std::signal(SIGXFSZ, signal_);
}

// The store's bytes are read, and earlier messages cleared, before the store is made read-only.
void Refus_Du_Registre(Services_Test &svc, const std::function<void()> &action, const QString &texte)
{
    const QString store = Base_Registre::Fichier(QStringLiteral("Tervane"));
    const auto avant = Lire_Octets(store);
    svc.messages.clear();
    EXPECT_TRUE(QFile::setPermissions(store, QFileDevice::ReadOwner));
    action();
    // Write permission is restored before any check, so an ASSERT returning early cannot leave the
    // store read-only for the rest of the test.
    QFile::setPermissions(store, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Lire_Octets(store), avant);
    ASSERT_EQ(svc.messages.size(), 1u);
    EXPECT_TRUE(svc.messages[0].texte.contains(texte)) << svc.messages[0].texte.toStdString();
}

QString Donnee_Test(const QString &nom)
{
    return QStringLiteral(TERVANE_TEST_DATA "/") + nom;
}

void Ecrire_Fichier_Test(const QString &chemin, const std::vector<std::string> &lignes)
{
    // An ASSERT failing here returns only from this helper, and the calling test goes on.
    ASSERT_TRUE(Ecrire_Lignes(chemin, lignes)) << chemin.toStdString();
}

std::vector<std::string> Lire_Fichier_Test(const QString &chemin)
{
    // An absent file and an unreadable one both give an empty vector, the same as an empty file.
    auto l = Lire_Lignes(chemin);
    return l ? *l : std::vector<std::string>{};
}

std::string Record_Test(const std::string &date, const std::string &indicatif, const std::string &debut,
                        const std::string &bande, const std::string &departement, const std::string &locator,
                        char etat_qsl)
{
    // The field widths add up to 199 columns. debut fills both the start and the end fields, and
    // the mode is always "SSB" with "59" sent and received.
    std::string r;
    r += Cadre(date, 10);
    r += Cadre(indicatif, 12);
    r += Cadre(debut, 7);
    r += Cadre(debut, 7);
    r += Cadre(departement, 5);
    r += Cadre(locator, 8);
    r += Cadre(bande, 10);
    r += Cadre("SSB", 9);
    r += Cadre("59", 10);
    r += Cadre("59", 10);
    r += Cadre("", 22);
    r += Cadre("", 24);
    r += etat_qsl;
    r += Cadre("", 19);
    r += Cadre("", 6);
    r += Cadre("", 4);
    r += Cadre("0", 4);
    r += Cadre("", 30);
    r += '*';
    return r;
}

void Verifier_Entete(const QLabel *entete, const Liste *liste, const std::vector<Mot_Entete> &mots)
{
    EXPECT_EQ(entete->font(), liste->font());
    const QString t = entete->text();
    int depuis = 0; // the words are looked for in their order
    for (const Mot_Entete &m : mots) {
        // The +1 makes the position count from 1, so a word that is not found gets 0 and fails
        // both checks. For example, "Date" at index 6 gives debut 7 and fin 10, and the next word
        // is searched from index 10, just past "Date".
        const int debut = static_cast<int>(t.indexOf(QString::fromUtf8(m.mot), depuis)) + 1;
        const int fin = debut + static_cast<int>(QString::fromUtf8(m.mot).size()) - 1;
        depuis = std::max(depuis, fin);
        if (m.centre)
            EXPECT_TRUE(debut > 0 && debut <= m.colonne && m.colonne <= fin) << m.mot << " from " << debut;
        else
            EXPECT_EQ(debut, m.colonne) << m.mot;
    }
}

std::vector<Mot_Entete> Colonnes_Marques_QSL(const char *qth)
{
    // Up to qth, each column is six more than where the field starts in Record_Test: the date
    // starts at 1 there and 7 here, the call at 11 and 17.
    return {{"N°", 5, true}, {"Date", 7},  {"Indicatif", 17}, {"Debut", 29}, {"Fin", 36},
            {"Dpt", 43},     {"Locator", 48}, {"Bande", 56},  {"Mode", 66},  {"RstE", 75},
            {"RstR", 85},    {qth, 95},   {"QSL E", 120, true}, {"QSL R", 128, true}};
}

std::vector<Mot_Pdf> Mots_Pdf(const QString &pdf)
{
    QProcess p;
    // pdftotext writes word boxes in points to standard output, given as "-". If the tool fails or
    // is missing, the output is empty and so is the list of words.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression balise(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Mot_Pdf> mots;
    int page = 0;
    // There are 72 points to 25.4 mm, so a box edge at 72 pt lies 25.4 mm from the page's edge.
    constexpr double mm = 25.4 / 72;
    for (auto it = balise.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Each "<page " tag moves the count on, so the words of the first page get 1.
        if (m.captured(0) == QStringLiteral("<page ")) {
            ++page;
            continue;
        }
        mots.push_back({m.captured(5), page, m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                        m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm});
    }
    return mots;
}

QSizeF Page_Pdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(30000);
    // Only the first match is read, which is the first page. For example, "595.276 x 841.89 pts"
    // gives about 210 x 297 mm.
    static const QRegularExpression taille(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    const auto m = taille.match(QString::fromUtf8(p.readAllStandardOutput()));
    constexpr double mm = 25.4 / 72;
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm) : QSizeF();
}
