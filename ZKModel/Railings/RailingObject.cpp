#include "ZKModel/Railings/RailingObject.h"

#include <cmath>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Molding/moldingObject.h"

namespace railing_object_detail {

constexpr const char* kSource = "ZKModel/Railings/RailingObject";
constexpr double kRailHeightInches = 36.0;
constexpr double kNewelWidthInches = 2.0;
constexpr double kNewelSpacingInches = 96.0;
constexpr double kBalusterWidthInches = 1.5;
constexpr double kBalusterSpacingInches = 5.0;
constexpr double kRailSizeInches = 2.0;
// Each stored molding slot takes at least its presence byte.
constexpr std::size_t kBytesPerMoldingSlot = 1;
// The three stored flag bytes: bits 0-1, bits 2-4 and bits 5-7, each shifted down.
constexpr int kFirstFlagsShift = 0;
constexpr std::uint8_t kFirstFlagsMask = 0x03;
constexpr int kShoeFlagsShift = 2;
constexpr std::uint8_t kShoeFlagsMask = 0x1C;
constexpr int kWallFlagsShift = 5;
constexpr std::uint8_t kWallFlagsMask = 0xE0;

// A length of whole inches in fractions, as 16-bit values hold it.
std::int16_t inchesInFractions(double inches)
{
    return static_cast<std::int16_t>(sm_inch * inches);
}

// Copies of the moldings at the same slots.
std::unique_ptr<RailingObject::Moldings> copyMoldings(const RailingObject::Moldings& source)
{
    auto copy = std::make_unique<RailingObject::Moldings>();
    for (long i = 0; i < source.getCount(); ++i) {
        if (const moldingObject* const molding = source.getAt(i))
            copy->setAt(i, molding->makeCopy());
    }
    return copy;
}

} // namespace railing_object_detail

RailingObject::RailingObject()
    : mRailHeight(railing_object_detail::inchesInFractions(railing_object_detail::kRailHeightInches)),
      mNewelHeight(railing_object_detail::inchesInFractions(railing_object_detail::kRailHeightInches)),
      mNewelWidth(railing_object_detail::inchesInFractions(railing_object_detail::kNewelWidthInches)),
      mNewelSpacing(railing_object_detail::inchesInFractions(railing_object_detail::kNewelSpacingInches)),
      mBalusterWidth(sRoundoff(sm_inch * railing_object_detail::kBalusterWidthInches)),
      mBalusterSpacing(railing_object_detail::inchesInFractions(railing_object_detail::kBalusterSpacingInches)),
      mRailMoldings(std::make_unique<Moldings>())
{
    addDefaultMolding();
}

void RailingObject::addDefaultMolding()
{
    StreamableFactory* const factory = StreamableFactory::getFactory();
    Streamable* const made = factory != nullptr ? factory->createObject(moldingObject::kTypeCode, nullptr) : nullptr;
    auto* const newMolding = dynamic_cast<moldingObject*>(made);
    if (newMolding == nullptr) {
        delete made;
        error::assertionFailed(railing_object_detail::kSource, __LINE__, "newMolding != NULL");
        return;
    }
    mRailMoldings->add(newMolding);
    newMolding->setMoldingType(moldingObject::kHandrail);
    newMolding->setMaterial(0, kHandrailMaterial);
    setRailWidth(railing_object_detail::kRailSizeInches * sm_in);
    setRailDepth(railing_object_detail::kRailSizeInches * sm_in);
}

RailingObject::RailingObject(const RailingObject& other)
    : mRailHeight(other.mRailHeight), mNewelType(other.mNewelType), mNewelHeight(other.mNewelHeight),
      mNewelWidth(other.mNewelWidth), mNewelSpacing(other.mNewelSpacing), mNewelOffset(other.mNewelOffset),
      mBalusterType(other.mBalusterType), mBalusterWidth(other.mBalusterWidth),
      mBalusterSpacing(other.mBalusterSpacing), mPanelType(other.mPanelType),
      mRailMoldings(other.mRailMoldings ? railing_object_detail::copyMoldings(*other.mRailMoldings) : nullptr),
      mRailMaterials(other.mRailMaterials), mRailingFlags(other.mRailingFlags)
{
}

RailingObject& RailingObject::operator=(const RailingObject& other)
{
    if (this == &other)
        return *this;
    mRailHeight = other.mRailHeight;
    mNewelType = other.mNewelType;
    mNewelHeight = other.mNewelHeight;
    mNewelWidth = other.mNewelWidth;
    mNewelSpacing = other.mNewelSpacing;
    mNewelOffset = other.mNewelOffset;
    mBalusterType = other.mBalusterType;
    mBalusterWidth = other.mBalusterWidth;
    mBalusterSpacing = other.mBalusterSpacing;
    mPanelType = other.mPanelType;
    mRailMaterials = other.mRailMaterials;
    mRailingFlags = other.mRailingFlags;
    setRailMoldings(other.mRailMoldings.get());
    return *this;
}

RailingObject::~RailingObject()
{
    deleteMoldings();
}

void RailingObject::deleteMoldings()
{
    if (mRailMoldings)
        mRailMoldings->deleteAll();
    mRailMoldings.reset();
}

double RailingObject::getRailWidth() const
{
    const moldingObject* const molding = checkedMoldings().getAt(0);
    return molding != nullptr ? molding->getWidth() : railing_object_detail::kRailSizeInches * sm_in;
}

double RailingObject::getRailDepth() const
{
    const moldingObject* const molding = checkedMoldings().getAt(0);
    return molding != nullptr ? molding->getHeight() : railing_object_detail::kRailSizeInches * sm_in;
}

std::int16_t RailingObject::getNewelWidth() const
{
    return mNewelWidth;
}

bool RailingObject::isWallRailing() const
{
    return false;
}

RailingObject::Moldings& RailingObject::checkedMoldings() const
{
    if (!mRailMoldings)
        NullPointerRaiser::Throw("mRailMoldings", railing_object_detail::kSource, __LINE__);
    return *mRailMoldings;
}

void RailingObject::setRailMoldings(const Moldings* moldings)
{
    if (moldings == mRailMoldings.get())
        return;
    deleteMoldings();
    if (moldings != nullptr)
        mRailMoldings = railing_object_detail::copyMoldings(*moldings);
}

moldingObject* RailingObject::getRailMolding() const
{
    return mRailMoldings ? mRailMoldings->getAt(0) : nullptr;
}

void RailingObject::setRailWidth(double width)
{
    for (moldingObject* const molding : checkedMoldings())
        if (molding != nullptr)
            molding->setWidth(width);
}

void RailingObject::setRailDepth(double depth)
{
    for (moldingObject* const molding : checkedMoldings())
        if (molding != nullptr)
            molding->setHeight(depth);
}

void RailingObject::setRailMoldingMaterial(std::int16_t material)
{
    if (!mRailMoldings)
        return;
    for (moldingObject* const molding : *mRailMoldings)
        if (molding != nullptr)
            molding->setMaterial(0, material);
}

void RailingObject::setManagerRailing(managedDocument& document)
{
    if (!mRailMoldings)
        return;
    for (moldingObject* const molding : *mRailMoldings)
        if (molding != nullptr)
            molding->setManager(document);
}

void RailingObject::unManageRailing()
{
    if (!mRailMoldings)
        return;
    for (moldingObject* const molding : *mRailMoldings)
        if (molding != nullptr)
            molding->unManage();
}

double RailingObject::getRailHeight() const
{
    return mRailHeight * sm_frac;
}

void RailingObject::setRailHeight(double height)
{
    mRailHeight = static_cast<std::int32_t>(std::lround(height * sm_unit));
}

void RailingObject::setNewelWidth(double width)
{
    mNewelWidth = sRoundoff(width * sm_unit);
}

void RailingObject::setRailingFlag(Flag flag, bool on)
{
    mRailingFlags = on ? (mRailingFlags | flag) : (mRailingFlags & ~flag);
}

bool RailingObject::getDrawNewelsBalusters() const
{
    if (hasRailingFlag(kNewelsBalustersAsDefault)) {
        if (const RailingObject* const defaults = getDefaultRailingObject())
            return defaults->hasRailingFlag(kDrawNewelsBalusters);
    }
    return hasRailingFlag(kDrawNewelsBalusters);
}

bool RailingObject::operator==(const RailingObject& other) const
{
    return mRailHeight == other.mRailHeight && mNewelType == other.mNewelType &&
           mNewelHeight == other.mNewelHeight && mNewelWidth == other.mNewelWidth &&
           mNewelSpacing == other.mNewelSpacing && mNewelOffset == other.mNewelOffset &&
           mBalusterType == other.mBalusterType && mBalusterWidth == other.mBalusterWidth &&
           mBalusterSpacing == other.mBalusterSpacing && mPanelType == other.mPanelType &&
           mRailMaterials == other.mRailMaterials && mRailingFlags == other.mRailingFlags;
}

void RailingObject::readFlagBits(baseIOStream& stream, int shift, std::uint8_t mask)
{
    std::uint8_t stored = 0;
    stream >> stored;
    mRailingFlags = static_cast<std::uint8_t>((mRailingFlags & ~mask) | ((stored << shift) & mask));
}

void RailingObject::writeFlagBits(baseIOStream& stream, int shift, std::uint8_t mask) const
{
    stream << static_cast<std::uint8_t>((mRailingFlags & mask) >> shift);
}

void RailingObject::readLegacy(baseIOStream& stream)
{
    if (stream.getVersion() >= kFirstVersionWithLegacyFlags)
        readFlagBits(stream, railing_object_detail::kFirstFlagsShift, railing_object_detail::kFirstFlagsMask);
}

void RailingObject::readCurrent(baseIOStream& stream)
{
    using namespace railing_object_detail;
    stream >> mRailHeight >> mNewelType >> mNewelHeight >> mNewelWidth >> mNewelSpacing >> mNewelOffset >>
        mBalusterType >> mBalusterWidth >> mBalusterSpacing >> mPanelType;
    if (mRailHeight == 0)
        mRailHeight = inchesInFractions(kRailHeightInches);
    readFlagBits(stream, kFirstFlagsShift, kFirstFlagsMask);
    readFlagBits(stream, kShoeFlagsShift, kShoeFlagsMask);
    if (stream.getVersion() >= kFirstVersionWithWallSizeFlags)
        readFlagBits(stream, kWallFlagsShift, kWallFlagsMask);

    readRailMoldingArray(stream);
    for (std::int16_t& material : mRailMaterials)
        stream >> material;
}

void RailingObject::readRailMoldingArray(baseIOStream& stream)
{
    // The count is checked before anything is sized, and the moldings are read into a new array, so that a
    // damaged record keeps the moldings there were.
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, railing_object_detail::kBytesPerMoldingSlot);
    auto moldings = std::make_unique<Moldings>();
    moldings->readSlots(stream, count);
    deleteMoldings();
    mRailMoldings = std::move(moldings);
}

baseIOStream& RailingObject::read(baseIOStream& stream)
{
    if (stream.getVersion() < kVersionRampRailings)
        readLegacy(stream);
    else
        readCurrent(stream);
    return stream;
}

baseIOStream& RailingObject::write(baseIOStream& stream) const
{
    using namespace railing_object_detail;
    stream << mRailHeight << mNewelType << mNewelHeight << mNewelWidth << mNewelSpacing << mNewelOffset
           << mBalusterType << mBalusterWidth << mBalusterSpacing << mPanelType;
    writeFlagBits(stream, kFirstFlagsShift, kFirstFlagsMask);
    writeFlagBits(stream, kShoeFlagsShift, kShoeFlagsMask);
    writeFlagBits(stream, kWallFlagsShift, kWallFlagsMask);
    checkedMoldings().write(stream);
    for (const std::int16_t material : mRailMaterials)
        stream << material;
    return stream;
}
