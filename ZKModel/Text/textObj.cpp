// textObj: construction and copying, the text with its tab stops, flags, margins, the hyperlink and the arrow
// interface of the text box.

#include "ZKModel/Text/textObj.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringFunctions.h"
#include "ZKCommon/GeneralUtils/hyperLink.h"
#include "ZKModel/Arrow/ArrowDefaults.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/Arrow/arrowObject.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Interfaces/GenPlanInfoDLLInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace text_obj_detail {

constexpr const char* kSource = "Text/TextObj";
constexpr std::size_t kInitialStops = 20;
constexpr std::int16_t kStopStep = 10;

// A stop extrapolated `steps` steps after `last`, held at the largest stop when it would go beyond it.
std::int16_t extrapolatedStop(std::int64_t last, std::int64_t step, std::size_t steps)
{
    constexpr std::int64_t kLargest = std::numeric_limits<std::int16_t>::max();
    constexpr std::int64_t kSmallest = std::numeric_limits<std::int16_t>::min();
    const std::int64_t count = static_cast<std::int64_t>(std::min<std::size_t>(steps, kLargest + 1));
    return static_cast<std::int16_t>(std::clamp(last + step * count, kSmallest, kLargest));
}

// The arrow settings that a text without arrow data of its own answers.
arrowInfo defaultArrow(basePlan* plan)
{
    const ArrowDefaults* const set = ArrowDefaults::currentOf(plan);
    return set != nullptr ? arrowInfo(*set) : arrowInfo();
}

} // namespace text_obj_detail

textObj::textObj(Document* document) : mHyperLink(std::make_unique<hyperLink>())
{
    if (document != nullptr)
        if (managedDocument* const registry = findManagedDocument(*document))
            setManager(*registry);
    clearAsArrow();
    setAxis(pvector(location(0.0, 0.0), vector(0.0, -1.0, 0.0)));
    setWidth(getObjectPVector().vec.getVectorLength());
    const double halfTab = 0.5 * getCharWidthForTabStops();
    setMargins(halfTab, 0.0, halfTab, 0.0);
    for (std::size_t i = 0; i < text_obj_detail::kInitialStops; ++i)
        mTabStops.push_back(static_cast<std::int16_t>(text_obj_detail::kStopStep * (i + 1)));
}

textObj::textObj(const textObj& other)
    : BaseObject(other),
      Streamable(other),
      BoxInterface(other),
      ArrowInterface(other),
      rootTextObject(other),
      MacroParsable(other),
      mViewRotation(other.mViewRotation),
      mHyperLink(std::make_unique<hyperLink>())
{
    copyTextFields(other);
}

textObj& textObj::operator=(const textObj& other)
{
    if (this != &other) {
        BoxInterface::operator=(other);
        rootTextObject::operator=(other);
        copyTextFields(other);
    }
    return *this;
}

textObj::~textObj() = default;

void textObj::copyTextFields(const textObj& other)
{
    mText = other.mText;
    mNumTabs = other.mNumTabs;
    for (std::size_t i = 0; i < other.mTabStops.size(); ++i)
        setTabStop(i, other.mTabStops[i]);
    mAlignment = other.mAlignment;
    mSizeFlags = other.mSizeFlags;
    mTextFlags = other.mTextFlags;
    setMargins(other.mLeftMargin, other.mTopMargin, other.mRightMargin, other.mBottomMargin);
    mHyperLink->setLink(other.mHyperLink->getLink());
    setArrowPresent(nullptr, false);
}

lobject* textObj::makeCopy() const
{
    auto* const copy = new textObj(*this);
    copy->setBasePlanPtrDoNotManage(nullptr);
    copy->setRoomLabel(false);
    return copy;
}

bool textObj::equivalentImpl(const lobject& other) const
{
    const auto* const text = dynamic_cast<const textObj*>(&other);
    return text != nullptr && text->mText == mText;
}

short textObj::getObjectNameIndex() const
{
    return isRoomLabel() ? kRoomLabelNameIndex : kTextNameIndex;
}

LayerID textObj::getDefaultLayerIndex() const
{
    return LayerID(isRoomLabel() ? kRoomLabelLayer : kTextLayer);
}

void textObj::adjustDefaultsForDocType(Document& document)
{
    adjustTextSizeForDocType(document);
    const double halfTab = 0.5 * getCharWidthForTabStops();
    setMargins(halfTab, 0.0, halfTab, 0.0);
}

void textObj::vresize(const location& fixedPoint, double xFactor, double yFactor)
{
    BoxInterface::vresize(fixedPoint, xFactor, yFactor);
    rootTextObject::vresize(fixedPoint, xFactor, yFactor);
    setMargins(mLeftMargin * xFactor, mTopMargin * xFactor, mRightMargin * xFactor, mBottomMargin * xFactor);
    const double fitted = getHeightLimit();
    if (fitted < getBoxHeight())
        setBoxHeight(fitted);
}

// ---- Geometry

void textObj::setOrigin(const location& origin)
{
    pvector axis = getObjectPVector();
    axis.start = origin;
    setAxis(axis);
}

void textObj::setBoxHeight(double height)
{
    pvector axis = getObjectPVector();
    axis.vec.setlength(std::fabs(height));
    setAxis(axis);
}

void textObj::setMargins(double left, double top, double right, double bottom)
{
    mLeftMargin = left;
    mTopMargin = top;
    mRightMargin = right;
    mBottomMargin = bottom;
}

// ---- Text and tabs

void textObj::setText(const std::string& text, bool refit)
{
    mText = text;
    if (refit)
        expandToFit();
}

std::uint8_t textObj::calculateNumTabs()
{
    unsigned most = 0;
    unsigned onLine = 0;
    for (const char c : mText) {
        if (c == '\0')
            break;
        if (c == '\n')
            onLine = 0;
        else if (c == '\t')
            most = std::max(most, ++onLine);
    }
    mNumTabs = static_cast<std::uint8_t>(std::min(most, 255U));
    setTextFlag(kHasTabs, mNumTabs > 0);
    return mNumTabs;
}

void textObj::getTabColumns(const std::string& line, std::vector<std::string>& columns)
{
    columns.clear();
    tokenizeString(line, '\t', columns);
}

std::int16_t textObj::getTabStop(std::size_t index) const
{
    const std::size_t count = mTabStops.size();
    if (index < count)
        return mTabStops[index];
    const int last = count == 0 ? 0 : mTabStops.back();
    return text_obj_detail::extrapolatedStop(last, text_obj_detail::kStopStep, index - count);
}

std::int16_t textObj::getTabStop(std::size_t index)
{
    const std::size_t count = mTabStops.size();
    if (index < count)
        return mTabStops[index];
    std::int16_t made = text_obj_detail::kStopStep;
    if (count > 0) {
        const int last = mTabStops.back();
        const int step = count == 1 ? 1 : last - mTabStops[count - 2];
        made = text_obj_detail::extrapolatedStop(last, step, index - count + 1);
    }
    setTabStop(index, made);
    return made;
}

void textObj::setTabStop(std::size_t index, std::int16_t value)
{
    const std::size_t count = mTabStops.size();
    if (index < count) {
        mTabStops[index] = value;
        return;
    }
    const int start = count == 0 ? 0 : mTabStops.back();
    const int newStops = static_cast<int>(index - count) + 1;
    const int step = (value - start) / newStops;
    for (int i = 1; i < newStops; ++i) {
        const int stop = start + i * step;
        if (stop <= 0)
            error::assertionFailed(text_obj_detail::kSource, __LINE__, "startStop + i*inc > 0");
        mTabStops.push_back(static_cast<std::int16_t>(stop));
    }
    mTabStops.push_back(value);
}

double textObj::getColumnWidth(std::size_t index) const
{
    const int before = index == 0 ? 0 : getTabStop(index - 1);
    return (getTabStop(index) - before) * getCharWidthForTabStops();
}

void textObj::setColumnWidth(std::size_t index, double width)
{
    if (width <= 0.0)
        return;
    const auto units = static_cast<int>(std::lround(std::ceil(width / getCharWidthForTabStops())));
    const int before = index == 0 ? 0 : getTabStop(index - 1);
    const int difference = units + before - getTabStop(index);
    if (difference == 0)
        return;
    for (std::size_t i = index; i < mTabStops.size(); ++i)
        mTabStops[i] = static_cast<std::int16_t>(mTabStops[i] + difference);
}

// ---- Flags

void textObj::setTextFlag(TextFlag flag, bool on)
{
    mTextFlags = static_cast<std::uint8_t>(on ? (mTextFlags | flag) : (mTextFlags & ~flag));
}

void textObj::setSizeFlag(SizeFlag flag, bool on)
{
    mSizeFlags = static_cast<std::uint8_t>(on ? (mSizeFlags | flag) : (mSizeFlags & ~flag));
}

// ---- Hyperlink

void textObj::setHyperLink(const std::string& link)
{
    mHyperLink->setLink(link);
}

std::string textObj::getHyperLink() const
{
    return mHyperLink->getLink();
}

bool textObj::isLinkValid() const
{
    return mHyperLink->isValidLink();
}

void textObj::followLink() const
{
    mHyperLink->followLink(false);
}

const hyperLink& textObj::getLink() const
{
    return *mHyperLink;
}

// ---- Arrows

void textObj::setArrowPresent(basePlan* plan, bool present)
{
    if (present)
        setAsArrow(plan);
    else
        clearAsArrow();
}

std::uint8_t textObj::getArrowType(basePlan* plan) const
{
    const arrowInfo* const arrow = getArrowDataPtr();
    return arrow != nullptr ? static_cast<std::uint8_t>(arrow->getArrowType()) : getArrowTypeDefault(plan);
}

void textObj::setArrowType(basePlan*, std::uint8_t type)
{
    if (arrowInfo* const arrow = getArrowDataPtr())
        arrow->setArrowType(type);
}

std::uint8_t textObj::getArrowTypeDefault(basePlan* plan) const
{
    return static_cast<std::uint8_t>(text_obj_detail::defaultArrow(plan).getArrowType());
}

const ColorInfo& textObj::getArrowFillColor(basePlan* plan) const
{
    const arrowInfo* const arrow = getArrowDataPtr();
    return arrow != nullptr ? arrow->getFillColor() : getArrowFillColorDefault(plan);
}

void textObj::setArrowFillColor(basePlan*, const ColorInfo& colour)
{
    if (arrowInfo* const arrow = getArrowDataPtr())
        arrow->setFillColor(colour);
}

const ColorInfo& textObj::getArrowFillColorDefault(basePlan* plan) const
{
    thread_local ColorInfo sharedFill;
    sharedFill = text_obj_detail::defaultArrow(plan).getFillColor();
    return sharedFill;
}

std::int16_t textObj::getArrowSize(basePlan* plan) const
{
    const arrowInfo* const arrow = getArrowDataPtr();
    return arrow != nullptr ? arrow->getArrowSize() : getArrowSizeDefault(plan);
}

void textObj::setArrowSize(basePlan*, std::int16_t size)
{
    if (arrowInfo* const arrow = getArrowDataPtr())
        arrow->setArrowSize(size);
}

std::int16_t textObj::getArrowSizeDefault(basePlan* plan) const
{
    return text_obj_detail::defaultArrow(plan).getArrowSize();
}

std::uint16_t textObj::getArrowLineWeight() const
{
    const arrowInfo* const arrow = getArrowDataPtr();
    return arrow != nullptr ? arrow->getLineWeight() : arrowInfo::kDefaultLineWeight;
}

void textObj::setArrowLineWeight(std::uint16_t weight)
{
    if (arrowInfo* const arrow = getArrowDataPtr())
        arrow->setLineWeight(weight);
}

std::uint16_t textObj::getArrowLineWeightDefault(basePlan*) const
{
    return arrowInfo::kDefaultLineWeight;
}

bool textObj::getSpecialUseArrow() const
{
    const arrowInfo* const arrow = getArrowDataPtr();
    return arrow != nullptr && arrow->getSpecialUseArrow();
}

void textObj::setSpecialUseArrow(bool special)
{
    if (arrowInfo* const arrow = getArrowDataPtr())
        arrow->setSpecialUseArrow(special);
}

const RelativeReference& textObj::getHeadReference() const
{
    const arrowInfo* const arrow = getArrowDataPtr();
    return arrow != nullptr ? arrow->getHeadReference() : ArrowInterface::getHeadReference();
}

void textObj::setHeadReference(const RelativeReference& reference)
{
    if (arrowInfo* const arrow = getArrowDataPtr())
        arrow->getHeadReference().assignAndUpdate(reference);
}

const RelativeReference& textObj::getTailReference() const
{
    const arrowInfo* const arrow = getArrowDataPtr();
    return arrow != nullptr ? arrow->getTailReference() : ArrowInterface::getTailReference();
}

void textObj::setTailReference(const RelativeReference& reference)
{
    if (arrowInfo* const arrow = getArrowDataPtr())
        arrow->getTailReference().assignAndUpdate(reference);
}

// Arrows of old files start at the middle of a box side: the left or right edge for a reference point beyond
// the box's width, else the top edge unless the point lies more than half the box height below the line
// through the centre along the text, which gives the bottom edge.
location textObj::getStartLoc(short element, const arrowObject& arrow) const
{
    const location point = arrow.getFlag(element) ? arrow.getTip(element) : arrow.getBend(element);
    const pvector& axis = getObjectPVector();
    const vector along = axis.vec.unitVectLeft();
    const vector down = axis.vec.unitVector();
    const location centre = getCenter();
    const vector offset(centre, point);
    const double across = offset.getDX() * along.getDX() + offset.getDY() * along.getDY();
    const double halfWidth = 0.5 * getBoxWidth();
    if (across < -halfWidth)
        return centre - along * halfWidth;
    if (across > halfWidth)
        return centre + along * halfWidth;
    const double below = offset.getDX() * down.getDX() + offset.getDY() * down.getDY();
    return below < 0.5 * getBoxHeight() ? axis.start : axis.getLoc(ENDV);
}
