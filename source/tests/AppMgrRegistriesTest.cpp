// The application's registry of open views: its limit, its walks over the documents and closing all view
// windows.
#include "source/AppMgr.h"
#include "source/Document.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "source/tests/support/RecordingView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using recording_view::RecordingView;

class OpenViewRegistryTest : public document_test_support::DocumentTest
{
protected:
    std::shared_ptr<RecordingView> openView(const std::shared_ptr<Document>& document,
                                            TrelmViewType type = TrelmViewFloorPlan)
    {
        auto view = std::make_shared<RecordingView>(type);
        std::shared_ptr<Document> shared = document;
        view->setSharedDocumentPtr(shared);
        applicationManager::registerView(view);
        views.push_back(view);
        return view;
    }

    std::vector<std::shared_ptr<RecordingView>> views;
};

TEST_F(OpenViewRegistryTest, FiveHundredLiveViewsAreTheLimitAndADestroyedOneFreesItsPlace)
{
    std::shared_ptr<Document> const document = Document::create();
    for (std::size_t i = 0; i < applicationManager::kMaxOpenViews; ++i)
        openView(document);
    EXPECT_EQ(applicationManager::countOpenViews(), 500u);
    EXPECT_FALSE(applicationManager::canOpenAnotherWindow());
    EXPECT_THROW(applicationManager::registerView(std::make_shared<RecordingView>()), std::runtime_error);

    views.pop_back();
    EXPECT_TRUE(applicationManager::canOpenAnotherWindow());
    EXPECT_EQ(applicationManager::countOpenViews(), 499u);
}

TEST_F(OpenViewRegistryTest, CollectedDocumentsDropOnlyARepeatOfTheEntryBefore)
{
    std::shared_ptr<Document> const a = Document::create();
    std::shared_ptr<Document> const b = Document::create();
    struct Case
    {
        std::vector<std::shared_ptr<Document>> viewDocuments;
        std::vector<std::shared_ptr<Document>> collected;
    };
    for (const Case& test : {Case{{a, b, a}, {a, b, a}}, Case{{a, a, b}, {a, b}}, Case{{nullptr, a}, {a}}}) {
        views.clear();
        for (const std::shared_ptr<Document>& document : test.viewDocuments)
            openView(document);
        std::vector<std::shared_ptr<Document>> collected{b};
        applicationManager::collectOpenDocuments(collected);
        EXPECT_EQ(collected, test.collected);
    }
}

TEST_F(OpenViewRegistryTest, AnOpenDocumentIsFoundByItsPathAtTheFirstFloorPlanView)
{
    fileString const path("/plans/House.plan");
    std::vector<std::shared_ptr<Document>> documents;
    for (int i = 0; i < 4; ++i) {
        documents.push_back(Document::create());
        documents.back()->setFileName(path);
    }
    openView(documents[0], TrelmViewCamera);
    openView(documents[1], TrelmViewFloorPlan);
    openView(documents[2], TrelmViewFloorPlan);
    EXPECT_EQ(applicationManager::findOpenDocument(fileString("/PLANS/house.plan")), documents[1]);

    views.clear();
    openView(documents[0], TrelmViewFloorPlan);
    openView(documents[3], TrelmViewCamera);
    openView(documents[2], TrelmViewCamera);
    views.erase(views.begin());
    EXPECT_EQ(applicationManager::findOpenDocument(path), documents[2]) << "the last match without a plan view";
    EXPECT_EQ(applicationManager::findOpenDocument(fileString("/plans/Other.plan")), nullptr);
}

TEST_F(OpenViewRegistryTest, AWindowQueuedToBlockClosingKeepsEveryViewWindowOpen)
{
    openView(Document::create());
    applicationManager::queuedWindows()[1] = nullptr;
    EXPECT_FALSE(applicationManager::closeAllViewWindows());
    applicationManager::queuedWindows().erase(1);
    EXPECT_EQ(views.front()->calls, std::vector<std::string>{});
}

TEST_F(OpenViewRegistryTest, ViewsWithoutAWindowAreLetGoWhenAllViewWindowsClose)
{
    openView(Document::create());
    views.front()->setWindow(nullptr);
    EXPECT_TRUE(applicationManager::closeAllViewWindows());
}

TEST(PendingSymbols, AForgottenSymbolLeavesANullEntryUntilTheListIsCleared)
{
    auto* const first = reinterpret_cast<baseSymbol*>(std::uintptr_t{0x10});
    auto* const second = reinterpret_cast<baseSymbol*>(std::uintptr_t{0x20});
    applicationManager::clearPendingObjects();
    for (baseSymbol* symbol : {first, second, first})
        applicationManager::addPendingObject(symbol);
    applicationManager::forgetPendingObject(first);
    EXPECT_EQ(applicationManager::getPendingObjects(), (std::vector<baseSymbol*>{nullptr, second, nullptr}));
    applicationManager::clearPendingObjects();
    EXPECT_TRUE(applicationManager::getPendingObjects().empty());
}

TEST(ApplicationSystem, LinuxCountsAsAnNTSystem)
{
    EXPECT_TRUE(applicationManager::isWindowsNT());
}

} // namespace
