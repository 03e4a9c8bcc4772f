#pragma once
// Shared pieces of the block tests: plan information with a block list and a defaults store, a program document
// over it that can be named as a Document, and quick builders of blocks and instances.
//
// Other block tests may append their own clearly separated blocks below.

#include <memory>
#include <utility>
#include <vector>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PrefSet.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"

namespace block_test_support {

// Plan information that keeps a block list (owning its blocks) and, when given, a defaults store. Adding a
// block with reuse gives it the number of an equal listed block and answers false; otherwise the block is
// appended under its index.
class BlockPlanInfo : public material_test_support::FakePlanInfo
{
public:
    BlockPlanInfo() = default;
    BlockPlanInfo(const BlockPlanInfo&) = delete;
    BlockPlanInfo& operator=(const BlockPlanInfo&) = delete;
    ~BlockPlanInfo() override { blocks.deleteAll(); }

    SparsePtrArray<cadBlock*>* getCadBlockList() const override { return &blocks; }
    bool addCadBlock(cadBlock* block, bool reuse) override
    {
        ++addCalls;
        if (reuse)
            for (cadBlock* listed : blocks)
                if (listed != nullptr && listed->isSame(*block)) {
                    block->setSequence(listed->getSequence());
                    return false;
                }
        const long index = blocks.getCount();
        blocks.setAt(index, block);
        block->setSequence(index);
        return true;
    }
    DefaultsOwner* getDefaultsOwner() const override { return defaults; }

    // Lists the block under the next index and answers the index.
    long list(std::unique_ptr<cadBlock> block)
    {
        const long index = blocks.getCount();
        block->setSequence(index);
        blocks.setAt(index, block.release());
        return index;
    }

    mutable SparsePtrArray<cadBlock*> blocks;
    DefaultsOwner* defaults = nullptr;
    int addCalls = 0;
};

// The program's document over a plan information. Its Document is a token of its own address: the model
// library only compares and passes Documents on.
class BlockDocument : public material_test_support::PlanDocument, public model_test_support::NoAssociatedData
{
public:
    explicit BlockDocument(BlockPlanInfo* info) : PlanDocument(info) {}
    Document& getDocument() override { return *reinterpret_cast<Document*>(this); }
};

// A block whose box runs up the y axis from the origin: length `length`, width `width`, with the items.
inline std::unique_ptr<cadBlock> makeBlock(double length, double width, std::vector<CADObject*> items = {})
{
    auto block = std::make_unique<cadBlock>();
    block->setAxis(pvector(location(0.0, 0.0), vector(0.0, 1.0, length)));
    block->setWidth(width);
    for (CADObject* item : items)
        block->addToBlock(item);
    return block;
}

// An instance placed with base-line start `start`, unit direction (dx, dy), length and width.
inline void placeInstance(cadBlockInst& instance, const location& start, double dx, double dy, double length,
                          double width)
{
    instance.setAxis(pvector(start, vector(dx, dy, length)));
    instance.setWidth(width);
}

// A boolean preference of the program registered with the value while the object lives, then switched off.
class BooleanPreference
{
public:
    BooleanPreference(unsigned id, bool value) : mId(id) { set(value); }
    ~BooleanPreference() { set(false); }
    BooleanPreference(const BooleanPreference&) = delete;
    BooleanPreference& operator=(const BooleanPreference&) = delete;

private:
    void set(bool value)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(mId, "block test preference", std::any(value)));
    }

    unsigned mId;
};

} // namespace block_test_support

// ---- Block definitions: a document whose plan information keeps the block list through the default add
// (reuse, unique names), knows the document's instances, text items and a factory for block records.

#include <cstdint>
#include <functional>
#include <string>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Polyline/polyLine.h"

namespace cad_block_test_support {

// A plan information that owns the document's block list, adds blocks through the interface's own add and
// knows the block instances of its document.
class ListPlanInfo : public material_test_support::FakePlanInfo
{
public:
    ListPlanInfo() = default;
    ListPlanInfo(const ListPlanInfo&) = delete;
    ListPlanInfo& operator=(const ListPlanInfo&) = delete;
    ~ListPlanInfo() { blocks.deleteAll(); }

    SparsePtrArray<cadBlock*>* getCadBlockList() const override { return &blocks; }
    Document* getBlockListDocument() const override { return document; }
    void forEachBlockInstance(const std::function<void(cadBlockInst&)>& action) override
    {
        for (cadBlockInst* instance : instances)
            action(*instance);
    }

    mutable SparsePtrArray<cadBlock*> blocks;
    Document* document = nullptr;
    std::vector<cadBlockInst*> instances;
};

// The program's document, live while it exists, with a block list in its plan information.
class ListDocument : public model_test_support::TestDocument, public DocumentInterface
{
public:
    ListDocument() { info.document = &getDocument(); }
    ~ListDocument() { info.blocks.deleteAll(); }
    ListDocument(const ListDocument&) = delete;
    ListDocument& operator=(const ListDocument&) = delete;

    Document& getDocument() override { return *reinterpret_cast<Document*>(&mDocumentTag); }
    genPlanInfo* getGenPlanInfo() const override { return const_cast<ListPlanInfo&>(info).info(); }

    // Appends the block to the list (no reuse) and answers it.
    cadBlock& list(std::unique_ptr<cadBlock> block)
    {
        cadBlock& listed = *block;
        info.addCadBlock(block.release(), false);
        return listed;
    }

    material_test_support::FakePlanInfoResolver resolver;
    ListPlanInfo info;

private:
    int mDocumentTag = 0;
};

// Makes the objects that block records hold: lines, polylines, blocks and block instances.
class BlockFactory : public stream_test_support::StrictTestFactory
{
public:
    BlockFactory() { setFactory(this); }
    ~BlockFactory() override { setFactory(nullptr); }
    BlockFactory(const BlockFactory&) = delete;
    BlockFactory& operator=(const BlockFactory&) = delete;

    Streamable* createObject(short type, Document*) override
    {
        switch (type) {
        case Line::kLineType:
            return new Line;
        case polyLine::kPolyLineType:
            return new polyLine;
        case cadBlock::kCadBlockType:
            return new cadBlock;
        case cadBlockInst::kType:
            return new cadBlockInst;
        default:
            return nullptr;
        }
    }
};

inline Line* newLine(double x1, double y1, double x2, double y2)
{
    return new Line(pvector(location(x1, y1), location(x2, y2)));
}

// An instance that refers to the listed block by its sequence, attached to the document when one is given.
inline cadBlockInst* newInstanceOf(const cadBlock& block, Document* document = nullptr)
{
    auto* const instance = new cadBlockInst(document);
    instance->setBlockSequence(block.getSequence());
    return instance;
}

} // namespace cad_block_test_support
