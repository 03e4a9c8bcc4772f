#pragma once
// Questions about the operating system, and handing documents and addresses to the desktop.
//
// The version queries keep the classification callers compare against; on Linux every answer is that of a
// newer system the classification does not know. Documents and addresses are opened by the desktop's
// opener ("xdg-open"), started with the target as its one argument and never through a shell.

#include "ZKCommon/FileUtils/fileString.h"

#include <cstdint>
#include <string>
#include <utility>

class wxWindow;

namespace OSUtil {

// The system versions this program tells apart; callers compare the values (above WinXP64: a system with
// desktop composition).
enum OSVersion : int
{
    Win95 = 0,
    Win98 = 1,
    WinME = 2,
    WinNT4 = 3,
    Win2000 = 4,
    WinXP = 5,
    Win2003Server = 6,
    WinXP64 = 7,
    WinVista = 8,
    Win7 = 9,
    Win2008Server = 10,
    Win2008ServerR2 = 11,
    UnknownVersion = 12,
};

// UnknownVersion on Linux.
OSVersion getOSVersion();
// The short name of getOSVersion(): "95", "98", "ME", "NT4", "2k", "XP", "2003 Server", "XP 64", "Vista",
// "7", "2008 Server", "2008 Server R2" or "Unknown".
std::string getOSVersionDescription(OSVersion version);
std::string getOSVersionDescription();
// True for every version above WinXP64, which includes an unknown (newer) one.
bool isVista();
// The installed service pack (major, minor); (0, 0) on Linux.
std::pair<std::uint32_t, std::uint32_t> getServicePack();
// Gives a closing menu time to fade on the systems that fade menus (XP and XP 64); returns at once elsewhere.
void waitForMenuFade();
// Whether the desktop composes windows itself; false on Linux (the drawing code needs no composition mode).
bool isDWMCompositionEnabled();

// Opens `file` with the desktop's handler for it. `file` is either an address with a scheme ("https://...",
// "mailto:..."; only the schemes http, https, ftp, mailto and file are opened) or a path, relative to `folder` when given and not absolute; a path that does not exist is
// not opened. `parameters` cannot be given to a document's handler and are not passed. `window` is the
// owner on systems whose opener wants one. True when the opener was started.
bool shellExecute(const std::string& file, wxWindow* window, const std::string& parameters,
                  const std::string& folder);
// The same for the address or path kept as string `id` of the string table.
bool shellExecute(unsigned int id, wxWindow* window);
// Starting a program with raised privileges is never done on data the program was given: always false (the
// request is written to the message log).
bool shellExecuteAs(const fileString& file, wxWindow* window, const std::string& parameters);

} // namespace OSUtil
