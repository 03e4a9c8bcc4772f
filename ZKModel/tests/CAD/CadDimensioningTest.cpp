// Dimension marks of CAD lines and arcs, and the legacy mark type they use.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

#include "tests/support/ByteBuilder.h"

namespace cad_dimensioning_test {

using container_test_support::Reader;
using container_test_support::written;
using model_test_support::TestDimension;

constexpr double kNear = 1e-9;

// A type of another kind of object: lines and arcs know nothing of it.
class ForeignMarkType : public DimenMarkType
{
public:
    std::int16_t which() const override { return 301; }
    std::unique_ptr<DimenMarkType> makeCopy() const override { return std::make_unique<ForeignMarkType>(); }
    bool checkValidity() const override { return true; }
    bool operator==(const DimenMarkType& other) const override
    {
        return dynamic_cast<const ForeignMarkType*>(&other) != nullptr;
    }
};

// Keeps the class-wide side limit of dimension lines for one test.
class DimensionLimit
{
public:
    explicit DimensionLimit(double limit) : mSaved(dimenLine::fDimenLimit) { dimenLine::fDimenLimit = limit; }
    ~DimensionLimit() { dimenLine::fDimenLimit = mSaved; }

private:
    double mSaved;
};

std::unique_ptr<TestDimension> dimensionLine(const location& from, const location& to)
{
    auto line = std::make_unique<TestDimension>();
    line->setPlanLine(pvector(from, to));
    return line;
}

std::int32_t kindOf(const dimenMark& mark)
{
    const auto* legacy = dynamic_cast<const LegacyDimenMarkType*>(mark.getMarkType().get());
    return legacy != nullptr ? legacy->getKind() : -100;
}

void expectNear(const location& actual, const location& expected, const std::string& label)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), kNear) << label;
    EXPECT_NEAR(actual.pGety(), expected.pGety(), kNear) << label;
}

// ---- The legacy mark type

TEST(LegacyDimenMarkType, StoresItsFiveFieldsInOrder)
{
    LegacyDimenMarkType type(105);
    type.setFlag2(true);
    type.setIndex(-3);
    type.setValue(7);
    const auto bytes = written([&](baseIOStream& stream) { type.write(stream); });
    EXPECT_EQ(bytes, testsupport::ByteBuilder().i32(105).u8(0).u8(1).i32(-3).i32(7).bytes());

    Reader reader(bytes);
    LegacyDimenMarkType back;
    back.read(reader.stream);
    EXPECT_TRUE(back == type);
    EXPECT_TRUE(reader.atEnd());
}

TEST(LegacyDimenMarkType, ValidityEqualityAndReversal)
{
    EXPECT_FALSE(LegacyDimenMarkType().checkValidity());
    EXPECT_TRUE(LegacyDimenMarkType(0).checkValidity());
    EXPECT_EQ(LegacyDimenMarkType().getValue(), 1);
    EXPECT_FALSE(LegacyDimenMarkType(4).operator==(ForeignMarkType())) << "another class";
    LegacyDimenMarkType flagged(4);
    flagged.setFlag1(true);
    EXPECT_FALSE(flagged == LegacyDimenMarkType(4));

    const std::vector<std::pair<std::int32_t, std::int32_t>> reversals = {{4, 5}, {5, 4}, {6, 7}, {7, 6}, {104, 104}, {0, 0}};
    for (const auto& [kind, reversed] : reversals) {
        LegacyDimenMarkType type(kind);
        type.reverse();
        EXPECT_EQ(type.getKind(), reversed) << kind;
    }
}

// ---- Lines

TEST(LineDimensioning, PerpendicularDimensionLineMeasuresTheLineElseItsEnds)
{
    Line line(pvector(location(0, 2), location(4, 2)));
    auto across = dimensionLine(location(-1, -5), location(-1, 5));
    const std::vector<dimenMark> one = line.dimEnumerate(*across, location(0, 0));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(kindOf(one[0]), Line::kLineMark);
    EXPECT_EQ(one[0].getMarkedObject(), &line);
    EXPECT_NEAR(one[0].getDistance(), 7.0, kNear) << "the start's distance along the dimension line";

    auto along = dimensionLine(location(-2, 0), location(10, 0));
    const std::vector<dimenMark> two = line.dimEnumerate(*along, location(0, 0));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(kindOf(two[0]), Line::kStartMark);
    EXPECT_EQ(kindOf(two[1]), Line::kEndMark);
    EXPECT_NEAR(two[0].getDistance(), 2.0, kNear);
    EXPECT_NEAR(two[1].getDistance(), 6.0, kNear);
    // The line lies left of the dimension line: negative side distances.
    EXPECT_NEAR(two[0].getDistToMark(), -2.0, kNear);
    EXPECT_NEAR(two[1].getDistToMark(), -2.0, kNear);
}

TEST(LineDimensioning, DimenTypeIsTheLineOrTheNearerEnd)
{
    Line line(pvector(location(0, 2), location(4, 2)));
    auto across = dimensionLine(location(-1, -5), location(-1, 5));
    auto along = dimensionLine(location(-2, 0), location(10, 0));
    EXPECT_EQ(line.getDimenType(across.get(), location(3.9, 2)), Line::kLineMark);
    EXPECT_EQ(line.getDimenType(along.get(), location(0.5, 2)), Line::kStartMark);
    EXPECT_EQ(line.getDimenType(along.get(), location(3.9, 2)), Line::kEndMark);
}

TEST(LineDimensioning, CalculateDimenType)
{
    struct Case
    {
        std::string name;
        pvector segment;
        short end;
        std::int32_t expected;
    };
    const DimensionLimit limit(100.0);
    // A dimension line of length 1: parallel segments farther than 2 from it get no mark.
    auto shortLine = dimensionLine(location(0, 0), location(1, 0));
    const std::vector<Case> cases = {
        {"parallel, 3 away", pvector(location(0, 3), location(5, 3)), 0, Line::kNoMark},
        {"parallel, 1.5 away, from the start", pvector(location(0, 1.5), location(5, 1.5)), 0, Line::kStartMark},
        {"parallel, 1.5 away, from the end", pvector(location(0, 1.5), location(5, 1.5)), 1, Line::kEndMark},
        {"crossing near its end", pvector(location(3, 5), location(3, 0.5)), 0, Line::kEndMark},
        {"crossing near its start", pvector(location(3, 0.5), location(3, 5)), 0, Line::kStartMark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Line::calculateDimenType(c.segment, *shortLine, c.end), c.expected);
    }
    const DimensionLimit none(0.0);
    EXPECT_EQ(Line::calculateDimenType(pvector(location(0, 1.5), location(5, 1.5)), *shortLine, 0), Line::kNoMark)
        << "the class-wide limit caps the tolerance";
}

TEST(LineDimensioning, MarkedLocationsAndExtensionDistances)
{
    struct Case
    {
        std::string name;
        pvector segment;
        std::int32_t kind;
        location marked;
        double extension;
    };
    auto along = dimensionLine(location(0, 0), location(10, 0));
    const std::vector<Case> cases = {
        {"start", pvector(location(1, -2), location(4, -3)), Line::kStartMark, location(1, -2), 2.0},
        {"end", pvector(location(1, -2), location(4, -3)), Line::kEndMark, location(4, -3), 3.0},
        {"the line: its nearer end", pvector(location(2, 5), location(2, 1)), Line::kLineMark, location(2, 5), -1.0},
        {"the line across the dimension line", pvector(location(2, 5), location(2, -1)), Line::kLineMark,
         location(2, 5), 0.0},
        {"the line across but slanted keeps its nearer end", pvector(location(2, 5), location(3, -1)),
         Line::kLineMark, location(2, 5), 1.0},
        {"an unknown kind", pvector(location(1, -2), location(4, -3)), 200, location(0, 0), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line line(c.segment);
        const LegacyDimenMarkType type(c.kind);
        expectNear(line.getMarkedLocation(*along, type), c.marked, "marked location");
        EXPECT_NEAR(line.dimenExtLoc(*along, type), c.extension, kNear);
    }
    Line line(pvector(location(1, -2), location(4, -3)));
    expectNear(line.getMarkedLocation(*along, ForeignMarkType()), location(0, 0), "another object's type");
    EXPECT_EQ(line.dimenExtLoc(*along, ForeignMarkType()), 0.0);
}

TEST(LineDimensioning, MarksOnEdgesFollowTheirEdgesIntoCopies)
{
    auto original = std::make_unique<polyLine>();
    auto copy = std::make_unique<polyLine>();
    for (polyLine* outline : {original.get(), copy.get()}) {
        outline->pAdd(new Line(pvector(location(0, 0), location(1, 0))));
        outline->pAdd(new Line(pvector(location(1, 0), location(1, 1))));
    }
    lobject::ObjectMap remapped{{original.get(), copy.get()}};
    EXPECT_EQ(original->getEdgePtr(1)->dimensionRemap(remapped), copy->getEdgePtr(1));
    EXPECT_EQ(original->getEdgePtr(0)->dimensionRemap(lobject::ObjectMap{}), nullptr) << "owner not copied";

    model_test_support::TestObject notAnOutline;
    lobject::ObjectMap toSomethingElse{{original.get(), &notAnOutline}};
    EXPECT_EQ(original->getEdgePtr(0)->dimensionRemap(toSomethingElse), nullptr);

    Line alone;
    Line aloneCopy;
    EXPECT_EQ(alone.dimensionRemap(lobject::ObjectMap{{&alone, &aloneCopy}}), &aloneCopy);
}

// ---- Arcs

// A counterclockwise arc of radius 2 about (10, 10) from 0 to 90 degrees: from (12, 10) to (10, 12).
cirArc upperRightArc()
{
    return cirArc(location(10, 10), 2.0, 0.0, std::numbers::pi / 2.0, false);
}

LegacyDimenMarkType arcMark(std::int32_t kind, bool centre = false)
{
    LegacyDimenMarkType type(kind);
    type.setFlag1(centre);
    return type;
}

TEST(cirArcDimensioning, MarkedLocations)
{
    const cirArc arc = upperRightArc();
    auto along = dimensionLine(location(0, 0), location(20, 0));
    expectNear(arc.getMarkedLocation(*along, arcMark(cirArc::kCircleStartMark)), location(8, 10), "circle before");
    expectNear(arc.getMarkedLocation(*along, arcMark(cirArc::kCircleEndMark)), location(12, 10), "circle after");
    expectNear(arc.getMarkedLocation(*along, arcMark(Line::kStartMark)), location(12, 10), "start");
    expectNear(arc.getMarkedLocation(*along, arcMark(Line::kEndMark)), location(10, 12), "end");
    expectNear(arc.getMarkedLocation(*along, arcMark(cirArc::kCenterMark, true)), location(10, 10), "centre");
    expectNear(arc.getMarkedLocation(*along, ForeignMarkType()), location(0, 0), "another object's type");
    EXPECT_NEAR(arc.dimenLoc(*along, arcMark(Line::kEndMark)), 10.0, kNear);
    EXPECT_TRUE(arc.markAsCenterline(arcMark(cirArc::kCenterMark, true)));
    EXPECT_FALSE(arc.markAsCenterline(arcMark(cirArc::kCircleStartMark)));
}

TEST(cirArcDimensioning, ExtensionDistances)
{
    struct Case
    {
        std::string name;
        location lineStart;
        LegacyDimenMarkType type;
        double expected;
    };
    // Dimension lines along x: the centre (10, 10) lies 10 to the left (negative side).
    const std::vector<Case> cases = {
        {"centre", location(0, 0), arcMark(cirArc::kCenterMark, true), -10.0},
        {"circle point: the centre's distance less a quarter radius", location(0, 0),
         arcMark(cirArc::kCircleStartMark), -9.5},
        {"circle point seen from above", location(0, 20), arcMark(cirArc::kCircleEndMark), 9.5},
        {"circle point with the line through the circle", location(0, 10.3), arcMark(cirArc::kCircleEndMark), 1.0},
        {"circle point exactly a quarter radius away", location(0, 10.5), arcMark(cirArc::kCircleEndMark), 1.0},
        {"the arc's end", location(0, 0), arcMark(Line::kEndMark), -12.0},
    };
    const cirArc arc = upperRightArc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto line = dimensionLine(c.lineStart, c.lineStart + vector(20.0, 0.0));
        EXPECT_NEAR(arc.dimenExtLoc(*line, c.type), c.expected, kNear);
    }
    auto line = dimensionLine(location(0, 0), location(20, 0));
    EXPECT_EQ(arc.dimenExtLoc(*line, ForeignMarkType()), 0.0) << "another object's type";
}

TEST(cirArcDimensioning, EnumeratesCircleAndEndMarksAndTheCentreWhenCentresShow)
{
    model_test_support::TestDocument document;
    model_test_support::TestPlan plan{document};
    picture drawing(plan);
    auto* arc = new cirArc(upperRightArc());
    drawing.addA(arc, -1, false);
    auto along = dimensionLine(location(0, 0), location(20, 0));

    std::vector<dimenMark> marks = arc->dimEnumerate(*along, location(0, 0));
    std::vector<std::int32_t> kinds;
    for (const dimenMark& mark : marks)
        kinds.push_back(kindOf(mark));
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{4, 5, 104, 105}));
    const auto* circlePoint = dynamic_cast<const LegacyDimenMarkType*>(marks[0].getMarkType().get());
    EXPECT_TRUE(circlePoint->getFlag2());
    EXPECT_FALSE(circlePoint->getFlag1());
    EXPECT_NEAR(marks[3].getDistance(), 10.0, kNear) << "mark 105 at the arc's end (10, 12)";

    drawing.setShowArcCenters(true);
    marks = arc->dimEnumerate(*along, location(0, 0));
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(kindOf(marks[0]), cirArc::kCenterMark);
    EXPECT_TRUE(dynamic_cast<const LegacyDimenMarkType*>(marks[0].getMarkType().get())->getFlag1());
    EXPECT_NEAR(marks[0].getDistToMark(), -10.0, kNear);
}

TEST(cirArcDimensioning, DimenTypeFindsTheCirclePointsOnTheArc)
{
    const cirArc arc = upperRightArc();
    auto along = dimensionLine(location(0, 0), location(20, 0));
    auto upright = dimensionLine(location(0, 0), location(0, 20));
    EXPECT_EQ(arc.getDimenType(along.get(), location(12.05, 10.1)), cirArc::kCircleEndMark)
        << "the circle's point after the centre, on the arc";
    EXPECT_EQ(arc.getDimenType(upright.get(), location(10.1, 12.05)), cirArc::kCircleEndMark);
    EXPECT_EQ(arc.getDimenType(along.get(), location(8, 10.1)), Line::kEndMark)
        << "the circle point off the arc: the chord's answer (its end is nearer)";
    EXPECT_EQ(arc.getDimenType(along.get(), location(11.6, 11.0)), Line::kStartMark)
        << "not along the dimension line: the chord's answer (its start is nearer)";
}

TEST(cirArcDimensioning, CirclePointMarksFlipToThePointOnTheArc)
{
    struct Case
    {
        std::string name;
        std::int32_t kind;
        std::int32_t expected;
    };
    // From -45 to 90 degrees: the arc holds the circle point after the centre (12, 10) inside it but not the
    // one before it (8, 10).
    const std::vector<Case> cases = {
        {"before becomes after", cirArc::kCircleStartMark, cirArc::kCircleEndMark},
        {"after stays", cirArc::kCircleEndMark, cirArc::kCircleEndMark},
        {"end marks are left alone", Line::kEndMark, Line::kEndMark},
    };
    const cirArc arc(location(10, 10), 2.0, -std::numbers::pi / 4.0, std::numbers::pi / 2.0, false);
    auto along = dimensionLine(location(0, 0), location(20, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dimenMark mark;
        auto shared = std::make_shared<LegacyDimenMarkType>(c.kind);
        mark.setMarkType(shared);
        const dimenMark copy = mark;
        arc.dimenFlip(*along, mark);
        EXPECT_EQ(kindOf(mark), c.expected);
        EXPECT_EQ(kindOf(copy), c.kind) << "a copy sharing the old type keeps it";
    }
}

} // namespace cad_dimensioning_test
