// The record of a CAD plan: the current layout, and the fields that older versions kept in place of it or
// beside it, read and converted in their order.
#include "ZKModel/Plan/cadPlan.h"

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Geometry/vector3f.h"
#include "ZKCommon/IO/BitSetIO.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamReading.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Text/CalloutBase.h"
#include "ZKModel/Text/textObj.h"

#include <stdexcept>

namespace cad_plan_stream_detail {

constexpr const char* kSourcePath = "source/CadPlan";
constexpr unsigned kCrossSectionString = 8381;
// The smallest object entry: a null record's marker and type code.
constexpr std::size_t kSmallestEntry = 2;

using stream_reading::readValue;
using stream_reading::skipIf;

// A view type of files before version 1406 outside 2 to 9 stands for a cross section.
std::int32_t legacyViewType(std::int16_t stored)
{
    return stored >= 2 && stored <= 9 ? stored : 10;
}

// An object entry of a list: null for a null record.
lobject* readEntry(baseIOStream& stream)
{
    return StreamableFactory::readObjectAs<lobject>(stream, true);
}

std::int32_t readEntryCount(baseIOStream& stream)
{
    auto const count = readValue<std::int32_t>(stream);
    stored_count::checkStoredCount(stream, count, kSmallestEntry);
    return count;
}

} // namespace cad_plan_stream_detail

// ---- Writing

baseIOStream& cadPlan::write(baseIOStream& stream)
{
    subDocument::write(stream);
    stream << mCadPlanID << static_cast<std::uint8_t>(mSaveFlag ? 1 : 0);
    bit_set_io::writeBitSet(stream, mOptions);
    stream << static_cast<std::int32_t>(mDimensions.size());
    for (dimenLine* dimension : mDimensions)
        dimension->writeObject(stream, true);
    stream << static_cast<std::int32_t>(mAnnotations.size());
    for (lobject* annotation : mAnnotations)
        annotation->writeObject(stream, true);
    mLayers->write(stream);
    mPicture->write(stream);
    mViewTransform.write(stream);
    stream << static_cast<std::uint8_t>(mTransformChanged ? 1 : 0);
    if (mCamID.getID() == TrelmUUID::getNoID())
        StdRaiser<std::runtime_error>::Throw("mCamID.get().getID() != managedDocument::IDType::getNoID()",
                                             cad_plan_stream_detail::kSourcePath, __LINE__);
    mCamID.write(stream);
    return stream;
}

// ---- Reading

baseIOStream& cadPlan::read(baseIOStream& stream)
{
    int const v = stream.getVersion();
    std::bitset<128> oldOptions;
    readHead(stream);
    readLegacyCamera(stream, oldOptions);
    readLegacyDrawingSettings(stream, oldOptions);
    readLegacyCameraPlacement(stream);
    cad_plan_stream_detail::skipIf(stream, v == 318, 4);
    cad_plan_stream_detail::skipIf(stream, v >= 320 && v < 1611, 5);
    cad_plan_stream_detail::skipIf(stream, v >= 1611 && v < 1715, 9);
    if (v >= 324)
        bit_set_io::readBitSet(stream, mOptions);
    if (mLegacyCamera && v < 1428)
        mLegacyCamera->hasLength = mOptions.test(25);
    if (v < 921)
        for (std::size_t bit = 0; bit < 32; ++bit)
            mOptions.set(52 + bit, oldOptions.test(bit));
    if (v >= 485)
        readObjects(stream);
    if (v >= 1016) {
        mViewTransform.read(stream);
        stream >> mTransformChanged;
    }
    readCamera(stream);
    return stream;
}

void cadPlan::readHead(baseIOStream& stream)
{
    namespace d = cad_plan_stream_detail;
    int const v = stream.getVersion();
    subDocument::read(stream);
    mCadPlanID = v < 900 ? d::readValue<std::int16_t>(stream) : d::readValue<std::int32_t>(stream);
    d::skipIf(stream, v < 300, 4);
    // Older files kept two values of the legacy dimension defaults here, which the defaults now hold.
    if (v < 1686) {
        d::skipIf(stream, v < 1681, 2);
        stream.skip(v >= 1356 ? 8 : 2);
    }
    d::skipIf(stream, v < 300, 4);
    d::skipIf(stream, v < 900, 4);
    d::skipIf(stream, v >= 900 && v < 1063, 8);
    d::skipIf(stream, v < 300, 20);
    mSaveFlag = v < 1628 ? d::readValue<std::int16_t>(stream) != 0 : d::readValue<std::uint8_t>(stream) != 0;
    d::skipIf(stream, v < 300, 4);
}

void cadPlan::readLegacyCamera(baseIOStream& stream, std::bitset<128>& oldOptions)
{
    namespace d = cad_plan_stream_detail;
    int const v = stream.getVersion();
    mLegacyCamera.reset();
    if (v < 1628) {
        mLegacyCamera.emplace();
        mLegacyCamera->name = StringUtils::loadString(d::kCrossSectionString);
    }
    if (v < 1620) {
        if (v >= 1428)
            stream >> mLegacyCamera->hasLength;
        mLegacyCamera->length = v >= 1048 ? d::readValue<double>(stream) : d::readValue<std::int16_t>(stream);
        if (v >= 1480)
            mLegacyCamera->drawingKind = d::readValue<std::int32_t>(stream) == 1 ? 1 : 0;
        if (v >= 1530)
            stream >> mLegacyCamera->firstFlag >> mLegacyCamera->secondFlag;
    }
    d::skipIf(stream, v < 1685, 1);
    d::skipIf(stream, v < 300, 1);
    if (v < 324) {
        auto const bits = d::readValue<std::uint32_t>(stream);
        for (std::size_t bit = 0; bit < 32; ++bit)
            oldOptions.set(bit, ((bits >> bit) & 1U) != 0);
    } else if (v < 921) {
        bit_set_io::readBitSet(stream, oldOptions);
    }
    if (v < 938) {
        LayerID dropped;
        dropped.read(stream);
        dropped.read(stream);
    }
    d::skipIf(stream, v < 300, 6);
}

void cadPlan::readLegacyDrawingSettings(baseIOStream& stream, std::bitset<128>&)
{
    namespace d = cad_plan_stream_detail;
    int const v = stream.getVersion();
    // The arrow of the legacy dimension defaults: its type, colour and size, which the defaults now hold.
    if (v < 1431) {
        stream.skip(1);
        if (v >= 332) {
            ColorInfo color;
            color.read(stream);
        } else {
            stream.skip(1);
        }
        stream.skip(2);
    }
    d::skipIf(stream, v < 1063, 1);
    d::skipIf(stream, v < 332, 1);
    if (v >= 332 && v < 1063) {
        ColorInfo dropped;
        dropped.read(stream);
    }
    d::skipIf(stream, v < 1063, 2);
    if (v < 1624)
        stream >> mLegacyCamera->value;
    if (v < 324) {
        auto const bits = d::readValue<std::uint32_t>(stream);
        for (std::size_t bit = 0; bit < 32; ++bit)
            mOptions.set(bit, ((bits >> bit) & 1U) != 0);
    }
    d::skipIf(stream, v < 1624, 2);
}

void cadPlan::readLegacyCameraPlacement(baseIOStream& stream)
{
    namespace d = cad_plan_stream_detail;
    int const v = stream.getVersion();
    if (v < 1620) {
        if (v > 1246) {
            mLegacyCamera->eye.read(stream);
            mLegacyCamera->direction.read(stream);
        } else {
            float x = 0;
            float y = 0;
            float z = 0;
            stream >> x >> y >> z;
            mLegacyCamera->eye = Location3(x, y, z);
            vector3f direction;
            direction.read(stream);
            double const length = direction.getStoredLength();
            mLegacyCamera->direction =
                Vector3(direction.getDX() * length, direction.getDY() * length, direction.getDZ() * length);
        }
    }
    if (v < 1628)
        stream >> mLegacyCamera->floor;
    if (v < 1406)
        mLegacyCamera->viewType = d::legacyViewType(d::readValue<std::int16_t>(stream));
    else if (v < 1620)
        stream >> mLegacyCamera->viewType;
}

void cadPlan::readObjects(baseIOStream& stream)
{
    namespace d = cad_plan_stream_detail;
    int const v = stream.getVersion();
    readDimensions(stream);
    readAnnotations(stream);
    if (v >= 928 || d::readValue<std::uint8_t>(stream) != 0)
        mLayers->read(stream);
    if (v >= 917 || d::readValue<std::uint8_t>(stream) != 0)
        mPicture->read(stream);
    if (v >= 998 && v < 1628)
        stream.readString(mLegacyCamera->name);
}

// An entry that is an object but no dimension line is reported and destroyed: it cannot stand in the list.
void cadPlan::readDimensions(baseIOStream& stream)
{
    std::int32_t const count = cad_plan_stream_detail::readEntryCount(stream);
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<lobject> object(cad_plan_stream_detail::readEntry(stream));
        if (!object)
            continue;
        if (auto* const dimension = dynamic_cast<dimenLine*>(object.get())) {
            object.release();
            addDimList(dimension, 0);
        } else {
            error::MessagingSystem::control().notifyAssert(cad_plan_stream_detail::kSourcePath, __LINE__, -1,
                                                           std::string("dobj != NULL"));
        }
    }
}

void cadPlan::readAnnotations(baseIOStream& stream)
{
    std::int32_t const count = cad_plan_stream_detail::readEntryCount(stream);
    for (std::int32_t i = 0; i < count; ++i) {
        lobject* const object = cad_plan_stream_detail::readEntry(stream);
        if (object == nullptr)
            continue;
        if (dynamic_cast<textObj*>(object) != nullptr || dynamic_cast<CalloutBase*>(object) != nullptr)
            mPicture->addToDeferredReadList(dynamic_cast<CADObject*>(object));
        addAngularDimensionList(object);
    }
}

// Files from version 1768 name the camera by identifier, those from 1620 by a number that the cameras read
// with the document resolve; older files kept the camera itself (getLegacyCamera).
void cadPlan::readCamera(baseIOStream& stream)
{
    int const v = stream.getVersion();
    mLegacyCameraNumber = -1;
    if (v >= 1768)
        mCamID.read(stream);
    else if (v >= 1620)
        stream >> mLegacyCameraNumber;
}
