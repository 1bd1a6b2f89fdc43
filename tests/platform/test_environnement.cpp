// What the program settles before Qt starts: a window system it can reach, the web sandbox.
#include "support/test_support.h"

#include "platform/widgets/environnement.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// The variables a case sets, put back as they were when it ends.
class Variables
{
public:
    explicit Variables(std::initializer_list<const char *> noms)
    {
        for (const char *n : noms)
            avant_.push_back({n, qEnvironmentVariableIsSet(n), qgetenv(n)});
    }
    ~Variables()
    {
        for (const auto &v : avant_)
            v.present ? qputenv(v.nom, v.valeur) : qunsetenv(v.nom);
    }
    Variables(const Variables &) = delete;
    Variables &operator=(const Variables &) = delete;

private:
    struct Avant {
        const char *nom;
        bool present;
        QByteArray valeur;
    };
    std::vector<Avant> avant_;
};

// A Unix socket listening at that path, as a Wayland compositor's.
class Ecoute
{
public:
    explicit Ecoute(const QByteArray &chemin)
    {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::memcpy(a.sun_path, chemin.constData(), static_cast<std::size_t>(chemin.size()));
        s_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ok_ = s_ >= 0 && ::bind(s_, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0 && ::listen(s_, 4) == 0;
    }
    ~Ecoute()
    {
        if (s_ >= 0)
            ::close(s_);
    }
    Ecoute(const Ecoute &) = delete;
    Ecoute &operator=(const Ecoute &) = delete;
    bool Ok() const { return ok_; }

private:
    int s_ = -1;
    bool ok_ = false;
};

} // namespace

// The program refuses to start, with its French message, only when none of the platforms Qt is
// to try can open a window: the X server named must answer, and a Wayland socket must have a
// compositor behind it; a platform that needs no server is left to Qt.
TEST(Environnement, NoReachableDisplayIsToldInFrenchBeforeQtStarts)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray dossier = QFile::encodeName(runtime.path());
    Ecoute compositeur(dossier + "/wayland-7");
    ASSERT_TRUE(compositeur.Ok());
    Ecoute defaut(dossier + "/wayland-0");
    ASSERT_TRUE(defaut.Ok());
    const QByteArray chemin_compositeur = dossier + "/wayland-7";
    QFile mort(runtime.filePath(QStringLiteral("wayland-mort")));
    ASSERT_TRUE(mort.open(QIODevice::WriteOnly)); // a socket's name, no compositor behind it
    mort.close();
    // An X server on a free display, which it names once it is ready.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                        QStringLiteral("640x480x24")});
    ASSERT_TRUE(xvfb.waitForStarted(10000)) << "Xvfb is not installed (xvfb)";
    const auto arret = qScopeGuard([&] {
        xvfb.terminate();
        xvfb.waitForFinished(10000);
    });
    while (!xvfb.canReadLine() && xvfb.waitForReadyRead(10000)) {
    }
    const QByteArray x = ":" + xvfb.readLine().trimmed();
    ASSERT_GT(x.size(), 1);
    // An X server resets itself when its last client leaves, turning new ones away meanwhile: the
    // server found stays open to the program's own connection, made after the search.
    xcb_connection_t *session = nullptr;
    {
        Variables variables({"QT_QPA_PLATFORM", "DISPLAY"});
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", x);
        char programme[] = "tervane";
        char *argv[] = {programme};
        const Recherche_Affichage affichage(1, argv);
        EXPECT_EQ(affichage.Absence(), QString());
        session = xcb_connect(x.constData(), nullptr);
        ASSERT_EQ(xcb_connection_has_error(session), 0) << "the X server found turns the program away";
    }
    const auto fin_session = qScopeGuard([&] { xcb_disconnect(session); });

    const struct {
        const char *cas;
        const char *plateformes; // QT_QPA_PLATFORM (nullptr: unset)
        std::vector<const char *> arguments;
        const char *display, *wayland, *runtime; // nullptr: unset; "R": the folder with the sockets
        bool affichage;
    } cas[] = {
        {"neither DISPLAY nor WAYLAND_DISPLAY", "xcb;wayland", {}, nullptr, nullptr, nullptr, false},
        {"an X display where no server answers", "xcb;wayland", {}, ":1999", nullptr, nullptr, false},
        {"a Wayland socket with no compositor", "xcb;wayland", {}, ":1999", "wayland-mort", "R", false},
        {"a compositor on WAYLAND_DISPLAY", "xcb;wayland", {}, ":1999", "wayland-7", "R", true},
        {"a compositor named by its path", "wayland-egl", {}, nullptr, chemin_compositeur.constData(), nullptr, true},
        {"a compositor on wayland-0, WAYLAND_DISPLAY unset", "xcb;wayland", {}, nullptr, nullptr, "R", true},
        {"only X asked for, a compositor there", "xcb", {}, nullptr, nullptr, "R", false},
        {"a platform that needs no server", "offscreen", {}, nullptr, nullptr, nullptr, true},
        {"an empty QT_QPA_PLATFORM tries X and Wayland", "", {}, nullptr, nullptr, "R", true},
        {"-platform on the command line over QT_QPA_PLATFORM", "xcb", {"-platform", "offscreen"}, nullptr, nullptr, nullptr, true},
        {"--platform xcb over an offscreen QT_QPA_PLATFORM", "offscreen", {"--platform", "xcb"}, nullptr, nullptr, "R", false},
        {"an X server on DISPLAY", "xcb;wayland", {}, x.constData(), nullptr, nullptr, true},
        {"-display naming the X server, DISPLAY none", "xcb", {"-display", x.constData()}, ":1999", nullptr, nullptr, true},
        {"-display naming no server, DISPLAY the X server", "xcb", {"-display", ":1999"}, x.constData(), nullptr, nullptr, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        Variables variables({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR"});
        qunsetenv("WAYLAND_SOCKET");
        const auto regler = [&](const char *nom, const char *valeur) {
            if (!valeur)
                qunsetenv(nom);
            else
                qputenv(nom, std::strcmp(valeur, "R") == 0 ? dossier : QByteArray(valeur));
        };
        regler("QT_QPA_PLATFORM", c.plateformes);
        regler("DISPLAY", c.display);
        regler("WAYLAND_DISPLAY", c.wayland);
        regler("XDG_RUNTIME_DIR", c.runtime);
        std::vector<char *> argv{const_cast<char *>("tervane")};
        for (const char *a : c.arguments)
            argv.push_back(const_cast<char *>(a));
        const QString absence = Recherche_Affichage(static_cast<int>(argv.size()), argv.data()).Absence();
        if (c.affichage) {
            EXPECT_EQ(absence, QString());
        } else {
            EXPECT_TRUE(absence.startsWith(QStringLiteral("Tervane ne trouve aucun affichage où ouvrir ses fenêtres")))
                << absence.toStdString();
        }
    }
}

// Chromium's sandbox is switched off for root alone, where it cannot run; any other user keeps it.
TEST(Environnement, TheWebSandboxIsSwitchedOffForRootOnly)
{
    for (const bool root : {false, true}) {
        Variables variables({"QTWEBENGINE_DISABLE_SANDBOX"});
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        Preparer_Bac_A_Sable_Web(root);
        EXPECT_EQ(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), root) << root;
        if (root)
            EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
    }
}
