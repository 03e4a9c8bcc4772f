#pragma once
// Small records that the program keeps as preferences: the column widths of the layers dialog and of the library
// browser, the intervals of the multiple-copy tool and the choices of the DWG/DXF export. Each reads and writes
// its stored form through a stream, all numbers little-endian.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class baseIOStream;

// The ten column widths of the layers dialog. Stored form: ten 16-bit widths.
struct LayersRulerWidths
{
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
    bool operator==(const LayersRulerWidths&) const = default;

    std::array<std::int16_t, 10> widths{250, 40, 40, 40, 40, 40, 40, 80, 80, 40};
};

// The sash positions of the library browser, one for each of its ten layouts. Stored form: a 32-bit count,
// then that many 32-bit widths; a list read with other than ten widths is replaced by the default.
struct LibraryBrowserPrefs
{
    static constexpr std::size_t kWidthCount = 10;

    LibraryBrowserPrefs();
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
    bool operator==(const LibraryBrowserPrefs&) const = default;

    // 215, then nine 0.
    std::vector<std::int32_t> mPrefs;
};

// The intervals of the multiple-copy tool. Stored only in records of versions above 1370: twenty doubles (five
// groups of two pairs), the angle, the two counts and the flag byte; older records leave the values.
struct MultipleCopyPrefs
{
    static constexpr int kFirstVersionStored = 1371;

    MultipleCopyPrefs();
    // Groups 1 to 3 take the pair (24, 60) twice, groups 4 and 5 the pair (16, 40) twice.
    void setDefaults();
    // Counts below 1 are stored as 1.
    void setFirstCount(std::int32_t count);
    void setSecondCount(std::int32_t count);
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
    bool operator==(const MultipleCopyPrefs&) const = default;

    std::array<double, 20> intervals{};
    double angle = 0.2617993877991494; // pi / 12
    std::int32_t firstCount = 1;
    std::int32_t secondCount = 1;
    bool flag = false;
};

// The choices of an export to DWG and DXF files. Stored form: two 32-bit numbers, a byte, the unit name (32-bit
// length, text, zero byte) and six option bytes; a second number of 30 or more reads as 29.
struct DxfDwgExportPrefs
{
    static constexpr std::int32_t kLargestSecondNumber = 29;

    // The unit name is the current unit of the unit converter: metric when the program is metric.
    DxfDwgExportPrefs();
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
    bool operator==(const DxfDwgExportPrefs&) const = default;

    std::int32_t firstNumber = 0;
    std::int32_t secondNumber = kLargestSecondNumber;
    bool flag = false;
    std::string unitName;
    std::array<bool, 6> options{false, false, true, true, false, true};
};
