// The nosing and tread-back runs of tread outlines.

#include "ZKModel/Stairs/stepObj.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLine.h"

namespace step_obj_test {

// A closed square outline whose edges carry the given nosing and tread-back marks.
void addEdges(polyLine& outline, const std::vector<bool>& nose, const std::vector<bool>& back)
{
    const location corners[] = {location(0, 0), location(36, 0), location(36, 11), location(0, 11)};
    for (std::size_t i = 0; i < nose.size(); ++i) {
        Line* const edge = new Line;
        edge->setPvector(pvector(corners[i % 4], corners[(i + 1) % 4]));
        edge->setNoseEdge(nose[i]);
        edge->setTreadBackEdge(back[i]);
        outline.pAdd(edge);
    }
}

TEST(stepObjTest, FrontAndBackRunsOfTreadOutlines)
{
    const struct
    {
        const char* name;
        std::vector<bool> nose;
        std::vector<bool> back;
        int nosingFirst;
        int nosingLast;
        int backFirst;
        int backLast;
        bool result;
    } cases[] = {
        {"one edge each", {true, false, false, false}, {false, false, true, false}, 0, 0, 2, 2, false},
        {"nosing wraps past edge 0", {true, false, false, true}, {false, false, true, false}, 3, 0, 2, 2, false},
        {"no tread back", {false, true, true, false}, {false, false, false, false}, 1, 2, -1, -1, true},
    };
    for (const auto& c : cases) {
        polyLine outline;
        addEdges(outline, c.nose, c.back);
        Line* nosing[2] = {};
        Line* back[2] = {};
        EXPECT_EQ(getFrontBack(&outline, nosing, back), c.result) << c.name;
        const auto edge = [&outline](int index) { return index < 0 ? nullptr : outline.getEdgePtr(index); };
        EXPECT_EQ(nosing[0], edge(c.nosingFirst)) << c.name;
        EXPECT_EQ(nosing[1], edge(c.nosingLast)) << c.name;
        EXPECT_EQ(back[0], edge(c.backFirst)) << c.name;
        EXPECT_EQ(back[1], edge(c.backLast)) << c.name;
    }
}

TEST(stepObjTest, AMissingOutlineFindsNothingAndMissingArraysAreReported)
{
    Line other;
    Line* nosing[2] = {&other, &other};
    Line* back[2] = {&other, &other};
    EXPECT_TRUE(getFrontBack(nullptr, nosing, back));
    EXPECT_EQ(nosing[0], nullptr);
    EXPECT_EQ(back[1], nullptr);
    stream_test_support::ReportRecorder reports;
    EXPECT_TRUE(getFrontBack(nullptr, nullptr, back));
    EXPECT_EQ(reports.assertionTexts(),
              std::vector<std::string>{"Assertion failed:  nosing != NULL && treadback != NULL"});
}

} // namespace step_obj_test
