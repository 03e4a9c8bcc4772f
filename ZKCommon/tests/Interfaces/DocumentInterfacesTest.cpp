// The material and arrow interfaces through which the foundation reaches the model's objects, and the
// process-wide application states.

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Interfaces/ArrowInterface.h"
#include "ZKCommon/Interfaces/MaterialInterface.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_interfaces_test {

// An object with material slots and optional slot names.
class Slots : public MaterialInterface
{
public:
    explicit Slots(std::vector<std::int16_t> materials, std::vector<std::string> names = {})
        : materials(std::move(materials)), names(std::move(names))
    {
        this->names.resize(this->materials.size());
    }
    std::int16_t getMaterial(const genPlanInfo*, unsigned index, bool, bool) const override
    {
        return materials.at(index);
    }
    void setMaterial(unsigned index, std::int16_t material) override { materials.at(index) = material; }
    unsigned getNumberOfMaterials() const override { return static_cast<unsigned>(materials.size()); }
    std::string getMaterialName(int index) const override { return names.at(static_cast<std::size_t>(index)); }
    void setMaterialName(const std::string& name, int index) override
    {
        names.at(static_cast<std::size_t>(index)) = name;
    }

    std::vector<std::int16_t> materials;
    std::vector<std::string> names;
};

constexpr std::int16_t kDiffers = MaterialInterface::kDifferentMaterials;

// Shows internal errors and records every message.
class InternalErrors
{
public:
    InternalErrors() { setDisplay(true); }
    ~InternalErrors() { setDisplay(false); }
    std::vector<long> ids() const { return mReports.ids(); }

private:
    static void setDisplay(bool display)
    {
        const error::MessagingSettings settings = error::getMessagingSettings();
        error::initializeMessagingSystem(settings.makeEventPair, settings.getParentWindow, settings.errorFolder,
                                         "Domiq", 10, 4, 0, 45, display);
    }
    stream_test_support::ReportRecorder mReports;
};

TEST(DocumentInterfacesMaterialTest, CompareMarksTheSlotsThatDifferAndKeepsTheMarks)
{
    Slots first({1, 2, 3});
    first.compareMaterials(nullptr, Slots({1, 5, 3}));
    EXPECT_EQ(first.materials, (std::vector<std::int16_t>{1, kDiffers, 3}));
    first.compareMaterials(nullptr, Slots({1, 2, 3}));
    EXPECT_EQ(first.materials, (std::vector<std::int16_t>{1, kDiffers, 3}));
}

TEST(DocumentInterfacesMaterialTest, CopyKeepsTheSlotsThatDifferedAndTakesTheGivenNames)
{
    Slots target({7, 7, 7}, {"a", "b", "c"});
    target.copyMaterials(nullptr, Slots({1, kDiffers, 3}, {"", "", "Roof"}));
    EXPECT_EQ(target.materials, (std::vector<std::int16_t>{1, 7, 3}));
    EXPECT_EQ(target.names, (std::vector<std::string>{"a", "b", "Roof"}));
}

TEST(DocumentInterfacesMaterialTest, DifferentSlotCountsAreReportedAndChangeNothing)
{
    InternalErrors shown;
    Slots target({1, 2});
    target.compareMaterials(nullptr, Slots({1}));
    target.copyMaterials(nullptr, Slots({5, 5, 5}));
    EXPECT_EQ(target.materials, (std::vector<std::int16_t>{1, 2}));
    EXPECT_EQ(shown.ids(), (std::vector<long>{272000001, 272000001}));
}

TEST(DocumentInterfacesMaterialTest, ReplaceAndListAndSetTheSlots)
{
    Slots object({7, 2, 7});
    object.replaceMaterial(7, 9);
    EXPECT_EQ(object.materials, (std::vector<std::int16_t>{9, 2, 9}));

    std::vector<std::int16_t> listed{4};
    object.getMaterials(nullptr, listed);
    EXPECT_EQ(listed, (std::vector<std::int16_t>{4, 9, 2, 9}));

    object.setMaterials({1, 1, 1});
    EXPECT_EQ(object.materials, (std::vector<std::int16_t>{1, 1, 1}));
}

TEST(DocumentInterfacesMaterialTest, SetMaterialsOfTheWrongLengthAssertsAndSetsTheCommonSlots)
{
    stream_test_support::ReportRecorder reports;
    Slots object({0, 0, 0});
    object.setMaterials({5, 6});
    EXPECT_EQ(object.materials, (std::vector<std::int16_t>{5, 6, 0}));
    object.setMaterials({1, 2, 3, 4});
    EXPECT_EQ(object.materials, (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(reports.assertionTexts().size(), 2u);
}

TEST(DocumentInterfacesMaterialTest, DefaultsOfAnObjectWithoutSlots)
{
    class NoSlots : public MaterialInterface
    {
    } object;
    EXPECT_EQ(object.getMaterial(nullptr, 0, true, true), MaterialInterface::kNoMaterial);
    EXPECT_EQ(object.getDefaultMaterial(nullptr, 3), -32768);
    EXPECT_EQ(object.getNumberOfMaterials(), 0u);
    EXPECT_FALSE(object.hasMaterials());
    EXPECT_FALSE(object.hasPaintableMaterials());
    EXPECT_FALSE(object.isMaterialSlotUsed(0));
    EXPECT_EQ(object.getMaterialGroup(0), -1);
    NoSlots other;
    EXPECT_TRUE(object.compareMaterialNames(other));
    std::vector<std::int16_t> listed;
    object.getMaterials(nullptr, listed);
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(&object.getMaterialPainterBehaviorInterface(), &other.getMaterialPainterBehaviorInterface());
    EXPECT_FALSE(object.getMaterialPainterBehaviorInterface().getPaintedMaterial(object, 0, 5).has_value());
}

TEST(DocumentInterfacesArrowTest, SharedEmptyReferencesForKindsWithoutTheirOwn)
{
    class NoReferences : public ArrowInterface
    {
    public:
        bool canHaveArrow() const override { return false; }
        bool hasArrowStyle() const override { return false; }
        bool isArrowAlwaysPresent() const override { return false; }
        bool getArrowPresent() const override { return false; }
        void setArrowPresent(basePlan*, bool) override {}
        std::uint8_t getArrowType(basePlan*) const override { return 0; }
        void setArrowType(basePlan*, std::uint8_t) override {}
        std::uint8_t getArrowTypeDefault(basePlan*) const override { return 0; }
        const ColorInfo& getArrowFillColor(basePlan*) const override { return fill; }
        void setArrowFillColor(basePlan*, const ColorInfo&) override {}
        const ColorInfo& getArrowFillColorDefault(basePlan*) const override { return fill; }
        std::int16_t getArrowSize(basePlan*) const override { return 0; }
        std::int32_t getMaxArrowSize() const override { return 0; }
        void setArrowSize(basePlan*, std::int16_t) override {}
        std::int16_t getArrowSizeDefault(basePlan*) const override { return 0; }
        bool hasArrowLineWeight() const override { return false; }
        std::uint16_t getArrowLineWeight() const override { return 0; }
        void setArrowLineWeight(std::uint16_t) override {}
        std::uint16_t getArrowLineWeightDefault(basePlan*) const override { return 0; }
        bool canHaveArrowBothEnds() const override { return false; }
        bool hasArrowDefaults() const override { return false; }
        bool getArrowBothEnds() const override { return false; }
        void setArrowBothEnds(bool) override {}
        bool canReverseArrow() const override { return false; }
        bool getArrowReversed() const override { return false; }
        void setArrowReversed(bool) override {}
        bool canHaveSpecialUseArrow() const override { return false; }
        bool getSpecialUseArrow() const override { return false; }
        void setSpecialUseArrow(bool) override {}
        const RelativeReference& getHeadReference() const override { return ArrowInterface::getHeadReference(); }
        void setHeadReference(const RelativeReference&) override {}
        location getHeadLocation() const override { return location(); }
        const RelativeReference& getTailReference() const override { return ArrowInterface::getTailReference(); }
        void setTailReference(const RelativeReference&) override {}
        location getTailLocation() const override { return location(); }
        ColorInfo fill;
    } first, second;

    EXPECT_EQ(&first.getHeadReference(), &second.getHeadReference());
    EXPECT_EQ(&first.getTailReference(), &second.getTailReference());
    EXPECT_NE(&first.getHeadReference(), &first.getTailReference());
    EXPECT_FALSE(first.getHeadReference().isAttached());
    EXPECT_TRUE(first.getTailReference().getReferencedID().isNoID());
}

TEST(ApplicationStatesTest, StartValuesPagesAndSnapDistance)
{
    EXPECT_EQ(ApplicationStates::getCurrentLayoutPage(), 1);
    EXPECT_EQ(ApplicationStates::getSnapDistance(), 1.0);
    EXPECT_EQ(ApplicationStates::checkLayoutPage(-3), 0);
    EXPECT_EQ(ApplicationStates::checkLayoutPage(7), 7);
    EXPECT_EQ(ApplicationStates::checkLayoutPage(0), 0);

    ApplicationStates::setCurrentLayoutPage(3);
    ApplicationStates::setSnapDistance(0.25);
    EXPECT_EQ(ApplicationStates::getCurrentLayoutPage(), 3);
    EXPECT_EQ(ApplicationStates::getSnapDistance(), 0.25);
    ApplicationStates::setCurrentLayoutPage(1);
    ApplicationStates::setSnapDistance(1.0);
}

TEST(ApplicationStatesTest, CircleErrorHookCanAlwaysBeCalled)
{
    char unusedContext = 0; // the hooks here never look into their context
    auto& dc = reinterpret_cast<drawingContext&>(unusedContext);
    EXPECT_NO_THROW(ApplicationStates::getCircleErrorHighlightFunc()(dc));

    int calls = 0;
    ApplicationStates::setCircleErrorHighlightFunc([&calls](drawingContext&) { ++calls; });
    ApplicationStates::getCircleErrorHighlightFunc()(dc);
    EXPECT_EQ(calls, 1);

    ApplicationStates::clearCircleErrorHighlightFunc();
    EXPECT_NO_THROW(ApplicationStates::getCircleErrorHighlightFunc()(dc));
    ApplicationStates::setCircleErrorHighlightFunc(nullptr);
    EXPECT_NO_THROW(ApplicationStates::getCircleErrorHighlightFunc()(dc));
    EXPECT_EQ(calls, 1);
}

} // namespace document_interfaces_test
