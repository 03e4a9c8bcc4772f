#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Views/TrelmViewBase.h"

namespace {

// Documents and plans are opaque here: shared pointers that alias a stand-in object stand for them.
template <typename T>
std::shared_ptr<T> opaquePointer()
{
    auto owner = std::make_shared<int>(0);
    return std::shared_ptr<T>(owner, reinterpret_cast<T*>(owner.get()));
}

class RecordingView : public TrelmViewBase
{
public:
    basePlan* planSeenByHook = nullptr;
    basePlan* planStoredWhenHookRan = nullptr;
    int documentsSet = 0;

    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers"); }
    void setSharedDocumentPtr(std::shared_ptr<Document>& document) override
    {
        ++documentsSet;
        TrelmViewBase::setSharedDocumentPtr(document);
    }

protected:
    void onBasePlanChange(basePlan* newPlan) override
    {
        planSeenByHook = newPlan;
        planStoredWhenHookRan = getBasePlanPtr();
    }
};

TEST(TrelmViewBase, PlanHookSeesTheNewPlanBeforeItIsStored)
{
    RecordingView view;
    EXPECT_EQ(view.getBasePlanPtr(), nullptr);
    const auto plan = opaquePointer<basePlan>();
    view.setBasePlanShared(plan);
    EXPECT_EQ(view.planSeenByHook, plan.get());
    EXPECT_EQ(view.planStoredWhenHookRan, nullptr);
    EXPECT_EQ(view.getBasePlanPtr(), plan.get());
}

TEST(TrelmViewBase, DocStateGoesThroughTheDerivedDocumentSetter)
{
    RecordingView view;
    view.setBasePlanShared(opaquePointer<basePlan>());
    const auto document = opaquePointer<Document>();
    view.setDocState({document, nullptr});
    EXPECT_EQ(view.documentsSet, 1);
    EXPECT_EQ(&view.getViewDoc(), document.get());
    EXPECT_EQ(view.getBasePlanPtr(), nullptr);
    const windArrayDocStateData state = view.getDocState();
    EXPECT_EQ(state.document, document);
}

TEST(TrelmViewBase, InitializeKeepsOnlyTheText)
{
    RecordingView view;
    view.setViewText("kept");
    view.setType(TrelmViewDetail);
    view.setReferenceFloor(3);
    view.setShowReference(true);
    view.setViewFlag(true);
    view.setBasePlanShared(opaquePointer<basePlan>());
    auto document = opaquePointer<Document>();
    view.setSharedDocumentPtr(document);
    view.initialize();
    EXPECT_EQ(view.getViewText(), "kept");
    EXPECT_EQ(view.getType(), TrelmViewUnknown);
    EXPECT_EQ(view.getReferenceFloor(), 0);
    EXPECT_FALSE(view.getShowReference());
    EXPECT_FALSE(view.getViewFlag());
    EXPECT_EQ(view.getBasePlanPtr(), nullptr);
    EXPECT_EQ(view.getWindow(), nullptr);
    EXPECT_FALSE(view.getDocSharedPtr());
}

TEST(TrelmViewBase, ViewDocWithoutADocumentThrows)
{
    RecordingView view;
    EXPECT_THROW(view.getViewDoc(), ArtException);
}

} // namespace
