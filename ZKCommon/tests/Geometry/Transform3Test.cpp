#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"
#include "ZKCommon/tests/support/SpaceTransformTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

namespace transform3_test {

using geometry_test_support::readFromBytes;
using space_transform_test_support::ReportsFrom;
using testsupport::ByteBuilder;

constexpr const char* kTransform3Path = "ZKCommon\\Geometry\\Transform3";
constexpr double kPi = std::numbers::pi;

void expectNear(Location3 const& actual, Location3 const& expected)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), 1e-12) << "x";
    EXPECT_NEAR(actual.getY(), expected.getY(), 1e-12) << "y";
    EXPECT_NEAR(actual.getZ(), expected.getZ(), 1e-12) << "z";
}

void expectNear(Vector3 const& actual, Vector3 const& expected)
{
    expectNear(actual.toLocation3(), expected.toLocation3());
}

transform3 fromRows(std::array<std::array<double, 4>, 4> const& rows)
{
    double values[4][4];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            values[row][column] = rows[row][column];
    transform3 t;
    t.setMatrix(values);
    return t;
}

void expectMatrix(transform3 const& t, std::array<std::array<double, 4>, 4> const& rows)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(t(row, column), rows[row][column], 1e-12) << "m" << row << column;
}

// The translation by (1, 2, 3) scaled afterwards by (2, 3, 4).
transform3 scaledTranslation()
{
    transform3 t = transform3::makeTranslation(Vector3(1, 2, 3));
    t.scaleXYZ(2, 3, 4);
    return t;
}

// ---------------------------------------------------------------------------------------------------------
// Construction and access

TEST(Transform3Test, DefaultIsTheIdentity)
{
    const transform3 t;
    expectMatrix(t, {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}});
    EXPECT_EQ(t.getScaleX(), 1.0);
    EXPECT_EQ(t.getScaleY(), 1.0);
    EXPECT_EQ(t.getScaleZ(), 1.0);
    EXPECT_EQ(t.which(), 82);
    EXPECT_TRUE(t.isPersistent());
}

TEST(Transform3Test, ArrayConstructorsTakeTheValuesColumnByColumn)
{
    const transform3 fromDoubles(std::array<double, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1});
    EXPECT_EQ(fromDoubles, transform3::makeTranslation(Vector3(5, 6, 7)));
    const transform3 fromFloats(std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1});
    EXPECT_EQ(fromFloats, transform3::makeTranslation(Vector3(5, 6, 7)));
    EXPECT_EQ(fromDoubles.getScaleX(), 1.0);
}

TEST(Transform3Test, EmbedsAPlaneTransform)
{
    transform plane(transform::Scale, 2, 3);
    plane.settrans(transform::Rotation, 0, 1);
    plane.settrans(transform::Translation, 4, 5);
    const transform3 space(plane);
    const location mapped = plane * location(1, 1);
    EXPECT_EQ(space * Location3(1, 1, 7), Location3(mapped.pGetx(), mapped.pGety(), 7));
    EXPECT_EQ(space.getScaleX(), 2.0);
    EXPECT_EQ(space.getScaleY(), 3.0);
    EXPECT_EQ(space.getScaleZ(), 1.0);
    EXPECT_EQ(space.totransform(), plane);
}

TEST(Transform3Test, EqualityToleratesRoundingOnly)
{
    const transform3 t = scaledTranslation();
    transform3 nearly = t;
    double values[4][4];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            values[row][column] = t(row, column);
    values[1][3] += 1e-15;
    nearly.setMatrix(values);
    EXPECT_EQ(nearly, t);
    values[1][3] += 1e-9;
    nearly.setMatrix(values);
    EXPECT_NE(nearly, t);

    transform scaledPlane;
    scaledPlane.setXScale(2);
    EXPECT_NE(transform3(scaledPlane), transform3()); // the scales are compared too
}

TEST(Transform3Test, ScalesActAfterThePresentTransform)
{
    const transform3 t = scaledTranslation();
    expectMatrix(t, {{{2, 0, 0, 2}, {0, 3, 0, 6}, {0, 0, 4, 12}, {0, 0, 0, 1}}});
    EXPECT_EQ(t.getScaleX(), 2.0);
    EXPECT_EQ(t.getScaleY(), 3.0);
    EXPECT_EQ(t.getScaleZ(), 4.0);
    Vector3 translation;
    t.getTranslation(translation);
    EXPECT_EQ(translation, Vector3(2, 6, 12));
    EXPECT_EQ(t.extractScale(), Vector3(2, 3, 4));

    transform3 single;
    single.scaleY(5);
    EXPECT_EQ(single.getScaleY(), 5.0);
    EXPECT_EQ(single.getScaleX(), 1.0);

    transform3 resized = transform3::makeResize(Vector3(2, 3, 4));
    EXPECT_EQ(resized * Location3(1, 1, 1), Location3(2, 3, 4));
    EXPECT_EQ(resized.getScaleX(), 1.0); // the resize maker keeps the scales at 1
}

TEST(Transform3Test, RescaleAboutACenter)
{
    transform3 t;
    t.rescale(Location3(1, 1, 1), 2);
    EXPECT_EQ(t * Location3(1, 1, 1), Location3(1, 1, 1));
    EXPECT_EQ(t * Location3(2, 1, 0), Location3(3, 1, -1));
    EXPECT_EQ(t.getScaleX(), 2.0);
}

TEST(Transform3Test, ProductsWithPointsVectorsAndSegments)
{
    const transform3 t = scaledTranslation();
    EXPECT_EQ(t * Location3(1, 1, 1), Location3(4, 9, 16));
    EXPECT_EQ(t * Vector3(1, 1, 1), Vector3(2, 3, 4)); // no translation for a vector
    EXPECT_EQ(t * PVector3(Location3(1, 1, 1), Vector3(1, 0, 0)), PVector3(Location3(4, 9, 16), Vector3(2, 0, 0)));

    Location3 point(1, 1, 1);
    point.rotate3(t);
    EXPECT_EQ(point, Location3(4, 9, 16));
    Vector3 v(1, 1, 1);
    v.rotate3(t);
    EXPECT_EQ(v, Vector3(2, 3, 4));
    PVector3 segment(Location3(0, 0, 0), Vector3(0, 1, 0));
    segment.rotate3(t);
    EXPECT_EQ(segment, PVector3(Location3(2, 6, 12), Vector3(0, 3, 0)));

    const transform3 product = t * transform3::makeTranslation(Vector3(1, 0, 0));
    EXPECT_EQ(product * Location3(0, 0, 0), Location3(4, 6, 12)); // the right-hand transform acts first
    EXPECT_EQ(product.getScaleY(), 3.0);
}

TEST(Transform3Test, HomogeneousDivision)
{
    const transform3 halving = fromRows({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 2}}});
    EXPECT_EQ(halving * Location3(2, 4, 6), Location3(1, 2, 3));
    EXPECT_EQ(halving.project2D(Location3(2, 4, 6)), location(1, 2));

    const transform3 noW = fromRows({{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}}});
    EXPECT_EQ(noW * Location3(2, 4, 6), Location3(0, 0, 0));
    EXPECT_EQ(noW.project2D(Location3(2, 4, 6)), location(0, 0));

    double sums[4] = {1, 1, 1, 1};
    halving.multiplyNoNorm(Location3(2, 4, 6), sums);
    EXPECT_EQ(sums[0], 3.0);
    EXPECT_EQ(sums[1], 5.0);
    EXPECT_EQ(sums[2], 7.0);
    EXPECT_EQ(sums[3], 3.0);
}

TEST(Transform3Test, Transpose)
{
    const transform3 t = scaledTranslation();
    const transform3 transposed = getTranspose(t);
    expectMatrix(transposed, {{{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {2, 6, 12, 1}}});
    EXPECT_EQ(transposed.getScaleZ(), 4.0);
    EXPECT_EQ(getTranspose(transposed), t);
}

// ---------------------------------------------------------------------------------------------------------
// Inversion

TEST(Transform3Test, InverseOfATranslation)
{
    ReportsFrom reports(kTransform3Path);
    transform3 t = transform3::makeTranslation(Vector3(1, 2, 3));
    t.invert();
    EXPECT_EQ(t, transform3::makeTranslation(Vector3(-1, -2, -3)));

    const transform3 scaled = scaledTranslation();
    const transform3 inverse = getInverse(scaled);
    EXPECT_EQ(inverse * scaled, transform3());
    EXPECT_EQ(inverse.getScaleY(), 1.0 / 3.0);
    EXPECT_TRUE(reports.all().empty());
}

TEST(Transform3Test, PivotsOnTheLargestEntryOfTheColumn)
{
    ReportsFrom reports(kTransform3Path);
    // A zero in the top-left corner: without the row exchange this would be taken for singular.
    const transform3 t = fromRows({{{0, 1, 0, 2}, {5, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}});
    const transform3 inverse = getInverse(t);
    EXPECT_TRUE(reports.all().empty());
    EXPECT_EQ(inverse * t, transform3());
    EXPECT_EQ(t * inverse, transform3());
}

TEST(Transform3Test, SingularMatrixIsReportedAndKept)
{
    ReportsFrom reports(kTransform3Path);
    transform3 t = fromRows({{{1, 2, 3, 4}, {0, 0, 0, 0}, {5, 6, 7, 8}, {0, 0, 0, 1}}});
    t.scaleXYZ(2, 2, 2);
    const transform3 before = t;
    t.invert();
    expectMatrix(t, {{{2, 4, 6, 8}, {0, 0, 0, 0}, {10, 12, 14, 16}, {0, 0, 0, 1}}});
    EXPECT_EQ(t.getScaleX(), before.getScaleX());
    ASSERT_EQ(reports.lines(), std::vector<int>{561});
    EXPECT_TRUE(reports.says(0, "314006100"));
}

// ---------------------------------------------------------------------------------------------------------
// Rotations

TEST(Transform3Test, AxisRotationsAreRightHanded)
{
    expectNear(transform3::makeRotationAboutAxisZ(kPi / 2) * Location3(1, 0, 0), Location3(0, 1, 0));
    expectNear(transform3::makeRotationAboutAxisX(kPi / 2) * Location3(0, 1, 0), Location3(0, 0, 1));
    expectNear(transform3::makeRotationAboutAxisY(kPi / 2) * Location3(0, 0, 1), Location3(1, 0, 0));

    transform3 t = transform3::makeTranslation(Vector3(1, 0, 0));
    t.rotateTransformDeg(transform3::ZAxis, 90); // turns after the translation
    expectNear(t * Location3(0, 0, 0), Location3(0, 1, 0));
    const transform3 before = t;
    t.rotateTransformRad(static_cast<transform3::Axis>(3), 1.0);
    EXPECT_EQ(t, before);
}

TEST(Transform3Test, RotationAboutAnAxisThroughAPoint)
{
    expectNear(transform3::rotateAbout(Location3(1, 0, 0), Vector3(0, 0, 1), kPi) * Location3(2, 0, 0),
               Location3(0, 0, 0));
    EXPECT_EQ(transform3::rotateAbout(Location3(1, 0, 0), Vector3(0, 0, 0), kPi), transform3());
    EXPECT_EQ(transform3::rotateAbout(Location3(1, 0, 0), Vector3(0, 0, 1), 0), transform3());

    transform3 out = scaledTranslation();
    transform3::makeRotationTransformation(Vector3(0, 0, 2), kPi / 2, out);
    expectNear(out * Location3(1, 0, 0), Location3(0, 1, 0));
    EXPECT_EQ(out.getScaleX(), 2.0); // the scales of out are kept
    transform3::makeRotationTransformation(Vector3(0, 0, 0), kPi / 2, out);
    EXPECT_EQ(out, transform3()); // a zero axis gives the identity, scales included
}

TEST(Transform3Test, RotationFromOneDirectionToAnother)
{
    transform3 out;
    transform3::makeVectToVectRotTrans(Vector3(1, 0, 0), Vector3(0, 3, 0), out);
    expectNear(out * Vector3(1, 0, 0), Vector3(0, 1, 0));

    transform3::makeVectToVectRotTrans(Vector3(1, 0, 0), Vector3(-1, 0, 0), out);
    expectNear(out * Vector3(1, 0, 0), Vector3(-1, 0, 0));
    const Vector3 axis = transform3::getCompatibleRotationAxis(Vector3(1, 0, 0), Vector3(-1, 0, 0));
    EXPECT_NEAR(axis.getDX(), 0.0, 1e-12);
    EXPECT_NEAR(axis.getLength(), 1.0, 1e-12);
    expectNear(out * axis, axis); // a half turn about an axis across x

    transform3::makeVectToVectRotTrans(Vector3(1, 0, 0), Vector3(2, 0, 0), out);
    EXPECT_EQ(out, transform3());

    const transform3 untouched = scaledTranslation();
    out = untouched;
    transform3::makeVectToVectRotTrans(Vector3(0, 0, 0), Vector3(1, 0, 0), out);
    EXPECT_EQ(out, untouched);

    expectNear(transform3::getCompatibleRotationAxis(Vector3(2, 0, 0), Vector3(0, 5, 0)), Vector3(0, 0, 1));
}

TEST(Transform3Test, RotationAboutAGivenAxis)
{
    transform3 out;
    transform3::makeRotateAboutAxisTrans(Vector3(0, 0, 1), Vector3(1, 0, 5), Vector3(0, 1, -3), out);
    expectNear(out * Vector3(1, 0, 0), Vector3(0, 1, 0));

    transform3::makeRotateAboutAxisTrans(Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(-1, 0, 1), out);
    expectNear(out * Vector3(1, 0, 0), Vector3(-1, 0, 0));
    expectNear(out * Vector3(0, 0, 1), Vector3(0, 0, 1)); // the half turn is about the given axis

    const transform3 untouched = scaledTranslation();
    out = untouched;
    transform3::makeRotateAboutAxisTrans(Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(2, 0, 7), out);
    EXPECT_EQ(out, untouched);
}

TEST(Transform3Test, ChangesOfBasis)
{
    transform3 out;
    transform3::makeChangeOfBasisCartesianNoScale(PVector3(Location3(0, 0, 0), Vector3(1, 0, 0)), Vector3(0, 1, 0),
                                                  PVector3(Location3(5, 5, 5), Vector3(0, 0, 2)), Vector3(1, 0, 0),
                                                  out);
    expectNear(out * Location3(0, 0, 0), Location3(5, 5, 5));
    expectNear(out * Vector3(1, 0, 0), Vector3(0, 0, 1));
    expectNear(out * Vector3(0, 1, 0), Vector3(1, 0, 0));

    transform3::makeChangeOfBasis(Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1), Vector3(0, 1, 0),
                                  Vector3(-1, 0, 0), Vector3(0, 0, 1), out);
    expectNear(out * Vector3(1, 0, 0), Vector3(0, 1, 0));
    expectNear(out * Vector3(0, 1, 0), Vector3(-1, 0, 0));
}

// ---------------------------------------------------------------------------------------------------------
// Projections

TEST(Transform3Test, PerspectiveProjection)
{
    const transform3 p = makePerspectiveTransformation(90, 1, 1, 10);
    EXPECT_NEAR(p(0, 0), 1.0, 1e-12);
    EXPECT_NEAR(p(1, 1), 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(p(2, 2), -11.0 / 9.0);
    EXPECT_DOUBLE_EQ(p(2, 3), -20.0 / 9.0);
    EXPECT_EQ(p(3, 2), -1.0);
    EXPECT_EQ(p(3, 3), 0.0);
    EXPECT_EQ(makePerspectiveTransformation(90, 1, 10, 10), transform3());
}

TEST(Transform3Test, OrthographicAndFrustumProjections)
{
    const tRect<double> window{-2, 1, 2, -1};
    const transform3 ortho = makeOrthographicTransformation(window, 1, 11);
    expectNear(ortho * Location3(2, 1, -1), Location3(1, 1, -1));   // the near plane at -1
    expectNear(ortho * Location3(-2, -1, -11), Location3(-1, -1, 1)); // the far plane at +1
    EXPECT_EQ(makeOrthographicTransformation(window, 5, 5), transform3());
    EXPECT_EQ(makeOrthographicTransformation(tRect<double>{1, 1, 1, 2}, 1, 2), transform3());

    const transform3 frustum = makeFrustumTransformation(window, 1, 11);
    expectNear(frustum * Location3(2, 1, -1), Location3(1, 1, -1));
    expectNear(frustum * Location3(22, 11, -11), Location3(1, 1, 1));
    EXPECT_NE(makeFrustumTransformation(window, 11, 1), transform3()); // only far == near is refused
    EXPECT_EQ(makeFrustumTransformation(window, 3, 3), transform3());
}

TEST(Transform3Test, LookAt)
{
    const transform3 camera = makeLookAt(Location3(0, 0, 10), Location3(0, 0, 0), Vector3(0, 1, 0));
    expectNear(camera * Location3(0, 0, 0), Location3(0, 0, -10));
    expectNear(camera * Location3(1, 2, 0), Location3(1, 2, -10));

    const transform3 fromSide = makeLookAt(Location3(0, -5, 0), Location3(0, 0, 0), Vector3(0, 0, 1));
    expectNear(fromSide * Location3(1, 0, 3), Location3(1, 3, -5));
}

// ---------------------------------------------------------------------------------------------------------
// Stream layouts

ByteBuilder matrixBytes(transform3 const& t, bool asFloats)
{
    ByteBuilder bytes;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            asFloats ? bytes.f32(static_cast<float>(t(row, column))) : bytes.f64(t(row, column));
    return bytes;
}

TEST(Transform3Test, WritesTheMatrixRowByRowThenTheScales)
{
    transform3 t = scaledTranslation();
    const std::vector<uint8_t> expected = matrixBytes(t, false).f64(2).f64(3).f64(4).bytes();
    EXPECT_EQ(expected.size(), 152u);
    std::vector<unsigned char> written;
    Dyn_BuffIOStream stream(written, currentStreamVersion, baseIOStream::out);
    t.write(stream);
    EXPECT_EQ(written, expected);
}

TEST(Transform3Test, ReadsEveryOlderLayout)
{
    const transform3 t = scaledTranslation();
    const struct
    {
        int version;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {1262, matrixBytes(t, false).f64(2).f64(3).f64(4).bytes()},
        {1261, matrixBytes(t, false).f64(2).f64(3).f64(4).u16(0xFFFF).bytes()},
        {900, matrixBytes(t, false).f64(2).f64(3).f64(4).u16(0xFFFF).bytes()},
        {899, matrixBytes(t, true).f32(2).f32(3).f32(4).u16(0xFFFF).bytes()},
        {300, matrixBytes(t, true).f32(2).f32(3).f32(4).u16(0xFFFF).bytes()},
        {299, matrixBytes(t, true).raw(std::vector<uint8_t>(16, 0xEE)).f32(2).f32(3).f32(4).u16(0xFFFF).bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        transform3 read;
        EXPECT_EQ(readFromBytes(c.bytes, c.version, read), c.bytes.size());
        EXPECT_EQ(read, t);
        EXPECT_EQ(read.getScaleZ(), 4.0);
    }
}

TEST(Transform3Test, AScaleThatIsNotANumberIsMalformed)
{
    const std::vector<uint8_t> bytes =
        matrixBytes(transform3(), false).f64(1).f64(std::numeric_limits<double>::quiet_NaN()).f64(1).bytes();
    transform3 read;
    try {
        readFromBytes(bytes, currentStreamVersion, read);
        FAIL() << "no exception";
    } catch (baseIOStream::exception e) {
        EXPECT_EQ(e, baseIOStream::badFormat);
    }
}

TEST(Transform3Test, DumpWritesTheRowsToTheDebugOutput)
{
    std::string output;
    const DebugSink saved = setDebugSink([&output](std::string const& text) { output += text; });
    scaledTranslation().dumpMatrix("T");
    setDebugSink(saved);
    EXPECT_EQ(output, "T\n"
                      "         2          0          0          2\n"
                      "         0          3          0          6\n"
                      "         0          0          4         12\n"
                      "         0          0          0          1\n");
}

// ---------------------------------------------------------------------------------------------------------
// Open CASCADE

TEST(Transform3Test, ConvertsToOpenCASCADE)
{
    transform3 t = transform3::makeTranslation(Vector3(1, 2, 3)) * transform3::makeRotationAboutAxisZ(kPi / 2);
    gp_Trsf trsf;
    ASSERT_TRUE(t.toOpenCASCADETransform(trsf));
    const gp_Pnt mapped = gp_Pnt(1, 0, 0).Transformed(trsf);
    const Location3 expected = t * Location3(1, 0, 0);
    EXPECT_NEAR(mapped.X(), expected.getX(), 1e-12);
    EXPECT_NEAR(mapped.Y(), expected.getY(), 1e-12);
    EXPECT_NEAR(mapped.Z(), expected.getZ(), 1e-12);

    // A non-uniform scale is not carried over: the scale becomes the cube root of the determinant.
    ASSERT_TRUE(transform3::makeResize(Vector3(1, 2, 4)).toOpenCASCADETransform(trsf));
    EXPECT_NEAR(trsf.ScaleFactor(), 2.0, 1e-12);
}

TEST(Transform3Test, ASingularMatrixIsNotConvertedToOpenCASCADE)
{
    ReportsFrom reports(kTransform3Path);
    gp_Trsf trsf;
    trsf.SetTranslation(gp_Vec(1, 2, 3));
    EXPECT_FALSE(transform3::makeResize(Vector3(1, 0, 1)).toOpenCASCADETransform(trsf));
    EXPECT_EQ(reports.all().size(), 1u);
    EXPECT_EQ(trsf.TranslationPart().Y(), 2.0); // unchanged
}

} // namespace transform3_test
