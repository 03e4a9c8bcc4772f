// The older stored layout of stair sections (streams from 1200 to 1748) and the conversions it needs.

#include "source/Stairs/stairSection.h"

#include <algorithm>
#include <cstdlib>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Symbol/PartSymbol.h"

namespace stair_section_legacy_stream_detail {

constexpr const char* kSource = "source/stairSection";
constexpr long kCountWithoutLayoutError = 314010027;
constexpr int kFirstVersionWithRailingFields = 1743;
constexpr int kFirstVersionWithoutPlacement = 1707;
constexpr int kFirstVersionWithoutDirection = 1699;
constexpr int kFirstVersionWithoutOldRiser = 1673;
constexpr int kFirstVersionWithoutSpares = 1610;
constexpr int kFirstVersionWithOwnUnderside = 1607;
constexpr int kFirstVersionWithoutLayoutLocks = 1600;
constexpr int kFirstVersionWithTwoStarters = 1283;
constexpr int kFirstVersionWithRailHeight = 1208;
constexpr int kFirstVersionWithoutRailOptions = 1205;
constexpr int kOldStarterSlots = 3;
constexpr double kLargestTreadOverhangInches = 48.0;
constexpr double kRailHeightInches = 36.0;
constexpr double kRailSizeInches = 2.0;
constexpr double kSmallestRailSize = 0.001;
// Options of older streams.
constexpr int kOldCountOption = 2;
constexpr int kOldClearedOption = 4;
constexpr int kOldHeightsLockedOption = 5;
constexpr int kOldRailingLeftOption = 16;
constexpr int kOldRailingRightOption = 17;
constexpr int kOldShowArrowOption = 28;
constexpr int kOldPostToRailOption = 30;
constexpr int kOldNoShoeOption = 31;
constexpr int kOldRailOptions[] = {39, 40, 41};

std::int16_t fractions(double inches)
{
    return static_cast<std::int16_t>(inches * sm_inch);
}

void skipBefore(baseIOStream& stream, int firstVersionWithout, unsigned bytes)
{
    if (stream.getVersion() < firstVersionWithout)
        stream.skip(bytes);
}

} // namespace stair_section_legacy_stream_detail

void stairSection::readLegacyStairFields(baseIOStream& stream)
{
    using namespace stair_section_legacy_stream_detail;
    const int version = stream.getVersion();
    if (version < kFirstVersionWithRailingFields) {
        RailingObject::read(stream);
        setRailingFlag(RailingObject::kNewelsBalustersAsDefault, false);
    }
    if (version < kFirstVersionWithoutPlacement) {
        std::int16_t storedOrder = 0;
        std::int16_t storedTopOrder = 0;
        stream >> storedOrder >> storedTopOrder;
        setOrder(storedOrder);
        setTopOrder(storedTopOrder);
    }
    readLegacyTreadFields(stream);
    readLegacyMaterials(stream);
    readLegacyShapeFields(stream);
    readLegacyRailingFields(stream);
    convertLegacyStairOptions(version);
}

void stairSection::readLegacyTreadFields(baseIOStream& stream)
{
    using namespace stair_section_legacy_stream_detail;
    const int version = stream.getVersion();
    stream >> options[0] >> options[1];
    if (version < kFirstVersionWithoutRailOptions)
        for (const int bit : kOldRailOptions)
            setOption(bit, true);
    stream >> railBuildLength >> stepBuildLength >> runnerWidth >> walkLineOffset >> styleLength;
    stream >> networkRise >> treadDepth >> numTreads;
    if (version < kFirstVersionWithoutDirection) {
        std::int16_t down = 0;
        stream >> down;
        setGoesDown(down == 1);
    }
    stream >> riserHeight;
    skipBefore(stream, kFirstVersionWithoutOldRiser, 8);
    stream >> networkBottom >> networkTotalRise;
    skipBefore(stream, kFirstVersionWithoutSpares, 2);
    std::int16_t overhang = 0;
    std::int16_t thickness = 0;
    stream >> overhang >> thickness >> sideThickness;
    if (std::abs(overhang) > kLargestTreadOverhangInches * sm_inch)
        overhang = fractions(1.0);
    setStoredTreadOverhang(overhang);
    setStoredTreadThickness(thickness);
    stream >> sideNeighbour[0] >> sideNeighbour[1];
    skipBefore(stream, kFirstVersionWithoutSpares, 2);
}

void stairSection::readLegacyMaterials(baseIOStream& stream)
{
    std::int16_t reserved = 0;
    for (int kind = 0; kind < 4; ++kind)
        stream >> material[kind];
    for (int slot = 0; slot < 3; ++slot) {
        std::int16_t railing = 0;
        stream >> railing;
        setRailMaterial(slot, railing);
    }
    stream >> reserved >> material[7];
}

void stairSection::readLegacyShapeFields(baseIOStream& stream)
{
    using namespace stair_section_legacy_stream_detail;
    const int version = stream.getVersion();
    for (auto& end : flareFraction)
        stream >> end[0] >> end[1];
    for (auto& side : flareOffset)
        for (auto& end : side)
            stream >> end[0] >> end[1];
    stream >> cornerSize[0] >> cornerSize[1] >> treadCurve[0] >> treadCurve[1];
    skipBefore(stream, kFirstVersionWithoutSpares, 14);
    const int starterSlots = version >= kFirstVersionWithTwoStarters ? 2 : kOldStarterSlots;
    for (auto* sizes : {&starterDepth, &starterWidth}) {
        for (int slot = 0; slot < starterSlots; ++slot) {
            std::int16_t size = 0;
            stream >> size;
            if (slot < 2)
                (*sizes)[slot] = size;
        }
    }
    stream >> starterCount >> outlineSideLine[0] >> outlineSideLine[1] >> cornerRadius[0] >> cornerRadius[1];
    stream >> flags;
}

void stairSection::readLegacyRailingFields(baseIOStream& stream)
{
    using namespace stair_section_legacy_stream_detail;
    const int version = stream.getVersion();
    std::int16_t value = 0;
    stream >> landingRailHeight;
    if (version >= kFirstVersionWithRailHeight) {
        stream >> value;
        setStoredRailHeight(value != 0 ? value : fractions(kRailHeightInches));
    }
    stream >> value;
    setStoredNewelWidth(value);
    stream >> value;
    setNewelHeight(value);
    stream >> landingSideValue[0] >> landingSideValue[1] >> value;
    setBalusterWidth(value);
    skipBefore(stream, kFirstVersionWithoutSpares, 2);
    stream >> value;
    setBalusterType(value);
    stream >> value;
    setNewelType(value);
    stream >> symbolChoice;
    setBalusterSymbol(readPresentSymbol(stream));
    setNewelSymbol(readPresentSymbol(stream));
    setLibrarySymbol(readPresentSymbol(stream));
    readRailMoldingArray(stream);
    if (getRailWidth() < kSmallestRailSize)
        setRailWidth(kRailSizeInches * sm_in);
    if (getRailDepth() < kSmallestRailSize)
        setRailDepth(kRailSizeInches * sm_in);
}

void stairSection::convertLegacyStairOptions(int version)
{
    using namespace stair_section_legacy_stream_detail;
    if (version < kFirstVersionWithOwnUnderside && isExterior()) {
        material[2] = material[7] = getRailMaterial(0);
        setRailMaterial(2, getRailMaterial(0));
    }
    if (version < kFirstVersionWithoutLayoutLocks) {
        if (hasOption(kTreadDepthLockedOption))
            setOption(kEvenTreadsOption, true);
        if (hasOption(kTreadCountLockedOption) && !hasOption(kEvenTreadsOption) && !hasOption(kOldCountOption))
            error::MessagingSystem::control().internalErrorDisplay(kSource, __LINE__, kCountWithoutLayoutError);
        if (hasOption(kOldCountOption))
            setOption(kTreadCountLockedOption, true);
        setOption(kOldCountOption, false);
        setOption(kEvenTreadsOption, false);
    }
    if (version < kFirstVersionWithoutPlacement) {
        setHeightsLocked(hasOption(kOldHeightsLockedOption));
        setShowArrow(hasOption(kOldShowArrowOption));
        for (const int bit : {kOldHeightsLockedOption, kOldShowArrowOption, kOldClearedOption})
            setOption(bit, false);
    }
    moveOptionsToRailing();
}

void stairSection::moveOptionsToRailing()
{
    using namespace stair_section_legacy_stream_detail;
    setRailingLeft(hasOption(kOldRailingLeftOption));
    setRailingRight(hasOption(kOldRailingRightOption));
    setRailingFlag(RailingObject::kPostToRail, hasOption(kOldPostToRailOption));
    setRailingFlag(RailingObject::kHasShoe, !hasOption(kOldNoShoeOption));
    for (const int bit : {kOldRailingLeftOption, kOldRailingRightOption, kOldPostToRailOption, kOldNoShoeOption})
        setOption(bit, false);
}
