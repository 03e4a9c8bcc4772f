#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_temp_dimensions_test {

genPlanInfo* planInformation()
{
    static int tag = 0;
    return reinterpret_cast<genPlanInfo*>(&tag);
}

class LineTempDimensions : public ::testing::Test
{
protected:
    struct Request
    {
        CADObject* object;
        location at;
        Line* edge;
        long handle;
        bool markInside;
    };

    void SetUp() override
    {
        defaults.setMarkCADInside(true);
        TemporaryDimensionDefaults::installLookup(
            [this](const genPlanInfo& info) { return &info == planInformation() ? &defaults : nullptr; });
        DimensioningHelper::installTempCADDimensionMaker(
            [this](std::list<dimenLine*>&, CADObject& object, TrelmView&, const location& at, Line* edge,
                   long handle, bool markInside) { requests.push_back({&object, at, edge, handle, markInside}); });
        edit.view = &view;
        edit.setCurrentLocation(location(2, 3));
    }
    void TearDown() override
    {
        TemporaryDimensionDefaults::installLookup({});
        DimensioningHelper::installTempCADDimensionMaker({});
    }

    TemporaryDimensionDefaults defaults;
    std::vector<Request> requests;
    wind_context_test_support::TestView view;
    edit_test_support::FakeEdit edit;
    Line line{pvector(location(0, 0), location(4, 0))};
};

TEST_F(LineTempDimensions, TheHelperGetsTheLineTheEditStateAndTheInsideSetting)
{
    edit.genInfo = planInformation();
    edit.setEditedLine(&line);
    std::list<dimenLine*> out;
    line.createTempDimension(out, edit);
    defaults.setMarkCADInside(false);
    line.createTempDimension(out, edit);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].object, &line);
    EXPECT_EQ(requests[0].at, location(2, 3));
    EXPECT_EQ(requests[0].edge, &line);
    EXPECT_TRUE(requests[0].markInside);
    EXPECT_FALSE(requests[1].markInside);
}

TEST_F(LineTempDimensions, WithoutPlanInformationANullPointerErrorIsThrown)
{
    std::list<dimenLine*> out;
    try {
        line.createTempDimension(out, edit);
        FAIL() << "no error";
    } catch (const ArtException& error) {
        EXPECT_EQ(error.getExceptionType(), ExceptionNullPointer);
    }
    EXPECT_TRUE(requests.empty());
}

TEST_F(LineTempDimensions, TheEdgeRunsAgainstTheLineOrTheEditedEdge)
{
    struct Case
    {
        const char* what;
        Line* edited;
        double x;
        double y;
        double length;
    };
    auto chain = polyline_test_support::outline({{0, 0}, {0, 5}, {5, 5}}, false);
    const Case cases[] = {
        {"the line itself", nullptr, -1.0, 0.0, 4.0},
        {"the edited edge", chain->getEdgePtr(0), 0.0, -1.0, 5.0},
    };
    for (const Case& c : cases) {
        edit.setEditedLine(c.edited);
        const vector edge = line.getTempDimenEdge(edit);
        EXPECT_NEAR(edge.vGetx(), c.x, 1e-12) << c.what;
        EXPECT_NEAR(edge.vGety(), c.y, 1e-12) << c.what;
        EXPECT_NEAR(edge.getVectorLength(), c.length, 1e-12) << c.what;
    }
}

} // namespace line_temp_dimensions_test
