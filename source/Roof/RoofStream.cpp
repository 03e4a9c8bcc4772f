// Roof: the stored record. After the polyline part (which nests the hole planes): the kind flags, the plane
// definition, the option flags, materials, the soffit planes (stored only here, inside their primary plane),
// the curve copies, the framing sizes, the trim and moldings, the layers and the soffit layer. Older stream
// versions are read field by field as they were and converted.

#include <array>
#include <cstdint>

#include "ZKModel/Material/materialListComponentObj.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Molding/moldingObject.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/Roof/Roof.h"
#include "source/Roof/RoofEd.h"

namespace roof_stream {

constexpr const char* kSourceName = "Roof";
constexpr int kSoffitCheckLine = 1154;
constexpr int kSoffitPictureLine = 1160;

// Stream versions at which the record changed.
constexpr int kSkippedWordBeforeVersion = 300;
constexpr int kShortCurveOffsetVersion = 191;
constexpr int kDoubleCurveOffsetVersion = 900;
constexpr int kDefaultLayerBeforeVersion = 322;
constexpr int kFixedHoleKindBeforeVersion = 818;
constexpr int kPlaneDefinitionVersion = 919;
constexpr int kTiltAndCurvesVersion = 1029;
constexpr int kBaselineLineVersion = 1036;
constexpr int kSoffitOptionCountVersion = 1075;
constexpr int kRafterArrayVersion = 1096;
constexpr int kOldSkewRepairVersion = 1104;
constexpr int kLegacyOuterMarkVersion = 1286;
constexpr int kDoubleNormalVersion = 1306;
constexpr int kKindBytesVersion = 1420;
constexpr int kDiscardedPlaneVersion = 1421;
constexpr int kCurveDataRebuildBeforeVersion = 1427;
constexpr int kFramingArraysVersion = 1432;
constexpr int kFramingDoublesVersion = 1434;
constexpr int kFramingInOrderVersion = 1446;
constexpr int kBlockingVersion = 1451;
constexpr int kLayerListVersion = 1462;
constexpr int kFourCurveCopiesVersion = 1475;
constexpr int kTrimObjectVersion = 1498;
constexpr int kHoleKindWordVersion = 1499;
constexpr int kShaftByteVersion = 1499;
constexpr int kOldLayerConversionBeforeVersion = 1504;
constexpr int kNoDiscardedPlaneVersion = 1507;
constexpr int kStyleOptionDVersion = 1508;
constexpr int kLayerResetBeforeVersion = 1517;
constexpr int kBaseMoldingsVersion = 1518;
constexpr int kFiveMaterialsVersion = 1531;
constexpr int kOwnSoffitLayerVersion = 1669;
constexpr int kCeilingFromRoomsLayersVersion = 1684;
constexpr int kDroppedMoldingsVersion = 1741;
constexpr int kOptionBytesVersion = 1744;
constexpr int kCeilingFromRoomsByteVersion = 1807;
constexpr int kCeilingMaterialKeptVersion = 1824;

constexpr double kOldUnsetSkew = 127.0;
// Plane records nest: a primary holds its soffit planes and curve copies. Deeper nesting is bad data.
constexpr int kDeepestNestedPlane = 2;
// The smallest stored layer: index, kind and flag of the oldest layout.
constexpr std::size_t kSmallestLayerBytes = 9;

thread_local int nestedPlaneDepth = 0;

// Counts the plane records being read inside one another on this thread.
class NestedPlaneRead
{
public:
    NestedPlaneRead()
    {
        if (++nestedPlaneDepth > kDeepestNestedPlane) {
            --nestedPlaneDepth;
            throw baseIOStream::badFormat;
        }
    }
    ~NestedPlaneRead() { --nestedPlaneDepth; }
    NestedPlaneRead(const NestedPlaneRead&) = delete;
    NestedPlaneRead& operator=(const NestedPlaneRead&) = delete;
};

template <class T>
T readValue(baseIOStream& stream)
{
    T value{};
    stream >> value;
    return value;
}

bool readFlag(baseIOStream& stream)
{
    return readValue<bool>(stream);
}

void writeFlag(baseIOStream& stream, bool on)
{
    stream << static_cast<std::uint8_t>(on ? 1 : 0);
}

bool bitOf(std::uint32_t word, int bit)
{
    return ((word >> bit) & 1U) != 0;
}

// A plane record inside this one; null for an absent entry or the null record. Another class is a type
// error of the factory.
std::unique_ptr<Roof> readNestedPlane(baseIOStream& stream)
{
    if (!readFlag(stream))
        return nullptr;
    const NestedPlaneRead nesting;
    return std::unique_ptr<Roof>(StreamableFactory::readObjectAs<Roof>(stream, true));
}

// Any object record, thrown away.
void skipOptionalObject(baseIOStream& stream)
{
    if (!readFlag(stream))
        return;
    const NestedPlaneRead nesting;
    delete StreamableFactory::readObjectAs<Streamable>(stream, true);
}

Vector3 readNormal(baseIOStream& stream, int version)
{
    if (version >= kDoubleNormalVersion) {
        Vector3 normal;
        normal.read(stream);
        return normal;
    }
    const auto x = readValue<float>(stream);
    const auto y = readValue<float>(stream);
    const auto z = readValue<float>(stream);
    return Vector3(x, y, z);
}

std::int32_t holeKindFromByte(bool carriedIntoCeiling, bool skylight)
{
    if (carriedIntoCeiling)
        return 1;
    return skylight ? 0 : Roof::kHoleNotInCeiling;
}

} // namespace roof_stream

// ---- Writing

baseIOStream& Roof::write(baseIOStream& stream)
{
    using roof_stream::writeFlag;
    checkBaseline();
    polyLine::write(stream);
    writeFlag(stream, mIsSoffit);
    writeFlag(stream, mIsSkylight);
    stream << mCeilingHoleKind;
    writeFlag(stream, true);
    writeFlag(stream, mFitUnplacedNeighbours);
    writeFlag(stream, mIsCurveCopy);
    writeFlag(stream, mFasciaBuilderMark);
    stream << mCurveOffset;
    mBaseline.write(stream);
    stream << mBaselineHeight << mPlaneOffset;
    mNormal.write(stream);
    stream << mPitchDegrees << mFloorNumber;
    for (bool* flag : optionFlags())
        writeFlag(stream, *flag);
    for (std::int16_t material : mMaterials)
        stream << material;
    stream << mSkylightFrameHeight << mSkylightFrameWidth;
    writeSoffitPlanes(stream);
    stream << mBaselineTiltDegrees << mBaselineRefEnd;
    // Curve data is made only by the curved-roof builder; a plane read or built here has none.
    writeFlag(stream, false);
    writeCurveCopies(stream);
    stream << mSoffitOptionCount;
    for (double* size : framingSizes())
        stream << *size;
    writeFlag(stream, mHasFascia);
    writeFlag(stream, mHasSoffit);
    writeFlag(stream, mFasciaOnEaves);
    writeFlag(stream, mStyleOptionD);
    writeFlag(stream, mTrimObject != nullptr);
    if (mTrimObject != nullptr)
        mTrimObject->write(stream);
    mMoldings.write(stream);
    mBaseMoldings.write(stream);
    stream << static_cast<std::uint8_t>((mStyleOptionE ? 2 : 0) | (mLegacyOuterMark ? 1 : 0));
    stream << static_cast<std::int32_t>(mLayers.size());
    for (const RoofLayer& layer : mLayers)
        layer.write(stream);
    mSoffit->write(stream);
    writeFlag(stream, mSkylightShaft);
    return stream;
}

void Roof::writeSoffitPlanes(baseIOStream& stream)
{
    for (Roof* plane : soffitPolyline) {
        roof_stream::writeFlag(stream, plane != nullptr);
        if (plane == nullptr)
            continue;
        plane->mWritingAsSoffit = true;
        plane->writeObject(stream, true);
        plane->mWritingAsSoffit = false;
    }
}

void Roof::writeCurveCopies(baseIOStream& stream)
{
    for (std::size_t index = 0; index < kCurveCopies; ++index) {
        Roof* const copy = mCurveCopies != nullptr ? (*mCurveCopies)[index].get() : nullptr;
        roof_stream::writeFlag(stream, copy != nullptr);
        if (copy != nullptr)
            copy->writeObject(stream, true);
    }
}

// The fourteen option bytes in stored order.
std::array<bool*, 14> Roof::optionFlags()
{
    return {&mSquareSides,   &mPlumbSquareSides,      &mIsCeilingPlane,         &mCeilingFromRooms, &mIsTrussBase,
            &mBuildTrim,     &mSoffitOptionA,         &mSoffitOptionB,          &mUserEdited,       &mUserMoved,
            &mIsRoofReturn,  &mBaselineEndMarks[0],   &mBaselineEndMarks[1],    &mThinFasciaMark};
}

// The sixteen framing sizes in stored order.
std::array<double*, 16> Roof::framingSizes()
{
    return {&mRafterWidth,          &mRafterDepth,        &mRidgeWidth,          &mRidgeDepth,
            &mLookoutWidth,         &mLookoutDepth,       &mSubFasciaWidth,      &mSubFasciaDepth,
            &mHeaderWidth,          &mHeaderDepth,        &mGableFasciaThickness, &mGableFasciaHeight,
            &mEaveFasciaThickness,  &mEaveFasciaHeight,   &mBlockingWidth,       &mBlockingDepth};
}

// ---- Reading

baseIOStream& Roof::read(baseIOStream& stream)
{
    polyLine::read(stream);
    readAfterContained(stream);
    return stream;
}

void Roof::readAfterContained(baseIOStream& stream)
{
    using namespace roof_stream;
    const int version = stream.getVersion();
    if (version >= 505 && version <= 662) {
        // These files kept a materials-list component with the plane; it is read and dropped.
        materialListComponentObj discarded;
        discarded.read(stream);
    }
    if (version < kSkippedWordBeforeVersion)
        stream.skip(4);
    readKindFlags(stream, version);
    readCurveOffset(stream, version);
    if (version >= kPlaneDefinitionVersion)
        readPlaneDefinition(stream, version);
    if (version == kOldSkewRepairVersion && isOuterPlane())
        repairOldHoleSkews();
    if (version >= kTiltAndCurvesVersion) {
        stream >> mBaselineTiltDegrees >> mBaselineRefEnd;
        readCurveData(stream);
        readCurveCopies(stream, version);
    }
    if (version >= kSoffitOptionCountVersion)
        stream >> mSoffitOptionCount;
    readFramingSizes(stream, version);
    if (version >= kStyleOptionDVersion)
        mStyleOptionD = readFlag(stream);
    if (version >= kTrimObjectVersion && readFlag(stream)) {
        mTrimObject = std::make_unique<moldingObject>();
        mTrimObject->read(stream);
    }
    if (version >= kDroppedMoldingsVersion) {
        mMoldings.deleteAll();
        mMoldings.read(stream);
        mMoldings.deleteAll();
    }
    if (version >= kBaseMoldingsVersion) {
        mBaseMoldings.deleteAll();
        mBaseMoldings.read(stream);
    }
    if (version < kDefaultLayerBeforeVersion && mIsSkylight)
        setRawLayerIndex(getDefaultLayerIndex());
    if (version < kFixedHoleKindBeforeVersion)
        mCeilingHoleKind = 1;
    if (version >= kLegacyOuterMarkVersion) {
        const auto packed = readValue<std::uint8_t>(stream);
        mLegacyOuterMark = (packed & 1U) != 0;
        mStyleOptionE = (packed & 2U) != 0;
    } else {
        mLegacyOuterMark = isOuterPlane();
    }
    checkBaseline();
    readLayers(stream, version);
    if (version >= kOwnSoffitLayerVersion)
        mSoffit->read(stream);
    mSkylightShaft = version >= kShaftByteVersion ? readFlag(stream) : mIsSkylight;
    // The layers are numbered by their place in the list, whatever a file stored.
    adoptParts();
    invalidateSurfaces();
}

void Roof::readKindFlags(baseIOStream& stream, int version)
{
    using namespace roof_stream;
    if (version < kKindBytesVersion) {
        const auto word = static_cast<std::uint16_t>(readValue<std::int16_t>(stream));
        mIsSoffit = bitOf(word, 0);
        mIsSkylight = bitOf(word, 2);
        mCeilingHoleKind = holeKindFromByte(bitOf(word, 6), mIsSkylight);
        mFitUnplacedNeighbours = bitOf(word, 10);
        mIsCurveCopy = bitOf(word, 11);
        mFasciaBuilderMark = bitOf(word, 12);
        return;
    }
    mIsSoffit = readFlag(stream);
    mIsSkylight = readFlag(stream);
    if (version < kHoleKindWordVersion)
        mCeilingHoleKind = holeKindFromByte(readFlag(stream), mIsSkylight);
    else
        stream >> mCeilingHoleKind;
    stream.skip(1);
    mFitUnplacedNeighbours = readFlag(stream);
    mIsCurveCopy = readFlag(stream);
    mFasciaBuilderMark = readFlag(stream);
}

// Files before 300 may end inside the short offset; the offset then stays 0 (an aborted read goes on).
void Roof::readCurveOffset(baseIOStream& stream, int version)
{
    using namespace roof_stream;
    mCurveOffset = 0.0;
    if (version >= kDoubleCurveOffsetVersion) {
        stream >> mCurveOffset;
    } else if (version >= kSkippedWordBeforeVersion) {
        mCurveOffset = readValue<float>(stream);
    } else if (version >= kShortCurveOffsetVersion) {
        try {
            mCurveOffset = readValue<std::int16_t>(stream) * sm_frac;
        } catch (baseIOStream::exception code) {
            if (code == baseIOStream::aborted)
                throw;
        }
    }
}

void Roof::readPlaneDefinition(baseIOStream& stream, int version)
{
    using namespace roof_stream;
    if (version < kBaselineLineVersion) {
        pvector baseline;
        baseline.read(stream);
        mBaseline.setPvector(baseline);
    } else {
        mBaseline.read(stream);
    }
    mBaseline.setOwner(this);
    stream >> mBaselineHeight >> mPlaneOffset;
    mNormal = readNormal(stream, version);
    stream >> mPitchDegrees;
    if (version < kFramingInOrderVersion)
        mRafterDepth = readValue<std::int16_t>(stream) * sm_frac;
    stream >> mFloorNumber;
    readOptionFlags(stream, version);
    readMaterials(stream, version);
    stream >> mSkylightFrameHeight >> mSkylightFrameWidth;
    readSoffitPlanes(stream);
}

void Roof::readOptionFlags(baseIOStream& stream, int version)
{
    using namespace roof_stream;
    if (version >= kOptionBytesVersion) {
        for (bool* flag : optionFlags()) {
            if (flag == &mCeilingFromRooms && version < kCeilingFromRoomsByteVersion)
                mCeilingFromRooms = true;
            else
                *flag = readFlag(stream);
        }
        return;
    }
    const auto word = static_cast<std::uint32_t>(readValue<std::int32_t>(stream));
    mSquareSides = bitOf(word, 11);
    mPlumbSquareSides = bitOf(word, 12);
    mIsCeilingPlane = bitOf(word, 14);
    mIsTrussBase = bitOf(word, 15);
    mBuildTrim = !bitOf(word, 16);
    mSoffitOptionA = bitOf(word, 17);
    mSoffitOptionB = bitOf(word, 21);
    mUserEdited = bitOf(word, 24);
    mUserMoved = bitOf(word, 25);
    mIsRoofReturn = bitOf(word, 27);
    mBaselineEndMarks = {bitOf(word, 28), bitOf(word, 29)};
    mThinFasciaMark = bitOf(word, 30);
}

void Roof::readMaterials(baseIOStream& stream, int version)
{
    using namespace roof_stream;
    const int stored = version >= kFiveMaterialsVersion ? kMaterialSlots : kMaterialSlots - 1;
    for (int slot = 0; slot < stored; ++slot)
        stream >> mMaterials[static_cast<std::size_t>(slot)];
    constexpr std::size_t kCeiling = 2;
    if (version < kCeilingFromRoomsLayersVersion)
        mCeilingFromRooms = mMaterials[mIsCeilingPlane ? 0 : kCeiling] == kNoMaterial;
    else if (version < kCeilingFromRoomsByteVersion || (version < kCeilingMaterialKeptVersion && !mIsCeilingPlane))
        mMaterials[kCeiling] = kNoMaterial;
}

// A soffit plane is placed in the drawing at the number it was saved under; a soffit plane holding soffit
// planes of its own is bad data: they are reported and dropped.
void Roof::readSoffitPlanes(baseIOStream& stream)
{
    using namespace roof_stream;
    releaseSoffitPlanes();
    std::size_t next = 0;
    for (int entry = 0; entry < kSoffitPlanes; ++entry) {
        std::unique_ptr<Roof> plane = readNestedPlane(stream);
        if (plane == nullptr)
            continue;
        if (plane->which() != ROOFPLANE || mIsSoffit) {
            error::MessagingSystem::control().notifyAssert(
                kSourceName, kSoffitCheckLine, -1, "soffitPolyline[ii]->which() == ROOFPLANE && !(isSoffit())");
            continue;
        }
        plane->mOwnerPlane = this;
        placeReadSoffitPlane(*plane);
        soffitPolyline[next++] = plane.release();
    }
}

void Roof::placeReadSoffitPlane(Roof& plane) const
{
    const std::int32_t stored = plane.getSequence();
    if (getSequence() < 0 || stored < 0) {
        plane.setSequence(CADObject::kNoSequence);
        return;
    }
    plane.setSequence(CADObject::kNoSequence);
    picture* const drawing = getPicture();
    if (drawing == nullptr) {
        error::MessagingSystem::control().notifyAssert(roof_stream::kSourceName, roof_stream::kSoffitPictureLine, -1,
                                                       "getPicture() != NULL");
        return;
    }
    if (drawing->getCADList().isOccupied(stored))
        drawing->addToDeferredReadList(&plane);
    else
        drawing->addA(&plane, stored, true);
}

void Roof::repairOldHoleSkews()
{
    for (Roof* hole : getHolePlanes()) {
        for (long edge = 0; edge < hole->numEdges(); ++edge) {
            for (short end = 0; end < 2; ++end) {
                if (hole->getEndSkew(edge, end) == roof_stream::kOldUnsetSkew)
                    hole->setEndSkew(edge, end, roofEd::kNotSet);
            }
        }
    }
}

// Curve data belongs to the curved-roof builder, which this program does not have yet: a stored record is
// read past and the plane stays flat.
void Roof::readCurveData(baseIOStream& stream)
{
    roof_stream::skipOptionalObject(stream);
    mCurveData.reset();
}

void Roof::readCurveCopies(baseIOStream& stream, int version)
{
    using namespace roof_stream;
    mCurveCopies.reset();
    for (int index = version < kFourCurveCopiesVersion ? 1 : 0; index < kCurveCopies; ++index) {
        std::unique_ptr<Roof> copy = readNestedPlane(stream);
        if (copy == nullptr)
            continue;
        if (mIsCurveCopy)
            throw baseIOStream::badFormat;
        copy->setPicture(nullptr, true);
        if (version <= kOldSkewRepairVersion)
            copy->mCurveData.reset();
        setCurveCopy(index, std::shared_ptr<Roof>(copy.release()));
    }
    if (version < kFourCurveCopiesVersion && mCurveCopies != nullptr && (*mCurveCopies)[1] != nullptr)
        setCurveCopy(0, std::make_shared<Roof>(*(*mCurveCopies)[1], true, true));
    if (version >= kDiscardedPlaneVersion && version < kNoDiscardedPlaneVersion)
        readNestedPlane(stream);
}

void Roof::readFramingSizes(baseIOStream& stream, int version)
{
    using namespace roof_stream;
    if (version >= kFramingInOrderVersion) {
        for (double* size : framingSizes()) {
            if (size == &mBlockingWidth && version < kBlockingVersion)
                break;
            stream >> *size;
        }
        if (version < kBlockingVersion) {
            mBlockingWidth = mRafterWidth;
            mBlockingDepth = mRafterDepth;
        }
        readConstructionBytes(stream);
        if (version < kOwnSoffitLayerVersion)
            mSoffit->setThickness(readValue<double>(stream));
    } else if (version >= kFramingDoublesVersion) {
        readFramingDoubles(stream);
    } else {
        readFramingArrays(stream, version);
    }
}

void Roof::readConstructionBytes(baseIOStream& stream)
{
    mHasFascia = roof_stream::readFlag(stream);
    mHasSoffit = roof_stream::readFlag(stream);
    mFasciaOnEaves = roof_stream::readFlag(stream);
}

// Versions 1434 to 1445: five widths, five depths (the first depth unused: the rafter depth came before),
// the construction bytes, the fascia sizes and the soffit thickness.
void Roof::readFramingDoubles(baseIOStream& stream)
{
    for (double* width : {&mRafterWidth, &mRidgeWidth, &mSubFasciaWidth, &mLookoutWidth, &mHeaderWidth})
        stream >> *width;
    stream.skip(sizeof(double));
    for (double* depth : {&mRidgeDepth, &mSubFasciaDepth, &mLookoutDepth, &mHeaderDepth})
        stream >> *depth;
    readConstructionBytes(stream);
    stream >> mGableFasciaThickness >> mEaveFasciaThickness >> mGableFasciaHeight >> mEaveFasciaHeight;
    mSoffit->setThickness(roof_stream::readValue<double>(stream));
    mBlockingWidth = mRafterWidth;
    mBlockingDepth = mRafterDepth;
}

void Roof::readFramingArrays(baseIOStream& stream, int version)
{
    using namespace roof_stream;
    LegacyFramingSizes widths{};
    LegacyFramingSizes depths{};
    if (version >= kFramingArraysVersion) {
        for (std::int32_t& width : widths)
            stream >> width;
        for (std::int32_t& depth : depths)
            stream >> depth;
    } else if (version >= kRafterArrayVersion) {
        stream >> widths[0] >> depths[0];
    }
    const Document* const document = getDocPtr();
    if (document != nullptr && document->getDefaultRoofParms() != nullptr)
        convertLegacyFramingSizes(nullptr, widths, depths);
}

void Roof::convertLegacyFramingSizes(const Roof* parametersPlane, const LegacyFramingSizes& widths,
                                     const LegacyFramingSizes& depths)
{
    const Roof fresh;
    const Roof& defaults = parametersPlane != nullptr && parametersPlane != this ? *parametersPlane : fresh;
    const std::array<double Roof::*, 5> widthFields = {&Roof::mRafterWidth, &Roof::mRidgeWidth,
                                                        &Roof::mSubFasciaWidth, &Roof::mLookoutWidth,
                                                        &Roof::mHeaderWidth};
    const std::array<double Roof::*, 5> depthFields = {&Roof::mRafterDepth, &Roof::mRidgeDepth,
                                                        &Roof::mSubFasciaDepth, &Roof::mLookoutDepth,
                                                        &Roof::mHeaderDepth};
    const auto convert = [&](double Roof::*field, std::int32_t legacy) {
        if (legacy != 0)
            this->*field = legacy * sm_frac;
        else
            this->*field = defaults.*field != 0.0 ? defaults.*field : fresh.*field;
    };
    for (std::size_t i = 0; i < widthFields.size(); ++i) {
        convert(widthFields[i], widths[i]);
        convert(depthFields[i], depths[i]);
    }
}

void Roof::readLayers(baseIOStream& stream, int version)
{
    using namespace roof_stream;
    if (version < kLayerListVersion) {
        resetLayers();
        return;
    }
    mLayers.clear();
    const auto count = readValue<std::int32_t>(stream);
    stored_count::checkStoredCount(stream, count, kSmallestLayerBytes);
    mLayers.resize(static_cast<std::size_t>(count));
    for (RoofLayer& layer : mLayers) {
        layer.read(stream);
        layer.setRoof(this);
    }
    if (version < kLayerResetBeforeVersion && (mIsCeilingPlane || !isOuterPlane()))
        resetLayers();
    if (version < kCeilingFromRoomsLayersVersion && isOuterPlane() && mCeilingFromRooms)
        std::erase_if(mLayers, [](const RoofLayer& layer) { return layer.getKind() == RoofLayer::CEILING; });
    else if (version < kCeilingFromRoomsByteVersion && version >= kCeilingFromRoomsLayersVersion && mIsCeilingPlane)
        resetLayers();
}
