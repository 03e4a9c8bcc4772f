// Reading and writing material descriptions, every stream version above the old fixed record.

#include "ZKModel/Material/matDesc.h"

#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Material/MatDescOld.h"

namespace mat_desc_stream_detail {

const char* const sourcePath = "ZKModel/Material/matDesc";
constexpr int nameLengthLine = 340;

// The versions at which the layout changed.
constexpr int firstVersionWithModernHeader = 300;
constexpr int firstVersionWithFileTexture = 303;
constexpr int firstVersionWithPatternObject = 521;
constexpr int firstVersionWithDoubles = 900;
constexpr int firstVersionWithStringName = 964;
constexpr int firstVersionWithOffsets = 1080;
constexpr int firstVersionWithManufacturer = 1212;
constexpr int firstVersionWithStringCode = 1274;
constexpr int firstVersionWithPatternWeight = 1275;
constexpr int firstVersionWithEdgePattern = 1311;
constexpr int firstVersionWithRenderObject = 1713;
constexpr int lastVersionWithReservedByte = 1727;
constexpr int firstVersionWithGlobalMap = 1729;
constexpr int lastVersionWithEmissiveColor = 1774;
constexpr int lastVersionWithTransparencyColor = 1775;
constexpr int lastVersionWithDividedScales = 1792;
constexpr int lastVersionWithBumpOptionBits = 1817;
constexpr int lastVersionWithDiffuseColor = 1818;

constexpr double defaultTextureScale = 20.0;
constexpr std::size_t codeFieldWidth = 6;

std::uint8_t presence(bool present)
{
    return present ? 1 : 0;
}

bool readPresence(baseIOStream& stream)
{
    std::uint8_t present = 0;
    stream >> present;
    return present == 1;
}

// A double from v900 on, a widened float32 before.
double readLength(baseIOStream& stream)
{
    if (stream.getVersion() >= firstVersionWithDoubles) {
        double value = 0.0;
        stream >> value;
        return value;
    }
    float value = 0.0f;
    stream >> value;
    return value;
}

} // namespace mat_desc_stream_detail

baseIOStream& matDesc::write(baseIOStream& stream)
{
    using namespace mat_desc_stream_detail;
    privilegedObject::write(stream);
    LibraryObject::write(stream);
    stream.writeString(mName);
    stream << mIndex << mFlags << mCategory;
    mColor.write(stream);
    mPatternColor.write(stream);
    stream << mPatternWeight << mPatternKind << mPatternSizes[0] << mPatternSizes[1] << mPatternSizes[2]
           << mPatternGap << mPatternDivisions << mPatternAngle;
    stream.writeString(mDxfCode);
    (mIsBlank ? fileString() : getTextureNameConst()).write(stream);
    stream << mTextureXScale << mTextureYScale << presence(mPattern != nullptr);
    if (mPattern)
        mPattern->writeObject(stream, true);
    stream << mPatternScale << mShadeContrast;
    (mIsBlank ? fileString() : getBumpName()).write(stream);
    stream << presence(mGlobalMaterialMap) << mBumpOption << mBumpAmount << mTextureAngle << mPatternOffsetX
           << mPatternOffsetY << mTextureOffsetX << mTextureOffsetY << presence(mManufacturerInfo != nullptr);
    if (mManufacturerInfo)
        mManufacturerInfo->write(stream);
    stream << presence(mEdgePattern != nullptr);
    if (mEdgePattern)
        mEdgePattern->write(stream);
    stream << presence(mMaterialData != nullptr);
    if (mMaterialData)
        mMaterialData->writeObject(stream, true);
    return stream;
}

baseIOStream& matDesc::read(baseIOStream& stream)
{
    using namespace mat_desc_stream_detail;
    const int version = stream.getVersion();
    if (version >= firstVersionWithPrivilegedPart)
        privilegedObject::read(stream);
    if (version <= lastOldRecordVersion) {
        readLegacyMaterial(this, stream);
        return stream;
    }
    if (version < firstVersionWithModernHeader)
        stream.skip(4);
    if (version >= firstVersionWithLibraryPart)
        LibraryObject::read(stream);
    readName(stream);
    if (mName.empty())
        mIsBlank = true;
    stream >> mIndex;
    if (version < firstVersionWithPatternWeight)
        stream.skip(2);
    stream >> mFlags >> mCategory;
    mColor.read(stream);
    mPatternColor.read(stream);
    if (version >= firstVersionWithPatternWeight)
        stream >> mPatternWeight;
    readPatternFields(stream);
    readTexture(stream);
    mTextureXScale = readLength(stream);
    mTextureYScale = readLength(stream);
    if (version < firstVersionWithModernHeader)
        stream.skip(4);
    readPattern(stream);
    mPatternScale = readLength(stream);
    if (version < firstVersionWithRenderObject)
        readOldLighting(stream);
    mShadeContrast = 31;
    if (version >= 228)
        stream >> mShadeContrast;
    const std::uint8_t reflectivityPercent = readBump(stream);
    if (version < firstVersionWithRenderObject)
        setReflectivity(reflectivityPercent / 100.0f);
    if (version >= 540 && version <= lastVersionWithReservedByte)
        stream.skip(1);
    mTextureAngle = 0;
    if (version >= 620)
        stream >> mTextureAngle;
    fixTextureScales(stream);
    readOffsets(stream);
    readManufacturerAndEdgePattern(stream);
    if (version >= 1670 && version < firstVersionWithRenderObject)
        stream.skip(8);
    if (version >= firstVersionWithRenderObject)
        readRenderData(stream);
    return stream;
}

// Names of at least 64 bytes in the int16-length form are reported and cut to 63 characters; every stored
// byte is consumed all the same.
void matDesc::readName(baseIOStream& stream)
{
    using namespace mat_desc_stream_detail;
    const int version = stream.getVersion();
    if (version >= firstVersionWithStringName) {
        stream.readString(mName);
        return;
    }
    if (version < firstVersionWithModernHeader) {
        mName = readFixedText(stream, maxNameLength);
        return;
    }
    std::int16_t length = 0;
    stream >> length;
    if (length < 0)
        throw baseIOStream::badFormat;
    if (length >= maxNameLength)
        error::MessagingSystem::control().notifyAssert(sourcePath, nameLengthLine, -1, "len < maxNameLength");
    mName = readFixedText(stream, static_cast<std::size_t>(length) + 1);
    if (mName.size() >= static_cast<std::size_t>(maxNameLength))
        mName.resize(maxNameLength - 1);
}

void matDesc::readPatternFields(baseIOStream& stream)
{
    using namespace mat_desc_stream_detail;
    stream >> mPatternKind >> mPatternSizes[0] >> mPatternSizes[1] >> mPatternSizes[2] >> mPatternGap >>
        mPatternDivisions >> mPatternAngle;
    if (stream.getVersion() >= firstVersionWithStringCode)
        stream.readString(mDxfCode);
    else
        mDxfCode = readFixedText(stream, codeFieldWidth);
}

void matDesc::readTexture(baseIOStream& stream)
{
    using namespace mat_desc_stream_detail;
    if (stream.getVersion() < firstVersionWithFileTexture) {
        std::int32_t hasTexture = 0;
        stream >> hasTexture;
        mHasLegacyTexture = hasTexture != 0;
        return;
    }
    fileString name;
    name.read(stream);
    mTexture.set(mIsBlank ? fileString() : name, FILE_TYPE_TEXTURE);
    mTextureImage.reset();
}

void matDesc::readPattern(baseIOStream& stream)
{
    using namespace mat_desc_stream_detail;
    mCustomPattern = false;
    if (stream.getVersion() < firstVersionWithPatternObject) {
        std::int32_t follows = 0;
        stream >> follows;
        mPatternPending = follows != 0;
        return;
    }
    if (!readPresence(stream))
        return;
    mPattern.reset(StreamableFactory::readObjectAs<pattern>(stream, true));
    mCustomPattern = true;
}

// Streams before the render material kept the lighting as percentages; two of the six are no longer used.
void matDesc::readOldLighting(baseIOStream& stream)
{
    std::uint8_t percent[6] = {};
    for (std::uint8_t& value : percent)
        stream >> value;
    mMaterialData = std::make_shared<GeneralMaterial>();
    setSpecular(percent[2] / 100.0f);
    setRoughness(1.0f - percent[3] / 100.0f);
    setEmissive(percent[4] / 100.0f);
    setTransparency(percent[5] / 100.0f);
    setDiffuse(1.0f);
}

std::uint8_t matDesc::readBump(baseIOStream& stream)
{
    using namespace mat_desc_stream_detail;
    const int version = stream.getVersion();
    if (version < 484) {
        mBump.unset();
        mBumpOption = 0;
        mBumpAmount = static_cast<float>(sm_unit * sm_frac);
        return 0;
    }
    fileString name;
    name.read(stream);
    mBump.set(name, FILE_TYPE_TEXTURE);
    std::uint8_t reflectivityPercent = 0;
    if (version < firstVersionWithRenderObject)
        stream >> reflectivityPercent;
    if (version < 540)
        stream.skip(2);
    if (version >= firstVersionWithGlobalMap)
        mGlobalMaterialMap = readPresence(stream);
    if (version <= lastVersionWithReservedByte)
        stream.skip(1);
    stream >> mBumpOption;
    if (version <= lastVersionWithBumpOptionBits && mBumpOption != 0)
        mBumpOption = 1;
    mBumpAmount = readLength(stream);
    return reflectivityPercent;
}

// Older files outside the library kept the texture scales in inches.
void matDesc::fixTextureScales(baseIOStream& stream)
{
    using namespace mat_desc_stream_detail;
    if (mTextureXScale < 0.0)
        mTextureXScale = defaultTextureScale;
    if (mTextureYScale < 0.0)
        mTextureYScale = defaultTextureScale;
    if (stream.getVersion() <= lastVersionWithDividedScales && !stream.isLibraryRead()) {
        mTextureXScale /= sm_in;
        mTextureYScale /= sm_in;
    }
}

void matDesc::readOffsets(baseIOStream& stream)
{
    using namespace mat_desc_stream_detail;
    mPatternOffsetX = mPatternOffsetY = mTextureOffsetX = mTextureOffsetY = 0.0;
    if (stream.getVersion() >= firstVersionWithOffsets)
        stream >> mPatternOffsetX >> mPatternOffsetY >> mTextureOffsetX >> mTextureOffsetY;
}

void matDesc::readManufacturerAndEdgePattern(baseIOStream& stream)
{
    using namespace mat_desc_stream_detail;
    const int version = stream.getVersion();
    if (version >= firstVersionWithManufacturer && readPresence(stream)) {
        if (!mManufacturerInfo)
            mManufacturerInfo = std::make_unique<ManufacturerObjectInfo>();
        mManufacturerInfo->read(stream);
    }
    if (version >= firstVersionWithEdgePattern && readPresence(stream)) {
        if (!mEdgePattern)
            mEdgePattern = std::make_unique<EdgePattern>();
        mEdgePattern->read(stream);
    }
}

void matDesc::readRenderData(baseIOStream& stream)
{
    if (mat_desc_stream_detail::readPresence(stream))
        mMaterialData.reset(StreamableFactory::readObjectAs<Material>(stream, true));
    else
        mMaterialData.reset();
    convertOldRenderData(stream.getVersion());
}

// Emission and transparency became grey values, and the diffuse colour became white, in later versions.
void matDesc::convertOldRenderData(int version)
{
    using namespace mat_desc_stream_detail;
    if (!mMaterialData)
        return;
    const auto carries = [this](MaterialPropertyType type) { return mMaterialData->getProperties().count(type) != 0; };
    const auto toGrey = [this](MaterialPropertyType type) {
        mMaterialData->setProperty(type, MaterialProperty(mMaterialData->getProperty(type).getGreyValue()));
    };
    if (version <= lastVersionWithEmissiveColor && carries(Emissive))
        toGrey(Emissive);
    if (version <= lastVersionWithTransparencyColor && carries(Transparency))
        toGrey(Transparency);
    if (version <= lastVersionWithDiffuseColor && carries(Diffuse))
        mMaterialData->setProperty(Diffuse, MaterialProperty(rgbColorF(1.0f, 1.0f, 1.0f)));
}
