#include "source/PreferenceRecords.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"

#include <algorithm>

baseIOStream& LayersRulerWidths::read(baseIOStream& stream)
{
    for (std::int16_t& width : widths)
        stream >> width;
    return stream;
}

baseIOStream& LayersRulerWidths::write(baseIOStream& stream) const
{
    for (std::int16_t width : widths)
        stream << width;
    return stream;
}

LibraryBrowserPrefs::LibraryBrowserPrefs() : mPrefs(kWidthCount, 0)
{
    mPrefs[0] = 215;
}

baseIOStream& LibraryBrowserPrefs::read(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    mPrefs.clear();
    for (std::int32_t index = 0; index < count; ++index) {
        std::int32_t width = 0;
        stream >> width;
        mPrefs.push_back(width);
    }
    if (mPrefs.size() != kWidthCount)
        *this = LibraryBrowserPrefs();
    return stream;
}

baseIOStream& LibraryBrowserPrefs::write(baseIOStream& stream) const
{
    stream << static_cast<std::int32_t>(mPrefs.size());
    for (std::int32_t width : mPrefs)
        stream << width;
    return stream;
}

MultipleCopyPrefs::MultipleCopyPrefs()
{
    setDefaults();
}

void MultipleCopyPrefs::setDefaults()
{
    for (std::size_t group = 0; group < 5; ++group) {
        const double first = group < 3 ? 24.0 : 16.0;
        const double second = group < 3 ? 60.0 : 40.0;
        for (std::size_t pair = 0; pair < 2; ++pair) {
            intervals[group * 4 + pair * 2] = first;
            intervals[group * 4 + pair * 2 + 1] = second;
        }
    }
}

void MultipleCopyPrefs::setFirstCount(std::int32_t count)
{
    firstCount = std::max<std::int32_t>(1, count);
}

void MultipleCopyPrefs::setSecondCount(std::int32_t count)
{
    secondCount = std::max<std::int32_t>(1, count);
}

baseIOStream& MultipleCopyPrefs::read(baseIOStream& stream)
{
    if (stream.getVersion() < kFirstVersionStored)
        return stream;
    for (double& interval : intervals)
        stream >> interval;
    stream >> angle >> firstCount >> secondCount >> flag;
    return stream;
}

baseIOStream& MultipleCopyPrefs::write(baseIOStream& stream) const
{
    if (stream.getVersion() < kFirstVersionStored)
        return stream;
    for (double interval : intervals)
        stream << interval;
    stream << angle << firstCount << secondCount << flag;
    return stream;
}

DxfDwgExportPrefs::DxfDwgExportPrefs()
    : unitName(theUnitConverter().getUnit(sm_index != 0 ? unitConverter::Millimeter : unitConverter::Inch))
{
}

baseIOStream& DxfDwgExportPrefs::read(baseIOStream& stream)
{
    stream >> firstNumber >> secondNumber >> flag;
    stream.readString(unitName);
    for (bool& option : options)
        stream >> option;
    secondNumber = std::min(secondNumber, kLargestSecondNumber);
    return stream;
}

baseIOStream& DxfDwgExportPrefs::write(baseIOStream& stream) const
{
    stream << firstNumber << secondNumber << flag;
    stream.writeString(unitName);
    for (bool option : options)
        stream << option;
    return stream;
}
