#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Block/SymbolData.h"
#include "ZKModel/Block/SymbolDataLegacyList.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Box/libElement.h"
#include "ZKModel/Symbol/PartSymbol.h"
#include "ZKModel/Symbol/Sym3DDXF.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace symbol_data_test {

using material_test_support::Bytes;
using material_test_support::readsAll;
using material_test_support::writtenBytes;
using testsupport::ByteBuilder;

// Makes DXF symbols and blocks from their records.
class SymbolFactory : public stream_test_support::StrictTestFactory
{
public:
    SymbolFactory() { setFactory(this); }
    ~SymbolFactory() override { setFactory(nullptr); }
    SymbolFactory(const SymbolFactory&) = delete;
    SymbolFactory& operator=(const SymbolFactory&) = delete;

    Streamable* createObject(short type, Document*) override
    {
        switch (type) {
        case sym3DDxf::typeCode:
            return new sym3DDxf;
        case cadBlock::kCadBlockType:
            return new cadBlock;
        default:
            return nullptr;
        }
    }
};

// A DXF symbol told apart from others by its one material name.
std::unique_ptr<sym3DDxf> dxfNamed(const std::string& name)
{
    auto dxf = std::make_unique<sym3DDxf>();
    dxf->setMaterialNames({name});
    return dxf;
}

std::string nameOf(const sym3DDxf* dxf)
{
    return dxf == nullptr || dxf->getMaterialNames().empty() ? std::string() : dxf->getMaterialNames().front();
}

// The whole object record of the DXF symbol, with its marker.
Bytes recordOf(sym3DDxf& dxf)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    dxf.writeObject(stream, true);
    return Bytes(bytes.begin(), bytes.end());
}

// The body alone, as old lists keep it.
Bytes bodyOf(sym3DDxf& dxf)
{
    return writtenBytes(dxf);
}

TEST(SymbolDataTest, EachDistinctDxfSymbolIsStoredOnce)
{
    SymbolData data;
    EXPECT_TRUE(data.empty());
    std::unique_ptr<sym3DDxf> first = dxfNamed("oak");
    bool added = false;
    EXPECT_EQ(data.addDxf(*first, added), 0);
    EXPECT_TRUE(added);
    sym3DDxf* const stored = first.release();

    // An equal symbol answers the stored index and stays with the caller.
    std::unique_ptr<sym3DDxf> same = dxfNamed("oak");
    EXPECT_EQ(data.addDxf(*same, added), 0);
    EXPECT_FALSE(added);

    std::unique_ptr<sym3DDxf> other = dxfNamed("pine");
    EXPECT_EQ(data.addDxf(*other, added), 1);
    EXPECT_TRUE(added);
    sym3DDxf* const storedOther = other.release();

    EXPECT_EQ(data.getDxf(0), stored);
    EXPECT_EQ(data.getDxf(1), storedOther);
    EXPECT_FALSE(data.empty());
}

TEST(SymbolDataTest, LookupsOutsideTheSlotsAnswerNull)
{
    SymbolData data;
    data.addDxf(*dxfNamed("oak").release());
    for (const int index : {-1, 1, 50}) {
        EXPECT_EQ(data.getDxf(index), nullptr) << index;
        EXPECT_EQ(data.getCadBlock(index), nullptr) << index;
    }
    EXPECT_EQ(data.getCadBlock(0), nullptr);
}

TEST(SymbolDataTest, EmptyDataStoresTwoZeroCounts)
{
    const SymbolData data;
    EXPECT_EQ(writtenBytes(data), ByteBuilder().i32(0).i32(0).bytes());
}

// Stored symbol data with no blocks and the DXF symbols "oak", an empty slot and "pine".
Bytes dataWithAnEmptySlot()
{
    return ByteBuilder()
        .i32(0)
        .i32(3)
        .u8(1)
        .raw(recordOf(*dxfNamed("oak")))
        .u8(0)
        .u8(1)
        .raw(recordOf(*dxfNamed("pine")))
        .bytes();
}

TEST(SymbolDataTest, EmptySlotsSurviveAReadAndAWrite)
{
    const SymbolFactory factory;
    SymbolData data;
    const Bytes stored = dataWithAnEmptySlot();
    EXPECT_TRUE(readsAll(data, stored, currentStreamVersion));
    EXPECT_EQ(nameOf(data.getDxf(0)), "oak");
    EXPECT_EQ(data.getDxf(1), nullptr);
    EXPECT_EQ(nameOf(data.getDxf(2)), "pine");
    EXPECT_EQ(writtenBytes(data), stored);
}

TEST(SymbolDataTest, ACopyRenumbersWithoutGaps)
{
    const SymbolFactory factory;
    SymbolData data;
    ASSERT_TRUE(readsAll(data, dataWithAnEmptySlot(), currentStreamVersion));
    const SymbolData copy(data);
    EXPECT_EQ(copy.getDxfSlotCount(), 2);
    EXPECT_EQ(nameOf(copy.getDxf(0)), "oak");
    EXPECT_EQ(nameOf(copy.getDxf(1)), "pine");
    EXPECT_NE(copy.getDxf(0), data.getDxf(0));
}

TEST(SymbolDataTest, ReadingReplacesTheContentAndKeepsTheVersion)
{
    const SymbolFactory factory;
    SymbolData data;
    data.addDxf(*dxfNamed("old").release());
    std::vector<unsigned char> bytes;
    const Bytes stored = ByteBuilder().i32(0).i32(1).u8(1).raw(recordOf(*dxfNamed("new"))).bytes();
    bytes.assign(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(bytes, 1500, baseIOStream::in);
    data.read(stream);
    EXPECT_EQ(nameOf(data.getDxf(0)), "new");
    EXPECT_EQ(data.getDxfSlotCount(), 1);
    // The symbol's own body is of the newest version; what follows the symbol data is read at theirs.
    EXPECT_EQ(stream.getVersion(), 1500);
}

TEST(SymbolDataTest, AnObjectOfAnotherKindLeavesItsSlotEmpty)
{
    const SymbolFactory factory;
    const model_test_support::ShownMessages shown;
    SymbolData data;
    // A DXF symbol where a block should be, then a proper DXF symbol.
    const Bytes stored = ByteBuilder()
                             .i32(2)
                             .u8(1)
                             .raw(recordOf(*dxfNamed("misplaced")))
                             .u8(0)
                             .i32(1)
                             .u8(1)
                             .raw(recordOf(*dxfNamed("oak")))
                             .bytes();
    EXPECT_TRUE(readsAll(data, stored, currentStreamVersion));
    EXPECT_EQ(data.getCadBlock(0), nullptr);
    EXPECT_EQ(nameOf(data.getDxf(0)), "oak");
    EXPECT_EQ(shown.ids(), std::vector<long>{272032347});
}

// A symbol part whose DXF symbol goes into the symbol data it is given; it keeps its index and owner.
class StoringPart : public PartSymbol
{
public:
    explicit StoringPart(std::string name) : mName(std::move(name)) {}
    lobject* getPartObject() const override { return nullptr; }
    bool hasDataOwner() const override { return owner != nullptr; }
    void setDataOwner(const libElement* element) override { owner = element; }
    void generateSymbolData(SymbolData* data, libElement* element) override
    {
        index = data->addDxf(*dxfNamed(mName).release());
        owner = element;
    }
    void updatePlanData(Document&) override {}

    int index = -1;
    const libElement* owner = nullptr;

private:
    std::string mName;
};

class ObjectWithParts : public model_test_support::TestObject
{
public:
    int getNumberofSymbolParts() const override { return static_cast<int>(parts.size()); }
    PartSymbol* getPartSymbol(int part) const override { return parts[static_cast<std::size_t>(part)]; }

    std::vector<PartSymbol*> parts;
};

TEST(SymbolDataTest, GathersTheSymbolsOfAnObjectsParts)
{
    StoringPart first("oak");
    StoringPart second("pine");
    ObjectWithParts object;
    object.parts = {&first, nullptr, &second};
    libElement owner(0);
    const SymbolData data(object, &owner);
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(second.index, 1);
    EXPECT_EQ(first.owner, &owner);
    EXPECT_EQ(nameOf(data.getDxf(1)), "pine");
}

// ---- Legacy lists

struct LegacyCase
{
    const char* what;
    int version;
    Bytes bytes;
    std::vector<int> marked;
    std::int32_t lastIndex;
    std::int32_t slotCount;
};

TEST(LegacyObjListTest, MarksTheSlotsItsIndicesName)
{
    const std::vector<LegacyCase> cases = {
        {"indices 0, 2 and 4", 400,
         ByteBuilder().i32(10).i32(3).i32(4).i32(3).i32(0).i32(-1).i32(2).i32(-1).i32(4).bytes(), {0, 2, 4}, 4, 10},
        {"slot count raised to cover the last index", 400, ByteBuilder().i32(1).i32(2).i32(2).i32(2).i32(2).i32(1).i32(-1).bytes(),
         {1, 2}, 2, 3},
        {"an index beyond the last index has no slot", 400, ByteBuilder().i32(5).i32(2).i32(1).i32(2).i32(7).i32(0).bytes(),
         {0}, 1, 5},
        {"no slots", 400, ByteBuilder().i32(0).i32(0).i32(-1).i32(0).bytes(), {}, -1, 1},
        {"counts of version 308", 308, ByteBuilder().i16(9).i16(3).bytes(), {0, 1, 2}, 2, 3},
        {"counts before version 300", 299, ByteBuilder().raw(Bytes(4, 0)).i16(9).i16(2).raw(Bytes(4, 0)).bytes(), {0, 1}, 1, 2},
    };
    for (const LegacyCase& c : cases) {
        legacy_objList<sym3DDxf> list(10);
        EXPECT_TRUE(readsAll(list, c.bytes, c.version)) << c.what;
        std::vector<int> marked;
        for (int slot = 0; slot < list.slotsHeld(); ++slot)
            if (list.isMarked(slot))
                marked.push_back(slot);
        EXPECT_EQ(marked, c.marked) << c.what;
        EXPECT_EQ(list.getLastIndex(), c.lastIndex) << c.what;
        EXPECT_EQ(list.getSlotCount(), c.slotCount) << c.what;
    }
}

TEST(LegacyObjListTest, ImpossibleLastIndexIsBadData)
{
    for (const std::int32_t lastIndex : {-2, 1000000}) {
        legacy_objList<sym3DDxf> list(10);
        EXPECT_THROW(readsAll(list, ByteBuilder().i32(1).i32(1).i32(lastIndex).i32(1).i32(0).bytes(), 400),
                     baseIOStream::exception)
            << lastIndex;
    }
}

TEST(LegacyObjListTest, WritingIsAFaultAndWritesNothing)
{
    const model_test_support::ShownMessages shown;
    legacy_objList<sym3DDxf> list(10);
    EXPECT_TRUE(writtenBytes(list).empty());
    EXPECT_EQ(material_test_support::reported(shown), std::vector<std::string>{"false"});
}

TEST(LegacyObjListTest, FillsTheMarkedSlotsFromTheFollowingRecords)
{
    const Bytes records = ByteBuilder()
                              .raw(material_test_support::record(sym3DDxf::typeCode, bodyOf(*dxfNamed("first"))))
                              .raw(material_test_support::record(sym3DDxf::typeCode, bodyOf(*dxfNamed("second"))))
                              .raw(material_test_support::record(sym3DDxf::typeCode, bodyOf(*dxfNamed("third"))))
                              .bytes();
    material_test_support::RecordFile file(records, 400);
    legacy_objList<sym3DDxf> list(10);
    ASSERT_TRUE(readsAll(list, ByteBuilder().i32(10).i32(3).i32(4).i32(3).i32(0).i32(-1).i32(2).i32(-1).i32(4).bytes(), 400));
    list.readRelatedObjects(file.io);
    EXPECT_EQ(nameOf(list.getAt(0)), "first");
    EXPECT_EQ(list.getAt(1), nullptr);
    EXPECT_EQ(nameOf(list.getAt(2)), "second");
    EXPECT_EQ(nameOf(list.getAt(4)), "third");
}

// Symbol data of version 1000: an empty legacy block list, then a legacy DXF list with its bodies.
Bytes legacySymbolData(const Bytes& dxfBodies)
{
    return ByteBuilder()
        .i32(10).i32(0).i32(-1).i32(0)
        .i32(10).i32(2).i32(2).i32(2).i32(0).i32(-1).i32(2)
        .raw(dxfBodies)
        .bytes();
}

TEST(SymbolDataTest, OlderDataReadsLegacyListsKeepingTheSlots)
{
    const Bytes bodies = ByteBuilder().raw(bodyOf(*dxfNamed("oak"))).raw(bodyOf(*dxfNamed("pine"))).bytes();
    SymbolData data;
    EXPECT_TRUE(readsAll(data, legacySymbolData(bodies), 1000));
    EXPECT_EQ(nameOf(data.getDxf(0)), "oak");
    EXPECT_EQ(data.getDxf(1), nullptr);
    EXPECT_EQ(nameOf(data.getDxf(2)), "pine");
}

TEST(SymbolDataTest, ALegacyBodyCutShortKeepsTheObjectsBeforeIt)
{
    const Bytes whole = bodyOf(*dxfNamed("pine"));
    const Bytes bodies = ByteBuilder().raw(bodyOf(*dxfNamed("oak"))).raw(Bytes(whole.begin(), whole.begin() + 6)).bytes();
    SymbolData data;
    EXPECT_THROW(readsAll(data, legacySymbolData(bodies), 1000), baseIOStream::exception);
    EXPECT_EQ(nameOf(data.getDxf(0)), "oak");
    EXPECT_EQ(data.getDxf(2), nullptr);
}

} // namespace symbol_data_test
