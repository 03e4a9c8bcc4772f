// Curved roof edges: their stored forms by version, copies and moves.

#include <gtest/gtest.h>

#include <vector>

#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "source/Roof/RoofEd.h"
#include "source/Roof/curveRoofEdge.h"
#include "tests/support/ByteBuilder.h"

namespace curve_roof_edge_test {

using testsupport::ByteBuilder;

class EdgeFactory : public stream_test_support::StrictTestFactory
{
public:
    EdgeFactory() { setFactory(this); }
    ~EdgeFactory() override { setFactory(nullptr); }
    Streamable* createObject(short type, Document*) override
    {
        return type == Line::kLineType ? new Line() : nullptr;
    }
};

curveRoofEdge trimmedCurve()
{
    curveRoofEdge curve;
    curve.addPvector(pvector(location(0.0, 0.0), location(10.0, 0.0)), 1);
    curve.addPvector(pvector(location(10.0, 0.0), location(20.0, 5.0)), 1);
    curve.setEndPoint(0, location(1.0, 0.0));
    curve.setEndPoint(1, location(19.0, 4.5));
    curve.setEndLine(0, 0);
    curve.setEndLine(1, 1);
    return curve;
}

// After the polyline part: the shape (from 1784), both end points and both end lines. The polyline part is
// stored as these versions read it.
TEST(curveRoofEdgeTest, TheTrimmedEndsFollowThePolylineAndTheShape)
{
    EdgeFactory factory;
    curveRoofEdge curve = trimmedCurve();
    struct Case
    {
        int version;
    };
    for (const Case& c : {Case{currentStreamVersion}, Case{1784}, Case{1783}}) {
        std::vector<unsigned char> polylineBytes;
        {
            Dyn_BuffIOStream out(polylineBytes, c.version, baseIOStream::out);
            curve.polyLine::write(out);
        }
        polyLine plain;
        ASSERT_EQ(polylineBytes.size(), stream_test_support::readObjectBytes(plain, polylineBytes, c.version));
        ByteBuilder bytes;
        bytes.raw({polylineBytes.begin(), polylineBytes.end()});
        if (c.version >= curveRoofEdge::kShapeVersion) {
            std::vector<unsigned char> shapeBytes;
            Dyn_BuffIOStream out(shapeBytes, c.version, baseIOStream::out);
            curve.getCurveShape().write(out);
            bytes.raw({shapeBytes.begin(), shapeBytes.end()});
        }
        bytes.f64(1.0).f64(0.0).f64(19.0).f64(4.5).i32(0).i32(1);
        if (c.version == currentStreamVersion) {
            const std::vector<unsigned char> written = stream_test_support::objectBytes(curve);
            EXPECT_EQ(bytes.bytes(), std::vector<std::uint8_t>(written.begin(), written.end()));
        }
        curveRoofEdge read;
        SCOPED_TRACE(c.version);
        EXPECT_EQ(bytes.size(),
                  stream_test_support::readObjectBytes(read, {bytes.bytes().begin(), bytes.bytes().end()}, c.version))
            << c.version;
        EXPECT_EQ(2, read.numEdges()) << c.version;
        EXPECT_EQ(location(19.0, 4.5), read.getEndPoint(1)) << c.version;
        EXPECT_EQ(1, read.getEndLine(1)) << c.version;
    }
}

TEST(curveRoofEdgeTest, CopiesAreHeldByNoRecordAndMovesCarryTheEnds)
{
    roofEd record;
    auto curve = std::make_shared<curveRoofEdge>(trimmedCurve());
    record.setCurvedEdge(curve, 2);
    const std::unique_ptr<curveRoofEdge> copy(curve->makeCopy());
    EXPECT_EQ(nullptr, copy->getRoofEd());
    EXPECT_EQ(2, copy->numEdges());
    EXPECT_EQ(location(1.0, 0.0), copy->getEndPoint(0));

    record.move3(Vector3(5.0, -2.0, 3.0));
    EXPECT_NEAR(0.0, curve->getEndPoint(0).DistToLoc(location(6.0, -2.0)), 1e-12);
    EXPECT_NEAR(0.0, curve->getLineAt(0)->getLoc(0).DistToLoc(location(5.0, -2.0)), 1e-12);
    record.vreflect(pvector(location(0.0, 0.0), location(0.0, 10.0)));
    EXPECT_NEAR(-6.0, curve->getEndPoint(0).pGetx(), 1e-12);
    record.vresize(location(0.0, 0.0), 2.0, 2.0);
    EXPECT_NEAR(-12.0, curve->getEndPoint(0).pGetx(), 1e-12);
    EXPECT_EQ(std::unique_ptr<curveRoofEdge>(copy->makeCopy())->getEndLine(1), 1);
}

} // namespace curve_roof_edge_test
