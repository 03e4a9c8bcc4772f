#include "source/firePlace.h"

#include "ZKCommon/Interfaces/Visitor.h"

#include <gtest/gtest.h>

namespace fire_place_test {

// A visitor that knows only cabinets, with the catch-all answer it is given.
class CabinetVisitor : public BaseVisitor, public Visitor<cabinet>
{
public:
    explicit CabinetVisitor(bool passOn) : mPassOn(passOn) {}
    bool catchAll() override { return mPassOn; }
    void visit(cabinet& visited) override { mVisited = &visited; }

    bool mPassOn;
    cabinet* mVisited = nullptr;
};

class FireplaceVisitor : public BaseVisitor, public Visitor<firePlaceC>, public Visitor<cabinet>
{
public:
    void visit(firePlaceC& visited) override { mFireplace = &visited; }
    void visit(cabinet&) override { ++mCabinets; }

    firePlaceC* mFireplace = nullptr;
    int mCabinets = 0;
};

TEST(firePlaceC, FixedAnswers)
{
    const firePlaceC fireplace;
    EXPECT_EQ(fireplace.which(), 17);
    EXPECT_EQ(fireplace.getObjectNameIndex(), 6017);
    EXPECT_EQ(fireplace.getObjectHelpIndex(), 6017);
    EXPECT_EQ(fireplace.getDefaultLayerIndex().getValue(), -32);
    EXPECT_EQ(fireplace.getFireplaceLayer().getValue(), fireplace.getLayerIndex().getValue());
}

TEST(firePlaceC, VisitorOfCabinetsSeesItAsACabinetWhenItsCatchAllAgrees)
{
    firePlaceC fireplace;
    CabinetVisitor passing(true);
    EXPECT_TRUE(fireplace.accept(passing));
    EXPECT_EQ(passing.mVisited, &fireplace);

    CabinetVisitor stopping(false);
    EXPECT_FALSE(fireplace.accept(stopping));
    EXPECT_EQ(stopping.mVisited, nullptr);
}

TEST(firePlaceC, VisitorOfFireplacesSeesItOnce)
{
    firePlaceC fireplace;
    FireplaceVisitor visitor;
    EXPECT_TRUE(fireplace.accept(visitor));
    EXPECT_EQ(visitor.mFireplace, &fireplace);
    EXPECT_EQ(visitor.mCabinets, 0);
}

} // namespace fire_place_test
