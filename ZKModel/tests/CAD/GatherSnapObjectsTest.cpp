// Gathering the snap objects of a request: the view's object search around the snapping point, the edit's
// veto, and the CAD points the plan displays.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/CAD/point.h"
#include "ZKModel/CAD/pointList.h"
#include "ZKModel/Defaults/nullObject.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"

namespace gather_snap_objects_test {

using snap_test_support::DrawingPlan;

// A view whose object search hands out fixed hits and remembers the search it was given.
class SearchingView : public snap_test_support::PlainView, public TrelmViewDLLInterface
{
public:
    void findObjects(FindInfoParameters& parameters, FindInfoResult& result) const override
    {
        seen = std::make_unique<FindInfoParameters>(parameters);
        for (lobject* object : listed)
            parameters.mResults->push_back(FindInfoResult(object));
        result.mObject = best;
    }

    std::vector<lobject*> listed;
    lobject* best = nullptr;
    mutable std::unique_ptr<FindInfoParameters> seen;
};

class GatherSnapObjectsTest : public ::testing::Test
{
protected:
    GatherSnapObjectsTest() : info(view)
    {
        info.logicalSnapDistance = 2.5;
        snapping.setup3DSnappingPoint(nullptr, Location3(4.0, 6.0, 0.0));
    }

    point* placePoint(double x, double y)
    {
        auto* added = new point(location(x, y));
        plan.drawing.getPointList().adopt(added);
        return added;
    }

    model_test_support::FakeLayers layers;
    model_test_support::TestDocument document;
    DrawingPlan plan{document};
    SearchingView view;
    SnapInfo info;
    edit_test_support::FakeEdit edit;
    SnappingPoint snapping;
};

TEST_F(GatherSnapObjectsTest, TheSearchRunsAtTheSnappingPointWithinTheSnapDistance)
{
    info.gatherSnapObjects(edit, plan, snapping);
    ASSERT_NE(nullptr, view.seen);
    FindInfoParameters const& search = *view.seen;
    EXPECT_EQ(location(4.0, 6.0), search.mLocation);
    EXPECT_EQ(location(4.0, 6.0), search.mDeviceLocation); // the plain view maps one to one
    EXPECT_EQ(5, search.mMode);
    EXPECT_TRUE(search.mFindLocked);
    EXPECT_DOUBLE_EQ(2.5, search.mCloseDistance);
    EXPECT_EQ(&plan, search.mPlan);
    ASSERT_TRUE(search.mFilter);
    const point marker(location(1.0, 1.0));
    EXPECT_TRUE(search.mFilter(marker));
    EXPECT_FALSE(search.mFilter(nullObject()));
}

TEST_F(GatherSnapObjectsTest, HitsTheEditAcceptsComeInSearchOrderThenTheDisplayedPoints)
{
    point nearA(location(4.0, 6.0));
    point nearB(location(4.5, 6.0));
    point edited(location(4.2, 6.0));
    nullObject notSnappable;
    view.listed = {&nearB, &edited, &notSnappable};
    view.best = &nearA;
    edit.editedObject = &edited;
    point* far = placePoint(100.0, 100.0);

    info.snapObjects.push_back(&nearA); // what the list held stays
    info.gatherSnapObjects(edit, plan, snapping);
    EXPECT_EQ((std::vector<SnapObject const*>{&nearA, &nearB, &nearA, far}), info.snapObjects);
}

TEST_F(GatherSnapObjectsTest, WithNothingNearOnlyTheDisplayedPointsAreAdded)
{
    info.gatherSnapObjects(edit, plan, snapping);
    EXPECT_TRUE(info.snapObjects.empty());
    point* placed = placePoint(0.0, 0.0);
    info.gatherSnapObjects(edit, plan, snapping);
    EXPECT_EQ((std::vector<SnapObject const*>{placed}), info.snapObjects);
}

} // namespace gather_snap_objects_test
