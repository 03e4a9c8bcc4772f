#include "source/Stairs/stairSection.h"

#include <algorithm>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Symbol/PartSymbol.h"

namespace stair_section_detail {

constexpr const char* kSource = "source/stairSection";
constexpr int kDefaultOptions[] = {19, 23, 25, 33, 34, 35, 36, 21, 42, 39};
constexpr double kRailHeightInches = 34.0;
constexpr double kBalusterWidthInches = 1.2;
constexpr double kTreadDepthInches = 11.0;
constexpr double kRiserHeightInches = 6.75;
constexpr double kOpenRiserSideInches = 0.75;
constexpr double kFlareFractions[] = {0.25, 0.5};
// Path-distance tolerance of the height query, in plan units.
constexpr double kHeightTolerance = 0.01;
// Kinds of the railing attributes' material slots: Rails, Newels and Balusters are slots 0 to 2.
constexpr int kFirstRailingKind = 4;
constexpr int kLastRailingKind = 6;
constexpr int kRailsKind = 4;

// A whole number of inches in fractions.
std::int16_t fractions(double inches)
{
    return sRoundoff(inches * sm_inch);
}

bool isRailingKind(int kind)
{
    return kind >= kFirstRailingKind && kind <= kLastRailingKind;
}

bool validSide(int side)
{
    return side == 0 || side == 1;
}

// The fallback of a material kind when neither the section nor the default stair sets it.
std::int16_t fallbackMaterial(const GenPlanInfoDLLInterface& info, int kind, bool exterior)
{
    const auto planDefault = [&info](std::int16_t id) { return info.getDefaultMaterial(static_cast<unsigned>(id)); };
    switch (kind) {
    case 0:
        return planDefault(stairSection::kStairTreadMaterial);
    case 2:
    case 6:
        return planDefault(exterior ? stairSection::kRailingsMaterial : stairSection::kBalustersMaterial);
    case 3:
        return planDefault(exterior ? stairSection::kRailingsMaterial : stairSection::kInteriorWallsMaterial);
    case 1:
        return stairSection::kUnsetMaterial;
    case 7:
        return exterior ? planDefault(stairSection::kRailingsMaterial) : stairSection::kUnsetMaterial;
    default:
        return planDefault(stairSection::kRailingsMaterial);
    }
}

} // namespace stair_section_detail

stairSection::stairSection()
{
    using namespace stair_section_detail;
    setRailHeight(kRailHeightInches * sm_in);
    setBalusterWidth(fractions(kBalusterWidthInches));
    setRailingFlags(getRailingFlags() & ~(RailingObject::kHasShoe | RailingObject::kRaiseShoe));
    resetStairDefaults();
}

stairSection::stairSection(const stairSection& other, bool copyLines)
    : Streamable(other), pathSection(other, copyLines), StairSectionDLLInterface(other)
{
    resetStairDefaults();
    numTreads = other.numTreads;
    networkRise = other.networkRise;
    treadDepth = other.treadDepth;
    riserHeight = other.riserHeight;
    networkBottom = other.networkBottom;
    networkTotalRise = other.networkTotalRise;
    copyStairStyle(other, this);
}

stairSection::~stairSection() = default;

void stairSection::resetStairDefaults()
{
    using namespace stair_section_detail;
    symbolChoice = 0;
    networkRise = networkBottom = networkTotalRise = 0.0;
    numTreads = 0;
    treadDepth = kTreadDepthInches * sm_in;
    options = {0, 0};
    for (const int bit : kDefaultOptions)
        setOption(bit, true);
    styleLength = fractions(2.0);
    walkLineOffset = fractions(12.0);
    runnerWidth = 0;
    railBuildLength = fractions(3.0);
    stepBuildLength = 0;
    riserHeight = kRiserHeightInches * sm_in;
    sideThickness = fractions(1.0);
    landingRailHeight = fractions(36.0);
    landingSideValue = {0, 0};
    starterCount = 0;
    cornerRadius = {-1, -1};
    outlineSideLine = {-1, -1};
    starterDepth = starterWidth = {0, 0};
    flags = 0;
    for (std::array<double, 2>& end : flareFraction)
        end = {kFlareFractions[0], kFlareFractions[1]};
    cornerSize = treadCurve = {0, 0};
    flareOffset = {};
    sideNeighbour = {-1, -1};
    clearMaterials();
}

void stairSection::copyStairStyle(const stairSection& from, stairSection* to)
{
    if (to == nullptr || to == &from)
        return;
    to->sideThickness = from.sideThickness;
    to->styleLength = from.styleLength;
    to->walkLineOffset = from.walkLineOffset;
    to->railBuildLength = from.railBuildLength;
    to->stepBuildLength = from.stepBuildLength;
    to->runnerWidth = from.runnerWidth;
    to->flags = from.flags;
    to->landingRailHeight = from.landingRailHeight;
    to->symbolChoice = from.symbolChoice;
    for (const int kind : {0, 1, 2, 3, 7})
        to->material[kind] = from.material[kind];
    to->options = from.options;
    to->starterCount = from.starterCount;
    to->cornerSize = from.cornerSize;
    to->outlineSideLine = from.outlineSideLine;
    to->cornerRadius = from.cornerRadius;
    to->starterDepth = from.starterDepth;
    to->starterWidth = from.starterWidth;
    to->flareFraction = from.flareFraction;
    to->flareOffset = from.flareOffset;
    to->treadCurve = from.treadCurve;
    to->librarySymbol.reset();
    if (from.librarySymbol != nullptr && from.symbolChoice == 1)
        to->librarySymbol.reset(copyOfSymbol(*from.librarySymbol));
}

bool stairSection::hasOption(int bit) const
{
    if (bit < 0 || bit >= kOptionBits)
        return false;
    return (options[bit / 32] & (1U << (bit % 32))) != 0;
}

void stairSection::setOption(int bit, bool on)
{
    if (bit < 0 || bit >= kOptionBits)
        return;
    const std::uint32_t mask = 1U << (bit % 32);
    options[bit / 32] = on ? options[bit / 32] | mask : options[bit / 32] & ~mask;
}

bool stairSection::testFlag(int bit) const
{
    return bit >= 0 && bit < kFlagBits && (flags & (1U << bit)) != 0;
}

void stairSection::setFlag(int bit, bool on)
{
    if (bit < 0 || bit >= kFlagBits)
        return;
    flags = on ? flags | (1U << bit) : flags & ~(1U << bit);
}

bool stairSection::testJoinFlag(int side) const
{
    return testFlag(kJoinFlag + (side != 0 ? 1 : 0));
}

std::int32_t stairSection::getStoredSideNeighbour(int side) const
{
    return stair_section_detail::validSide(side) ? sideNeighbour[side] : -1;
}

void stairSection::setSideNeighbour(int side, std::int32_t sequence)
{
    if (!stair_section_detail::validSide(side))
        return;
    if (sequence >= 0 && sequence == getSequence()) {
        error::MessagingSystem::control().notifyAssert(stair_section_detail::kSource, __LINE__, -1,
                                                       "secNo < 0 || secNo != getSequence()");
        return;
    }
    sideNeighbour[side] = sequence < 0 ? -1 : sequence;
    setFlag(kJoinFlag + side, sequence >= 0);
}

StairSectionDLLInterface* stairSection::getSideNeighbour(int side) const
{
    basePlan* const plan = getPlan();
    if (plan == nullptr || !stair_section_detail::validSide(side) || !testJoinFlag(side))
        return nullptr;
    const std::int32_t sequence = sideNeighbour[side];
    if (sequence < 0 || sequence == getSequence())
        return nullptr;
    StairSectionDLLInterface* found = nullptr;
    plan->forEachPlanObject([&found, sequence](lobject* object) {
        auto* const section = dynamic_cast<stairSection*>(object);
        if (found == nullptr && section != nullptr && section->getSequence() == sequence)
            found = section;
    });
    return found;
}

double stairSection::getSideThickness() const
{
    const double bound = hasOption(kOpenRisersOption) ? stair_section_detail::kOpenRiserSideInches * sm_in
                                                      : getWidth() / 2.0;
    return std::min(sideThickness * sm_frac, bound);
}

std::int16_t stairSection::getMaterial(const GenPlanInfoDLLInterface* info, int kind, bool useDefault) const
{
    using namespace stair_section_detail;
    std::int16_t stored = kUnsetMaterial;
    if (isRailingKind(kind))
        stored = getRailMaterial(kind - kFirstRailingKind);
    else if (kind >= 0 && kind < kMaterialKinds)
        stored = material[kind];
    if (stored != kUnsetMaterial || !useDefault)
        return stored;
    return getDefaultMaterial(info, kind);
}

void stairSection::setMaterial(const GenPlanInfoDLLInterface* info, int kind, std::int16_t index)
{
    using namespace stair_section_detail;
    if (kind < 0 || kind >= kMaterialKinds)
        return;
    if (isRailingKind(kind))
        setRailMaterial(kind - kFirstRailingKind, index);
    else
        material[kind] = index;
    if (kind == kRailsKind)
        setRailMoldingMaterial(getMaterial(info, kind, true));
}

const stairSection* stairSection::defaultStair(const DefaultsOwner& owner) const
{
    const DefaultObjectType kind = isExterior() ? DefaultObjectType::ExteriorStair : DefaultObjectType::InteriorStair;
    return dynamic_cast<const stairSection*>(owner.getDefaultObject(kind));
}

std::int16_t stairSection::getDefaultMaterial(const GenPlanInfoDLLInterface* info, int kind) const
{
    if (info == nullptr)
        return kUnsetMaterial;
    const DefaultsOwner* const owner = info->getDefaultsOwner();
    const stairSection* const stair = owner != nullptr ? defaultStair(*owner) : nullptr;
    if (stair != nullptr && stair != this) {
        const std::int16_t fromDefault = stair->getMaterial(info, kind, false);
        if (fromDefault != kUnsetMaterial)
            return fromDefault;
    }
    return stair_section_detail::fallbackMaterial(*info, kind, isExterior());
}

void stairSection::clearMaterials()
{
    material.fill(kUnsetMaterial);
    for (int kind = stair_section_detail::kFirstRailingKind; kind <= stair_section_detail::kLastRailingKind; ++kind)
        setRailMaterial(kind - stair_section_detail::kFirstRailingKind, kUnsetMaterial);
}

bool stairSection::needsNetworkRefresh() const
{
    return pathSection::needsNetworkRefresh() || riserHeight <= 0.0 || networkRise <= 0.0;
}

bool stairSection::hasRailing() const
{
    for (int bit = kFirstRailTransitionOption; bit <= kLastRailTransitionOption; ++bit)
        if (hasOption(bit))
            return true;
    return false;
}

double stairSection::getWalkLineOffset() const
{
    return hasOption(kWalkLineOffsetOption) ? walkLineOffset * sm_frac : getWidth() / 2.0;
}

bool stairSection::isExterior() const
{
    return hasOption(kExteriorOption);
}

polyLineS2* stairSection::makeFootprint(bool shrinkJoinedEnds) const
{
    return buildFootprint(shrinkJoinedEnds);
}

double stairSection::getHeightAt(const location& point, bool smooth) const
{
    const double distance = distAlongC(0, point);
    const double length = getWalkLineLength();
    const double tolerance = stair_section_detail::kHeightTolerance;
    if (distance <= -tolerance || distance >= length + tolerance || length <= 0.0)
        return getBottomHeight();
    if (smooth)
        return getBottomHeight() + distance * (getTopHeight() - getBottomHeight()) / length + riserHeight;
    return getBottomHeight();
}

RailingObject* stairSection::getDefaultRailingObject() const
{
    GenPlanInfoDLLInterface* const info = GenPlanInfoDLLInterface::of(DimensionDefaultsLookup::planInfoOf(getPlan()));
    DefaultsOwner* const owner = info != nullptr ? info->getDefaultsOwner() : nullptr;
    // The defaults are the document's; a stair section asks them, it does not change them.
    return owner != nullptr ? const_cast<stairSection*>(defaultStair(*owner)) : nullptr;
}
