#include "ZKCommon/Pattern/patIO.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKCommon/Pattern/pattern.h"

namespace pat_io_detail {

constexpr short lineSize = 32767;
constexpr double continuousGapLimit = 2.220446e-15;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Up to `limit` comma-separated values of a data line; a blank line has none, and the empty text after a
// final comma is no value.
std::vector<double> valuesOf(const std::string& line, std::size_t limit)
{
    std::vector<double> values;
    if (line.find_first_not_of(" \t\r\n") == std::string::npos)
        return values;
    std::size_t start = 0;
    while (values.size() < limit && start <= line.size()) {
        const std::size_t comma = std::min(line.find(',', start), line.size());
        const std::string token = line.substr(start, comma - start);
        if (comma == line.size() && token.find_first_not_of(" \t\r\n") == std::string::npos && !values.empty())
            break;
        values.push_back(atofUSA(token.c_str()));
        start = comma + 1;
    }
    return values;
}

// An odd number of values: an even count up to 6 gets a zero dash, a larger even count loses its last value.
void makeOdd(std::vector<double>& values)
{
    if (values.size() % 2 == 1)
        return;
    if (values.size() <= 6)
        values.push_back(0.0);
    else
        values.pop_back();
}

struct DashRecord
{
    double start;
    double length;
};

// The name on a header line: after the '*' and any blanks, up to a blank, a comma or the line end.
std::string headerName(const std::string& line)
{
    std::size_t start = 1;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    std::size_t end = start;
    while (end < line.size() && !isBlank(line[end]) && line[end] != ',')
        ++end;
    return line.substr(start, end - start);
}

std::string baseName(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

bool sameNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The default definition file in the pattern folder, its name matched without regard to case.
fileString defaultFileIn(const fileString& folder)
{
    std::error_code fault;
    for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder.c_str(), fault))
        if (sameNoCase(entry.path().filename().string(), patternName::defaultFileName))
            return fileString(folder + entry.path().filename().string());
    return fileString(folder + patternName::defaultFileName);
}

} // namespace pat_io_detail

patIO::~patIO()
{
    close();
}

bool patIO::nextLine(std::string& line)
{
    std::vector<char> buffer(pat_io_detail::lineSize, '\0');
    if (readText(buffer.data(), pat_io_detail::lineSize) == nullptr)
        return false;
    line = buffer.data();
    return true;
}

std::int16_t patIO::loadAllNames()
{
    std::int16_t added = 0;
    std::string line;
    while (nextLine(line)) {
        if (line.empty() || line[0] != '*')
            continue;
        mNames.push_back(pat_io_detail::headerName(line));
        ++added;
    }
    return added;
}

std::unique_ptr<pattern> patIO::loadCustomPat(const patternName& name)
{
    auto result = std::make_unique<pattern>();
    patIO reader;
    if (!reader.openDefinitionFile(name.getFileName()))
        return result;
    result->setupPattern(name.getPatternDescription(), reader);
    return result;
}

bool patIO::openDefinitionFile(const fileString& stored)
{
    const auto opens = [this](const fileString& file) {
        return !pat_io_detail::baseName(file).empty() && open(file, 0, 0) >= 0;
    };
    if (opens(stored))
        return true;
    // Files named in older plans may be Windows paths: look for the same name in the pattern folder.
    const fileString folder = PathUtils::getObject().getPatternPath();
    return opens(fileString(folder + pat_io_detail::baseName(stored))) || opens(pat_io_detail::defaultFileIn(folder));
}

int patIO::parameterize(const std::string& description, PatternFamilyArrays& families)
{
    lseek(0, 0);
    std::string line;
    bool found = false;
    while (!found && nextLine(line))
        found = !line.empty() && line[0] != ';' && line.find(description) != std::string::npos;
    if (!found)
        return 0;
    int total = 0;
    while (total < patternData::maxFamilies && nextLine(line)) {
        if (!line.empty() && line[0] == '*')
            break;
        if (!line.empty() && line[0] == ';')
            continue;
        const int produced = convertLine(line, families, total);
        if (produced < 0) {
            error::MessagingSystem::control().notifySafelyFormatted(__FILE__, __LINE__, error::warningTrait,
                                                                    tooManyFamiliesMessage, "", description);
            break;
        }
        total += produced;
    }
    return std::max(total, 0);
}

int patIO::convertLine(const std::string& line, PatternFamilyArrays& families, int base)
{
    namespace detail = pat_io_detail;
    std::vector<double> values = detail::valuesOf(line, maxValuesPerLine);
    if (values.size() < 5) // a line cut short before its spacing describes no family
        return 0;
    detail::makeOdd(values);
    if (values.size() == 5)
        values.push_back(1.0);
    const double angle = values[0] * std::numbers::pi / 180.0;
    std::vector<detail::DashRecord> records;
    double position = 0;
    for (std::size_t i = 5; i < values.size(); ++i) {
        if (values[i] > 0 && records.size() < maxDashesPerLine)
            records.push_back({position, values[i]});
        position += std::fabs(values[i]);
    }
    const double period = position;
    if (base + static_cast<int>(records.size()) >= patternData::maxFamilies)
        return -1;
    for (std::size_t j = 0; j < records.size(); ++j) {
        const auto at = static_cast<std::size_t>(base) + j;
        const detail::DashRecord& dash = records[j];
        families.angles[at] = angle;
        families.originsX[at] = values[1] + dash.start * std::cos(angle);
        families.originsY[at] = values[2] + dash.start * std::sin(angle);
        families.shifts[at] = values[3];
        families.spacings[at] = values[4];
        families.dashes[at] = dash.length;
        families.gaps[at] = period - dash.length;
        const bool dashed = records.size() > 1 || period - dash.length > detail::continuousGapLimit;
        families.lineKinds[at] = dashed ? patternData::dashed : patternData::continuous;
    }
    return static_cast<int>(records.size());
}
