#include "source/DimensionLineSearch.h"

#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "source/Plan.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <list>
#include <memory>
#include <vector>

namespace dimension_line_search_test {

using dimension_test_support::MarkedObject;

class DimensionLineSearchTest : public document_test_support::DocumentTest
{
protected:
    DimensionLineSearchTest() { document->setFloor(1, std::make_shared<plan>(*document)); }

    plan& floor() { return *document->getFloorPlan(1); }

    // A line listed at the end of the plan, with one mark per object (null: a mark on nothing).
    static dimenLine* addLine(basePlan& target, std::initializer_list<lobject*> marked)
    {
        auto* line = new dimenLine;
        for (lobject* object : marked) {
            dimenMark& mark = line->dMark.emplace_back();
            mark.setMarkedObject(object);
        }
        target.addDimList(line, 1);
        return line;
    }

    static std::vector<bool> movingFlags(const dimenLine& line)
    {
        std::vector<bool> flags;
        for (const dimenMark& mark : line.dMark)
            flags.push_back(mark.isMoving());
        return flags;
    }

    std::shared_ptr<Document> document = documentWithInfo();
    MarkedObject object;
    MarkedObject other;
};

TEST_F(DimensionLineSearchTest, ALineIsFoundOnceAndOnlyItsFirstMatchingMarkIsFlagged)
{
    dimenLine* twice = addLine(floor(), {&other, &object, &object});
    dimenLine* elsewhere = addLine(floor(), {&other, nullptr});
    std::list<dimenLine*> found;
    collectDimensionLines(&object, found, floor());
    EXPECT_EQ(found, std::list<dimenLine*>{twice});
    EXPECT_EQ(movingFlags(*twice), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(movingFlags(*elsewhere), (std::vector<bool>{false, false}));
}

TEST_F(DimensionLineSearchTest, ALineFoundBeforeIsNeitherAddedNorFlaggedAgain)
{
    dimenLine* line = addLine(floor(), {&object});
    std::list<dimenLine*> found{line};
    collectDimensionLines(&object, found, floor());
    EXPECT_EQ(found.size(), 1U);
    EXPECT_FALSE(line->dMark.front().isMoving());
}

TEST_F(DimensionLineSearchTest, MarksOnNothingAndEmptyPlansMatchNothing)
{
    std::list<dimenLine*> found;
    collectDimensionLines(&object, found, floor());
    addLine(floor(), {nullptr});
    collectDimensionLines(&object, found, floor());
    EXPECT_TRUE(found.empty());
}

TEST_F(DimensionLineSearchTest, TheDocumentFindsTheLinesOfItsCadPlansBeforeThoseOfItsFloors)
{
    dimenLine* onFloor = addLine(floor(), {&object});
    cadPlan& drawing = document->addCadPlan(std::make_unique<cadPlan>(*document), true);
    dimenLine* onDrawing = addLine(drawing, {&object});
    std::list<dimenLine*> found;
    document->findDimensions(&object, found);
    EXPECT_EQ(found, (std::list<dimenLine*>{onDrawing, onFloor}));
    found.clear();
    document->findDimensions(nullptr, found);
    EXPECT_TRUE(found.empty());
}

} // namespace dimension_line_search_test
