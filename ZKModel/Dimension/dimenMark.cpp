#include "ZKModel/Dimension/dimenMark.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/StreamFlags.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Defaults/lobject.h"
#include "ZKModel/Dimension/DimensionableInterface.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Polyline/polyLine.h"

namespace dimen_mark_detail {

// Versions at which the stored layout of a mark changed.
constexpr int kFirstWithDoubleNumbers = 900;
constexpr int kFirstWithoutInt16Offset = 957;
constexpr int kFirstWithoutAddedDistance = 1466;
constexpr int kFirstWithDoubleDistToMark = 552;
constexpr int kFirstWithInt32Index = 452;
constexpr int kFirstWithIdentifier = 1355;
constexpr int kFirstWithSplitReference = 438;
constexpr int kFirstWithVectorOffset = 1298;
constexpr int kFirstWithExtension = 553;
constexpr int kFirstWithFullExtension = 559;
constexpr int kFirstWithLegacyValue = 1453;
constexpr int kFirstWithTypeObject = 1662;

constexpr std::uint8_t kLegacyFlag2Byte = 254;
constexpr std::uint8_t kLegacyFlag1Byte = 255;
constexpr long kUnreadableMarkTypeMessage = 272011607;
constexpr long kUnhookedMarkError = 314010022;
constexpr int kCurrentVersion = 1829;
constexpr const char* kSource = "Dimension\\DimenMark\\DimenMark";

using stream_flags::readFlag;
using stream_flags::writeFlag;

template <class Narrow>
double readNarrowOrDouble(baseIOStream& stream, bool asDouble)
{
    if (asDouble) {
        double value = 0.0;
        stream >> value;
        return value;
    }
    Narrow value = 0;
    stream >> value;
    return static_cast<double>(value);
}

[[noreturn]] void refuseMarkType()
{
    error::MessagingSystem::control().notifySafely(kSource, __LINE__, error::warningTrait,
                                                   kUnreadableMarkTypeMessage, "");
    throw baseIOStream::badFormat;
}

} // namespace dimen_mark_detail

dimenMark::dimenMark() : mExtOffset(3.0 * sm_in), mExtAbove(3.0 * sm_in), mExtBelow(3.0 * sm_in)
{
}

dimenMark::dimenMark(const dimenMark& other)
{
    *this = other;
}

dimenMark& dimenMark::operator=(const dimenMark& other)
{
    if (this == &other)
        return *this;
    mDistance = other.mDistance;
    mLegacyOffset = 0.0;
    mMoving = other.mMoving;
    mDistToMark = other.mDistToMark;
    mMarkedID = other.mMarkedID;
    mUnmanagedObject = other.mUnmanagedObject;
    mMarkType = other.mMarkType;
    mLegacyType = other.mLegacyType;
    mLegacyObjectIndex = other.mLegacyObjectIndex;
    mMarkedIndex = other.mMarkedIndex;
    mExtOffset = other.mExtOffset;
    mExtAbove = other.mExtAbove;
    mExtBelow = other.mExtBelow;
    mUseDefaultExt = other.mUseDefaultExt;
    mStretch = other.mStretch;
    mProximityFixed = other.mProximityFixed;
    mCenterline = other.mCenterline;
    mNumOffset = other.mNumOffset;
    mExtraText = other.mExtraText;
    return *this;
}

lobject* dimenMark::getMarkedObject() const
{
    if (!mMarkedID.isManaged())
        return mUnmanagedObject;
    if (mMarkedID.getID().isNoID())
        return nullptr;
    return dynamic_cast<lobject*>(mMarkedID.getManager().getIDManager().lock(mMarkedID.getID()).get());
}

void dimenMark::setMarkedObject(lobject* object)
{
    mUnmanagedObject = nullptr;
    const auto* const managed = dynamic_cast<const ManagedObject*>(object);
    if (managed != nullptr && managed->isManaged()) {
        mMarkedID.setID(managed->getID(), managed->getManager());
        return;
    }
    mMarkedID.clearID();
    mUnmanagedObject = object;
}

void dimenMark::setManager(managedDocument& document)
{
    if (mUnmanagedObject == nullptr && !mMarkedID.isManaged())
        mMarkedID.setManager(document);
}

void dimenMark::unManage(const managedDocument& document)
{
    if (mMarkedID.isManaged() && &mMarkedID.getManager() == &document)
        mMarkedID.unManage();
}

void dimenMark::setExtraText(const std::string& text)
{
    if (text.empty())
        mExtraText.reset();
    else
        mExtraText = text;
}

DimensionableInterface* dimenMark::getMarkedObjectAsDimensionableInterface() const
{
    return dynamic_cast<DimensionableInterface*>(getMarkedObject());
}

lobject* dimenMark::getMarkedObjectOwner() const
{
    lobject* const marked = getMarkedObject();
    if (marked == nullptr || (marked->which() != Line::kLineType && marked->which() != Line::kArcType))
        return marked;
    const auto* const edge = dynamic_cast<const Line*>(marked);
    polyLine* const owner = edge != nullptr ? edge->getPolyLinePtr() : nullptr;
    return owner != nullptr ? static_cast<lobject*>(owner) : marked;
}

void dimenMark::setMarkedObjectOwner(lobject* owner)
{
    calculateID();
    auto* const dimensionable = dynamic_cast<DimensionableInterface*>(owner);
    if (dimensionable == nullptr)
        return;
    setMarkedObject(owner);
    dimensionable->parseDimension(*this, dimen_mark_detail::kCurrentVersion);
}

void dimenMark::calculateID()
{
    mLegacyType = -1;
    mMarkedIndex = -1;
    const lobject* const marked = getMarkedObject();
    if (marked == nullptr) {
        writeDebugOutput("Unhooked dimension mark\n");
        writeDebugOutput("Marked ID: " + mMarkedID.getID().toString() + "\n");
        error::MessagingSystem::control().internalErrorDisplay(dimen_mark_detail::kSource, __LINE__,
                                                               dimen_mark_detail::kUnhookedMarkError);
        return;
    }
    if (const auto* const dimensionable = dynamic_cast<const DimensionableInterface*>(marked))
        mLegacyType = dimensionable->getDimensionType(mMarkedIndex);
}

void dimenMark::convertLegacyDimenMarkType(int version)
{
    if (DimensionableInterface* const dimensionable = getMarkedObjectAsDimensionableInterface())
        dimensionable->convertLegacyMarkType(*this, version);
}

void dimenMark::initializeIsCenterline(const dimenLine& line, int version)
{
    if (version > dimen_mark_detail::kFirstWithTypeObject)
        return;
    const DimensionableInterface* const dimensionable = getMarkedObjectAsDimensionableInterface();
    if (dimensionable == nullptr)
        return;
    ZK_THROW_IF_NULL(mMarkType.get());
    mCenterline = dimensionable->markAsCenterline(*mMarkType) && line.isCenterlineDimension();
}

bool dimenMark::operator==(const dimenMark& other) const
{
    return mMarkedIndex == other.mMarkedIndex && getMarkedObject() == other.getMarkedObject() &&
           mMarkType == other.mMarkType;
}

// ---- Stream record

baseIOStream& dimenMark::write(baseIOStream& stream) const
{
    using namespace dimen_mark_detail;
    ZK_THROW_IF_NULL(mMarkType.get());
    stream << mDistance << mDistToMark << mMarkedIndex;
    mMarkedID.write(stream);
    mNumOffset.write(stream);
    stream << mExtOffset << mExtAbove;
    writeFlag(stream, mUseDefaultExt);
    stream << mExtBelow;
    writeFlag(stream, mStretch);
    writeFlag(stream, mProximityFixed);
    writeFlag(stream, mCenterline);
    mMarkType->writeObject(stream, false);
    return stream;
}

baseIOStream& dimenMark::read(baseIOStream& stream)
{
    using namespace dimen_mark_detail;
    const int version = stream.getVersion();
    std::unique_ptr<LegacyDimenMarkType> legacy;
    if (version < kFirstWithTypeObject)
        legacy = std::make_unique<LegacyDimenMarkType>();
    mDistance = readNarrowOrDouble<float>(stream, version >= kFirstWithDoubleNumbers);
    std::int16_t packedOffset = 0;
    if (version < kFirstWithoutInt16Offset) {
        stream >> packedOffset;
        mLegacyOffset = packedOffset * sm_hfrac;
        mDistance += mLegacyOffset;
    } else if (version < kFirstWithoutAddedDistance) {
        mDistance += readNarrowOrDouble<float>(stream, true);
    }
    mDistToMark = readNarrowOrDouble<std::int16_t>(stream, version >= kFirstWithDoubleDistToMark);
    if (legacy)
        readLegacyTypeFields(stream, *legacy);
    readObjectReference(stream, packedOffset);
    readNumberOffset(stream);
    readExtension(stream);
    if (legacy) {
        if (version >= kFirstWithLegacyValue) {
            std::int32_t value = 0;
            stream >> value;
            legacy->setValue(value);
        }
        mMarkType = std::move(legacy);
        return stream;
    }
    readMarkType(stream);
    return stream;
}

void dimenMark::readLegacyTypeFields(baseIOStream& stream, LegacyDimenMarkType& legacy)
{
    using namespace dimen_mark_detail;
    const int version = stream.getVersion();
    if (version < kFirstWithDoubleNumbers) {
        std::uint8_t kind = 0;
        stream >> kind;
        legacy.setKind(kind);
    } else {
        std::int32_t kind = 0;
        stream >> kind;
        legacy.setKind(kind);
    }
    if (version < kFirstWithInt32Index) {
        std::uint8_t packed = 0;
        stream >> packed;
        legacy.setFlag2(packed == kLegacyFlag2Byte);
        legacy.setFlag1(packed == kLegacyFlag1Byte);
        legacy.setIndex(packed == kLegacyFlag1Byte || packed == kLegacyFlag2Byte ? 0 : packed);
        return;
    }
    std::int32_t index = 0;
    std::uint8_t flagBits = 0;
    stream >> index >> flagBits;
    legacy.setIndex(index);
    legacy.setFlag1((flagBits & 0x01) != 0);
    legacy.setFlag2((flagBits & 0x02) != 0);
}

void dimenMark::readObjectReference(baseIOStream& stream, std::int16_t packedOffset)
{
    using namespace dimen_mark_detail;
    const int version = stream.getVersion();
    mUnmanagedObject = nullptr;
    if (version >= kFirstWithIdentifier) {
        stream >> mMarkedIndex;
        mMarkedID.read(stream);
        return;
    }
    mMarkedID.clearID();
    if (version >= kFirstWithSplitReference) {
        stream >> mLegacyType >> mLegacyObjectIndex >> mMarkedIndex;
        return;
    }
    std::int32_t packed = 0;
    stream >> packed;
    const std::int32_t p = packed - 1;
    mLegacyType = (p % 100000) / 10000;
    mLegacyObjectIndex = (p % 10000) + (p / 100000) * 10000;
    mMarkedIndex = packedOffset;
}

void dimenMark::readNumberOffset(baseIOStream& stream)
{
    using namespace dimen_mark_detail;
    const int version = stream.getVersion();
    if (version >= kFirstWithVectorOffset) {
        mNumOffset.read(stream);
        return;
    }
    const bool wide = version >= kFirstWithDoubleNumbers;
    const double x = wide ? readNarrowOrDouble<std::int16_t>(stream, false) : readNarrowOrDouble<std::int8_t>(stream, false);
    const double y = wide ? readNarrowOrDouble<std::int16_t>(stream, false) : readNarrowOrDouble<std::int8_t>(stream, false);
    mNumOffset = vector(x, y);
}

void dimenMark::readExtension(baseIOStream& stream)
{
    using namespace dimen_mark_detail;
    const int version = stream.getVersion();
    if (version < kFirstWithExtension)
        return;
    stream >> mExtOffset >> mExtAbove;
    mUseDefaultExt = readFlag(stream);
    if (version < kFirstWithFullExtension)
        return;
    stream >> mExtBelow;
    mStretch = readFlag(stream);
    mProximityFixed = readFlag(stream);
    if (version > kFirstWithTypeObject)
        mCenterline = readFlag(stream);
}

void dimenMark::readMarkType(baseIOStream& stream)
{
    StreamableFactory* const factory = StreamableFactory::getFactory();
    ZK_THROW_IF_NULL(factory);
    Streamable* const object = factory->readObject(stream, false);
    if (object == nullptr || object->which() == Streamable::nullTypeCode)
        dimen_mark_detail::refuseMarkType();
    auto* const type = dynamic_cast<DimenMarkType*>(object);
    if (type == nullptr) {
        delete object;
        dimen_mark_detail::refuseMarkType();
    }
    mMarkType.reset(type);
}
