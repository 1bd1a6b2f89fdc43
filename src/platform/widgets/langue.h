// French for Qt's own dialogs and for the locale they read, whatever language the session has.
#pragma once

// Loads Qt's own French translations (standard dialogs, context menus), with the captions of the
// file and print dialogs that they lack; false when they are not installed.
bool Installer_Traductions_Qt();
// French (France) as the program's locale and as the system's locale that Qt's own dialogs read
// (sizes in octets and Ko, French dates), whatever language the session has.
void Installer_Langue_Francaise();
