#pragma once
// Shared pieces of the CAD object tests: a minimal concrete CAD object over one stored segment, and a builder
// of the common CAD-object fields as each stream version stores them.

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"

#include "tests/support/ByteBuilder.h"

#include <cstdint>

namespace cad_object_test_support {

using container_test_support::Bytes;
using container_test_support::written;

// A CAD object that keeps the segment it is given and drops the one old streams carry.
class PlainCADObject : public CADObject
{
public:
    PlainCADObject() = default;
    explicit PlainCADObject(const pvector& segment) : mSegment(segment) {}

    lobject* makeCopy() const override { return new PlainCADObject(*this); }
    std::int16_t which() const override { return 701; }
    const pvector& getObjectPVector() const override { return mSegment; }
    void move2D(const vector& offset) override { mSegment.start = mSegment.start + offset; }
    void vresize(const location& fixedPoint, double xFactor, double yFactor) override
    {
        CADObject::vresize(fixedPoint, xFactor, yFactor);
        mSegment.vresize(fixedPoint, xFactor, yFactor);
    }

private:
    pvector mSegment;
};

// Creates the arrow settings that optional data carries.
class ArrowFactory : public stream_test_support::StrictTestFactory
{
public:
    ArrowFactory() { setFactory(this); }
    ~ArrowFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        return type == arrowInfo::kTypeCode ? new arrowInfo : nullptr;
    }
};

// The common fields of a CAD object record.
struct CommonFields
{
    std::int32_t sequence = -1;
    std::int16_t lineType = -1;
    std::int16_t width = -1;
    std::int32_t layer = 0;
    std::int16_t page = 0;
    std::uint8_t packed1 = 0x20;
    std::uint8_t packed2 = 0x20;
    std::uint8_t packed3 = 0;
    RGBColor colour;
};

// The common fields from the sequence on, as streams from version 1364 store them.
inline Bytes modernFields(const CommonFields& fields, int version = currentStreamVersion)
{
    testsupport::ByteBuilder bytes;
    bytes.i32(fields.sequence).i16(fields.lineType);
    bytes.raw(written([&](baseIOStream& stream) { fields.colour.write(stream); }, version));
    bytes.i16(fields.width);
    bytes.raw(written([&](baseIOStream& stream) { LayerID(fields.layer).write(stream); }, version));
    bytes.i16(fields.page).u8(fields.packed1).u8(fields.packed2).u8(fields.packed3);
    return bytes.bytes();
}

// The model-object head of an object as it writes it at the current version.
inline Bytes modelObjectHead(ModelObject& object)
{
    return written([&](baseIOStream& stream) { object.ModelObject::write(stream); });
}

// An unmanaged identifier as streams from 1617 to 1633 store it; an empty optional data block.
inline Bytes legacyHead(int version)
{
    testsupport::ByteBuilder bytes;
    bytes.u32(0xFFFFFFFF);
    if (version >= 1619)
        bytes.u8(0);
    return bytes.bytes();
}

} // namespace cad_object_test_support
