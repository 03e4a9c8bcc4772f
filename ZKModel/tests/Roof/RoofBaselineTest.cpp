#include "ZKModel/Roof/RoofBaseline.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Roof/RoofDLLInterface.h"
#include "ZKModel/tests/support/CadObjectTestSupport.h"

namespace roof_baseline_test {

using Calls = std::vector<std::string>;

// A roof plane that records what its baseline asks of it, in order.
class FakeRoof : public cad_object_test_support::PlainCADObject,
                 public RoofDLLInterface,
                 public CurvedRoofDLLInterface
{
public:
    explicit FakeRoof(Calls& calls) : mCalls(calls) {}
    void updatePlane() override { mCalls.push_back("plane"); }
    void updateHolePlanes() override { mCalls.push_back("linked planes"); }
    RoofCurveDLLInterface* getCurveDataInterface() const override { return curve; }
    short updateObject(short flags) override
    {
        mCalls.push_back("roof " + std::to_string(flags));
        return 0;
    }
    RoofCurveDLLInterface* curve = nullptr;

private:
    Calls& mCalls;
};

class FakeCurveData : public BaseObject, public RoofCurveDLLInterface
{
public:
    explicit FakeCurveData(Calls& calls) : mCalls(calls) {}
    RoofDLLInterface* getROwner() const override { return roof; }
    short updateObject(short flags) override
    {
        mCalls.push_back("curve " + std::to_string(flags));
        return 0;
    }
    RoofDLLInterface* roof = nullptr;

private:
    Calls& mCalls;
};

class LineFactory : public stream_test_support::StrictTestFactory
{
public:
    LineFactory() { setFactory(this); }
    ~LineFactory() override { setFactory(nullptr); }
    Streamable* createObject(short type, Document*) override
    {
        return type == Line::kLineType ? new Line : nullptr;
    }
};

class BaselineVisitor : public BaseVisitor, public Visitor<roofBaseline>, public Visitor<const roofBaseline>
{
public:
    void visit(roofBaseline&) override { ++visits; }
    void visit(const roofBaseline&) override { ++constVisits; }
    int visits = 0;
    int constVisits = 0;
};

class ObjectVisitor : public BaseVisitor, public Visitor<lobject>
{
public:
    void visit(lobject&) override { ++visits; }
    int visits = 0;
};

// The whole object record, header included.
std::vector<unsigned char> recordOf(Line& line)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    line.writeObject(out, true);
    return bytes;
}


TEST(RoofBaselineTest, RefusesToBeCopiedDeletedCurvedJoinedOrReferencedAndNeverJoinsAPicture)
{
    roofBaseline baseline;
    Line other;
    short end = 0;
    EXPECT_TRUE(baseline.canEdit());
    EXPECT_FALSE(baseline.canCopy());
    EXPECT_FALSE(baseline.canDelete());
    EXPECT_FALSE(baseline.canCurve());
    EXPECT_FALSE(baseline.canPutInCADBlock());
    EXPECT_FALSE(baseline.canConnect(other, end));
    EXPECT_FALSE(baseline.canBeRelativeReferenceOwner());
    EXPECT_TRUE(other.canBeRelativeReferenceOwner());
    try {
        baseline.addedToPicture(nullptr, false);
        FAIL() << "a baseline joined a picture";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Expression false failed in ", 0), 0u) << e.what();
    }
}

TEST(RoofBaselineTest, NameAndLayerFollowTheKindOfBaseline)
{
    roofBaseline baseline;
    EXPECT_EQ(baseline.getDefaultLayerIndex(), LayerID(-85));
    EXPECT_EQ(baseline.getObjectNameIndex(), 6248);
    baseline.setSecondBaseline(true);
    EXPECT_EQ(baseline.getObjectNameIndex(), 6249);
}

TEST(RoofBaselineTest, MovingAFirstBaselineRebuildsThePlaneTheLinkedPlanesTheCurveAndTheRoof)
{
    Calls calls;
    FakeRoof roof(calls);
    FakeCurveData curve(calls);
    roof.curve = &curve;
    roofBaseline baseline;
    baseline.setOwner(&roof);

    EXPECT_EQ(&baseline.getBasePlaneRef(), static_cast<RoofDLLInterface*>(&roof));
    EXPECT_EQ(baseline.updateObject(3), 0);
    EXPECT_EQ(calls, (Calls{"plane", "linked planes", "curve 3", "roof 3"}));
}

TEST(RoofBaselineTest, MovingASecondBaselineRebuildsOnlyTheCurveAndTheRoof)
{
    Calls calls;
    FakeRoof roof(calls);
    FakeCurveData curve(calls);
    roof.curve = &curve;
    curve.roof = &roof;
    roofBaseline baseline;
    baseline.setSecondBaseline(true);
    baseline.setOwner(&curve);

    EXPECT_EQ(&baseline.getBasePlaneRef(), static_cast<RoofDLLInterface*>(&roof));
    baseline.updateObject(1);
    EXPECT_EQ(calls, (Calls{"curve 1", "roof 1"}));
}

TEST(RoofBaselineTest, AnOwnerThatIsNoRoofPlaneIsShownAndThrown)
{
    Calls calls;
    FakeCurveData curveWithoutRoof(calls);
    FakeRoof roof(calls);
    struct Case
    {
        bool second;
        BaseObject* owner;
        const char* assertion;
    };
    const Case cases[] = {
        {false, nullptr, "rp != NULL"},
        {false, &curveWithoutRoof, "rp != NULL"},
        {true, &roof, "cur != NULL && cur->getROwner() != NULL"},
        {true, &curveWithoutRoof, "cur != NULL && cur->getROwner() != NULL"},
    };
    for (const Case& item : cases) {
        stream_test_support::ReportRecorder reports;
        roofBaseline baseline;
        baseline.setSecondBaseline(item.second);
        baseline.setOwner(item.owner);
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                if (attempt == 0)
                    baseline.getBasePlaneRef();
                else
                    baseline.updateObject(0);
                ADD_FAILURE() << item.assertion << " attempt " << attempt;
            } catch (const ArtException& e) {
                EXPECT_EQ(e.getExceptionType(), ExceptionNoManagingDocument) << item.assertion;
            }
        }
        const std::vector<std::string> shown = reports.assertionTexts();
        ASSERT_EQ(shown.size(), 2u) << item.assertion;
        EXPECT_NE(shown[0].find(item.assertion), std::string::npos) << shown[0];
        EXPECT_TRUE(calls.empty());
    }
}

TEST(RoofBaselineTest, StoredBaselineComesBackAsAPlainLine)
{
    LineFactory factory;
    roofBaseline baseline;
    baseline.setPvector(pvector(location(1.0, 2.0), location(4.0, 6.0)));
    baseline.setSecondBaseline(true);
    Calls calls;
    FakeRoof roof(calls);
    baseline.setOwner(&roof);

    const std::vector<unsigned char> bytes = recordOf(baseline);
    Line asLine(pvector(location(1.0, 2.0), location(4.0, 6.0)));
    EXPECT_EQ(bytes, recordOf(asLine));

    std::vector<unsigned char> input = bytes;
    Dyn_BuffIOStream in(input, currentStreamVersion, baseIOStream::in);
    std::unique_ptr<Line> read(StreamableFactory::readObjectAs<Line>(in, true));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(dynamic_cast<roofBaseline*>(read.get()), nullptr);
    EXPECT_EQ(read->which(), Line::kLineType);
    EXPECT_EQ(read->getPvector(), baseline.getPvector());
}

TEST(RoofBaselineTest, VisitorsOfBaselinesSeeItOthersSeeALine)
{
    roofBaseline baseline;
    const roofBaseline& constant = baseline;
    BaselineVisitor own;
    EXPECT_TRUE(baseline.accept(own));
    EXPECT_TRUE(constant.accept(own));
    EXPECT_EQ(own.visits, 1);
    EXPECT_EQ(own.constVisits, 1);

    ObjectVisitor general;
    EXPECT_TRUE(baseline.accept(general));
    EXPECT_EQ(general.visits, 1);
}

} // namespace roof_baseline_test
