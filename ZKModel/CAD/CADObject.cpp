#include "ZKModel/CAD/CADObject.h"

#include <cmath>
#include <limits>

#include "ZKCommon/DrawingContext/StateSelectors.h"
#include "ZKCommon/DrawingContext/drawingContext.h"
#include "ZKCommon/DrawingContext/layerSelect.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Layer/LayerOwner.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/frameBox.h"
#include "ZKModel/Utility/utility.h"

thread_local std::int32_t CADObject::oldcadBits = 0;
thread_local std::uint8_t CADObject::oldlayExtra = 0;

namespace cad_object_detail {

// Stream versions at which the common fields changed.
constexpr int kModelObjectHeadVersion = 1617;
constexpr int kNoSegmentVersion = 1413;
constexpr int kManagedIdVersion = 1229;
constexpr int kInt32SequenceVersion = 439;
constexpr int kColorIndexBelow = 332;
constexpr int kInt16LineTypeVersion = 900;
constexpr int kByLayerFixBelow = 1031;
constexpr int kRGBColorVersion = 1028;
constexpr int kInt16BitsBelow = 313;
constexpr int kNoOldBitsVersion = 945;
constexpr int kLayoutPageVersion = 1031;
constexpr int kFourFlagBitsVersion = 950;
constexpr int kThirdFlagByteVersion = 1364;
constexpr int kOldHeaderBelow = 300;
constexpr int kSkippedByteBelow = 913;
constexpr int kUtilityPresenceEnd = 1619;
constexpr int kLegacyArrowStart = 332;
constexpr int kArrowInOptionalDataVersion = 1635;

constexpr std::uint8_t kLegacyByteByLayer = 255;

bool bit(std::int32_t word, int index)
{
    return ((word >> index) & 1) != 0;
}

std::uint8_t bitIf(bool on, int index)
{
    return on ? static_cast<std::uint8_t>(1u << index) : 0;
}

std::int16_t readInt16(baseIOStream& stream)
{
    std::int16_t value = 0;
    stream >> value;
    return value;
}

std::uint8_t readByte(baseIOStream& stream)
{
    std::uint8_t value = 0;
    stream >> value;
    return value;
}

// Old streams store a line type or width as one byte, newer ones as int16.
std::int16_t readSmallOrWide(baseIOStream& stream, int wideVersion)
{
    if (stream.getVersion() >= wideVersion)
        return readInt16(stream);
    return readByte(stream);
}

bool isLayoutStream(const baseIOStream& stream)
{
    const auto* document = dynamic_cast<const CommonDocumentInterface*>(stream.getManagedDocumentPtr());
    return document != nullptr && document->isLayout();
}

} // namespace cad_object_detail

CADObject::CADObject() : mLayoutPage(ApplicationStates::getCurrentLayoutPage())
{
}

CADObject::CADObject(const CADObject& source)
    : BaseObject(source),
      Streamable(source),
      ModelObject(source),
      RelativeReferenceOwner(source),
      PictIOStreamable(source),
      LineProperties(source),
      mLineType(source.mLineType),
      mLineWidth(source.mLineWidth),
      mLayer(source.mLayer),
      mLayoutPage(source.mLayoutPage),
      mFlagsA(source.mFlagsA),
      mFlagsB(source.mFlagsB),
      mColor(source.mColor)
{
}

CADObject& CADObject::operator=(const CADObject& source)
{
    if (this == &source)
        return *this;
    // The record that the copied optional data replaces must not point at this object while it is deleted.
    unlinkUtility();
    ModelObject::operator=(source);
    relinkUtility();
    mLineType = source.mLineType;
    mColor = source.mColor;
    setFlagB(kColorByLayer, source.hasFlagB(kColorByLayer));
    mLineWidth = source.mLineWidth;
    mLayer = source.mLayer;
    mLayoutPage = source.mLayoutPage;
    constexpr std::uint8_t copiedFlagsA = 0x7F;
    mFlagsA = static_cast<std::uint8_t>((mFlagsA & ~copiedFlagsA) | (source.mFlagsA & copiedFlagsA));
    copyFlagsThroughSetters(source);
    return *this;
}

void CADObject::copyFlagsThroughSetters(const CADObject& source)
{
    setShowLength(source.getShowLength());
    setShowAngle(source.getShowAngle());
    setAlwaysShowAngle(source.getAlwaysShowAngle());
    setReverseAngle(source.getReverseAngle());
    setMaintainInBack(source.getMaintainInBack());
    setMaintainInFront(source.getMaintainInFront());
    setFlagB(kModelFlag1, source.hasFlagB(kModelFlag1));
    setFlagB(kModelFlag2, source.hasFlagB(kModelFlag2));
}

bool CADObject::operator==(const CADObject& other) const
{
    return mSequence == other.mSequence && mLineType == other.mLineType && mLineWidth == other.mLineWidth &&
           mLayer == other.mLayer && mLayoutPage == other.mLayoutPage && mFlagsA == other.mFlagsA &&
           mFlagsB == other.mFlagsB && mColor == other.mColor;
}

// ---- Line properties

unsigned short CADObject::getLineWidthBase(const layerSet& layers) const
{
    if (mLineWidth == kByLayer)
        return layers.getLayer(getLayerIndex()).getLineWeight();
    return static_cast<unsigned short>(mLineWidth);
}

RGBColor CADObject::getLineColor(const LayerOwner& owner)
{
    if (isDefaultColor())
        return owner.getLayer(getLayerIndex()).getColor();
    return mColor;
}

unsigned short CADObject::getLineType(const LayerOwner& owner)
{
    if (mLineType == kByLayer)
        return owner.getLayer(getLayerIndex()).getLineType();
    return static_cast<unsigned short>(mLineType);
}

unsigned short CADObject::getLineWidth(const LayerOwner& owner) const
{
    return getLineWidthBase(owner.getLayerSet());
}

ColorInfo CADObject::getColorInfo() const
{
    return ColorInfo(mColor, isDefaultColor());
}

void CADObject::setColorInfo(const ColorInfo& colour)
{
    mColor = colour.getColorRGB();
    setDefaultColor(colour.isDefaultColor());
}

// ---- Flags

void CADObject::setFlagA(std::uint8_t bits, bool on)
{
    mFlagsA = static_cast<std::uint8_t>(on ? (mFlagsA | bits) : (mFlagsA & ~bits));
}

void CADObject::setFlagB(std::uint8_t bits, bool on)
{
    mFlagsB = static_cast<std::uint8_t>(on ? (mFlagsB | bits) : (mFlagsB & ~bits));
}

bool CADObject::getShowLength() const { return hasFlagA(kShowLength); }
void CADObject::setShowLength(bool show) { setFlagA(kShowLength, show); }
bool CADObject::getShowAngle() const { return hasFlagB(kShowAngle); }
void CADObject::setShowAngle(bool show) { setFlagB(kShowAngle, show); }
bool CADObject::getAlwaysShowAngle() const { return hasFlagB(kAlwaysShowAngle); }
void CADObject::setAlwaysShowAngle(bool show) { setFlagB(kAlwaysShowAngle, show); }
bool CADObject::getReverseAngle() const { return hasFlagB(kReverseAngle); }
void CADObject::setReverseAngle(bool reverse) { setFlagB(kReverseAngle, reverse); }
bool CADObject::getMaintainInBack() const { return hasFlagB(kMaintainInBack); }
bool CADObject::getMaintainInFront() const { return hasFlagB(kMaintainInFront); }

void CADObject::setMaintainInBack(bool inBack)
{
    setFlagB(kMaintainInBack, inBack);
    if (inBack)
        setFlagB(kMaintainInFront, false);
}

void CADObject::setMaintainInFront(bool inFront)
{
    setFlagB(kMaintainInFront, inFront);
    if (inFront)
        setFlagB(kMaintainInBack, false);
}

CADObject::DisplayOrder CADObject::getDisplayOrder() const
{
    if (getMaintainInBack())
        return kInBack;
    if (getMaintainInFront())
        return kInFront;
    const arrowInfo* arrow = hasFlagA(kArrow) ? getArrowDataPtr() : nullptr;
    if (arrow != nullptr && (arrow->getHeadReference().isAttached() || arrow->getTailReference().isAttached()))
        return kAnnotation;
    if (raisesDisplayOrder())
        return kAnnotation;
    return kNormal;
}

bool CADObject::canPutInCADBlock() const
{
    if (hasFlagA(kBearingLine | kJoistDirectionLine | kGableRoofLine))
        return false;
    return ModelObject::canPutInCADBlock();
}

// ---- Simple defaults of the CAD-object operations

bool CADObject::canBeRelativeReferenceOwner() const { return true; }
bool CADObject::objectMoved(const RelativeReferenceable&) { return false; }
bool CADObject::objectReferenced(const RelativeReferenceable&) const { return false; }
void CADObject::setSequence(long sequence) { mSequence = static_cast<std::int32_t>(sequence); }
bool CADObject::raisesDisplayOrder() const { return false; }
void CADObject::extendToLocC(short, const location&, bool) {}
short CADObject::getSideFromDimen(const DimenMarkType&) const { return -1; }
long CADObject::getEdgeFromDimen(const DimenMarkType& mark) const { return getSideFromDimen(mark); }
void CADObject::addedToPicture(picture* owner, bool) { setPicture(owner, true); }
void CADObject::removedFromPicture(picture*, bool manage) { setPicture(nullptr, manage); }
void CADObject::disconnectObject() {}
const CADObject* CADObject::getDrawObject() const { return this; }
bool CADObject::canConnect(const Line&, short&) const { return false; }
bool CADObject::canMakeSpline() const { return false; }
CADObject* CADObject::makeSpline(std::unique_ptr<CADObject>&) { return nullptr; }
bool CADObject::canUseCachedLayerSelect() const { return true; }
bool CADObject::getTempDimInteriorOnly() const { return true; }
bool CADObject::canEdit() const { return true; }
bool CADObject::canPlaceInView(const TrelmView&) const { return true; }
short CADObject::getDimenType(const dimenLine*, const location&) const { return 0; }

bool CADObject::isInCADBlock() const
{
    return isManaged() && getDocPtr() == nullptr;
}

void CADObject::setLayoutPage(short page, bool)
{
    mLayoutPage = ApplicationStates::checkLayoutPage(page);
}

// ---- Geometry on the object's segment

double CADObject::getLineLength() const
{
    return getObjectPVector().vec.getVectorLength();
}

void CADObject::readCADObjectpvector(baseIOStream& stream)
{
    pvector dropped;
    dropped.read(stream);
}

vector CADObject::unitVect(short end, const location&) const
{
    return getObjectPVector().unitVector(end);
}

pvector CADObject::getSide(long index) const
{
    return getObjectPVector().getSide(index == 0 ? 0 : 1);
}

pvector CADObject::getEdge(long index) const
{
    return getSide(index);
}

double CADObject::distanceToSide(const location& point) const
{
    return getObjectPVector().distanceToSide(point);
}

double CADObject::distAlong2(short& end, const location& point) const
{
    return getObjectPVector().distAlong2(end, point);
}

location CADObject::locAlong(double distance, short end) const
{
    return getObjectPVector().locAlong(distance, end);
}

location CADObject::locAlongC(double distance, short end) const
{
    return locAlong(distance, end);
}

double CADObject::distAlongC(short end, const location& point) const
{
    return getObjectPVector().distAlong(end, point);
}

bool CADObject::locInPvect(const location& point) const
{
    return getObjectPVector().locInPvect(point);
}

double CADObject::getRadius(short) const
{
    return std::numeric_limits<double>::max();
}

long CADObject::numEdges() const
{
    return getObjectPVector().numEdges();
}

location CADObject::getCenter() const
{
    return getObjectPVector().getMidPt();
}

void CADObject::getAttachPoints(std::vector<location>& points, bool) const
{
    getObjectPVector().getAttachPoints(points);
}

void CADObject::vresize(const location&, double xFactor, double)
{
    arrowInfo* arrow = getArrowDataPtr();
    if (hasFlagA(kArrow) && arrow != nullptr)
        arrow->resize(xFactor);
}

void CADObject::convertUnits(bool toMetric)
{
    constexpr double metricFactor = 2.5;
    const double factor = toMetric ? metricFactor : 1.0 / metricFactor;
    const location oldStart = getObjectPVector().start;
    vresize(oldStart, factor, 0.0);
    const location newStart(oldStart.pGetx() * factor, oldStart.pGety() * factor);
    move2D(vector(oldStart, newStart));
}

bool CADObject::isSimpleBox(short type)
{
    switch (type) {
    case 25: case 33: case 38: case 39: case 64: case 68: case 75: case 110:
        return true;
    default:
        return false;
    }
}

bool CADObject::isBox(short type)
{
    switch (type) {
    case 34: case 35: case 41: case 97: case 296:
        return true;
    default:
        return isSimpleBox(type);
    }
}

// ---- Arrow data

arrowInfo* CADObject::getArrowDataPtr()
{
    return getOptionalData().get<arrowInfo>(kOptionalDatumArrow);
}

const arrowInfo* CADObject::getArrowDataPtr() const
{
    return getOptionalData().get<arrowInfo>(kOptionalDatumArrow);
}

arrowInfo& CADObject::getArrowData()
{
    return *getArrowDataPtr();
}

const arrowInfo& CADObject::getArrowData() const
{
    return *getArrowDataPtr();
}

bool CADObject::hasArrowData() const
{
    return getArrowDataPtr() != nullptr;
}

void CADObject::setAsArrow(basePlan*)
{
    if (hasFlagA(kArrow) && hasArrowData())
        return;
    setFlagA(kArrow, true);
    getOptionalData().add(kOptionalDatumArrow, std::make_unique<arrowInfo>());
    if (isManaged())
        setManager(getManager());
}

void CADObject::clearAsArrow()
{
    setFlagA(kArrow, false);
    getOptionalData().release(kOptionalDatumArrow);
}

void CADObject::dropEmptyArrowFlag()
{
    if (hasFlagA(kArrow) && !hasArrowData()) {
        setFlagA(kArrow, false);
        getOptionalData().release(kOptionalDatumArrow);
    }
}

void CADObject::setManager(managedDocument& document)
{
    ModelObject::setManager(document);
    if (arrowInfo* arrow = getArrowDataPtr())
        arrow->setManager(document);
}

void CADObject::unManage()
{
    ModelObject::unManage();
    if (arrowInfo* arrow = getArrowDataPtr())
        arrow->unManage();
}

// ---- Stream

baseIOStream& CADObject::write(baseIOStream& stream)
{
    dropEmptyArrowFlag();
    ModelObject::write(stream);
    stream << mSequence << mLineType;
    mColor.write(stream);
    stream << mLineWidth;
    mLayer.write(stream);
    stream << mLayoutPage;
    writePackedFlags(stream);
    return stream;
}

void CADObject::writePackedFlags(baseIOStream& stream) const
{
    using cad_object_detail::bitIf;
    const std::uint8_t first = static_cast<std::uint8_t>((mFlagsA & 0x0F) | bitIf(hasFlagB(kColorByLayer), 5) |
                                                         bitIf(hasFlagB(kModelFlag1), 6) |
                                                         bitIf(hasFlagB(kModelFlag2), 7));
    const std::uint8_t second = static_cast<std::uint8_t>(((mFlagsA >> 4) & 0x0F) | ((mFlagsB & 0x0F) << 4));
    const std::uint8_t third = bitIf(hasFlagB(kMaintainInFront), 0);
    stream << first << second << third;
}

baseIOStream& CADObject::read(baseIOStream& stream)
{
    using namespace cad_object_detail;
    const int version = stream.getVersion();
    oldcadBits = 0;
    oldlayExtra = 0;
    // The record being replaced must not point at this object while it is deleted.
    unlinkUtility();
    if (version >= kModelObjectHeadVersion)
        ModelObject::read(stream);
    readLegacyHead(stream);
    if (version >= kInt32SequenceVersion)
        stream >> mSequence;
    else
        mSequence = readInt16(stream);
    readLineAttributes(stream);
    readLayerAndPage(stream);
    const bool utilityFollows = readPackedFlags(stream);
    if (version < kOldHeaderBelow)
        stream.skip(4);
    if (version < kSkippedByteBelow)
        stream.skip(1);
    readLegacyUtilityRecord(stream, utilityFollows);
    readLegacyArrowData(stream);
    relinkUtility();
    // Old files stored edge records on every CAD object; only lines and framing members keep theirs.
    if (version < kUtilityPresenceEnd && dynamic_cast<Line*>(this) == nullptr
        && dynamic_cast<frameBox*>(this) == nullptr)
        deleteUtilPtr();
    return stream;
}

void CADObject::readLegacyHead(baseIOStream& stream)
{
    using namespace cad_object_detail;
    const int version = stream.getVersion();
    if (version < kNoSegmentVersion)
        readCADObjectpvector(stream);
    if (version >= kModelObjectHeadVersion)
        return;
    if (version >= kManagedIdVersion)
        Manageable<managedDocument, TrelmUUID>::read(stream);
    else if (stream.getManagedDocumentPtr() != nullptr)
        setManager(*stream.getManagedDocumentPtr());
}

void CADObject::readLineAttributes(baseIOStream& stream)
{
    using namespace cad_object_detail;
    const int version = stream.getVersion();
    const std::uint8_t colourIndex = version < kColorIndexBelow ? readByte(stream) : 0;
    mLineType = readSmallOrWide(stream, kInt16LineTypeVersion);
    if (version < kByLayerFixBelow && mLineType == kLegacyByteByLayer)
        mLineType = kByLayer;
    if (version >= kRGBColorVersion) {
        mColor.read(stream);
    } else {
        ColorInfo legacy;
        if (version < kColorIndexBelow)
            legacy.setColorByIndex(colourIndex, false);
        else
            legacy.read(stream);
        setColorInfo(legacy);
    }
    if (version < kInt16BitsBelow)
        oldcadBits = readInt16(stream);
    else if (version < kNoOldBitsVersion)
        stream >> oldcadBits;
    if (version < kInt16BitsBelow) {
        mLineWidth = static_cast<std::int16_t>((oldcadBits >> 12) & 0x0F);
        oldcadBits &= ~0xF000;
    } else {
        mLineWidth = readSmallOrWide(stream, kInt16LineTypeVersion);
    }
    if (version < kByLayerFixBelow && mLineWidth == 0)
        mLineWidth = kByLayer;
}

void CADObject::readLayerAndPage(baseIOStream& stream)
{
    using namespace cad_object_detail;
    mLayer.read(stream);
    if (stream.getVersion() >= kLayoutPageVersion) {
        setLayoutPage(readInt16(stream), true);
    } else if (isLayoutStream(stream)) {
        setLayoutPage(static_cast<short>(mLayer.getValue()), true);
        mLayer = LayerID(0);
    } else {
        setLayoutPage(0, true);
    }
}

void CADObject::takeOldLayoutPage(const std::optional<LayerID>& storedLayer, const baseIOStream& stream,
                                  LayerID layoutLayer)
{
    if (storedLayer && cad_object_detail::isLayoutStream(stream)) {
        setLayoutPage(static_cast<short>(storedLayer->getValue()), true);
        setRawLayerIndex(layoutLayer);
        return;
    }
    setLayoutPage(0, true);
}

bool CADObject::readPackedFlags(baseIOStream& stream)
{
    using namespace cad_object_detail;
    const int version = stream.getVersion();
    const std::uint8_t first = readByte(stream);
    if (version < kFourFlagBitsVersion) {
        oldlayExtra = first;
        mFlagsA = static_cast<std::uint8_t>(bitIf(bit(first, 1), 0) | bitIf(bit(first, 2), 1) |
                                            bitIf(bit(first, 4), 2) | bitIf(bit(first, 6), 3));
    } else {
        mFlagsA = first & 0x0F;
    }
    if (version >= kRGBColorVersion) {
        setFlagB(kColorByLayer, bit(first, 5));
        setFlagB(kModelFlag1, bit(first, 6));
        setFlagB(kModelFlag2, bit(first, 7));
    }
    if (version >= kNoOldBitsVersion) {
        const std::uint8_t second = readByte(stream);
        mFlagsA = static_cast<std::uint8_t>(mFlagsA | ((second & 0x0F) << 4));
        mFlagsB = static_cast<std::uint8_t>((mFlagsB & 0xF0) | (second >> 4));
    } else {
        setFlagA(kArcReplacedEdge, bit(oldcadBits, 0));
        setFlagA(kKeepPlaceOnOffset, bit(oldcadBits, 1));
        setFlagA(kJoistSymbolMark, bit(oldcadBits, 2));
        setShowLength(bit(oldcadBits, 7));
        setShowAngle(bit(oldcadBits, 8));
        setAlwaysShowAngle(bit(oldcadBits, 9));
        setReverseAngle(bit(oldcadBits, 10));
        setMaintainInBack(bit(oldcadBits, 11));
    }
    if (version >= kThirdFlagByteVersion)
        setFlagB(kMaintainInFront, bit(readByte(stream), 0));
    return version >= kRGBColorVersion && bit(first, 4);
}

// Old streams carry the edge record inside the common fields.
void CADObject::readLegacyUtilityRecord(baseIOStream& stream, bool announced)
{
    using namespace cad_object_detail;
    const int version = stream.getVersion();
    if (version < kRGBColorVersion)
        readKindOnlyUtilityRecord(stream);
    else if (announced && version < kUtilityPresenceEnd)
        readStoredUtilityRecord(stream);
}

void CADObject::readLegacyArrowData(baseIOStream& stream)
{
    using namespace cad_object_detail;
    const int version = stream.getVersion();
    if (version < kLegacyArrowStart || version >= kArrowInOptionalDataVersion || !hasFlagA(kArrow))
        return;
    auto arrow = std::make_unique<arrowInfo>();
    arrow->setOwningObject(*this);
    arrow->read(stream);
    getOptionalData().add(kOptionalDatumArrow, std::move(arrow));
}

// ---- Drawing with a cached pen

namespace cad_object_detail {

// The last pen handed to a drawing context as its cached layer selection. Each drawing thread has its own.
struct PenCache
{
    LayerID layer;
    unsigned short width = 0;
    unsigned short lineType = 0;
    RGBColor colour;
    double lineScale = 0.0;
    bool widthsKept = true;

    bool matches(const LayerID& otherLayer, unsigned short otherWidth, unsigned short otherType,
                 const RGBColor& otherColour, double otherScale) const
    {
        return layer == otherLayer && width == otherWidth && lineType == otherType && colour == otherColour &&
               lineScale == otherScale;
    }
};

PenCache& penCache()
{
    thread_local PenCache cache;
    return cache;
}

} // namespace cad_object_detail

void CADObject::adraw(drawingContext& dc)
{
    using layerSelect = drawingContext::layerSelect;
    const LayerID layer = getLayerIndex();
    if (dc.isRefDisplaySimple()) {
        layerSelect select(dc, layer);
        draw(dc);
        return;
    }
    auto& cache = cad_object_detail::penCache();
    const bool cacheInScope = dc.getCacheInScope();
    unsigned short width = getLineWidth(dc);
    const unsigned short lineType = getLineType(dc);
    const RGBColor colour = getLineColor(dc);
    const double lineScale = dc.getLineWeightScale();
    const bool hasCachedSelect = dc.getCachedLayerSelect() != nullptr;
    const bool capture = dc.isCaptureContext();
    if (capture)
        cache.widthsKept = true;
    if (hasCachedSelect && !cache.widthsKept)
        width = 1;
    const bool samePen = hasCachedSelect && cache.matches(layer, width, lineType, colour, lineScale);
    if ((!samePen && cacheInScope) || capture || !canUseCachedLayerSelect()) {
        layerSelect own(dc, layer, cache.widthsKept ? width : 1, lineType, colour);
        draw(dc);
        return;
    }
    drawingContext::layerSelectCacheScope scope(dc);
    if (!samePen) {
        cache.layer = layer;
        cache.lineScale = lineScale;
        cache.width = width;
        cache.lineType = lineType;
        cache.colour = colour;
        dc.setCachedLayerSelect(nullptr);
        dc.setCachedLayerSelect(new layerSelect(dc, layer, width, lineType, colour));
        cache.widthsKept = dc.getUseLineWeights();
        if (!cache.widthsKept)
            cache.width = 1;
    }
    draw(dc);
}

void CADObject::getBoundingBox(const TrelmView*, BoundingBox& box) const
{
    box.include(getObjectPVector());
}
