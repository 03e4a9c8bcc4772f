#pragma once
// The hot-keys file ("UserHotkeys.xml", checked against "UserHotkeys.xsd") and the commands keys may address:
// each command with the view kinds (contexts) it exists in, whose accelerator tables get its key. The loader
// turns the file into the named tables and adds the keys that are fixed.
//
// A keystroke of the file is "<flags>+<key code>" (flags 1 Alt, 2 Ctrl, 4 Shift, added); several keystrokes are
// separated by ";" and only the first counts.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The view kinds of a command, as mask bits.
namespace command_context {
constexpr int plan = 0x1;
constexpr int elevation = 0x2;
constexpr int views3D = 0x8;
constexpr int materialsList = 0x10;
constexpr int layout = 0x40;
constexpr int rayTrace = 0x200;
constexpr int startup = 0x800;
// All 2-D and 3-D views: stands for plan, elevation, 3-D, layout, ray trace and CAD detail.
constexpr int allViews = 0x1000;
constexpr int cadDetail = 0x4000;
} // namespace command_context

class HotkeyCommandList
{
public:
    struct Record
    {
        std::string displayName;
        int command = 0;
        int contextFlags = 0;
    };

    static HotkeyCommandList& instance();

    // Appends the command, named by its plain label.
    void add(int command, int contextFlags);
    const Record* find(int command) const;
    // The flags of the command, -1 when it is not listed.
    int getContextFlags(int command) const;
    std::vector<int> getCommandIds() const;
    const std::vector<Record>& getRecords() const { return mRecords; }
    void clear() { mRecords.clear(); }

private:
    std::vector<Record> mRecords;
};

// The accelerator tables of the command's view kinds, in the order Plan, Layout, Elevation, 3D Views,
// Materials List, CAD Detail, Ray Trace, Startup.
std::vector<std::string> tableNamesForCommand(int command);
// False for the commands the file may not bind (some of them take fixed keys).
bool isHotkeyCustomizable(int command);

class UserHotkeysIOException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class UserHotkeysIO
{
public:
    struct CommandKeys
    {
        int command = 0;
        std::string keyCodes;
    };

    // Reads the common hot-keys file of the program folder.
    UserHotkeysIO();

    // The command elements of a file, checked against the schema of the common folder. Throws when the file
    // cannot be read or is invalid, and UserHotkeysIOException for the unsupported version of product 11.4
    // and later with a file version below 1374.
    static std::vector<CommandKeys> readFile(const std::string& path);
    // (key code, flags) of the first keystroke. Throws UserHotkeysIOException, or std::invalid_argument for a
    // part that is not a number.
    static std::pair<int, int> parseKeystroke(const std::string& keyCodes);
    // Replaces the program's tables and key labels by those of the file, then adds the fixed keys. A file that
    // cannot be read is reported; the fixed keys are bound all the same.
    void load();
    // Tab, the arrows, Back, Delete, Ctrl+Tab, Ctrl+Shift+Tab and F1, then the keys of "Edit Behavior".
    static void addFixedKeys();

    std::string getFilePath() const;

private:
    bool mCommonFile = true;
};
