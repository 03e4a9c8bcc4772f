// rootTextObject: character size, font and level-in-view flag of annotation text, and their stored form.

#include "ZKModel/Text/rootTextObject.h"

#include <cmath>
#include <limits>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKModel/Arrow/arrowObject.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/basePlan.h"

namespace root_text_object_detail {

constexpr double kDefaultSizeInInches = 4.0;
constexpr double kTabUnitShare = 0.68;
constexpr int kFirstCurrentFormVersion = 1200;
constexpr int kFirstVersionWithoutIdentity = 1229;
constexpr double kLayoutSizeInches = 0.125;
constexpr double kPlanSizeInches = 6.0;

double atLeastSmallestNormal(double value)
{
    return std::max(std::fabs(value), std::numeric_limits<double>::min());
}

} // namespace root_text_object_detail

rootTextObject::rootTextObject()
    : mCharSize(root_text_object_detail::kDefaultSizeInInches * sm_in), mFont(std::make_unique<fontObj>())
{
}

rootTextObject::rootTextObject(const rootTextObject& other)
    : mCharSize(other.mCharSize), mFont(std::make_unique<fontObj>(*other.mFont)), mFlags(other.mFlags)
{
}

rootTextObject& rootTextObject::operator=(const rootTextObject& other)
{
    if (this != &other) {
        mCharSize = other.mCharSize;
        *mFont = *other.mFont;
        mFlags = other.mFlags;
    }
    return *this;
}

rootTextObject::~rootTextObject() = default;

void rootTextObject::adjustTextSizeForDocType(Document& document)
{
    namespace detail = root_text_object_detail;
    setCharSize(sm_in * (isLayoutDocument(document) ? detail::kLayoutSizeInches : detail::kPlanSizeInches));
}

location rootTextObject::getStartLoc(short element, const arrowObject& arrow) const
{
    return arrow.getFlag(element) ? arrow.getTip(element) : arrow.getBend(element);
}

const fontObj& rootTextObject::getFontObj() const
{
    return *mFont;
}

void rootTextObject::setFontObj(const fontObj& font)
{
    *mFont = font;
}

baseIOStream& rootTextObject::read(baseIOStream& stream)
{
    namespace detail = root_text_object_detail;
    const int version = stream.getVersion();
    if (version < detail::kFirstCurrentFormVersion) {
        readLegacy(stream);
        return stream;
    }
    if (version < detail::kFirstVersionWithoutIdentity)
        readObjectIdentity(stream);
    stream >> mCharSize;
    mFont->read(stream);
    std::uint8_t flags = 0;
    stream >> flags;
    mFlags = flags & kLevelInView;
    return stream;
}

baseIOStream& rootTextObject::write(baseIOStream& stream)
{
    stream << mCharSize;
    mFont->write(stream);
    return stream << static_cast<std::uint8_t>(mFlags & kLevelInView);
}

void rootTextObject::vresize(const location&, double xFactor, double)
{
    setCharSize(xFactor * getCharSize());
}

bool rootTextObject::getLevelInView() const
{
    return (mFlags & kLevelInView) != 0;
}

void rootTextObject::setLevelInView(bool level)
{
    mFlags = level ? (mFlags | kLevelInView) : (mFlags & ~kLevelInView);
}

double rootTextObject::getCharSize() const
{
    return root_text_object_detail::atLeastSmallestNormal(mCharSize);
}

void rootTextObject::setCharSize(double size)
{
    mCharSize = root_text_object_detail::atLeastSmallestNormal(size);
}

double rootTextObject::getCharWidthForTabStops() const
{
    return root_text_object_detail::atLeastSmallestNormal(root_text_object_detail::kTabUnitShare * getCharSize());
}

bool rootTextObject::getBoldText() const { return mFont->getBold(); }
void rootTextObject::setBoldText(bool on) { mFont->setBold(on); }
bool rootTextObject::getItalicText() const { return mFont->getItalic(); }
void rootTextObject::setItalicText(bool on) { mFont->setItalic(on); }
bool rootTextObject::getFontUnderline() const { return mFont->getUnderline(); }
void rootTextObject::setFontUnderline(bool on) { mFont->setUnderline(on); }
bool rootTextObject::getFontStrikeout() const { return mFont->getStrikeout(); }
void rootTextObject::setFontStrikeout(bool on) { mFont->setStrikeout(on); }
bool rootTextObject::getV9Compatible() const { return mFont->getV9Compatible(); }
void rootTextObject::setV9Compatible(bool on) { mFont->setV9Compatible(on); }
std::string rootTextObject::getFontName() const { return mFont->getName(); }
void rootTextObject::setFontName(const std::string& name) { mFont->setName(name); }

bool rootTextObject::sameTextAttributes(const rootTextObject& other) const
{
    return mCharSize == other.mCharSize && *mFont == *other.mFont && mFlags == other.mFlags;
}

const basePlan* rootTextObject::planOrFrontViewPlan(const basePlan* plan)
{
    if (plan != nullptr)
        return plan;
    const ApplicationManagerDLLInterface* application = getApplicationManager();
    const TrelmViewBase* front = application != nullptr ? application->getFrontView() : nullptr;
    return front != nullptr ? front->getBasePlanPtr() : nullptr;
}

bool rootTextObject::getTextColor(const ColorInfo& colour, LayerID layer, RGBColor& out, const basePlan* plan)
{
    const basePlan* const owner = planOrFrontViewPlan(plan);
    if (owner == nullptr) {
        out = RGBColor(0, 0, 0);
        return false;
    }
    if (colour.isDefaultColor()) {
        out = owner->getLayer(layer).getColor();
        return true;
    }
    out = colour.getColorRGB();
    return false;
}
