#include "ZKCommon/OpenGL/OglContext.h"
#include "ZKCommon/OpenGL/OglGeom.h"
#include "ZKCommon/OpenGL/OglState.h"
#include "ZKCommon/OpenGL/OglUtilMisc.h"

#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/Geometry/transform3.h"
#include "tests/support/OpenGLTestSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

TEST(OglGeom, TranslateVertexTurnsZUpIntoYUp)
{
    xyzCoord p(1.0f, 2.0f, 3.0f);
    OglGeom::translate_vertex(p);
    EXPECT_EQ(p, xyzCoord(1.0f, 3.0f, -2.0f));
}

TEST(OglGeom, PlaneCoefficientsThroughThreePoints)
{
    struct Case {
        double points[3][3];
        std::array<double, 4> expected;
    };
    const Case cases[] = {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 1, 0}},
                          {{{0, 0, 5}, {2, 0, 5}, {0, 2, 5}}, {0, 0, 4, -20}},
                          {{{1, 0, 0}, {1, 1, 0}, {1, 0, 1}}, {1, 0, 0, -1}}};
    for (const Case& c : cases) {
        std::array<double, 4> coefficients{};
        OglGeom::get_plane_coefficients(coefficients.data(), c.points);
        EXPECT_EQ(coefficients, c.expected);
    }
}

TEST(OglGeom, IntersectionWithAPlane)
{
    const double floorPlane[4] = {0, 0, 1, -2}; // z = 2
    xyzCoord out;
    EXPECT_TRUE(OglGeom::intersect_with_plane(out, xyzCoord(1, 1, 0), xyzCoord(1, 1, 4), floorPlane));
    EXPECT_EQ(out, xyzCoord(1, 1, 2));
    EXPECT_FALSE(OglGeom::intersect_with_plane(out, xyzCoord(0, 0, 1), xyzCoord(5, 3, 1), floorPlane))
        << "a segment parallel to the plane";
}

TEST(OglGeom, VectorsNormalsAndLengths)
{
    const double a[3] = {1, 0, 0}, b[3] = {0, 0, 0}, c[3] = {0, -1, 0};
    double normal[3];
    EXPECT_TRUE(OglGeom::make_normal(normal, a, b, c));
    EXPECT_DOUBLE_EQ(normal[0], 0.0);
    EXPECT_DOUBLE_EQ(normal[1], 0.0);
    EXPECT_DOUBLE_EQ(normal[2], 1.0);
    double mid[3];
    OglGeom::get_vector_average(mid, a, c);
    EXPECT_DOUBLE_EQ(mid[0], 0.5);
    EXPECT_DOUBLE_EQ(mid[1], -0.5);
    xyzCoord delta;
    const double p[3] = {3.5, 2, 1}, q[3] = {0.5, -2, 1};
    EXPECT_TRUE(OglGeom::vdelta(delta, p, q));
    EXPECT_EQ(delta, xyzCoord(3, 4, 0));
    EXPECT_FLOAT_EQ(OglGeom::get_length(delta), 5.0f);
    OglGeom::normalize(delta);
    EXPECT_EQ(delta, xyzCoord(0.6f, 0.8f, 0.0f));
    xyzCoord zero;
    OglGeom::normalize(zero);
    EXPECT_EQ(zero, xyzCoord());
}

TEST(OglContext, RestrictionEnlargesTheRectangleToTheViewport)
{
    double m[16];
    OglContext::restrictionMatrix(m, tRect<int>{0, 0, 50, 50}, tPoint<int>{100, 100}, tPoint<double>{0, 0});
    EXPECT_DOUBLE_EQ(m[0], 2.0);
    EXPECT_DOUBLE_EQ(m[5], 2.0);
    EXPECT_DOUBLE_EQ(m[10], 1.0);
    EXPECT_DOUBLE_EQ(m[12], 1.0); // 2 * 2 * (50 - 25) / 100
    EXPECT_DOUBLE_EQ(m[13], 1.0);
    EXPECT_DOUBLE_EQ(m[15], 1.0);
    EXPECT_DOUBLE_EQ(m[1] + m[2] + m[3] + m[4] + m[6] + m[7] + m[8] + m[9] + m[11] + m[14], 0.0);
    OglContext::restrictionMatrix(m, tRect<int>{25, 75, 75, 25}, tPoint<int>{100, 100}, tPoint<double>{10, -10});
    EXPECT_DOUBLE_EQ(m[0], 2.0);
    EXPECT_DOUBLE_EQ(m[5], 2.0);
    EXPECT_DOUBLE_EQ(m[12], -0.4);
    EXPECT_DOUBLE_EQ(m[13], 0.4);
}

TEST(OglContext, CameraProjectionAndMatrixDump)
{
    opengl_test_support::GLWindow window(true, 32, 32);
    if (!window.ok())
        GTEST_SKIP() << "no OpenGL window";
    transform3 identity;
    OglContext::set_camera_look_at(identity);
    std::array<float, 16> modelView{};
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView.data());
    // Column-major: the model's (x, y, z) becomes (x, -z, y).
    EXPECT_EQ(modelView, (std::array<float, 16>{1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1}));

    OglContext::load_projection_matrix(identity, tRect<int>{0, 0, 16, 16}, tPoint<int>{32, 32}, true, {0, 0});
    std::array<float, 16> projection{};
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    EXPECT_EQ(projection[0], 2.0f);
    EXPECT_EQ(projection[12], 1.0f);
    OglContext::load_projection_matrix(identity, tRect<int>{5, 5, 5, 9}, tPoint<int>{32, 32}, true, {0, 0});
    glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
    EXPECT_EQ(projection[0], 1.0f) << "an empty rectangle leaves the projection unrestricted";

    std::string dumped;
    const DebugSink saved = setDebugSink([&](const std::string& text) { dumped += text; });
    OglContext::dumpMatrix("model view", GL_MODELVIEW_MATRIX);
    setDebugSink(saved);
    EXPECT_EQ(dumped, "model view\n"
                      "         1          0          0          0\n"
                      "         0          0         -1          0\n"
                      "         0          1          0          0\n"
                      "         0          0          0          1\n");
}

TEST(OglUtilMisc, TextureNamesAndState)
{
    opengl_test_support::GLWindow window(true, 32, 32);
    if (!window.ok())
        GTEST_SKIP() << "no OpenGL window";
    const unsigned int id = OglUtilMisc::get_texture_id();
    EXPECT_NE(id, 0u);
    glBindTexture(GL_TEXTURE_2D, id);
    EXPECT_TRUE(glIsTexture(id));
    OglUtilMisc::free_texture_id(id);
    EXPECT_FALSE(glIsTexture(id));
    OglUtilMisc::free_texture_id(987654); // not a texture: nothing happens
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    OglState::enable(GL_LIGHTING);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(OglState::getState(GL_LIGHTING));
    OglState::disable(GL_LIGHTING);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}
