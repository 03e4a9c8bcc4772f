#include <gtest/gtest.h>

#include "ZKModel/OpenGL/OpenGLCoord.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace opengl_coord_test {

TEST(OpenGLCoordTest, AMidpointAveragesWhatTheFirstVertexCarries)
{
    openglCoord a(0.0f, 2.0f, 4.0f);
    a.setTextCoord(0.0f, 1.0f);
    openglCoord b(2.0f, 4.0f, 6.0f);
    b.setTextCoord(1.0f, 0.0f);
    b.setNormal(0.0f, 0.0f, 1.0f);
    const openglCoord middle(a, b);
    EXPECT_EQ(middle.getPosition(), xyzCoord(1.0f, 3.0f, 5.0f));
    ASSERT_TRUE(middle.hasTextCoord());
    EXPECT_FLOAT_EQ(middle.getTextCoord().x, 0.5f);
    // a has no normal, so the midpoint has none either.
    EXPECT_FALSE(middle.hasNormal());
}

TEST(OpenGLCoordTest, AskingForValuesThatWereNotSetIsReported)
{
    model_test_support::ShownMessages shown;
    const openglCoord plain(1.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(plain.getTextCoord().y, 0.0f);
    EXPECT_EQ(plain.getNormal(), xyzCoord());
    ASSERT_EQ(shown.ids(), (std::vector<long>{-1, -1}));
    EXPECT_EQ(shown.all()[0].mFile, "ZKModel/OpenGL/OpenGLCoord");
}

} // namespace opengl_coord_test
