#include <stdexcept>

#include <gtest/gtest.h>

#include "ZKCommon/Error/ArtException.h"
#include "ZKModel/Plan/CadPlanOwner.h"
#include "ZKModel/Plan/FindWallInterface.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace cad_plan_owner_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using testsupport::ByteBuilder;

// An empty CAD plan whose record is one number: 77 when written, whatever was stored when read.
class TestCadPlan : public model_test_support::EmptyCadPlan
{
public:
    using EmptyCadPlan::EmptyCadPlan;

    baseIOStream& write(baseIOStream& stream) override { return stream << std::int32_t{77}; }
    baseIOStream& read(baseIOStream& stream) override { return stream >> value; }

    std::int32_t value = 0;
};

// An owner over a plain list; ids are given in order.
class TestOwner : public CadPlanOwner
{
public:
    std::optional<cadPlan*> findCadPlan(std::int32_t id) override
    {
        for (auto& plan : mPlans)
            if (plan->getCadPlanID() == id)
                return plan.get();
        return std::nullopt;
    }
    cadPlan& insertCadPlan(std::unique_ptr<cadPlan> plan, bool) override
    {
        plan->setCadPlanID(getAvailableCadPlanID());
        setAvailableCadPlanID(getAvailableCadPlanID() + 1);
        mPlans.push_back(std::move(plan));
        refresh();
        return *mPlans.back();
    }
    std::unique_ptr<cadPlan> extractCadPlan(cadPlan& plan) override
    {
        for (auto it = mPlans.begin(); it != mPlans.end(); ++it)
            if (it->get() == &plan) {
                std::unique_ptr<cadPlan> taken = std::move(*it);
                mPlans.erase(it);
                refresh();
                return taken;
            }
        return nullptr;
    }
    const std::vector<cadPlan*>& getCadPlans() override { return mView; }

private:
    void refresh()
    {
        mView.clear();
        for (auto& plan : mPlans)
            mView.push_back(plan.get());
    }

    std::vector<std::unique_ptr<cadPlan>> mPlans;
    std::vector<cadPlan*> mView;
};

class PlanFactory : public stream_test_support::StrictTestFactory
{
public:
    explicit PlanFactory(managedDocument& document) : mDocument(document) { setFactory(this); }
    ~PlanFactory() override { setFactory(nullptr); }
    Streamable* createObject(short type, Document*) override
    {
        if (type == TestCadPlan::kType)
            return new TestCadPlan(mDocument);
        if (type == container_test_support::OtherRecord::kType)
            return new container_test_support::OtherRecord;
        return nullptr;
    }

private:
    managedDocument& mDocument;
};

class CadPlanOwnerTest : public ::testing::Test
{
protected:
    void addThreePlans()
    {
        for (int i = 0; i < 3; ++i)
            owner.addCadPlan(std::make_unique<TestCadPlan>(document), false);
        owner.getCadPlans()[1]->setSaveFlag(true);
    }

    model_test_support::TestDocument document;
    TestOwner owner;
};

TEST_F(CadPlanOwnerTest, WritesOnlySavedPlansExceptForUndo)
{
    addThreePlans();
    EXPECT_EQ(written([&](baseIOStream& stream) { owner.write(stream); }),
              ByteBuilder().i32(3).i32(1).u8(1).u16(Streamable::objectMarker).i16(TestCadPlan::kType).i32(77).bytes());

    const Bytes undo = written([&](baseIOStream& stream) {
        stream.setManagedDocumentPtr(&document, true);
        owner.write(stream);
    });
    ByteBuilder expected;
    expected.i32(3).i32(3);
    for (int i = 0; i < 3; ++i)
        expected.u8(1).i16(TestCadPlan::kType).i32(77);
    EXPECT_EQ(undo, expected.bytes());
}

TEST_F(CadPlanOwnerTest, ReadsPlansAndSkipsOtherRecords)
{
    stream_test_support::ReportRecorder reports;
    PlanFactory factory(document);
    const Bytes bytes = ByteBuilder()
                            .i32(9)
                            .i32(3)
                            .u8(1).u16(Streamable::objectMarker).i16(TestCadPlan::kType).i32(5)
                            .u8(0)
                            .u8(1).u16(Streamable::objectMarker).i16(container_test_support::OtherRecord::kType)
                            .bytes();
    Reader reader(bytes);
    owner.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    ASSERT_EQ(owner.getCadPlans().size(), 1u);
    EXPECT_EQ(owner.getCadPlans()[0]->getOwner(), &owner);
    EXPECT_EQ(dynamic_cast<TestCadPlan&>(*owner.getCadPlans()[0]).value, 5);
    EXPECT_EQ(reports.ids(), std::vector<long>{272032347});
}

TEST_F(CadPlanOwnerTest, OldStreamsKeepTheAvailableID)
{
    owner.setAvailableCadPlanID(12);
    Reader old(ByteBuilder().i32(0).bytes(), 1482);
    owner.read(old.stream);
    EXPECT_EQ(owner.getAvailableCadPlanID(), 12);
    Reader current(ByteBuilder().i32(4).i32(0).bytes(), 1483);
    owner.read(current.stream);
    EXPECT_EQ(owner.getAvailableCadPlanID(), 4);
}

TEST_F(CadPlanOwnerTest, CountBeyondTheDataIsRejected)
{
    Reader reader(ByteBuilder().i32(0).i32(1000000).u8(0).bytes());
    EXPECT_THROW(owner.read(reader.stream), baseIOStream::exception);
    EXPECT_TRUE(owner.getCadPlans().empty());
}

TEST_F(CadPlanOwnerTest, PlansEnterAndLeaveOwnersOnce)
{
    EXPECT_THROW(owner.addCadPlan(nullptr, false), ArtException);
    auto plan = std::make_unique<TestCadPlan>(document);
    TestCadPlan& kept = *plan;
    owner.addCadPlan(std::move(plan), false);

    TestOwner other;
    std::unique_ptr<cadPlan> taken = CadPlanOwner::removeCadPlanFromOwner(kept);
    ASSERT_EQ(taken.get(), &kept);
    EXPECT_EQ(kept.getOwner(), nullptr);
    EXPECT_EQ(CadPlanOwner::removeCadPlanFromOwner(kept), nullptr);

    CadPlanOwner::CadPlanInserter inserter(other);
    inserter(nullptr);
    EXPECT_TRUE(other.getCadPlans().empty());
    inserter(taken.release());
    EXPECT_EQ(kept.getOwner(), &other);

    // A plan given up by extractCadPlan alone still names its owner and is refused.
    std::unique_ptr<cadPlan> stillOwned = other.extractCadPlan(kept);
    ASSERT_EQ(stillOwned->getOwner(), &other);
    try {
        owner.addCadPlan(std::move(stillOwned), false);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("cp->getOwner() == NULL"), std::string::npos);
    }
    EXPECT_EQ(owner.getCadPlans().size(), 0u);
}

struct FlagWall
{
    bool invisible = false;
    bool beam = false;
    bool railing = false;
    bool noRoomDefinition = false;
    bool isInvisible() const { return invisible; }
    bool isBeam() const { return beam; }
    bool isRailing() const { return railing; }
    bool getNoRoomDefinition() const { return noRoomDefinition; }
};

TEST(FindWallInterfaceTest, FiltersKeepTheWallsTheyName)
{
    struct Case { FlagWall wall; bool invisibleBeam; bool invisibleBeamRail; bool noRoomDefInvisible; };
    const Case cases[] = {
        {FlagWall{}, true, true, true},
        {FlagWall{false, false, true, false}, true, false, true},
        {FlagWall{true, false, false, false}, false, false, false},
        {FlagWall{false, true, false, false}, false, false, true},
        {FlagWall{false, false, false, true}, true, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindWallInterface::ExcludeInvisibleBeam()(c.wall), c.invisibleBeam);
        EXPECT_EQ(FindWallInterface::ExcludeInvisibleBeamRail()(c.wall), c.invisibleBeamRail);
        EXPECT_EQ(FindWallInterface::ExcludeNoRoomDefInvisible()(c.wall), c.noRoomDefInvisible);
    }
}

} // namespace cad_plan_owner_test
