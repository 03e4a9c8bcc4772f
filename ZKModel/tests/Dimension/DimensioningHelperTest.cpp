#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/dimenArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace {

using model_test_support::TestDocument;
using model_test_support::TestPlan;

class DimensioningHelperTest : public ::testing::Test
{
protected:
    std::unique_ptr<Line> managedLine()
    {
        auto line = std::make_unique<Line>(pvector(location(0.0, 0.0), location(10.0, 0.0)));
        line->setManager(document);
        return line;
    }

    // An angular dimension in the plan whose mark 1 marks the object.
    dimenArc& arcMarking(lobject* object)
    {
        arcs.push_back(std::make_unique<dimenArc>());
        dimenArc& arc = *arcs.back();
        arc.getMark(1).setMarkedObject(object);
        plan.addAngularDimensionList(&arc);
        return arc;
    }

    TestDocument document;
    TestPlan plan{document};
    std::vector<std::unique_ptr<dimenArc>> arcs;
};

TEST_F(DimensioningHelperTest, TemporaryCADDimensionsRunAlongTheEdgeReversed)
{
    auto square = polyline_test_support::square(0.0, 0.0, 10.0);
    const long edges = square->numEdges();
    struct Case
    {
        Line* edge;
        long index;
        pvector along;
    };
    Line loose(pvector(location(5.0, 5.0), location(8.0, 5.0)));
    const Case cases[] = {
        {&loose, 1, loose.getObjectPVector()},
        {nullptr, 1, square->getEdge(1)},
        {nullptr, edges, square->getObjectPVector()},
        {nullptr, -1, square->getObjectPVector()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(DimensioningHelper::getTempDimenCADPVector(*square, c.edge, c.index), -c.along);
    }
}

TEST_F(DimensioningHelperTest, RecentlyBlockedMarksMoveTheirIdentifiersToTheBlockDocument)
{
    auto moved = managedLine();
    auto stays = managedLine();
    dimenArc& onMoved = arcMarking(moved.get());
    dimenArc& onStays = arcMarking(stays.get());
    TestDocument blockDocument;
    std::vector<ManagedObject*> movedObjects{moved.get()};
    DimensioningHelper::updateIdsForRecentlyBlockedMarks(plan, movedObjects, blockDocument);
    EXPECT_EQ(&onMoved.getMark(1).getIDs()[0].getManager(), static_cast<managedDocument*>(&blockDocument));
    EXPECT_EQ(&onStays.getMark(1).getIDs()[0].getManager(), static_cast<managedDocument*>(&document));
    EXPECT_TRUE(onMoved.getMark(0).getIDs().empty());

    DimensioningHelper::ArcMarkList back{{&onMoved, 1}};
    DimensioningHelper::updateIdsForRecentlyUnblockedMarks(back, plan);
    EXPECT_EQ(&onMoved.getMark(1).getIDs()[0].getManager(), static_cast<managedDocument*>(&document));
}

TEST_F(DimensioningHelperTest, RemovingABlockInstanceUnblocksTheMarksThroughItAndRedrawsTheirArcs)
{
    auto line = managedLine();
    cadBlockInst instance;
    instance.setManager(document);
    dimenArc& through = arcMarking(line.get());
    through.getMark(1).block(instance, *line);
    dimenArc& elsewhere = arcMarking(line.get());

    DimensioningHelper::ArcMarkList out;
    DimensioningHelper::removeOldBlockFromMarkedObjectList(out, plan, &instance);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], (std::pair<dimenArc*, short>{&through, 1}));
    EXPECT_EQ(through.getMark(1).getMarkedObject().get(), line.get());
    EXPECT_EQ(elsewhere.getMark(1).getIDs().size(), 1u);
    ASSERT_EQ(document.updates.size(), 1u);
    EXPECT_EQ(document.updates[0].object, &through);
}

} // namespace
