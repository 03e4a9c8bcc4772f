// The defaults set a dimension line refers to: the number settings it answers through it, its number height,
// the arrowheads between its marks, the set a copy takes into another document, and the exact-display check.

#include <gtest/gtest.h>

#include <boost/uuid/random_generator.hpp>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/DefaultsOwnerTestSupport.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/OwnerPlanInfoTestSupport.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"

namespace dimen_line_referenced_test {

using dimension_test_support::DefaultsTable;
using dimension_test_support::InfoDocument;
using dimension_test_support::markAt;
using model_test_support::TestPlan;

numberFormatter formatWithPrecision(std::int32_t precision)
{
    numberFormatter format;
    format.setPrecision(precision);
    return format;
}

// Pins the unit system (imperial unless a test switches) and the number texts.
class dimenLineReferencedTest : public number_text_test_support::NumberTextTest
{
protected:
    void SetUp() override
    {
        defaults.current->firstNumberFormat = formatWithPrecision(3);
        defaults.current->textAbove = true;
        other = defaults.add();
        other->firstNumberFormat = formatWithPrecision(5);
        other->usePlusMinus = true;
        other->numberHeight = 4.0;
        line.setFirstNumberFormat(formatWithPrecision(1));
    }

    InfoDocument document;
    TestPlan plan{document};
    DefaultsTable defaults;
    DimensionDefaultValues* other = nullptr;
    dimenLine line;
};

TEST_F(dimenLineReferencedTest, NumberSettingsComeFromTheReferencedSetElseTheCurrentOne)
{
    EXPECT_EQ(line.getFirstNumberFormat(&plan).getPrecision(), 3) << "no reference: the current set";
    EXPECT_EQ(line.getTextLocation(&plan), Dimension::kTextAbove);
    EXPECT_FALSE(line.getUsePlusMinus(&plan));
    line.setReferencedDimensionDefault(other->id);
    EXPECT_EQ(line.getFirstNumberFormat(&plan).getPrecision(), 5);
    EXPECT_EQ(line.getTextLocation(&plan), Dimension::kTextInLine);
    EXPECT_TRUE(line.getUsePlusMinus(&plan));
    line.setReferencedDimensionDefault(std::make_shared<boost::uuids::uuid>(boost::uuids::random_generator()()));
    EXPECT_EQ(line.getFirstNumberFormat(&plan).getPrecision(), 3) << "a deleted set: the current one, no error";
}

TEST_F(dimenLineReferencedTest, TheOwnValuesAnswerWithoutAPlanOrWhenTheSwitchIsOff)
{
    line.setReferencedDimensionDefault(other->id);
    line.setUsePlusMinus(false);
    EXPECT_EQ(line.getFirstNumberFormat(nullptr).getPrecision(), 1);
    EXPECT_FALSE(line.getUsePlusMinus(nullptr));
    line.setFirstFormatFromDefaults(false);
    line.setTextSwitchesFromDefaults(false);
    EXPECT_EQ(line.getFirstNumberFormat(&plan).getPrecision(), 1);
    EXPECT_EQ(line.getTextLocation(&plan), Dimension::kTextInLine);
    EXPECT_FALSE(line.getUsePlusMinus(&plan));
    EXPECT_TRUE(line.getHasSecondFormat(&plan) == other->hasSecondFormat) << "the second switch is still on";
}

TEST_F(dimenLineReferencedTest, APlanWithoutDefaultsIsAProgrammingError)
{
    defaults.current = nullptr;
    EXPECT_THROW(line.getFirstNumberFormat(&plan), ArtException);
    EXPECT_THROW(line.getReferencedDimensionDefaultFor(plan), ArtException);
    document.hasInfo = false;
    line.setReferencedDimensionDefault(other->id);
    EXPECT_THROW(line.getUseTilde(&plan), ArtException);
    EXPECT_THROW(line.getNumberHeightFor(plan), ArtException);
}

TEST_F(dimenLineReferencedTest, TheNumberHeightIsOwnReferencedCurrentOrSixInches)
{
    defaults.current->numberHeight = 9.0;
    EXPECT_DOUBLE_EQ(line.getNumberHeight(), 6.0) << "96 sixteenths without a plan";
    EXPECT_DOUBLE_EQ(line.getNumberHeightFor(plan), 9.0);
    line.setReferencedDimensionDefault(other->id);
    EXPECT_DOUBLE_EQ(line.getNumberHeightFor(plan), 4.0);
    line.setBasePlanPtr(&plan);
    EXPECT_DOUBLE_EQ(line.getNumberHeight(), 4.0);
    line.setOwnNumberHeight(2.5);
    EXPECT_DOUBLE_EQ(line.getNumberHeight(), 2.5);
    EXPECT_DOUBLE_EQ(line.getNumberHeightFor(plan), 2.5);
    line.setBasePlanPtr(nullptr);

    useMetric();
    dimenLine metric;
    EXPECT_DOUBLE_EQ(metric.getNumberHeight(), 15.24) << "six inches in metric plans too";
}

TEST_F(dimenLineReferencedTest, ArrowheadsNeedRoomTowardsTheirNeighbour)
{
    struct Case
    {
        std::uint8_t kind; // 1 is centred on its point, 0 is not (its gap is doubled)
        std::vector<double> marks;
        long index;
        std::int16_t size;
        bool previousSide, nextSide;
    };
    const Case cases[] = {
        {1, {0, 0.5, 1.0, 10}, 1, 8, true, true},   // gaps of 0.5 hold an arrow of 0.49
        {1, {0, 0.48, 5, 10}, 1, 8, false, false},  // too close on one side: neither side
        {1, {0, 0.48, 5, 10}, 2, 8, true, true},
        {1, {0, 0.48, 5, 10}, 0, 8, true, false},   // the first mark always has room before it
        {1, {0, 5, 9.9, 10}, 3, 8, false, true},    // the last always after it
        {0, {0, 0.5, 1.0, 10}, 1, 8, false, false}, // 0.98 needed
        {0, {0, 0.5, 1.0, 10}, 2, 8, false, true},
        {1, {0, 0.5, 6, 12}, 2, 32766, true, true}, // the default size 80 needs 4.99
        {1, {0, 0.5, 6, 12}, 1, 32766, false, false},
        {1, {0, 10}, 2, 8, false, false},            // no such mark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " at " << c.index << " size " << c.size);
        line.setArrowType(nullptr, c.kind);
        line.dMark.clear();
        for (double along : c.marks)
            line.dMark.push_back(markAt(along));
        const long last = static_cast<long>(c.marks.size()) - 1;
        EXPECT_EQ(line.checkDrawHead(&plan, c.index, c.size, 0, 0, last), c.previousSide);
        EXPECT_EQ(line.checkDrawHead(&plan, c.index, c.size, 1, 0, last), c.nextSide);
    }
    EXPECT_FALSE(line.checkDrawHead(nullptr, 0, 8, 0, 0, 1));
}

// A document whose plan information keeps a defaults owner with dimension sets.
class SetDocument : public model_test_support::NoAssociatedData, public DocumentInterface
{
public:
    using Info = owner_plan_info_test_support::OwnerPlanInfo;

    SetDocument() { add("Standard"); }
    Document& getDocument() override { throw std::logic_error("no program document"); }
    genPlanInfo* getGenPlanInfo() const override { return const_cast<Info&>(info).info(); }

    DimensionDefaults& add(const std::string& name)
    {
        auto set = std::make_unique<DimensionDefaults>();
        set->setName(name);
        DimensionDefaults& added = *set;
        owner.addSaveableDefaultObject(SaveableDefaultObjectType::Dimension, std::move(set), false);
        return added;
    }
    std::size_t setCount() { return owner.getSaveableDefaultObjects(SaveableDefaultObjectType::Dimension).size(); }

    model_test_support::TestDocument registry;
    defaults_test_support::TestDefaultsOwner owner{registry};
    Info info{&owner};
};

class CopiedLine : public dimenLine
{
public:
    using dimenLine::copyAssociatedDataImpl;
};

TEST(dimenLineCopyTest, ACopiedLineFindsItsSetByNameOrAddsAClonceOnce)
{
    material_test_support::FakePlanInfoResolver resolver;
    SetDocument source;
    SetDocument target;
    const DimensionDefaults& wide = source.add("Wide");
    const boost::uuids::uuid standardInTarget =
        SaveableDefaultObject::lookupId(target.owner.getSaveableDefaultObjects(SaveableDefaultObjectType::Dimension),
                                        "Standard");

    CopiedLine standard;
    standard.setReferencedDimensionDefault(std::make_shared<boost::uuids::uuid>(
        SaveableDefaultObject::lookupId(source.owner.getSaveableDefaultObjects(SaveableDefaultObjectType::Dimension),
                                        "Standard")));
    standard.copyAssociatedDataImpl(source, target);
    EXPECT_EQ(*standard.getReferencedDimensionDefaultId(), standardInTarget) << "matched by name";
    EXPECT_EQ(target.setCount(), 1u);

    for (int copy = 0; copy < 2; ++copy) {
        CopiedLine line;
        line.setReferencedDimensionDefault(std::make_shared<boost::uuids::uuid>(wide.getId()));
        line.copyAssociatedDataImpl(source, target);
        EXPECT_EQ(target.setCount(), 2u) << "the clone is added once";
        EXPECT_EQ(*line.getReferencedDimensionDefaultId(), wide.getId()) << "the clone keeps a free identity";
    }

    CopiedLine unreferenced;
    unreferenced.copyAssociatedDataImpl(source, target);
    EXPECT_EQ(unreferenced.getReferencedDimensionDefaultId(), nullptr);
}

} // namespace dimen_line_referenced_test
