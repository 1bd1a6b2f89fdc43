// What the program settles with its surroundings before Qt's application exists: the window
// system it will open its windows on, and the sandbox of its web views.
#pragma once

#include <QString>

struct xcb_connection_t;

// The platforms Qt tries, in order: X first, then Wayland, so that on a Wayland desktop the
// program runs through XWayland (the keyboard layer is made for X) and on Wayland itself only
// where X cannot be reached. A platform the operator names (QT_QPA_PLATFORM, or "-platform") is
// kept.
void Choisir_Plateformes();

// Qt ends the program with its own English text and a core when none of its platforms can open
// a window. Made before the application, this looks for one: an X server answering on DISPLAY (or
// on the display given by "-display"), a Wayland compositor answering on WAYLAND_DISPLAY (or
// "wayland-0") in XDG_RUNTIME_DIR, or a platform that needs no such server (offscreen, vnc…: Qt
// decides), in the platforms Qt is to try.
class Recherche_Affichage
{
public:
    Recherche_Affichage(int argc, char **argv);
    // Closes the X connection, once Qt has its own.
    ~Recherche_Affichage();
    Recherche_Affichage(const Recherche_Affichage &) = delete;
    Recherche_Affichage &operator=(const Recherche_Affichage &) = delete;

    // Empty when a window can be opened; otherwise the French message that says why not.
    QString Absence() const { return absence_; }

private:
    QString absence_;
    // The connection that found the X server, kept open: an X server resets itself when its last
    // client leaves, and would turn Qt's connection away while it does.
    xcb_connection_t *x_ = nullptr;
};

// Chromium's sandbox, in which the web views run their pages, cannot run for root: Chromium then
// ends the whole program as soon as a web view starts. For root, and only for root, the sandbox is
// switched off (QTWEBENGINE_DISABLE_SANDBOX), before the web engine starts; for every other user
// it stays as the environment has it.
void Preparer_Bac_A_Sable_Web(bool root);
// The same for the user the program runs as.
void Preparer_Bac_A_Sable_Web();
