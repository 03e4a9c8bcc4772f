// Connection objects: the default path bowed two feet to the left, the arrow ends, the references to the
// connected objects, and the record that reads back as a special polyline.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/Polyline/ConnectionObject.h"
#include "ZKModel/Snapping/GenericSnapAlgorithm.h"
#include "ZKModel/Snapping/SnapAlgorithm.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace connection_object_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;

class SpecialPolylineFactory : public polyline_test_support::PolylineFactory
{
public:
    Streamable* createObject(short type, Document* document) override
    {
        if (type == polyLine::kSpecialPolyLineType)
            return new polyLineS2;
        if (type == arrowInfo::kTypeCode)
            return new arrowInfo;
        return PolylineFactory::createObject(type, document);
    }
};

std::vector<pvector> edgeSegments(const polyLine& p)
{
    std::vector<pvector> segments;
    for (const Line* edge : p.occupiedEdges())
        segments.push_back(edge->getPvector());
    return segments;
}

// The stored reference without its first 16 bytes, the owner's identifier (an object read without a document
// has none).
Bytes referenceBytes(const RelativeReference& reference)
{
    const Bytes bytes = written([&](baseIOStream& s) { reference.write(s); });
    return Bytes(bytes.begin() + 16, bytes.end());
}

TEST(ConnectionObjectTest, theDefaultPathBowsTwoFeetToTheLeftAndBecomesACurve)
{
    ASSERT_EQ(sm_foot, 12);
    ConnectionObject connection;
    EXPECT_EQ(connection.numEdges(), 0);
    connection.setupConnectionObject(location(0, 0), location(120, 0));
    const std::vector<pvector> expected = {pvector(location(0, 0), location(60, 24)),
                                           pvector(location(60, 24), location(120, 0))};
    EXPECT_EQ(edgeSegments(connection), expected);
    EXPECT_TRUE(connection.isSpline());
    EXPECT_NE(connection.getSplinePtr(), nullptr);
    EXPECT_FALSE(connection.isClosed());
    for (const Line* end : connection.occupiedEdges()) {
        EXPECT_TRUE(end->hasArrowData());
        EXPECT_EQ(end->getArrowType(nullptr), ConnectionObject::kConnectionArrowType);
        EXPECT_FALSE(end->getArrowBothEnds());
    }

    // A second set-up keeps the path.
    connection.setupConnectionObject(location(500, 500), location(900, 0));
    EXPECT_EQ(edgeSegments(connection), expected);
}

TEST(ConnectionObjectTest, aSingleEdgeShowsArrowsAtBothEnds)
{
    polyLine single;
    single.addPvector(pvector(location(0, 0), location(10, 0)), 1);
    const ConnectionObject connection(single);
    ASSERT_EQ(connection.numEdges(), 1);
    EXPECT_TRUE(connection.getEdgePtr(0)->getArrowBothEnds());
    EXPECT_EQ(connection.getEdgePtr(0)->getArrowType(nullptr), ConnectionObject::kConnectionArrowType);
}

TEST(ConnectionObjectTest, aConnectionNeverCloses)
{
    const auto square = polyline_test_support::square(0, 0, 10);
    ConnectionObject connection(*square);
    EXPECT_FALSE(connection.isClosed());
    connection.closePoly(true);
    EXPECT_FALSE(connection.isClosed());
    EXPECT_FALSE(connection.canRecordAlong());
    EXPECT_TRUE(connection.canBreakPoly());
    EXPECT_FALSE(connection.canPutInCADBlock());
}

TEST(ConnectionObjectTest, editingIsRefusedInViewerMode)
{
    const ConnectionObject connection;
    EXPECT_TRUE(connection.canEdit());
    ApplicationStates::setViewerMode(true);
    EXPECT_FALSE(connection.canEdit());
    ApplicationStates::setViewerMode(false);
}

TEST(ConnectionObjectTest, settingTheEndPointsMovesOnlyTheOuterEnds)
{
    ConnectionObject connection;
    connection.setupConnectionObject(location(0, 0), location(120, 0));
    connection.setEndPoints(nullptr, location(-5, 1), location(130, 2));
    const std::vector<pvector> expected = {pvector(location(-5, 1), location(60, 24)),
                                           pvector(location(60, 24), location(130, 2))};
    EXPECT_EQ(edgeSegments(connection), expected);
}

TEST(ConnectionObjectTest, endPointQuadrantAndExtensionSnappingAreLeftOut)
{
    SnapAlgorithmList algorithms;
    for (SnapFilter kind : {kMidPointSnap, kEndPointSnap, kCenterSnap, kQuadrantSnap, kIntersectionSnap})
        algorithms.push_back(std::make_unique<GenericSnapAlgorithm>(kind).release());
    ConnectionObject().adjustSnapAlgorithms(algorithms);
    std::vector<SnapFilter> kept;
    for (const SnapAlgorithm& algorithm : algorithms)
        kept.push_back(algorithm.getSnapFilter());
    EXPECT_EQ(kept, (std::vector<SnapFilter>{kMidPointSnap, kCenterSnap, kIntersectionSnap}));
}

class KindVisitor : public BaseVisitor, public Visitor<ConnectionObject>, public Visitor<polyLineS2>
{
public:
    void visit(ConnectionObject&) override { seen = "connection"; }
    void visit(polyLineS2&) override { seen = "special"; }
    std::string seen;
};

TEST(ConnectionObjectTest, visitorsOfConnectionsAreServedFirst)
{
    ConnectionObject connection;
    polyLineS2 special;
    KindVisitor visitor;
    EXPECT_TRUE(connection.accept(visitor));
    EXPECT_EQ(visitor.seen, "connection");
    EXPECT_TRUE(special.accept(visitor));
    EXPECT_EQ(visitor.seen, "special");
}

// A managed connection and a managed object to connect to.
class ConnectionObjectReferenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        connection.setupConnectionObject(location(0, 0), location(120, 0));
        connection.setManager(document);
        lamp.setManager(document);
        lightSwitch.setManager(document);
    }
    void TearDown() override
    {
        connection.unManage();
        lamp.unManage();
        lightSwitch.unManage();
    }

    model_test_support::TestDocument document;
    ConnectionObject connection;
    Line lamp{pvector(location(200, 0), location(210, 0))};
    Line lightSwitch{pvector(location(-10, 0), location(-20, 0))};
};

TEST_F(ConnectionObjectReferenceTest, connectingAnEndAttachesItsReferenceAndMovesTheEnd)
{
    connection.connectHead(&lamp, location(200, 0));
    connection.connectTail(&lightSwitch, location(-10, 0));
    EXPECT_TRUE(connection.getHeadReference().isAttachedTo(static_cast<const ManagedObject&>(lamp)));
    EXPECT_TRUE(connection.getTailReference().isAttachedTo(static_cast<const ManagedObject&>(lightSwitch)));
    EXPECT_EQ(connection.getHeadObject(), &lamp);
    EXPECT_EQ(connection.getTailObject(), &lightSwitch);
    EXPECT_EQ(connection.getEdgePtr(1)->getLoc(ENDV), location(200, 0));
    EXPECT_EQ(connection.getEdgePtr(0)->getLoc(STARTV), location(-10, 0));

    connection.connectHead(nullptr, location(0, 0));
    EXPECT_FALSE(connection.getHeadReference().isAttached());
    EXPECT_EQ(connection.getHeadObject(), nullptr);

    connection.disconnect();
    EXPECT_EQ(connection.getTailObject(), nullptr);
    EXPECT_EQ(connection.getEdgePtr(0)->getLoc(STARTV), location(-10, 0));
}

TEST_F(ConnectionObjectReferenceTest, anAttachedEndRefusesAnotherLine)
{
    const Line offered(pvector(location(120, 0), location(150, 0)));
    const struct
    {
        short end;
        bool headAttached;
        bool accepted;
    } cases[] = {{1, false, true}, {0, false, true}, {1, true, false}, {0, true, true}};
    for (const auto& item : cases) {
        connection.disconnect();
        if (item.headAttached)
            connection.connectHead(&lamp, location(200, 0));
        short end = item.end;
        EXPECT_EQ(connection.canConnect(offered, end), item.accepted) << item.end << item.headAttached;
        EXPECT_TRUE(connection.polyLineS2::canConnect(offered, end));
    }
}

TEST_F(ConnectionObjectReferenceTest, theRecordReadsBackAsASpecialPolylineWithTheSameEdgesAndReferences)
{
    SpecialPolylineFactory factory;
    connection.connectHead(&lamp, location(200, 0));
    connection.connectTail(&lightSwitch, location(-10, 0));
    Reader reader(written([&](baseIOStream& s) { connection.writeObject(s, false); }));
    std::unique_ptr<polyLine> back(StreamableFactory::readObjectAs<polyLine>(reader.stream, false));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(typeid(*back), typeid(polyLineS2));
    EXPECT_EQ(edgeSegments(*back), edgeSegments(connection));
    EXPECT_TRUE(static_cast<polyLineS2&>(*back).isSpline());
    EXPECT_EQ(referenceBytes(back->getHeadReference()), referenceBytes(connection.getHeadReference()));
    EXPECT_EQ(referenceBytes(back->getTailReference()), referenceBytes(connection.getTailReference()));
    EXPECT_EQ(back->getHeadReference().getReferencedID(), lamp.getID());
}

TEST_F(ConnectionObjectReferenceTest, referencesStoredTheWrongWayRoundAreExchanged)
{
    // The head object sits at the start and the tail object at the end.
    connection.connectHead(&lightSwitch, location(-10, 0));
    connection.connectTail(&lamp, location(200, 0));
    connection.getEdgePtr(0)->setLoc(STARTV, location(-10, 0));
    connection.getEdgePtr(1)->setLoc(ENDV, location(200, 0));
    connection.fixBackwardsConnection();
    EXPECT_EQ(connection.getHeadObject(), &lamp);
    EXPECT_EQ(connection.getTailObject(), &lightSwitch);

    // Start and end together: nothing is exchanged.
    connection.getEdgePtr(1)->setLoc(ENDV, location(-10, 0));
    connection.connectHead(&lightSwitch, location(-10, 0));
    connection.connectTail(&lamp, location(-10, 0));
    connection.fixBackwardsConnection();
    EXPECT_EQ(connection.getHeadObject(), &lightSwitch);
}

TEST_F(ConnectionObjectReferenceTest, oldConnectionsAreRebuiltOnlyWithTwoDifferentEnds)
{
    const location tailAt(-10, 0);
    const location headAt(200, 0);
    ConnectionObject same;
    same.legacy_setConnectionObjects(&lamp, &lamp, &tailAt, &headAt);
    EXPECT_EQ(same.numEdges(), 0);
    ConnectionObject missing;
    missing.legacy_setConnectionObjects(nullptr, &lamp, nullptr, &headAt);
    EXPECT_EQ(missing.numEdges(), 0);

    ConnectionObject rebuilt;
    rebuilt.setManager(document);
    rebuilt.legacy_setConnectionObjects(&lightSwitch, &lamp, &tailAt, nullptr);
    ASSERT_EQ(rebuilt.numEdges(), 2);
    EXPECT_EQ(rebuilt.getEdgePtr(0)->getLoc(STARTV), tailAt);
    // The head's location is the lamp's centre (205, 0): the path bows through the middle of the two ends.
    ASSERT_EQ(lamp.getCenter(), location(205, 0));
    EXPECT_EQ(rebuilt.getEdgePtr(0)->getLoc(ENDV), location(97.5, 24));
    EXPECT_EQ(rebuilt.getHeadObject(), &lamp);
    EXPECT_EQ(rebuilt.getTailObject(), &lightSwitch);
    rebuilt.unManage();
}

} // namespace connection_object_test
