#include "ZKCommon/Error/ErrorMessageTable.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <boost/algorithm/string/trim.hpp>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>

namespace error_table_detail {

constexpr unsigned int fallbackTextString = 2031;
constexpr const char* tableFileName = "ERROR.INT";

bool readLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool startsEntry(const std::string& line)
{
    return !line.empty() && line.front() == '-';
}

// The number after the "-" and where the rest of the line starts; nothing when no number can be read.
std::optional<std::pair<std::int32_t, std::size_t>> readEntryNumber(const std::string& line)
{
    const char* start = line.c_str() + 1;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::make_pair(static_cast<std::int32_t>(number), static_cast<std::size_t>(end - line.c_str()));
}

std::string finishText(std::string text)
{
    StringUtils::expandNewlineEscapes(text);
    boost::algorithm::trim(text);
    return text;
}

} // namespace error_table_detail

namespace error {

ErrorMessageTable ErrorMessageTable::fromStream(std::istream& in)
{
    ErrorMessageTable table;
    std::string line;
    bool haveLine = error_table_detail::readLine(in, line);
    while (haveLine && error_table_detail::startsEntry(line)) {
        const auto number = error_table_detail::readEntryNumber(line);
        if (!number) {
            table.mTexts.emplace(0, std::string());
            break;
        }
        std::string text = line.substr(number->second);
        while ((haveLine = error_table_detail::readLine(in, line)) && !error_table_detail::startsEntry(line)) {
            if (!text.empty())
                text += ' ';
            text += line;
        }
        table.mTexts.emplace(number->first, error_table_detail::finishText(std::move(text)));
    }
    return table;
}

ErrorMessageTable ErrorMessageTable::fromFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return fromStream(in);
}

std::optional<std::string> ErrorMessageTable::find(long id) const
{
    if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    const auto entry = mTexts.find(static_cast<std::int32_t>(id));
    if (entry == mTexts.end())
        return std::nullopt;
    return entry->second;
}

std::string getErrorFilePath()
{
    const std::string& folder = getMessagingSettings().errorFolder;
    return folder.empty() ? std::string() : folder + error_table_detail::tableFileName;
}

std::string getErrorMessage(long id)
{
    // Never destroyed: messages are still reported while the program's static objects are destroyed.
    static std::mutex* const tableMutex = new std::mutex;
    static const ErrorMessageTable* table = nullptr;
    std::optional<std::string> text;
    {
        std::lock_guard<std::mutex> lock(*tableMutex);
        if (!table) {
            const std::string path = getErrorFilePath();
            table = new ErrorMessageTable(path.empty() ? ErrorMessageTable() : ErrorMessageTable::fromFile(path));
        }
        text = table->find(id);
    }
    // The fallback comes from the string table outside the lock: a missing fallback is itself reported.
    return text ? *text : StringUtils::loadString(error_table_detail::fallbackTextString);
}

} // namespace error
