#pragma once
// The one road by which F1 and the Help buttons of dialogs reach the help manager: every dialog asks here
// for the help topic of a context.

#include <functional>

// The command that opens the help topic of a context.
constexpr int kContextHelpCommand = 803;

// Opens the help topic of `context` through the installed handler (nothing while none is installed).
void openDialogHelp(int context);

// The help manager installs itself here at start-up: the handler gets the command and the context.
using DialogHelpHandler = std::function<void(int command, int context)>;
void setDialogHelpHandler(DialogHelpHandler handler);
