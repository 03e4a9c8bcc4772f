#pragma once
// Path sections for tests: a section of no kind of its own (interior, footprint from its path, height 0), a
// library symbol that stores one number, an object factory that makes moldings and such symbols, and the
// path section's part of records of the older layout.

#include <cstdint>
#include <vector>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/OtherObjects/DeprecatedLObject.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/Symbol/PartSymbol.h"
#include "ZKModel/tests/support/LegacyPolylineRecordBytes.h"
#include "ZKModel/tests/support/MaterialsListRecordBytes.h"
#include "ZKModel/tests/support/RailingTestSupport.h"
#include "source/Stairs/pathSection.h"
#include "tests/support/ByteBuilder.h"

namespace path_section_test_support {

class TestSection : public pathSection
{
public:
    TestSection() = default;
    TestSection(const TestSection& other) : Streamable(other), pathSection(other) {}

    bool isExterior() const override { return false; }
    polyLineS2* makeFootprint(bool shrinkJoinedEnds) const override { return buildFootprint(shrinkJoinedEnds); }
    double getHeightAt(const location&, bool) const override { return 0.0; }
    RailingObject* getDefaultRailingObject() const override { return nullptr; }
    TestSection* makeCopy() const override { return new TestSection(*this); }
};

// A library symbol holding one stored number.
class TestSymbol : public DeprecatedLObject, public PartSymbol
{
public:
    static constexpr std::int16_t kType = 114;

    explicit TestSymbol(std::int32_t stored = 0) : value(stored) {}
    TestSymbol(const TestSymbol& other)
        : Streamable(other), DeprecatedLObject(other), PartSymbol(other), value(other.value)
    {
    }

    std::int16_t which() const override { return kType; }
    TestSymbol* makeCopy() const override { return new TestSymbol(*this); }
    baseIOStream& write(baseIOStream& stream) override { return stream << value; }
    baseIOStream& read(baseIOStream& stream) override { return stream >> value; }
    lobject* getPartObject() const override { return nullptr; }
    bool hasDataOwner() const override { return false; }
    void setDataOwner(const libElement*) override {}
    void generateSymbolData(SymbolData*, libElement*) override {}
    void updatePlanData(Document&) override {}

    std::int32_t value;
};

// Installed for its lifetime: path edges with their box records, moldings, library symbols and a record of
// another class.
class SymbolFactory : public railing_test_support::MoldingFactory
{
public:
    Streamable* createObject(short type, Document* document) override
    {
        switch (type) {
        case TestSymbol::kType:
            return new TestSymbol;
        case Line::kLineType:
            return new Line;
        case lineBox::kTypeCode:
            return new lineBox;
        default:
            return MoldingFactory::createObject(type, document);
        }
    }
};

// The record of the older layout: an empty polyline, the width and what the version holds.
struct OldRecord
{
    int version;
    testsupport::ByteBuilder heights;
    testsupport::ByteBuilder links;
};

inline std::vector<std::uint8_t> oldRecord(const OldRecord& record)
{
    const int v = record.version;
    testsupport::ByteBuilder bytes;
    bytes.raw(legacy_polyline_record::oldRecord({v, 0, false, std::nullopt}));
    if (v >= 505)
        bytes.raw(materials_list_record_bytes::emptyComponentsBytes(v));
    bytes.f64(36.0);
    if (v < 1610)
        bytes.raw(std::vector<std::uint8_t>(8, 0xEE));
    bytes.raw(record.heights.bytes());
    bytes.raw(record.links.bytes());
    if (v < 1610)
        bytes.raw(std::vector<std::uint8_t>(4, 0xEE));
    if (v >= 1707)
        bytes.i16(2).i16(4);
    if (v >= 1699)
        bytes.u8(1);
    if (v >= 1707)
        bytes.u8(1).u8(0);
    if (v >= 1716)
        bytes.u8(0);
    return bytes.bytes();
}

} // namespace path_section_test_support
