#pragma once
// The program's keys: one named accelerator table for each kind of view ("Plan", "Elevation", "3D Views" ...)
// and the key label of every command, the text menus show beside it ("Ctrl+S"). The tables are filled at
// start-up from the hot-keys file and the fixed keys; an active view asks for the table of its kind and the
// frame installs it.
//
// Key codes in the tables and in the hot-keys file are the key codes of the older toolkit release the file
// format was made with (wxKeyCode28 below); they become the toolkit's own codes only where a window's table
// is made.

#include <map>
#include <set>
#include <string>
#include <vector>

class wxAcceleratorTable;

// One key of a table: modifier flags (1 Alt, 2 Ctrl, 4 Shift, added), the key code and the command (or its
// alias).
struct AcceleratorEntry
{
    int flags = 0;
    int keyCode = 0;
    int command = 0;
    bool operator==(const AcceleratorEntry&) const = default;
};

namespace accelerator_flags {
constexpr int alt = 1;
constexpr int ctrl = 2;
constexpr int shift = 4;
} // namespace accelerator_flags

// Commands whose keys are bound under another identifier, so that the plan view can tell them apart from the
// menu command: "Object Snaps" and "Grid Snaps".
const std::map<int, int>& acceleratorCommandAliases();
// The alias of a command, else the command.
int aliasForCommand(int command);
// The command of an alias, else the identifier.
int commandForAlias(int identifier);

// An entry of the key for the command; a letter without modifiers is upper-cased.
AcceleratorEntry makeAcceleratorEntry(int keyCode, int command, int flags);
// The label of a key with its modifiers: "Ctrl+", "Shift+", "Alt+" in this order, then the key's name.
std::string acceleratorKeyText(int keyCode, int flags);

// The key codes of the older toolkit release against the toolkit's own: the same below 312; its Page Up and
// Page Down (312, 313) are the toolkit's; everything from 314 on is two higher.
int wxKeyCode28ToCurrent(int keyCode);
int currentKeyCodeTo28(int keyCode);

class AcceleratorTable
{
public:
    AcceleratorTable() = default;
    explicit AcceleratorTable(std::vector<AcceleratorEntry> entries);

    const std::vector<AcceleratorEntry>& getEntries() const { return mEntries; }
    // The position of the last entry of the command (aliases count as their command), or -1.
    int findCommand(int command) const;
    // The keys a window gets, in the toolkit's key codes: the entries, then a lower-case copy of each upper-case
    // letter without modifiers.
    std::vector<AcceleratorEntry> getInstalledEntries() const;
    // The window table of getInstalledEntries; no entries give the null table.
    wxAcceleratorTable makeWxTable() const;

private:
    std::vector<AcceleratorEntry> mEntries;
    std::map<int, int> mIndex;
};

class AcceleratorTables
{
public:
    // A copy of the named table; an empty table for an unknown name.
    AcceleratorTable getTable(const std::string& name) const;
    // Adds a table under a new name (an existing name is reported and replaced) and takes the labels of its
    // commands.
    void addTable(const std::string& name, const AcceleratorTable& table);
    std::size_t removeTable(const std::string& name);
    std::vector<std::string> getTableNames() const;
    // Appends the key to every table of the command's view kinds (made when missing) and labels the command;
    // the number of tables.
    std::size_t bindKey(int command, int keyCode, int flags);
    // The commands bound to the key in the tables of the command's view kinds, up to the first kind without a
    // table.
    std::set<int> commandsForKey(int command, int keyCode, int flags) const;
    // Gives "Edit Behavior" the keys it reacts to wherever the hot-keys file left them free.
    void bindEditBehaviorKeys();
    void updateKeyLabels(const std::vector<AcceleratorEntry>& entries);
    void clearKeyLabels() { mKeyLabels.clear(); }
    // The label of the command's key, or an empty text.
    const std::string& getKeyLabel(int command) const;
    // Empties the tables and the labels.
    void clear();

private:
    std::map<std::string, std::vector<AcceleratorEntry>> mTables;
    std::map<int, std::string> mKeyLabels;
};

// The program's tables, made on first use.
AcceleratorTables& getAcceleratorTables();
