#include "ZKCommon/Face/FaceTools.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"

namespace face_tools_test {

std::string thrownMessage(std::vector<Location3> const& points)
{
    try {
        FaceTools::findNormal(points);
    } catch (FaceCheckException const& e) {
        return e.getMessage();
    }
    return "nothing thrown";
}

TEST(FaceToolsTest, NormalOfTheFirstNonCollinearTriple)
{
    const Vector3 n = FaceTools::findNormal({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_DOUBLE_EQ(n.getDX(), 0.0);
    EXPECT_DOUBLE_EQ(n.getDY(), 0.0);
    EXPECT_DOUBLE_EQ(n.getDZ(), 1.0);
    // Leading collinear points are skipped: the triple is (0, 1, 3).
    const auto triple = FaceTools::getNonCollinearVertexIndicies({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 5}});
    EXPECT_EQ(triple[0], 0u);
    EXPECT_EQ(triple[1], 1u);
    EXPECT_EQ(triple[2], 3u);
}

TEST(FaceToolsTest, InvalidListsThrowTheUserTexts)
{
    EXPECT_EQ(thrownMessage({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}), "Invalid face: All points in face are collinear.");
    EXPECT_EQ(thrownMessage({{0, 0, 0}, {1, 0, 0}}), "Invalid face: Fewer than three vertices.");
    EXPECT_THROW(FaceTools::getNonCollinearVertexIndicies({{0, 0, 0}}), FaceCheckException);
}

TEST(FaceToolsTest, ToleranceIsAFractionOfTheDiagonal)
{
    const std::vector<Location3> rectangle{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}};
    EXPECT_NEAR(FaceTools::getFaceTolerance(rectangle), 0.00015, 1e-15);
    const BoundingBox box = FaceTools::getFaceBoundingBox(rectangle);
    EXPECT_EQ(box.getType(), BoundingBox::modelOnly);
    EXPECT_EQ(box.getMax(), Location3(3, 4, 0));
    // Points within the tolerance of a line count as collinear.
    EXPECT_EQ(thrownMessage({{0, 0, 0}, {100, 0, 0}, {50, 0.00001, 0}}),
              "Invalid face: All points in face are collinear.");
}

} // namespace face_tools_test
