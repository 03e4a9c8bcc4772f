#pragma once
// Which commands can be used in which kind of view: camera commands only in 3-D views, most defaults dialogs in
// plan, elevation and 3-D views, help and exit everywhere. When the active view's command kind changes, every
// command of the table is enabled or disabled in the menus.

#include <map>

// Command kinds of the views and their mask bits (the same bits name the accelerator tables).
namespace command_kind {
constexpr int plan = 0;
constexpr int elevation = 1;
constexpr int views3D = 3;
constexpr int materialsList = 4;
constexpr int layout = 6;
constexpr int rayTrace = 9;
constexpr int startup = 11;
constexpr int cadDetail = 14;
} // namespace command_kind

// Command number -> mask of the command kinds it is available in.
const std::map<int, int>& commandAvailabilityTable();
// Fills the table once (later calls keep it), registers its commands for hot keys and loads the hot keys.
void buildCommandAvailabilityTable();
// The mask bit of a command kind; an unknown kind is reported (314007960) and gives 0.
int commandKindBit(int kind);
// Enables the commands of the table available in the kind and disables the others, in the frame's menu bar.
void updateCommandAvailability(int kind);
// The frame's command that refreshes the status bar from the active view.
bool isStatusRefreshCommand(int command);
