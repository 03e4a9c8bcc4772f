// arrowObject: reading the arrows of old text and callout records and turning them into CAD lines and
// polylines.

#include "ZKModel/Arrow/arrowObject.h"

#include <cmath>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/Interfaces/ArrowInterface.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Text/rootTextObject.h"

namespace arrow_object_detail {

const char* const sourcePath = "Arrow/ArrowObject";
constexpr int kFirstVersionWithLocations = 900;
constexpr int kFirstVersionWithSpecialUse = 131;
constexpr int kSpecialUseReadFrom = 137;
constexpr int kFirstVersionWithArrowhead = 167;
constexpr int kFixedArrowheadBelow = 172;
constexpr int kFirstVersionWithColourRecord = 332;
constexpr int kFirstVersionWithLineWeight = 357;
constexpr int kZeroWeightIsDefaultBelow = 1031;
constexpr std::int16_t kOldArrowType = 8;
constexpr std::int16_t kOldArrowSize = 50;
constexpr double kStraightWithinDegrees = 1.0;
constexpr double kLayoutArrowInches = 0.125;
constexpr int kPlanArrowInches = 6;

// A float32 pair widened to a point; a value that is no finite number (the old floating-point fault) is
// reported back as false.
bool readFloatPair(baseIOStream& stream, location& point)
{
    float x = 0.0f;
    float y = 0.0f;
    stream >> x >> y;
    point = location(static_cast<double>(x), static_cast<double>(y));
    return std::isfinite(x) && std::isfinite(y);
}

// The bend stays only when the arrow really turns there.
bool bendsAt(const location& start, const location& bend, const location& tip)
{
    const double before = vector(start, bend).angleDeg();
    const double after = vector(bend, tip).angleDeg();
    return std::fabs(before - after) > kStraightWithinDegrees;
}

CADObject* makeArrowShape(const location& start, const location& bend, const location& tip)
{
    if (!bendsAt(start, bend, tip))
        return new Line(pvector(start, tip));
    auto* const outline = new polyLine();
    outline->createFrom(std::vector<location>{start, bend, tip}, false, false);
    return outline;
}

} // namespace arrow_object_detail

arrowObject::arrowObject()
    : mArrowType(arrowInfo::kDefaultArrowType), mArrowSize(static_cast<std::int16_t>(5 * sm_inch))
{
}

// ---- Stored form

baseIOStream& arrowObject::read(baseIOStream& stream)
{
    namespace detail = arrow_object_detail;
    const int version = stream.getVersion();
    readPoints(stream, version);
    std::int16_t flag0 = 0;
    std::int16_t flag1 = 0;
    stream >> flag0 >> flag1 >> mCount;
    mFlag0 = flag0 != 0;
    mFlag1 = flag1 != 0;
    if (version >= detail::kFirstVersionWithSpecialUse)
        stream >> mSpecialUse;
    readArrowhead(stream, version);
    if (version < detail::kSpecialUseReadFrom)
        mSpecialUse = 0;
    if (version < detail::kFixedArrowheadBelow) {
        mFillColor = ColorInfo();
        mArrowSize = detail::kOldArrowSize;
        mArrowType = detail::kOldArrowType;
    }
    mLineWeight = -1;
    if (version >= detail::kFirstVersionWithLineWeight) {
        stream >> mLineWeight;
        if (mLineWeight == 0 && version < detail::kZeroWeightIsDefaultBelow)
            mLineWeight = -1;
    }
    arrowInfo::arrowTypeConvert(mArrowType, version);
    return stream;
}

void arrowObject::readPoints(baseIOStream& stream, int version)
{
    if (version < arrow_object_detail::kFirstVersionWithLocations) {
        readLegacyPoints(stream);
        return;
    }
    mTips[0].read(stream);
    mTips[1].read(stream);
    mBends[0].read(stream);
    mBends[1].read(stream);
}

// Tip and bend of each arrow in turn; an arrow whose numbers fault starts again from the origin.
void arrowObject::readLegacyPoints(baseIOStream& stream)
{
    for (std::size_t element = 0; element < mTips.size(); ++element) {
        const bool tipRead = arrow_object_detail::readFloatPair(stream, mTips[element]);
        const bool bendRead = arrow_object_detail::readFloatPair(stream, mBends[element]);
        if (!tipRead || !bendRead) {
            mTips[element] = location(0.0, 0.0);
            mBends[element] = location(0.0, 0.0);
        }
    }
}

void arrowObject::readArrowhead(baseIOStream& stream, int version)
{
    namespace detail = arrow_object_detail;
    if (version < detail::kFirstVersionWithArrowhead)
        return;
    stream >> mArrowType >> mArrowSize;
    if (version >= detail::kFirstVersionWithColourRecord) {
        mFillColor.read(stream);
        return;
    }
    std::int16_t colourIndex = 0;
    stream >> colourIndex;
    mFillColor.setColorByIndex(colourIndex, false);
}

baseIOStream& arrowObject::write(baseIOStream& stream)
{
    error::assertionFailed(arrow_object_detail::sourcePath, __LINE__, "false");
    return stream;
}

// ---- Accessors

short arrowObject::checkedElement(short element, const char* expression) const
{
    if (element >= 0 && element < kMaxArrows)
        return element;
    error::assertionFailed(arrow_object_detail::sourcePath, __LINE__, expression);
    return kMaxArrows - 1;
}

location& arrowObject::getTip(short element)
{
    return mTips[static_cast<std::size_t>(checkedElement(element, "element < kMaxArrows"))];
}

const location& arrowObject::getTip(short element) const
{
    return mTips[static_cast<std::size_t>(checkedElement(element, "element < kMaxArrows"))];
}

location& arrowObject::getBend(short element)
{
    return mBends[static_cast<std::size_t>(checkedElement(element, "element < kMaxArrows"))];
}

const location& arrowObject::getBend(short element) const
{
    return mBends[static_cast<std::size_t>(checkedElement(element, "element < kMaxArrows"))];
}

bool arrowObject::getFlag(short element) const
{
    if (element < 0 || element >= 2) {
        error::assertionFailed(arrow_object_detail::sourcePath, __LINE__, "element < 2");
        return false;
    }
    return element == 0 ? mFlag0 : mFlag1;
}

void arrowObject::setFlag(short element, bool fromTip)
{
    if (element < 0 || element >= 2) {
        error::assertionFailed(arrow_object_detail::sourcePath, __LINE__, "element < 2");
        return;
    }
    (element == 0 ? mFlag0 : mFlag1) = fromTip;
}

void arrowObject::adjustDefaultsForDocType(Document& document)
{
    namespace detail = arrow_object_detail;
    if (isLayoutDocument(document))
        mArrowSize = sRoundoff(sm_inch * detail::kLayoutArrowInches);
    else
        mArrowSize = static_cast<std::int16_t>(detail::kPlanArrowInches * sm_inch);
}

// ---- Conversion

void arrowObject::convertToPolyline(basePlan* plan, rootTextObject* text, bool deferred) const
{
    if (plan == nullptr) {
        error::assertionFailed(arrow_object_detail::sourcePath, __LINE__, "bPlan != NULL");
        return;
    }
    picture* const cad = plan->getPicture();
    if (text == nullptr || cad == nullptr)
        return;
    for (short element = 0; element < mCount && element < kMaxArrows; ++element) {
        CADObject* const arrow = makeArrow(element, plan, *text);
        if (arrow == nullptr)
            return;
        if (deferred)
            cad->addToDeferredReadList(arrow);
        else
            cad->addA(arrow, -1, false);
    }
}

void arrowObject::convertToPolyline(cadBlock* block, rootTextObject* text) const
{
    if (block == nullptr) {
        error::assertionFailed(arrow_object_detail::sourcePath, __LINE__, "_cadBlock != NULL");
        return;
    }
    if (text == nullptr)
        return;
    for (short element = 0; element < mCount && element < kMaxArrows; ++element) {
        CADObject* const arrow = makeArrow(element, nullptr, *text);
        if (arrow == nullptr)
            return;
        block->addToBlock(arrow);
    }
}

CADObject* arrowObject::makeArrow(short element, basePlan* plan, rootTextObject& text) const
{
    auto* const owner = dynamic_cast<CADObject*>(&text);
    if (owner == nullptr)
        return nullptr;
    const auto index = static_cast<std::size_t>(element);
    const location start = text.getStartLoc(element, *this);
    CADObject* const arrow = arrow_object_detail::makeArrowShape(start, mBends[index], mTips[index]);
    if (plan != nullptr && plan->isManaged())
        arrow->setManager(plan->getManager());
    arrow->setLayer(owner->getLayer());
    arrow->setLayoutPage(owner->getLayoutPage(), true);
    applyArrowSettings(*arrow, plan);
    if (plan != nullptr && owner->isManaged()) {
        auto& settings = dynamic_cast<ArrowInterface&>(*arrow);
        RelativeReference tail;
        tail.setManager(owner->getManager());
        tail.setReference(*owner, *arrow, start, true);
        tail.setAutoPosition(true);
        settings.setTailReference(tail);
    }
    return arrow;
}

void arrowObject::applyArrowSettings(CADObject& arrow, basePlan* plan) const
{
    auto& settings = dynamic_cast<ArrowInterface&>(arrow);
    settings.setArrowPresent(plan, true);
    settings.setArrowType(plan, static_cast<std::uint8_t>(mArrowType));
    settings.setArrowFillColor(plan, mFillColor);
    settings.setArrowSize(plan, mArrowSize);
    settings.setArrowLineWeight(static_cast<std::uint16_t>(mLineWeight));
    settings.setSpecialUseArrow(mSpecialUse != 0);
}
