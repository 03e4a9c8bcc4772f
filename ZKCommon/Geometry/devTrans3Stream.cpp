// Reading and writing the 3-D view transform: the current layout and those of older streams.

#include "ZKCommon/Geometry/devTrans3.h"

#include <algorithm>
#include <cstdint>

#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/location3f_v11.h"
#include "ZKCommon/Geometry/vector3f.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace devtrans3_stream_detail {

// Stream versions at which the layout changed.
constexpr int kVersionWithCurrentLayout = 1262;
constexpr int kVersionWithZoom = 1495;
constexpr int kVersionWithoutLeadingValue = 1098;
constexpr int kVersionWithDoubles = 900;
constexpr int kVersionWithDoubleCamera = 1247;
constexpr int kVersionWithoutSixBytes = 907;
constexpr int kVersionWithDoubleFirstRect = 315;
constexpr int kVersionWithDoubleSecondRect = 994;

// The factor of isNearlyEqual by which a stored eye factor counts as missing.
constexpr double kMissingEyeFactor = 1000.0;

// A number of the old layouts: a double, or a 4-byte float in the oldest ones.
double readNumber(baseIOStream& stream, bool asDouble)
{
    if (asDouble) {
        double value = 0.0;
        stream >> value;
        return value;
    }
    float value = 0.0f;
    stream >> value;
    return value;
}

void skipNumbers(baseIOStream& stream, unsigned count, bool asDouble)
{
    stream.skip(count * (asDouble ? sizeof(double) : sizeof(float)));
}

// A rectangle of four doubles, or of four 32-bit integers.
void skipRectangle(baseIOStream& stream, bool asDoubles)
{
    stream.skip(4 * (asDoubles ? sizeof(double) : sizeof(std::int32_t)));
}

} // namespace devtrans3_stream_detail

baseIOStream& devTrans3::read(baseIOStream& stream)
{
    genTrans::read(stream);
    if (stream.getVersion() >= devtrans3_stream_detail::kVersionWithCurrentLayout)
        readCurrentLayout(stream);
    else
        readOldLayout(stream);
    setMatrices();
    return stream;
}

void devTrans3::readCurrentLayout(baseIOStream& stream)
{
    modelTransform.read(stream);
    perspectiveTransform.read(stream);
    stream >> aroundZDeg >> fromZDeg;
    std::uint8_t anglesFlag = 0;
    stream >> anglesFlag;
    useAngles = anglesFlag != 0;
    eyeToCenterLog.read(stream);
    stream >> nearClippingDistance >> farClippingDistance >> perspective >> viewFlags >> transformID >> matricesStamp;
    if (stream.getVersion() >= devtrans3_stream_detail::kVersionWithZoom) {
        zoomTransform.read(stream);
        stream >> orthographicSize >> perspectiveFOV;
    } else {
        deriveZoomFromProjection();
    }
}

void devTrans3::readOldLayout(baseIOStream& stream)
{
    using namespace devtrans3_stream_detail;
    const int version = stream.getVersion();
    const bool doubles = version >= kVersionWithDoubles;
    if (version < kVersionWithoutLeadingValue)
        skipNumbers(stream, 1, doubles);
    transform3 storedToDevice;
    storedToDevice.read(stream);
    fromDeviceTransform.read(stream);
    transform3().read(stream);
    aroundZDeg = readNumber(stream, doubles);
    fromZDeg = readNumber(stream, doubles);
    useAngles = true;
    skipNumbers(stream, 1, doubles);

    Vector3 eyeVector;
    Location3 eye;
    if (version >= kVersionWithDoubleCamera) {
        eyeVector.read(stream);
        eye.read(stream);
    } else {
        vector3f oldVector;
        oldVector.read(stream);
        eyeVector = Vector3(oldVector);
        location3f_v11 oldEye;
        oldEye.read(stream);
        eye = oldEye;
    }
    double factor = readNumber(stream, doubles);
    if (isNearlyEqual(factor, 0.0, kMissingEyeFactor))
        factor = 1.0;
    eyeToCenterLog = PVector3(eye, -eyeVector * factor);

    stream >> perspective >> viewFlags;
    skipNumbers(stream, 4, doubles);
    std::int16_t divisor = 0;
    stream >> divisor;
    if (version < kVersionWithoutSixBytes)
        stream.skip(6);
    stream >> transformID;
    stream.skip(3);
    skipRectangle(stream, version >= kVersionWithDoubleFirstRect);
    skipNumbers(stream, 4, doubles);
    stream >> matricesStamp;
    skipRectangle(stream, version >= kVersionWithDoubleSecondRect);
    stream.skip(3);

    const double c = std::max<std::int16_t>(divisor, 1);
    const Vector3 scale(storedToDevice.getScaleX() / c, storedToDevice.getScaleY() / c, storedToDevice.getScaleZ());
    extractFromToDevice(storedToDevice, scale, eyeToCenterLog);
}

baseIOStream& devTrans3::write(baseIOStream& stream)
{
    genTrans::write(stream);
    modelTransform.write(stream);
    perspectiveTransform.write(stream);
    stream << aroundZDeg << fromZDeg << static_cast<std::uint8_t>(useAngles ? 1 : 0);
    eyeToCenterLog.write(stream);
    stream << nearClippingDistance << farClippingDistance << perspective << viewFlags << transformID << matricesStamp;
    zoomTransform.write(stream);
    return stream << orthographicSize << perspectiveFOV;
}
