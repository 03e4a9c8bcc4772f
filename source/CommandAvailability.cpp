#include "source/CommandAvailability.h"

#include "source/FrameWind.h"
#include "source/Hotkeys.h"
#include "source/MenuBarWrapper.h"
#include "source/ToolControlTable.h"

#include "ZKCommon/Error/MessagingSystem.h"

#include <initializer_list>
#include <utility>

namespace CommandAvailability_detail {

constexpr int statusRefreshCommand = 20135;
constexpr long unknownKindError = 314007960;

std::map<int, int>& table()
{
    static std::map<int, int> commands;
    return commands;
}

void addCommands(int mask, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [first, last] : ranges)
        for (int command = first; command <= last; ++command)
            table()[command] = mask;
}

// The commands without a toolbar button, in rows of one mask; a pair is an inclusive range.
void addFixedEntries()
{
    addCommands(0x8, {{23465, 23472}, {20150, 20150}, {383, 384}, {20143, 20146}, {20187, 20190}, {23400, 23400}});
    addCommands(0x0, {{533, 533}, {535, 535}});
    addCommands(0x425B, {{415, 415}, {115, 115}, {504, 504}, {20147, 20147}, {20151, 20151}, {20141, 20142},
                         {501, 502}, {20118, 20118}});
    addCommands(0x4A5B, {{809, 809}, {808, 808}, {802, 802}, {349, 350}, {764, 764}, {23439, 23439},
                         {20024, 20024}, {807, 807}, {803, 803}, {116, 116}});
    addCommands(0x424B, {{20231, 20231}});
    addCommands(0x404B, {{20223, 20223}, {20161, 20161}, {585, 585}, {511, 511}});
    addCommands(0x405B, {{20195, 20195}, {20194, 20194}});
    addCommands(0xB, {{573, 573}, {446, 446}, {513, 513}, {512, 512}, {579, 579}, {578, 578}, {515, 515},
                      {20040, 20040}, {516, 516}, {751, 756}, {750, 750}, {524, 524}, {527, 527}, {470, 470},
                      {479, 479}});
    addCommands(0x1, {{432, 432}, {23497, 23497}, {474, 474}});
}

} // namespace CommandAvailability_detail

const std::map<int, int>& commandAvailabilityTable()
{
    return CommandAvailability_detail::table();
}

void buildCommandAvailabilityTable()
{
    if (!CommandAvailability_detail::table().empty())
        return;
    for (const ToolControlRow& control : builtInToolControls())
        CommandAvailability_detail::table()[control.command] = control.mask;
    CommandAvailability_detail::addFixedEntries();
    for (const auto& [command, mask] : CommandAvailability_detail::table())
        if (!isLibraryItemCommand(command))
            HotkeyCommandList::instance().add(command, mask);
    UserHotkeysIO().load();
}

int commandKindBit(int kind)
{
    switch (kind) {
    case command_kind::plan:
    case command_kind::elevation:
    case command_kind::views3D:
    case command_kind::materialsList:
    case command_kind::layout:
    case command_kind::rayTrace:
    case command_kind::cadDetail:
        return 1 << kind;
    default:
        error::MessagingSystem::control().internalErrorDisplay("CommandData", 424, CommandAvailability_detail::unknownKindError);
        return 0;
    }
}

void updateCommandAvailability(int kind)
{
    buildCommandAvailabilityTable();
    wxMenuBarWrapper* const bar = gFrameWindow != nullptr ? gFrameWindow->getMenuBarWrapper() : nullptr;
    if (bar == nullptr)
        return;
    const int bit = commandKindBit(kind);
    for (const auto& [command, mask] : CommandAvailability_detail::table())
        bar->enableCommand(command, (mask & bit) != 0);
}

bool isStatusRefreshCommand(int command)
{
    return command == CommandAvailability_detail::statusRefreshCommand;
}
