#pragma once
// The tool controls of the toolbars: for every command a button can carry, its kind (1 push button, 2 tool
// button, 3 check button), the mask of the pad states (view kinds) it may be used in, and the children of a
// flyout parent in display order. Besides the named controls, commands 23000 to 23199 are the library item
// buttons and 2000 to 2049 switch to a toolbar set.

#include <vector>

struct ToolControlRow
{
    int command;
    int kind;
    int mask;
    std::vector<int> children;
};

// The named controls, then the library item buttons.
const std::vector<ToolControlRow>& builtInToolControls();
bool isToolbarSetCommand(int command);
bool isLibraryItemCommand(int command);
