#include "source/Accelerators.h"

#include "source/Hotkeys.h"
#include "source/Wall/KeyStateQueries.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <wx/accel.h>

#include <cctype>

namespace Accelerators_detail {

constexpr int editBehaviorCommand = 20231;
constexpr int firstShiftedKeyCode28 = 314;
constexpr int pageUp28 = 312;
constexpr int pageDown28 = 313;
constexpr int keyCodeShift = 2;

bool isLetter(int keyCode)
{
    return keyCode < 127 && std::isalpha(keyCode) != 0;
}

std::string modifierText(int flags)
{
    std::string text;
    if ((flags & accelerator_flags::ctrl) != 0)
        text += StringUtils::loadString(8972);
    if ((flags & accelerator_flags::shift) != 0)
        text += StringUtils::loadString(8973);
    if ((flags & accelerator_flags::alt) != 0)
        text += StringUtils::loadString(8974);
    return text;
}

// The name of a key that is its own character: Tab, Enter, Escape and Space by name, others as the character.
std::string characterKeyName(int keyCode)
{
    switch (keyCode) {
    case 9:
        return StringUtils::loadString(8976);
    case 10:
    case 13:
        return StringUtils::loadString(6940);
    case 27:
        return StringUtils::loadString(6941);
    case 32:
        return StringUtils::loadString(8975);
    default:
        return std::string(1, static_cast<char>(std::toupper(keyCode & 0xFF)));
    }
}

int toolkitFlags(int flags)
{
    int result = wxACCEL_NORMAL;
    if ((flags & accelerator_flags::alt) != 0)
        result |= wxACCEL_ALT;
    if ((flags & accelerator_flags::ctrl) != 0)
        result |= wxACCEL_CTRL;
    if ((flags & accelerator_flags::shift) != 0)
        result |= wxACCEL_SHIFT;
    return result;
}

} // namespace Accelerators_detail

const std::map<int, int>& acceleratorCommandAliases()
{
    static const std::map<int, int> aliases{{25001, 505}, {25003, 880}};
    return aliases;
}

int aliasForCommand(int command)
{
    for (const auto& [alias, aliased] : acceleratorCommandAliases())
        if (aliased == command)
            return alias;
    return command;
}

int commandForAlias(int identifier)
{
    const auto found = acceleratorCommandAliases().find(identifier);
    return found != acceleratorCommandAliases().end() ? found->second : identifier;
}

AcceleratorEntry makeAcceleratorEntry(int keyCode, int command, int flags)
{
    if (flags == 0 && Accelerators_detail::isLetter(keyCode))
        keyCode = std::toupper(keyCode);
    return {flags, keyCode, aliasForCommand(command)};
}

std::string acceleratorKeyText(int keyCode, int flags)
{
    bool isVirtual = false;
    bool extended = false;
    const int virtualKey = wxKeyToVirtualKey(keyCode, isVirtual, extended);
    const std::string modifiers = Accelerators_detail::modifierText(flags);
    if (isVirtual)
        return modifiers + virtualKeyName(virtualKey, extended);
    return modifiers + Accelerators_detail::characterKeyName(keyCode);
}

int wxKeyCode28ToCurrent(int keyCode)
{
    using namespace Accelerators_detail;
    if (keyCode == pageUp28)
        return WXK_PAGEUP;
    if (keyCode == pageDown28)
        return WXK_PAGEDOWN;
    return keyCode >= firstShiftedKeyCode28 ? keyCode - keyCodeShift : keyCode;
}

int currentKeyCodeTo28(int keyCode)
{
    return keyCode >= Accelerators_detail::pageUp28 ? keyCode + Accelerators_detail::keyCodeShift : keyCode;
}

AcceleratorTable::AcceleratorTable(std::vector<AcceleratorEntry> entries) : mEntries(std::move(entries))
{
    for (std::size_t position = 0; position < mEntries.size(); ++position)
        mIndex[commandForAlias(mEntries[position].command)] = static_cast<int>(position);
}

int AcceleratorTable::findCommand(int command) const
{
    const auto found = mIndex.find(command);
    return found != mIndex.end() ? found->second : -1;
}

std::vector<AcceleratorEntry> AcceleratorTable::getInstalledEntries() const
{
    using namespace Accelerators_detail;
    std::vector<AcceleratorEntry> installed;
    for (const AcceleratorEntry& entry : mEntries)
        installed.push_back({entry.flags, wxKeyCode28ToCurrent(entry.keyCode), entry.command});
    for (const AcceleratorEntry& entry : mEntries)
        if (entry.flags == 0 && isLetter(entry.keyCode) && std::isupper(entry.keyCode) != 0)
            installed.push_back({entry.flags, std::tolower(entry.keyCode), entry.command});
    return installed;
}

wxAcceleratorTable AcceleratorTable::makeWxTable() const
{
    if (mEntries.empty())
        return wxNullAcceleratorTable;
    std::vector<wxAcceleratorEntry> entries;
    for (const AcceleratorEntry& entry : getInstalledEntries())
        entries.emplace_back(Accelerators_detail::toolkitFlags(entry.flags), entry.keyCode, entry.command);
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

AcceleratorTable AcceleratorTables::getTable(const std::string& name) const
{
    const auto found = mTables.find(name);
    return found != mTables.end() ? AcceleratorTable(found->second) : AcceleratorTable();
}

void AcceleratorTables::addTable(const std::string& name, const AcceleratorTable& table)
{
    if (mTables.contains(name))
        error::assertionFailed("accelerators", 192, "aTables.find(name) == aTables.end()");
    mTables[name] = table.getEntries();
    updateKeyLabels(table.getEntries());
}

std::size_t AcceleratorTables::removeTable(const std::string& name)
{
    return mTables.erase(name);
}

std::vector<std::string> AcceleratorTables::getTableNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, entries] : mTables)
        names.push_back(name);
    return names;
}

std::size_t AcceleratorTables::bindKey(int command, int keyCode, int flags)
{
    const std::vector<std::string> names = tableNamesForCommand(command);
    for (const std::string& name : names)
        mTables[name].push_back(makeAcceleratorEntry(keyCode, command, flags));
    mKeyLabels[command] = acceleratorKeyText(keyCode, flags);
    return names.size();
}

std::set<int> AcceleratorTables::commandsForKey(int command, int keyCode, int flags) const
{
    std::set<int> commands;
    for (const std::string& name : tableNamesForCommand(command)) {
        const auto table = mTables.find(name);
        if (table == mTables.end())
            break;
        for (const AcceleratorEntry& entry : table->second)
            if (entry.keyCode == keyCode && entry.flags == flags)
                commands.insert(commandForAlias(entry.command));
    }
    return commands;
}

void AcceleratorTables::bindEditBehaviorKeys()
{
    using accelerator_flags::alt;
    const std::pair<int, int> keys[] = {{'Z', alt}, {'/', alt}, {'Z', 0}, {'/', 0}, {'X', 0},
                                        {'.', 0},   {'C', 0},   {',', 0}, {'F', 0}};
    for (const auto& [keyCode, flags] : keys)
        if (commandsForKey(Accelerators_detail::editBehaviorCommand, keyCode, flags).empty())
            bindKey(Accelerators_detail::editBehaviorCommand, keyCode, flags);
}

void AcceleratorTables::updateKeyLabels(const std::vector<AcceleratorEntry>& entries)
{
    for (const AcceleratorEntry& entry : entries)
        mKeyLabels[commandForAlias(entry.command)] = acceleratorKeyText(entry.keyCode, entry.flags);
}

const std::string& AcceleratorTables::getKeyLabel(int command) const
{
    static const std::string none;
    const auto found = mKeyLabels.find(command);
    return found != mKeyLabels.end() ? found->second : none;
}

void AcceleratorTables::clear()
{
    mTables.clear();
    mKeyLabels.clear();
}

AcceleratorTables& getAcceleratorTables()
{
    static AcceleratorTables tables;
    return tables;
}
