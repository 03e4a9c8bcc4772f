// Which objects a dimension line locates marks on: by kind and locate bit, and by the line's search box.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/FindObjectsToDimension.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Interfaces/OpeningDLLInterface.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace find_objects_to_dimension_test {

using dimension_test_support::MarkedObject;

// A dimensionable object whose 2-D box is a square of side 2 around its point.
template <class Base>
class Boxed : public Base
{
public:
    template <class... Args>
    explicit Boxed(location centre, Args&&... args) : Base(std::forward<Args>(args)...), centre(centre)
    {
    }
    void getBoundingBox(const TrelmView*, BoundingBox& box) const override { box.includeRectAround(centre, 1.0); }

    location centre;
};

class FakeOpening : public MarkedObject, public OpeningDLLInterface
{
public:
    double getDepth() const override { return 6.0; }
    bool cutsHole() const override { return true; }
    WallDLLInterface* getOpeningWall() const override { return nullptr; }
    std::int16_t getOpeningKind() const override { return 0; }
};

// A manual line from (0, 0) to (100, 0); fDimenLimit 20, a pick distance of 3 (pixels at scale 1).
class FindObjectsToDimensionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedLimit = dimenLine::fDimenLimit;
        savedPick = editingData::getEditData().pickTolerance;
        editingData::getEditData().pickTolerance = 3;
        defaults.current->locateSettings = 0x36223;
        line = new dimenLine(Vector3(0, 1, 0), Location3(0, 0, 0), Location3(100, 0, 0), 12.0, &plan, view,
                             dimenLine::kManual);
        dimenLine::setDimenLimit(20.0);
    }
    void TearDown() override
    {
        plan.clearDimList();
        dimenLine::setDimenLimit(savedLimit);
        editingData::getEditData().pickTolerance = savedPick;
    }
    bool found(lobject& object) const { return FindObjectsToDimension(view, *line)(&object) != nullptr; }

    double savedLimit = 0.0;
    std::int32_t savedPick = 0;
    dimension_test_support::InfoDocument document;
    model_test_support::TestPlan plan{document};
    dimension_test_support::DefaultsTable defaults;
    dimension_test_support::PlainView view;
    dimenLine* line = nullptr;
};

TEST_F(FindObjectsToDimensionTest, TheDefaultLocateBitsTakeWallsOpeningsAndCadLines)
{
    Boxed<dimension_test_support::MarkedWall> wall(location(50, 5), location(50, 0), location(50, 10));
    Boxed<FakeOpening> opening(location(50, 5));
    Line cadLine(pvector(location(10, 5), location(20, 5)));
    Boxed<MarkedObject> plain(location(50, 5));
    EXPECT_TRUE(found(wall));
    EXPECT_TRUE(found(opening));
    EXPECT_TRUE(found(cadLine));
    EXPECT_FALSE(found(plain));
    defaults.current->locateSettings = 0;
    EXPECT_TRUE(found(wall)) << "walls are always located";
    EXPECT_FALSE(found(opening));
    EXPECT_FALSE(found(cadLine));
}

TEST_F(FindObjectsToDimensionTest, TheSearchBoxReachesThePickDistanceBeyondTheEndsAndTheLimitBeside)
{
    struct Case
    {
        location centre;
        bool found;
    };
    // The object's box reaches 1 from its centre; the search box reaches the pick distance p beyond the ends
    // and fDimenLimit + p to either side.
    const double p = 3.0 / view.getView2DConv().devOvrLog();
    const double w = 20.0 + p;
    const std::vector<Case> cases{
        {location(50, w + 0.9), true},      {location(50, w + 1.1), false}, {location(50, -w - 1.1), false},
        {location(100 + p + 0.9, 0), true}, {location(100 + p + 1.1, 0), false},
        {location(-p - 0.9, 0), true},      {location(-p - 1.1, 0), false},
    };
    for (const Case& c : cases) {
        Boxed<dimension_test_support::MarkedWall> wall(c.centre);
        EXPECT_EQ(found(wall), c.found) << c.centre.pGetx() << ", " << c.centre.pGety();
    }
}

TEST_F(FindObjectsToDimensionTest, ANullObjectIsNotFound)
{
    EXPECT_EQ(FindObjectsToDimension(view, *line)(nullptr), nullptr);
}

} // namespace find_objects_to_dimension_test
