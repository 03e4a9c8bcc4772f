// The units file and the built-in defaults of the unit table.
//
// Layout: a first line with the format version (2 when written), then one line per unit with seven fields
// separated by tabs: length, mass and time powers, name (at most 254 characters), factor to SI (15 significant
// digits), lock (0/1) and, from version 2 on, primary (0/1). Numbers use a decimal point whatever the user's
// settings. Reading stops at the first line that does not read whole (a last line without its line break
// included) and keeps what came before it.

#include "ZKCommon/Numeric/unitconv.h"

#include "ZKCommon/FileUtils/NativePath.h"

#include <array>
#include <fstream>
#include <locale>
#include <optional>

namespace unitconv_file_detail {

constexpr int writtenVersion = 2;
constexpr std::streamsize longestName = 254;

struct DefaultUnit
{
    int coreIndex; // -1 for a literal name
    const char* literalName;
    std::int32_t lPower;
    double toSI;
};

// In the order they are added: where two names share a unit, the first added becomes its primary name.
constexpr std::array<DefaultUnit, 27> defaultUnits{{
    {unitConverter::Centimeter, nullptr, 1, 0.01},
    {unitConverter::CubicCentimeter, nullptr, 3, 1e-06},
    {unitConverter::CubicFoot, nullptr, 3, 0.028316846592},
    {unitConverter::CubicInch, nullptr, 3, 0.000016387064},
    {unitConverter::CubicMeter, nullptr, 3, 1},
    {unitConverter::HundredthCubicMeter, nullptr, 3, 0.01},
    {unitConverter::CubicDecimeter, nullptr, 3, 0.001},
    {unitConverter::CubicMillimeter, nullptr, 3, 1e-09},
    {unitConverter::CubicYard, nullptr, 3, 0.764554857984},
    {unitConverter::HundredthCubicYard, nullptr, 3, 0.00764554857984},
    {unitConverter::Decimeter, nullptr, 1, 0.1},
    {unitConverter::Foot, nullptr, 1, 0.3048},
    {-1, "'", 1, 0.3048},
    {unitConverter::Inch, nullptr, 1, 0.0254},
    {-1, "\"", 1, 0.0254},
    {-1, "''", 1, 0.0254},
    {unitConverter::Meter, nullptr, 1, 1},
    {unitConverter::Millimeter, nullptr, 1, 0.001},
    {unitConverter::SquareCentimeter, nullptr, 2, 0.0001},
    {unitConverter::SquareDecimeter, nullptr, 2, 0.01},
    {unitConverter::SquareFoot, nullptr, 2, 0.092903},
    {unitConverter::SquareInch, nullptr, 2, 0.092903 / 144},
    {unitConverter::SquareMeter, nullptr, 2, 1},
    {unitConverter::HundredthSquareMeter, nullptr, 2, 0.01},
    {unitConverter::SquareMillimeter, nullptr, 2, 1e-06},
    {unitConverter::SquareYard, nullptr, 2, 0.836127},
    {unitConverter::Yard, nullptr, 1, 0.9144},
}};

// Skips the line feed of a CR LF line end, so files edited elsewhere read like the files written here.
void skipLineFeedAfterReturn(std::istream& in, char lineBreak)
{
    if (lineBreak == '\r' && in.peek() == '\n')
        in.get();
}

struct UnitLine
{
    std::int32_t lPower = 0;
    std::int32_t mPower = 0;
    std::int32_t tPower = 0;
    std::string name;
    double toSI = 0.0;
    bool lock = false;
    bool primary = false;
};

// The name up to the next tab, at most longestName characters; fails the stream when it is empty.
void readName(std::istream& in, std::string& name)
{
    std::array<char, longestName + 1> buffer{};
    in.get(buffer.data(), static_cast<std::streamsize>(buffer.size()), '\t');
    name = buffer.data();
}

// One whole line, or nothing when it does not read whole (the end of the file counts as not whole).
std::optional<UnitLine> readUnitLine(std::istream& in, int version)
{
    UnitLine line;
    char separator = 0;
    in >> line.lPower;
    in.get(separator) >> line.mPower;
    in.get(separator) >> line.tPower;
    in.get(separator);
    readName(in, line.name);
    in.get(separator) >> line.toSI;
    in.get(separator) >> line.lock;
    if (version > 1)
        in.get(separator) >> line.primary;
    char lineBreak = 0;
    in.get(lineBreak);
    if (!in.good())
        return std::nullopt;
    skipLineFeedAfterReturn(in, lineBreak);
    return line;
}

// Names that could not be read back (or would break the lines after them) are not written.
bool isWritableName(const std::string& name)
{
    return !name.empty() && name.size() <= static_cast<std::size_t>(longestName) &&
           name.find_first_of("\t\r\n") == std::string::npos;
}

} // namespace unitconv_file_detail

void unitConverter::addBuiltInDefaults()
{
    for (const unitconv_file_detail::DefaultUnit& unit : unitconv_file_detail::defaultUnits) {
        std::string const name =
            unit.coreIndex < 0 ? std::string(unit.literalName) : getCoreUnitName(static_cast<UnitType>(unit.coreIndex));
        if (mConversions.find(name) == mConversions.end())
            addConversion(unit.lPower, 0, 0, name, unit.toSI, true, false);
    }
}

void unitConverter::readConversions(std::istream& in)
{
    in.unsetf(std::ios::skipws);
    int version = 0;
    char lineBreak = 0;
    in >> version;
    in.get(lineBreak);
    if (!in.good())
        return;
    unitconv_file_detail::skipLineFeedAfterReturn(in, lineBreak);
    while (in.good()) {
        std::optional<unitconv_file_detail::UnitLine> const line = unitconv_file_detail::readUnitLine(in, version);
        if (!line)
            return;
        addConversion(line->lPower, line->mPower, line->tPower, line->name, line->toSI, line->lock, line->primary);
    }
}

void unitConverter::loadConversions(const fileString& path)
{
    std::ifstream in(toNativePath(path));
    in.imbue(std::locale::classic());
    if (in.is_open())
        readConversions(in);
    addBuiltInDefaults();
}

void unitConverter::saveConversions(const fileString& path)
{
    addBuiltInDefaults();
    std::ofstream out(toNativePath(path), std::ios::out | std::ios::trunc);
    if (!out.is_open())
        return;
    out.imbue(std::locale::classic());
    out.precision(15);
    out << unitconv_file_detail::writtenVersion << '\n';
    for (const auto& [name, record] : mConversions) {
        if (!unitconv_file_detail::isWritableName(name))
            continue;
        out << record.getLPower() << '\t' << record.getMPower() << '\t' << record.getTPower() << '\t' << name
            << '\t' << record.getToSI() << '\t' << int{record.getLock()} << '\t' << int{record.getPrimary()}
            << '\n';
    }
}
