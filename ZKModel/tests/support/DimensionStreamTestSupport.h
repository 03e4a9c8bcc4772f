#pragma once
// Shared pieces of the dimension record tests: a factory for mark types, dimension lines and CAD lines (and
// one that adds the arrow settings old lines bring along), and the byte layout of a current mark record.

#include <cstdint>

#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/IDManager/TrelmUUID.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/DimenMarkTypeFamily.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "tests/support/ByteBuilder.h"

namespace dimension_stream_test_support {

// Installs itself while it lives.
class DimensionFactory : public stream_test_support::StrictTestFactory
{
public:
    DimensionFactory() { setFactory(this); }
    ~DimensionFactory() override { setFactory(nullptr); }
    DimensionFactory(const DimensionFactory&) = delete;
    DimensionFactory& operator=(const DimensionFactory&) = delete;

    Streamable* createObject(short type, Document*) override
    {
        switch (type) {
        case LegacyDimenMarkType::kTypeCode:
            return new LegacyDimenMarkType;
        case CabinetDimenMarkType::kTypeCode:
            return new CabinetDimenMarkType;
        case WallDimenMarkType::kTypeCode:
            return new WallDimenMarkType;
        case Line::kLineType:
            return new Line;
        case dimenLine::kTypeCode:
            return new dimenLine(nullptr, nullptr);
        default:
            return nullptr;
        }
    }
};

// The dimension records' factory, with the arrow settings that old lines bring along.
class ArrowDimensionFactory : public DimensionFactory
{
public:
    Streamable* createObject(short type, Document* document) override
    {
        if (type == arrowInfo::kTypeCode)
            return new arrowInfo;
        return DimensionFactory::createObject(type, document);
    }
};

// The current record of a mark with the given distances, marked index and identifier, number offset
// (3, 4), extension offset 1, above 2, no defaults, below 4, no stretch, proximity fixed, centre line, and
// a cabinet mark type of side 1 and part 3.
inline testsupport::ByteBuilder currentMarkBytes(double along, double beside, std::int32_t index,
                                                 const TrelmUUID& id)
{
    const TrelmUUID::Bytes raw = id.toBytes();
    testsupport::ByteBuilder bytes;
    bytes.f64(along).f64(beside).i32(index).raw({raw.begin(), raw.end()});
    bytes.f64(0.6).f64(0.8).f64(5.0);
    bytes.f64(1.0).f64(2.0).u8(0).f64(4.0).u8(0).u8(1).u8(1);
    bytes.i16(CabinetDimenMarkType::kTypeCode).i32(1).i32(3);
    return bytes;
}

// A mark with the values of currentMarkBytes apart from distances, index and object.
inline dimenMark markWithCurrentSettings(double along, double beside, std::int32_t index)
{
    dimenMark mark;
    mark.setDistanceFromDimenStart(along);
    mark.setDistToMark(beside);
    mark.setMarkedIndex(index);
    mark.setNumOffset(vector(3.0, 4.0));
    mark.setExtOffset(1.0);
    mark.setExtAbove(2.0);
    mark.setUseDefaultExt(false);
    mark.setExtBelow(4.0);
    mark.setStretch(false);
    mark.setProximityFixed(true);
    mark.setIsCenterline(true);
    mark.setMarkType(std::make_shared<CabinetDimenMarkType>(1, 3));
    return mark;
}

} // namespace dimension_stream_test_support
