#include "ZKCommon/GeneralUtils/StringTable.h"

#include "ZKCommon/GeneralUtils/DebugStream.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>

namespace string_table_detail {

constexpr const char* tableFileName = "StringTable.txt";

std::optional<char> unescaped(char c)
{
    switch (c) {
    case '\\':
    case '"':
        return c;
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return std::nullopt;
    }
}

// The text between the quotes starting at `open`; nothing when it is not properly quoted and escaped.
std::optional<std::string> quotedText(const std::string& line, std::size_t open)
{
    if (open >= line.size() || line[open] != '"')
        return std::nullopt;
    std::string text;
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"')
            return line.find_first_not_of(" \t\r", i + 1) == std::string::npos ? std::optional(text) : std::nullopt;
        if (c != '\\') {
            text += c;
            continue;
        }
        const std::optional<char> escaped = ++i < line.size() ? unescaped(line[i]) : std::nullopt;
        if (!escaped)
            return std::nullopt;
        text += *escaped;
    }
    return std::nullopt;
}

void note(const std::string& origin, int lineNumber, const std::string& problem)
{
    std::ostringstream text;
    text << origin << "(" << lineNumber << "): " << problem << "\n";
    writeDebugOutput(text.str());
}

struct ProgramTableState
{
    std::mutex mutex;
    std::string folderOverride;
    std::shared_ptr<const StringUtils::StringTable> table;
};

ProgramTableState& programTableState()
{
    // Never destroyed: texts are still asked for while the program's static objects are destroyed.
    static ProgramTableState* const state = new ProgramTableState;
    return *state;
}

std::string executableFolder()
{
    std::error_code failure;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failure);
    return failure ? std::string("./") : executable.parent_path().string() + "/";
}

// The caller holds the state's mutex.
std::string programFolder(const ProgramTableState& state)
{
    return state.folderOverride.empty() ? executableFolder() : state.folderOverride;
}

} // namespace string_table_detail

namespace StringUtils {

StringTable StringTable::fromFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return StringTable();
    std::ostringstream text;
    text << in.rdbuf();
    return fromText(text.str(), path);
}

StringTable StringTable::fromText(const std::string& text, const std::string& origin)
{
    StringTable table;
    table.mLoaded = true;
    std::istringstream in(text);
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber)
        table.addLine(line, origin, lineNumber);
    return table;
}

void StringTable::addLine(const std::string& line, const std::string& origin, int lineNumber)
{
    const std::size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#')
        return;
    const char* numberStart = line.c_str() + start;
    char* numberEnd = nullptr;
    errno = 0;
    const unsigned long long id = std::strtoull(numberStart, &numberEnd, 10);
    const bool numberRead = numberEnd != numberStart && *numberStart != '-' && errno != ERANGE &&
                            id <= std::numeric_limits<std::uint32_t>::max();
    const std::size_t open = line.find_first_not_of(" \t", static_cast<std::size_t>(numberEnd - line.c_str()));
    const std::optional<std::string> text = numberRead ? string_table_detail::quotedText(line, open) : std::nullopt;
    if (!text) {
        string_table_detail::note(origin, lineNumber, "not a string table entry: " + line);
        return;
    }
    if (!mTexts.emplace(static_cast<std::uint32_t>(id), *text).second)
        string_table_detail::note(origin, lineNumber, "string " + std::to_string(id) + " listed again; ignored");
}

std::optional<std::string> StringTable::find(std::uint32_t id) const
{
    const auto entry = mTexts.find(id);
    if (entry == mTexts.end())
        return std::nullopt;
    return entry->second;
}

std::string getProgramFolder()
{
    string_table_detail::ProgramTableState& state = string_table_detail::programTableState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return string_table_detail::programFolder(state);
}

void setProgramFolder(const std::string& folder)
{
    string_table_detail::ProgramTableState& state = string_table_detail::programTableState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.folderOverride = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    state.table.reset();
}

std::shared_ptr<const StringTable> programStringTable()
{
    string_table_detail::ProgramTableState& state = string_table_detail::programTableState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.table)
        state.table = std::make_shared<const StringTable>(StringTable::fromFile(
            string_table_detail::programFolder(state) + string_table_detail::tableFileName));
    return state.table;
}

} // namespace StringUtils
