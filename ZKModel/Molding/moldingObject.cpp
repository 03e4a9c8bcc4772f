#include "ZKModel/Molding/moldingObject.h"

#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Molding/MoldingGeometry.h"

namespace molding_object_detail {

// The smallest stored material description of the old discarded list.
constexpr std::size_t kBytesPerMaterialDescription = 1;

// Reads and drops the list of material descriptions that some older versions kept in every molding.
void skipMaterialDescriptions(baseIOStream& stream)
{
    std::int32_t count = 0;
    stream >> count;
    stored_count::checkStoredCount(stream, count, kBytesPerMaterialDescription);
    for (std::int32_t i = 0; i < count; ++i) {
        matDesc discarded;
        discarded.read(stream);
    }
}

} // namespace molding_object_detail

moldingObject::moldingObject() = default;

moldingObject::moldingObject(const moldingObject& other)
    : Streamable(other), DeprecatedLObject(other), LibraryObject(other), ManufacturerInterface(other),
      mProfile(other.mProfile ? dynamic_cast<MoldingGeometry*>(other.mProfile->makeCopy()) : nullptr),
      mWidth(other.mWidth), mHeight(other.mHeight), mOffset(other.mOffset), mOffsetFrom(other.mOffsetFrom),
      mMoldingType(other.mMoldingType), mIsInside(other.mIsInside),
      mScaleProportionally(other.mScaleProportionally), mLegacyProfilePending(other.mLegacyProfilePending)
{
}

moldingObject::~moldingObject() = default;

moldingObject* moldingObject::makeCopy() const
{
    return new moldingObject(*this);
}

bool moldingObject::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || (guest.catchAll() && DeprecatedLObject::accept(guest));
}

bool moldingObject::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || (guest.catchAll() && DeprecatedLObject::accept(guest));
}

void moldingObject::setProfile(MoldingGeometry* profile)
{
    if (profile != mProfile.get())
        mProfile.reset(profile);
}

std::int16_t moldingObject::getMaterial(const genPlanInfo* info, unsigned index, bool resolveDefault,
                                        bool forDisplay) const
{
    return mProfile ? mProfile->getMaterial(info, index, resolveDefault, forDisplay) : kNoMaterial;
}

void moldingObject::setMaterial(unsigned index, std::int16_t material)
{
    if (mProfile)
        mProfile->setMaterial(index, material);
}

std::int16_t moldingObject::getDefaultMaterial(const genPlanInfo* info, unsigned index) const
{
    return mProfile ? mProfile->getDefaultMaterial(info, index) : kNoMaterial;
}

void moldingObject::getMaterialNames(std::vector<std::string>& names) const
{
    if (mProfile)
        mProfile->getMaterialNames(names);
}

unsigned moldingObject::getNumberOfMaterials() const
{
    return mProfile ? mProfile->getNumberOfMaterials() : 0;
}

void moldingObject::getAllMaterials(genPlanInfo* info, std::set<std::int16_t>& materials) const
{
    if (mProfile)
        mProfile->getAllMaterials(info, materials);
}

const ManufacturerObjectInfo* moldingObject::getManufacturerObjectInfoPtr() const
{
    return mProfile ? mProfile->getManufacturerObjectInfoPtr() : nullptr;
}

void moldingObject::setManufacturerObjectInfo(std::int32_t manufacturerId)
{
    if (mProfile)
        mProfile->setManufacturerObjectInfo(manufacturerId);
}

bool moldingObject::hasManufacturerLock() const
{
    return mProfile && mProfile->hasManufacturerLock();
}

void moldingObject::setManager(managedDocument& document)
{
    if (mProfile)
        mProfile->setManager(document);
}

void moldingObject::unManage()
{
    if (mProfile)
        mProfile->unManage();
}

void moldingObject::displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool)
{
    if (mProfile)
        genericDisplayInLibraryBrowser(*this, context, rectangle);
}

bool operator==(const moldingObject& left, const moldingObject& right)
{
    return left.getManufacturerObjectInfo() == right.getManufacturerObjectInfo() && left.mWidth == right.mWidth &&
           left.mHeight == right.mHeight && left.mOffset.getDX() == right.mOffset.getDX() &&
           left.mOffset.getDY() == right.mOffset.getDY() && left.mOffsetFrom == right.mOffsetFrom &&
           left.mMoldingType == right.mMoldingType && left.mIsInside == right.mIsInside &&
           left.mScaleProportionally == right.mScaleProportionally;
}

baseIOStream& moldingObject::write(baseIOStream& stream)
{
    LibraryObject::write(stream);
    stream << mWidth << mHeight;
    mOffset.write(stream);
    stream << mOffsetFrom << mMoldingType << static_cast<std::uint8_t>(mIsInside)
           << static_cast<std::uint8_t>(mScaleProportionally) << static_cast<std::uint8_t>(mProfile ? 1 : 0);
    if (mProfile)
        mProfile->writeObject(stream, true);
    return stream;
}

void moldingObject::readSizes(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version >= kFirstVersionWithDoubleSizes) {
        stream >> mWidth >> mHeight;
        if (version >= kFirstVersionWithOffsetVector) {
            mOffset.read(stream);
        } else {
            double rise = 0.0;
            stream >> rise;
            mOffset = vector(0.0, rise);
        }
        return;
    }
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t rise = 0;
    stream >> width >> height >> rise;
    mWidth = width * sm_frac;
    mHeight = height * sm_frac;
    mOffset = vector(0.0, rise * sm_frac);
}

void moldingObject::readProfile(baseIOStream& stream)
{
    std::uint8_t present = 0;
    stream >> present;
    if (stream.getVersion() < kFirstVersionWithProfileObject) {
        // The profile outlines that such streams hold in the molding itself are not read.
        if (present != 0)
            throw baseIOStream::badFormat;
        return;
    }
    setProfile(present != 0 ? StreamableFactory::readObjectAs<MoldingGeometry>(stream, true) : nullptr);
}

baseIOStream& moldingObject::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version >= kFirstVersionWithLibraryPart)
        LibraryObject::read(stream);
    if (version >= kFirstVersionWithMaterialList && version <= kLastVersionWithMaterialList)
        molding_object_detail::skipMaterialDescriptions(stream);
    if (version < kFirstVersionWithProfileFlag) {
        std::int32_t pending = 0;
        stream >> pending;
        mLegacyProfilePending = pending != 0;
    }
    readSizes(stream);
    stream >> mOffsetFrom;
    if (version >= kFirstVersionWithType)
        stream >> mMoldingType;
    std::uint8_t flag = 0;
    if (version >= kFirstVersionWithInside) {
        stream >> flag;
        mIsInside = flag != 0;
    }
    if (version >= kFirstVersionWithProportionalScale) {
        stream >> flag;
        mScaleProportionally = flag != 0;
    }
    std::int16_t oldMaterial = kUnsetOldMaterial;
    if (version >= kFirstVersionWithOldMaterial && version <= kLastVersionWithOldMaterial)
        stream >> oldMaterial;
    if (version <= kLastVersionWithUnsetOldMaterial && oldMaterial == kNoMaterial)
        oldMaterial = kUnsetOldMaterial;
    if (version >= kFirstVersionWithProfileFlag)
        readProfile(stream);
    // Outline profiles of such versions took their material from the molding.
    if (version <= kLastVersionSettingProfileMaterial && mProfile && !mProfile->isMoldingSymbol())
        mProfile->setMaterial(0, oldMaterial);
    return stream;
}
