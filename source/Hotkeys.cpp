#include "source/Hotkeys.h"

#include "source/Accelerators.h"
#include "source/AppMgr.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/IDManager/UserHotkeysFile.h"

#include <boost/algorithm/string/split.hpp>

#include <charconv>
#include <map>
#include <set>

namespace Hotkeys_detail {

constexpr long commonFileUnreadableMessage = 272032244;
constexpr long userFileUnreadableMessage = 272032238;
constexpr int firstSupportedFileVersion = 1374;
constexpr const char* fileName = "UserHotkeys.xml";
constexpr const char* schemaName = "UserHotkeys.xsd";

// The view kinds with their tables, in the order of the tables' names.
const std::vector<std::pair<int, std::string>>& contextTables()
{
    namespace context = command_context;
    static const std::vector<std::pair<int, std::string>> tables{
        {context::plan, "Plan"},
        {context::layout, "Layout"},
        {context::elevation, "Elevation"},
        {context::views3D, "3D Views"},
        {context::materialsList, "Materials List"},
        {context::cadDetail, "CAD Detail"},
        {context::rayTrace, "Ray Trace"},
        {context::startup, "Startup"}};
    return tables;
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    boost::algorithm::split(parts, text, [separator](char c) { return c == separator; });
    return parts;
}

// A whole decimal integer; anything else throws std::invalid_argument.
int parseInteger(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a number: \"" + text + "\"");
    return value;
}

// Product 11.4 and later wrote files of version 1374 and later; an older file version from them is refused.
void checkVersion(const std::string& productVersion, int fileVersion)
{
    const std::vector<std::string> parts = split(productVersion, '.');
    if (parts.size() < 2)
        return;
    const int major = parseInteger(parts[0]);
    const int minor = parseInteger(parts[1]);
    if (major == 11 && minor >= 4 && fileVersion < firstSupportedFileVersion)
        throw UserHotkeysIOException("XML version not supported");
}

} // namespace Hotkeys_detail

HotkeyCommandList& HotkeyCommandList::instance()
{
    static HotkeyCommandList list;
    return list;
}

void HotkeyCommandList::add(int command, int contextFlags)
{
    mRecords.push_back({applicationManager::getCommandLabelPlain(command, false, true), command, contextFlags});
}

const HotkeyCommandList::Record* HotkeyCommandList::find(int command) const
{
    for (const Record& record : mRecords)
        if (record.command == command)
            return &record;
    return nullptr;
}

int HotkeyCommandList::getContextFlags(int command) const
{
    const Record* const record = find(command);
    return record != nullptr ? record->contextFlags : -1;
}

std::vector<int> HotkeyCommandList::getCommandIds() const
{
    std::vector<int> ids;
    for (const Record& record : mRecords)
        ids.push_back(record.command);
    return ids;
}

std::vector<std::string> tableNamesForCommand(int command)
{
    namespace context = command_context;
    int flags = HotkeyCommandList::instance().getContextFlags(command);
    if ((flags & context::allViews) != 0)
        flags = context::plan | context::elevation | context::views3D | context::layout | context::rayTrace |
                context::cadDetail;
    std::vector<std::string> names;
    for (const auto& [bit, name] : Hotkeys_detail::contextTables())
        if ((flags & bit) != 0)
            names.push_back(name);
    return names;
}

bool isHotkeyCustomizable(int command)
{
    static const std::set<int> fixed{100, 470, 522, 524, 525, 526, 527, 533, 535, 650, 654, 803, 4004, 4006,
                                     20143, 20144, 20145, 20146, 20231, 23400};
    return !fixed.contains(command);
}

UserHotkeysIO::UserHotkeysIO() = default;

std::string UserHotkeysIO::getFilePath() const
{
    const PathUtils& paths = PathUtils::getObject();
    return (mCommonFile ? paths.getCommonHotkeysPath() : paths.getUserHotkeysPath()) + Hotkeys_detail::fileName;
}

std::vector<UserHotkeysIO::CommandKeys> UserHotkeysIO::readFile(const std::string& path)
{
    const std::string schema = PathUtils::getObject().getCommonHotkeysPath() + Hotkeys_detail::schemaName;
    const std::unique_ptr<UserHotkeysType> file = user_hotkeys::readUserHotkeysFile(path, schema);
    Hotkeys_detail::checkVersion(file->product().productVersion(), file->product().fileVersion());
    std::vector<CommandKeys> commands;
    for (const commandType& command : file->command())
        commands.push_back({command.id(), command.keyCodes()});
    return commands;
}

std::pair<int, int> UserHotkeysIO::parseKeystroke(const std::string& keyCodes)
{
    if (keyCodes.empty())
        throw UserHotkeysIOException("no separate keystrokes");
    const std::vector<std::string> keystroke = Hotkeys_detail::split(Hotkeys_detail::split(keyCodes, ';')[0], '+');
    if (keystroke.size() != 2)
        throw UserHotkeysIOException("bad # of plus signs");
    const int keyCode = Hotkeys_detail::parseInteger(keystroke[1]);
    const int flags = Hotkeys_detail::parseInteger(keystroke[0]);
    return {keyCode, flags};
}

void UserHotkeysIO::load()
{
    using namespace Hotkeys_detail;
    const std::string path = getFilePath();
    std::vector<CommandKeys> commands;
    try {
        commands = readFile(path);
    } catch (...) {
        if (mCommonFile) {
            error::MessagingSystem::control().notifySafelyFormatted("UserHotkeysIO", 270, error::errorTrait,
                                                                    commonFileUnreadableMessage, "", path);
            // The fixed keys do not depend on the file: without them even Delete and the arrows do nothing.
            addFixedKeys();
            return;
        }
        error::MessagingSystem::control().notifySafelyFormatted("UserHotkeysIO", 263, error::errorTrait,
                                                                userFileUnreadableMessage, "", path);
        mCommonFile = true;
        load();
        return;
    }
    std::map<std::string, std::vector<AcceleratorEntry>> tables;
    for (const auto& [bit, name] : contextTables())
        tables[name];
    for (const CommandKeys& command : commands) {
        if (HotkeyCommandList::instance().find(command.command) == nullptr || !isHotkeyCustomizable(command.command))
            continue;
        std::pair<int, int> key;
        try {
            key = parseKeystroke(command.keyCodes);
        } catch (const std::exception&) {
            continue; // a bad key string drops this command only
        }
        for (const std::string& name : tableNamesForCommand(command.command))
            tables[name].push_back(makeAcceleratorEntry(key.first, command.command, key.second));
    }
    tables["SpreadSheet"];
    AcceleratorTables& accelerators = getAcceleratorTables();
    accelerators.clearKeyLabels();
    for (const auto& [name, entries] : tables) {
        accelerators.removeTable(name);
        accelerators.addTable(name, AcceleratorTable(entries));
    }
    addFixedKeys();
}

void UserHotkeysIO::addFixedKeys()
{
    using accelerator_flags::ctrl;
    using accelerator_flags::shift;
    constexpr int tab = 9, back = 8, del = 127, left = 316, up = 317, right = 318, down = 319, f1 = 342;
    struct FixedKey
    {
        int command, keyCode, flags;
    };
    static const FixedKey fixedKeys[] = {
        {650, tab, 0},        {20145, left, 0},     {20144, down, 0},     {20146, right, 0},
        {20143, up, 0},       {20145, left, shift}, {20144, down, shift}, {20146, right, shift},
        {20143, up, shift},   {654, back, 0},       {654, del, 0},        {4004, tab, ctrl},
        {4006, tab, ctrl | shift}, {803, f1, 0}};
    AcceleratorTables& accelerators = getAcceleratorTables();
    for (const FixedKey& key : fixedKeys)
        accelerators.bindKey(key.command, key.keyCode, key.flags);
    accelerators.bindEditBehaviorKeys();
}
