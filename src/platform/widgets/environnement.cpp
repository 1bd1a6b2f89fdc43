#include "platform/widgets/environnement.h"

#include <QByteArray>
#include <QList>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// The value of a command-line option of Qt's ("-platform name", also written "--platform"), or
// an empty text when it is not given.
QByteArray Option_Qt(int argc, char **argv, const char *nom)
{
    QByteArray valeur;
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray a(argv[i]);
        if (a.startsWith("--"))
            a.remove(0, 1);
        if (a == nom)
            valeur = argv[++i];
    }
    return valeur;
}

// A connection to the X server of that display (DISPLAY when empty), or none when none lets the
// program in.
xcb_connection_t *Connexion_X(const QByteArray &ecran)
{
    xcb_connection_t *c = xcb_connect(ecran.isEmpty() ? nullptr : ecran.constData(), nullptr);
    if (!xcb_connection_has_error(c))
        return c;
    xcb_disconnect(c);
    return nullptr;
}

// Whether a Wayland compositor answers where Qt's Wayland platform looks for it: the socket that
// WAYLAND_DISPLAY names ("wayland-0" when unset), in XDG_RUNTIME_DIR unless the name is a path.
bool Wayland_Joignable()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true; // a connection already open, handed over by the compositor
    QByteArray chemin = qgetenv("WAYLAND_DISPLAY");
    if (chemin.isEmpty())
        chemin = "wayland-0";
    if (!chemin.startsWith('/')) {
        const QByteArray dossier = qgetenv("XDG_RUNTIME_DIR");
        if (dossier.isEmpty())
            return false;
        chemin = dossier + '/' + chemin;
    }
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(chemin.size()) >= sizeof adresse.sun_path)
        return false;
    std::memcpy(adresse.sun_path, chemin.constData(), static_cast<std::size_t>(chemin.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool ok = ::connect(s, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) == 0;
    ::close(s);
    return ok;
}

} // namespace

void Choisir_Plateformes()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

Recherche_Affichage::Recherche_Affichage(int argc, char **argv)
{
    // Qt takes the command line's platform before QT_QPA_PLATFORM; each entry of the list is a
    // platform name, possibly followed by its options after a colon ("xcb:...").
    QByteArray liste = Option_Qt(argc, argv, "-platform");
    if (liste.isEmpty())
        liste = qgetenv("QT_QPA_PLATFORM");
    if (liste.isEmpty())
        liste = "xcb;wayland";
    for (const QByteArray &entree : liste.split(';')) {
        const QByteArray nom = entree.split(':').constFirst().trimmed();
        if (nom.isEmpty())
            continue;
        if (nom == "xcb") {
            x_ = Connexion_X(Option_Qt(argc, argv, "-display"));
            if (x_)
                return;
        } else if (!nom.startsWith("wayland") || Wayland_Joignable()) {
            return;
        }
    }
    absence_ = QStringLiteral("Tervane ne trouve aucun affichage où ouvrir ses fenêtres : ni serveur X (variable "
                              "DISPLAY) ni serveur Wayland (variable WAYLAND_DISPLAY) ne répond.\n"
                              "Lancez-le depuis une session graphique.");
}

Recherche_Affichage::~Recherche_Affichage()
{
    if (x_)
        xcb_disconnect(x_);
}

void Preparer_Bac_A_Sable_Web(bool root)
{
    if (root)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void Preparer_Bac_A_Sable_Web()
{
    Preparer_Bac_A_Sable_Web(::geteuid() == 0);
}
