#include "source/Document.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Line/lineStyleSet.h"
#include "ZKCommon/Text/UserDefMacro.h"
#include "ZKModel/Text/MacroParsable.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "ZKModel/tests/support/CadObjectTestSupport.h"
#include "ZKModel/tests/support/CadPlanTestSupport.h"
#include "source/tests/support/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using document_test_support::DocumentTest;

// An object that only the identifier manager holds; it tells when it is deleted.
class RegisteredObject : public Manageable<managedDocument, TrelmUUID>
{
public:
    RegisteredObject(managedDocument& document, bool& deleted) : Manageable(document), mDeleted(deleted) {}
    ~RegisteredObject() override { mDeleted = true; }

private:
    bool& mDeleted;
};

TEST_F(DocumentTest, ANewDocumentIsAnEmptyPlanOfTheCurrentVersion)
{
    std::shared_ptr<Document> document = Document::create();
    EXPECT_EQ(document->getFileVersion(), 1829);
    EXPECT_FALSE(document->isLayout());
    EXPECT_TRUE(document->isLegacyFile());
    EXPECT_TRUE(document->getFloors().empty());
    EXPECT_TRUE(document->getCadPlans().empty());
    EXPECT_EQ(document->getGenInfo(), nullptr);
    EXPECT_EQ(document->getCurrentFloor(), 1);
    EXPECT_EQ(document->getNextCadPlanID(), 1);
    EXPECT_EQ(document->getModifiedCount(), 0);
    EXPECT_EQ(document->getTitle(), "Plan View");
    EXPECT_DOUBLE_EQ(document->getCrossSize(), 2.5);
    for (int floor : {-1, 0, 1, 2, 40})
        EXPECT_EQ(document->getFloorPlan(floor), nullptr) << floor;
    EXPECT_EQ(document.get(), document->shared_from_this().get());
}

TEST_F(DocumentTest, PlanOptionsComeFromThePlanInformation)
{
    std::shared_ptr<Document> document = Document::create();
    EXPECT_FALSE(document->isPlanOptionSet(2));
    document->createGenPlanInfo();
    EXPECT_TRUE(document->isPlanOptionSet(2));
    EXPECT_FALSE(document->isPlanOptionSet(3));
    EXPECT_THROW(document->isPlanOptionSet(128), std::out_of_range);
    EXPECT_THROW(document->isPlanOptionSet(-1), std::out_of_range);
}

TEST_F(DocumentTest, FloorsAreFoundByTheirNumbers)
{
    std::shared_ptr<Document> document = documentWithInfo();
    auto floor = std::make_shared<plan>(*document);
    document->setFloor(1, floor);
    EXPECT_EQ(floor->getFloorNumber(), 1);
    EXPECT_EQ(document->getFloorPlan(1), floor.get());
    EXPECT_EQ(document->getFloorPlan(0), nullptr);
    EXPECT_EQ(document->getFloorPlan(2), nullptr);
}

TEST_F(DocumentTest, PlanInformationIsReplacedAsAWhole)
{
    std::shared_ptr<Document> document = documentWithInfo();
    auto replacement = std::make_unique<genPlanInfo>(*document);
    genPlanInfo* const given = replacement.get();
    document->setGenInfo(std::move(replacement));
    EXPECT_EQ(document->getGenInfo(), given);
    document->setGenInfo(nullptr);
    EXPECT_EQ(document->getGenInfo(), nullptr);
    EXPECT_FALSE(document->isPlanOptionSet(2));
}

TEST_F(DocumentTest, ResettingEmptiesTheDocumentAndMakesFreshPlanInformation)
{
    std::shared_ptr<Document> document = documentWithInfo();
    document->setFloor(1, std::make_shared<plan>(*document));
    document->getGenInfo()->setOption(40, true);
    document->resetContents(true);
    EXPECT_TRUE(document->getFloors().empty());
    ASSERT_NE(document->getGenInfo(), nullptr);
    EXPECT_FALSE(document->isPlanOptionSet(40));
    EXPECT_TRUE(shown.ids().empty());
}

TEST_F(DocumentTest, CadPlansTakeTheNextIdentifierWhenAsked)
{
    std::shared_ptr<Document> document = documentWithInfo();
    cadPlan& first = document->insertCadPlan(std::make_unique<model_test_support::EmptyCadPlan>(*document), true);
    cadPlan& kept = document->insertCadPlan(std::make_unique<model_test_support::EmptyCadPlan>(*document), false);
    EXPECT_EQ(first.getCadPlanID(), 1);
    EXPECT_EQ(kept.getCadPlanID(), -1);
    EXPECT_EQ(document->getNextCadPlanID(), 2);
    EXPECT_EQ(document->findCadPlan(1).value_or(nullptr), &first);
    std::unique_ptr<cadPlan> released = document->releaseCadPlan(first);
    EXPECT_EQ(released.get(), &first);
    EXPECT_FALSE(document->findCadPlan(1).has_value());
    EXPECT_EQ(document->releaseCadPlan(first), nullptr);
}

TEST_F(DocumentTest, LineStylesAndMacrosNeedPlanInformation)
{
    std::shared_ptr<Document> document = Document::create();
    EXPECT_FALSE(document->lookupLineStyle(0).has_value());
    EXPECT_THROW(document->getTextMacroManager(), ArtException);
    EXPECT_FALSE(shown.ids().empty()); // "getGenInfo() != NULL"

    document->createGenPlanInfo();
    std::size_t const count = document->getGenInfo()->getLineStyleSet()->size();
    EXPECT_FALSE(document->lookupLineStyle(static_cast<unsigned short>(count)).has_value());
    if (count > 0) {
        EXPECT_TRUE(document->lookupLineStyle(0).has_value());
    }
    EXPECT_EQ(&document->getTextMacroManager(), &document->getGenInfo()->getTextMacroManager());
}

// A text that uses one macro of the data it is asked with.
class MacroUser : public MacroParsable
{
public:
    void accumulateUserDefMacros(const AssociatedData& data,
                                 std::unordered_map<std::string, UserDefMacro>& macros) const override
    {
        askedWith = &data;
        macros.emplace("FLOOR_AREA", UserDefMacro("%area%"));
    }
    mutable const AssociatedData* askedWith = nullptr;
};

TEST_F(DocumentTest, TheMacrosOfATextReplaceWhatTheMapHeld)
{
    std::shared_ptr<Document> document = documentWithInfo();
    AssociatedData::UserDefMacros macros{{"OLD", UserDefMacro("stale")}};
    MacroUser text;
    document->getUserDefMacros(text, macros);
    EXPECT_EQ(text.askedWith, document.get());
    EXPECT_EQ(macros, (AssociatedData::UserDefMacros{{"FLOOR_AREA", UserDefMacro("%area%")}}));
}

TEST_F(DocumentTest, ObjectsStillRegisteredOutliveTheDocumentAndAreReportedOnce)
{
    bool deleted = false;
    {
        std::shared_ptr<Document> document = documentWithInfo();
        new RegisteredObject(*document, deleted); // held by the identifier manager only
    }
    EXPECT_FALSE(deleted);
    EXPECT_EQ(shown.ids(), std::vector<long>{272032184});
}

TEST_F(DocumentTest, MarkingChangedRaisesTheModificationCount)
{
    std::shared_ptr<Document> document = Document::create();
    document->markDocumentChanged();
    document->markModified();
    EXPECT_EQ(document->getModifiedCount(), 2);
}

TEST_F(DocumentTest, TheSnapUnitOfALayoutIsAFiftiethOfThatOfAPlan)
{
    for (bool metric : {false, true}) {
        Units::UnitModeKeeper keeper;
        Units::changeUnits(metric);
        std::shared_ptr<Document> document = Document::create();
        EXPECT_DOUBLE_EQ(document->getCrossSize(), 2.5 * sm_in) << metric;
        document->setLayout(true);
        EXPECT_DOUBLE_EQ(document->getCrossSize(), 2.5 * sm_in / 50) << metric;
    }
}

// Keeps the process-wide snap angles of the drawing tools as they were.
class AllowedAnglesTest : public DocumentTest
{
protected:
    AllowedAnglesTest() : mSavedCount(angleX::getNumAngles()) { angleX::setupAngleX(); }
    ~AllowedAnglesTest() override { angleX::setNumAngles(mSavedCount); }

private:
    std::int16_t mSavedCount;
};

TEST_F(AllowedAnglesTest, PlanAnglesAboveTheSmallestAreAddedWithoutGaps)
{
    std::shared_ptr<Document> document = documentWithInfo();
    document->getGenInfo()->setPlanSnapAngles({0.0, 0.5, 0.0174, -0.7, 0.0, 0.0, 0.0, 0.0});
    Document::setupAllowedAngles(true, document.get());
    // Entry 13 + i is named by code 27 + 2i; adding at position 1 allows 2 * 1 + 28 codes.
    EXPECT_EQ(angleX::getNumAngles(), 30);
    EXPECT_DOUBLE_EQ(angleX::unitX(27), std::cos(0.5));
    EXPECT_DOUBLE_EQ(angleX::unitY(27), std::sin(0.5));
    EXPECT_DOUBLE_EQ(angleX::unitX(29), std::cos(-0.7));
    EXPECT_DOUBLE_EQ(angleX::unitY(29), std::sin(-0.7));
}

TEST_F(AllowedAnglesTest, WithoutPlanAnglesOrPlanInformationOnlyTheStandardAnglesAreAllowed)
{
    std::shared_ptr<Document> document = documentWithInfo();
    document->getGenInfo()->setPlanSnapAngles({0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2});
    Document::setupAllowedAngles(false, document.get());
    EXPECT_EQ(angleX::getNumAngles(), 14);
    Document::setupAllowedAngles(true, nullptr);
    EXPECT_EQ(angleX::getNumAngles(), 26);
    Document::setupAllowedAngles(true, Document::create().get());
    EXPECT_EQ(angleX::getNumAngles(), 26);
}

TEST_F(DocumentTest, AnObjectIsWatchedOnceUntilItIsUnwatched)
{
    std::shared_ptr<Document> document = documentWithInfo();
    cad_object_test_support::PlainCADObject object;
    object.setManager(*document);
    std::vector<lobject*> watched;

    document->watchObject(object);
    document->watchObject(object);
    document->getWatchedObjects(watched);
    EXPECT_EQ(watched, std::vector<lobject*>{&object});

    document->unwatchObject(object);
    document->unwatchObject(object);
    document->getWatchedObjects(watched);
    EXPECT_TRUE(watched.empty());
}

TEST_F(DocumentTest, AFloorMarksItsDocumentModified)
{
    std::shared_ptr<Document> document = documentWithInfo();
    auto floor = std::make_shared<plan>(*document);
    document->setFloor(1, floor);
    floor->markDocumentModified();
    EXPECT_EQ(document->getModifiedCount(), 1);
}

TEST_F(DocumentTest, ADefaultPlanInformationIsMadeOnlyWhenThereIsNone)
{
    std::shared_ptr<Document> document = Document::create();
    document->ensurePlanInfo();
    genPlanInfo* made = document->getGenInfo();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->areRoleMaterialsReady());
    EXPECT_NE(made->getMaterialCategories(), nullptr);
    EXPECT_NE(made->getWallFrameSpec(), nullptr);
    document->ensurePlanInfo();
    EXPECT_EQ(document->getGenInfo(), made);
}

} // namespace
