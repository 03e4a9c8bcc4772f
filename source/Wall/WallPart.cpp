#include "source/Wall/WallPart.h"

#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Thread/ThreadManager.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/Wall/Wall.h"
#include "source/Wall/WallTypesManager.h"

#include <algorithm>
#include <cassert>

namespace wall_part_detail {

constexpr int kFirstVersionWithDoubleThickness = 1312;
constexpr int kFirstVersionWithoutThickness = 1636;
constexpr int kFirstVersionWithDoubleOffset = 1316;
constexpr int kVersionWithPaddedOffset = 1448;
constexpr int kFirstVersionWithLayers = 1462;
constexpr int kFirstVersionWithLayerIndex = 1747;
// The least bytes of a stored layer (an old index and mark) and of a stored height entry.
constexpr std::size_t kLeastLayerBytes = 5;
constexpr std::size_t kLeastHeightBytes = 8;
constexpr unsigned kToTheSurface = 100;

struct HeightCodes
{
    short top;
    short bottom;
};
constexpr HeightCodes kHeightCodes[] = {{1, 2}, {1, 5}, {5, 2}, {2, 16}};

void readLegacyThickness(baseIOStream& stream, WallPart& part)
{
    const int version = stream.getVersion();
    if (version >= kFirstVersionWithoutThickness)
        return;
    if (version >= kFirstVersionWithDoubleThickness) {
        double thickness = 0.0;
        stream >> thickness;
        part.setLegacyThickness(thickness);
        return;
    }
    std::int16_t fractions = 0;
    stream >> fractions;
    part.setLegacyThickness(fractions * sm_frac);
}

void readOffset(baseIOStream& stream, WallPart& part)
{
    if (stream.getVersion() >= kFirstVersionWithDoubleOffset) {
        double offset = 0.0;
        stream >> offset;
        part.setPartOffset(offset);
    } else {
        std::int16_t halfFractions = 0;
        stream >> halfFractions;
        part.setPartOffset(halfFractions * sm_hfrac);
    }
    if (stream.getVersion() == kVersionWithPaddedOffset)
        stream.skip(2);
}

} // namespace wall_part_detail

// ---- Copying

WallPart::WallPart(const WallPart& other)
    : WallPartDLLInterface(other), wallTypeIndex(other.wallTypeIndex), legacyThickness(other.legacyThickness),
      offset(other.offset), lineList(other.lineList), layers(other.layers)
{
    for (WallLayer& layer : layers)
        layer.setOwner(this);
}

WallPart& WallPart::operator=(const WallPart& other)
{
    if (this == &other)
        return *this;
    wallTypeIndex = other.wallTypeIndex;
    legacyThickness = other.legacyThickness;
    offset = other.offset;
    lineList = other.lineList;
    std::vector<WallLayer> copies(other.layers);
    for (std::size_t i = 0; i < copies.size(); ++i)
        copies[i].setFramingMark(other.layers[i].getFramingMark());
    layers.swap(copies);
    renumberLayers();
    return *this;
}

WallPart::~WallPart() = default;

// ---- Wall type and offsets

genPlanInfo* WallPart::getPlanInfo() const
{
    plan* const floor = owner != nullptr ? owner->getFloorPlan() : nullptr;
    return floor != nullptr ? floor->getGenInfo() : nullptr;
}

const MaterialLayers& WallPart::getMaterialLayers() const
{
    const genPlanInfo* const info = getPlanInfo();
    return info != nullptr ? info->getMaterialLayers(static_cast<std::uint16_t>(wallTypeIndex))
                           : MaterialLayers::getDefaultMaterialLayers();
}

double WallPart::getWidth() const
{
    return getMaterialLayers().getTotalWidth();
}

short WallPart::getKind() const
{
    if (owner == nullptr)
        return 0;
    if (static_cast<const WallPart*>(owner->getFooting()) == this)
        return 3;
    if (owner->getSecondPart() == this)
        return 2;
    return owner->getSecondPart() != nullptr ? 1 : 0;
}

short WallPart::getHeightCode(bool top) const
{
    const auto& codes = wall_part_detail::kHeightCodes[getKind()];
    return top ? codes.top : codes.bottom;
}

double WallPart::getBoundaryOffset(unsigned line) const
{
    return Wall::layerLineOffset(getMaterialLayers(), line, getWidth(), offset);
}

double WallPart::getLineOffset(short side, unsigned count) const
{
    return Wall::getLayerLineOffsetInPlan(getPlanInfo(), wallTypeIndex, side, count, getWidth(), offset);
}

double WallPart::getOffset(short code) const
{
    using wall_part_detail::kToTheSurface;
    switch (code) {
    case 0:
        return 0.0;
    case 1:
        return getLineOffset(0, kToTheSurface);
    case 3:
        return getLineOffset(1, 0);
    case 4:
        return getLineOffset(1, kToTheSurface);
    default:
        return getLineOffset(0, 0);
    }
}

void WallPart::remapWallType(const genPlanInfo* fromInfo, genPlanInfo* toInfo)
{
    if (fromInfo == nullptr || toInfo == nullptr)
        return;
    wallTypeIndex = findOrAddWallType(*toInfo, *fromInfo,
                                      fromInfo->getMaterialLayers(static_cast<std::uint16_t>(wallTypeIndex)), false,
                                      false);
}

// ---- Layers

void WallPart::renumberLayers()
{
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i].setOwner(this);
        layers[i].setLayerIndex(static_cast<std::int32_t>(i));
    }
}

void WallPart::syncLayers()
{
    const std::size_t wanted = getMaterialLayers().getLastLayerIndex();
    std::lock_guard<std::mutex> lock(layerLock);
    if (layers.size() == wanted)
        return;
    assert(getThreadManager().isUIThread() && "the layers of a wall part change size only on the UI thread");
    layers.resize(wanted);
    renumberLayers();
}

std::size_t WallPart::getLayerCount()
{
    syncLayers();
    return layers.size();
}

WallLayer& WallPart::getLayer(unsigned i)
{
    syncLayers();
    if (i < layers.size())
        return layers[i];
    std::lock_guard<std::mutex> lock(layerLock);
    if (!fallbackLayer)
        fallbackLayer = std::make_unique<WallLayer>();
    fallbackLayer->setOwner(this);
    fallbackLayer->setLayerIndex(static_cast<std::int32_t>(i));
    return *fallbackLayer;
}

WallLayer& WallPart::getMainLayer()
{
    return getLayer(getMaterialLayers().getMainLayer());
}

void WallPart::invalidateSolids()
{
    for (WallLayer& layer : layers)
        layer.invalidateSolid();
}

void WallPart::markLayers(bool flag)
{
    if (flag)
        syncLayers();
    for (WallLayer& layer : layers)
        layer.setFramingMark(flag);
}

bool WallPart::hasUnmarkedLayer()
{
    syncLayers();
    return std::any_of(layers.begin(), layers.end(), [](const WallLayer& layer) { return !layer.getFramingMark(); });
}

// ---- Line list

const WallLineList& WallPart::getLineList(const std::function<void(WallPart&, WallLineList&)>& fill)
{
    std::lock_guard<std::mutex> lock(lineListLock);
    if (!lineList.isValid())
        fill(*this, lineList);
    return lineList;
}

void WallPart::invalidateLineList()
{
    std::lock_guard<std::mutex> lock(lineListLock);
    lineList.setValid(false);
}

void WallPart::assignLineList(const WallLineList& other)
{
    std::lock_guard<std::mutex> lock(lineListLock);
    lineList = other;
}

void WallPart::setManager(managedDocument* document)
{
    lineList.setManager(document);
}

// ---- Record

void WallPart::write(baseIOStream& stream) const
{
    stream << wallTypeIndex << offset << static_cast<std::int32_t>(layers.size());
    for (const WallLayer& layer : layers)
        layer.write(stream);
}

void WallPart::read(baseIOStream& stream)
{
    stream >> wallTypeIndex;
    wall_part_detail::readLegacyThickness(stream, *this);
    wall_part_detail::readOffset(stream, *this);
    if (stream.getVersion() >= wall_part_detail::kFirstVersionWithLayers)
        readLayers(stream);
}

void WallPart::readLayers(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, wall_part_detail::kLeastLayerBytes);
    layers.clear();
    layers.resize(static_cast<std::size_t>(count));
    for (WallLayer& layer : layers)
        layer.read(stream);
    if (stream.getVersion() < wall_part_detail::kFirstVersionWithLayerIndex)
        renumberLayers();
    for (WallLayer& layer : layers)
        layer.setOwner(this);
}

// ---- Footing

FootingWallPart::FootingWallPart() : depth(8.0 * sm_in) {}

FootingWallPart::~FootingWallPart() = default;

void FootingWallPart::setManager(managedDocument* document)
{
    WallPart::setManager(document);
    for (WallHigh& entry : heights) {
        if (document != nullptr)
            entry.setManager(*document);
        else
            entry.unManage();
    }
}

void FootingWallPart::setWidth(double width)
{
    if (genPlanInfo* const info = getPlanInfo())
        setWallTypeIndex(makeFootingWallType(*info, width, true));
}

void FootingWallPart::write(baseIOStream& stream) const
{
    WallPart::write(stream);
    stream << autoOffset << foundationDrawMode << joinAtEnds << noStepCutouts << depth
           << static_cast<std::int32_t>(heights.size());
    for (const WallHigh& entry : heights)
        entry.write(stream);
}

void FootingWallPart::read(baseIOStream& stream)
{
    WallPart::read(stream);
    if (stream.getVersion() >= kFirstVersionWithFootingFlags)
        stream >> autoOffset >> foundationDrawMode >> joinAtEnds >> noStepCutouts >> depth;
    if (stream.getVersion() < kFirstVersionWithFootingHeights)
        return;
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, wall_part_detail::kLeastHeightBytes);
    heights.clear();
    heights.resize(static_cast<std::size_t>(count));
    for (WallHigh& entry : heights)
        entry.read(stream);
}
