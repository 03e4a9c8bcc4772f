// Drives the real main frame under the virtual display through its menu commands and checks the frame, its
// menu bars and its document windows.
#include "source/FrameWind.h"
#include "source/Accelerators.h"
#include "source/HelpManager.h"
#include "source/Hotkeys.h"
#include "source/MdiWind.h"
#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/PreferenceRegistry.h"
#include "source/MenuBarWrapper.h"
#include "source/MenuMgr.h"
#include "source/WindowPlacementPreferences.h"
#include "source/tests/support/DocumentStreamSupport.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/WxTestApp.h"

#include "ZKCommon/IO/fileIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <filesystem>
#include <memory>
#include <fstream>
#include <utility>
#include <vector>

#include <regex>
#include <set>

namespace {

class FrameWindowTest : public document_test_support::DocumentTest
{
protected:
    // Reads the plans' records, with stand-ins for the annotation sets that have no classes yet.
    document_stream_support::DocumentFactory factory;

    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        registerPreferences();
        installStandardLayerLookup(); // as at start-up: a new plan hides its standard layers
        // The plans of the tests lie outside the program's temporary folder.
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().setValue<fileString>(
            prefTempPath, fileString((std::filesystem::temp_directory_path() / "domiq-frame-temporary/").string()));
        setMenuMgr(&menus);
        frame = createMainFrame("Domiq");
        testsupport::pumpEvents(100);
    }

    void TearDown() override
    {
        if (gFrameWindow != nullptr) {
            gFrameWindow->Close(true);
            testsupport::pumpEventsUntil([] { return gFrameWindow == nullptr; });
        }
        setMenuMgr(nullptr);
    }

    void post(int command)
    {
        wxCommandEvent event(wxEVT_MENU, command);
        wxPostEvent(frame, event);
        testsupport::pumpEvents(100);
    }

    // Without a window manager the keys go to the window under the pointer.
    void pointAtFrame(wxUIActionSimulator& simulator)
    {
        frame->Raise();
        frame->SetFocus();
        simulator.MouseMove(frame->GetScreenRect().GetPosition() + wxPoint(100, 100));
        testsupport::pumpEvents(200);
    }

    // The labels without their key labels.
    std::vector<wxString> fileMenuLabels() const
    {
        std::vector<wxString> labels;
        wxMenuBar* const bar = frame->GetMenuBar();
        for (wxMenuItem* item : bar->GetMenu(0)->GetMenuItems())
            labels.push_back(item->IsSeparator() ? wxString("-") : item->GetItemLabel().BeforeFirst('\t'));
        return labels;
    }

    MenuMgr menus;
    frameWindow* frame = nullptr;
};

TEST_F(FrameWindowTest, OpensWithStatusBarAndStartUpMenus)
{
    EXPECT_EQ(gFrameWindow, frame);
    EXPECT_EQ(frame->GetTitle(), "Domiq");
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetId(), frameWindow::kFrameId);
    ASSERT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 1);
    ASSERT_NE(frame->getMenuBarWrapper(), nullptr);
    EXPECT_EQ(frame->getInstalledMenuKind(), MenuMgr::kInitMenu);
    wxMenuBar* const bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Help");
    // The recent plans follow the last separator.
    EXPECT_EQ(fileMenuLabels(), (std::vector<wxString>{"&New Plan", "&Open Plan...", "Search &For Plans...",
                                                       "Sta&rtup Options...", "-", "E&xit", "-"}));
    for (int command : {101, 102, 577, 1719, 116, 801, 807, 20236})
        EXPECT_NE(bar->FindItem(command), nullptr) << command;
    EXPECT_TRUE(frame->getChildWindows().empty());
}

TEST_F(FrameWindowTest, OpensAtTheStoredPlacementAndKeepsItsNewPlacement)
{
    frame->Close(true);
    testsupport::pumpEventsUntil([] { return gFrameWindow == nullptr; });
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    WindowPlacementPreferences stored;
    stored.frameX = 30;
    stored.frameY = 40;
    stored.frameWidth = 700;
    stored.frameHeight = 500;
    stored.frameMaximized = false;
    prefs.insert(std::make_shared<SinglePref>(prefWindowPlacement, "Window Placement Flags", stored));

    frame = createMainFrame("Domiq");
    EXPECT_TRUE(testsupport::pumpEventsUntil([this] { return frame->GetRect() == wxRect(30, 40, 700, 500); }));
    EXPECT_FALSE(frame->IsMaximized());

    std::int64_t const before = std::time(nullptr);
    frame->SetSize(50, 60, 720, 520);
    testsupport::pumpEvents(100);
    WindowPlacementPreferences const kept = storedWindowPlacement();
    EXPECT_EQ(wxRect(kept.frameX, kept.frameY, kept.frameWidth, kept.frameHeight), frame->GetRect());
    EXPECT_EQ(frame->GetRect(), wxRect(50, 60, 720, 520));
    EXPECT_GE(kept.lastChange, before);
    EXPECT_EQ(kept.windowValues, stored.windowValues);
    prefs.insert(std::make_shared<SinglePref>(prefWindowPlacement, "Window Placement Flags", stored));
}

TEST_F(FrameWindowTest, NewPlanOpensDocumentWindowsAndClosingTheLastBringsBackStartUpMenus)
{
    post(frameWindow::kNewPlan);
    // A changed untitled plan is not replaced by the next new plan.
    frame->getActiveMdiWindow()->getDocument().markModified();
    post(frameWindow::kNewPlan);
    ASSERT_EQ(frame->getChildWindows().size(), 2u);
    EXPECT_EQ(frame->getInstalledMenuKind(), MenuMgr::kMainMenu);
    EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), "&File");
    EXPECT_EQ(frame->GetMenuBar()->GetMenuCount(), 9u);
    std::vector<mdiWindow*> const children(frame->getChildWindows().begin(), frame->getChildWindows().end());
    EXPECT_NE(children[0]->getDocumentPointer(), children[1]->getDocumentPointer());
    std::set<int> untitledNumbers;
    for (mdiWindow* child : children) {
        const genPlanInfo* info = child->getDocument().getGenInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_GT(info->getNumMaterials(), 0u);
        EXPECT_GT(info->getNumMaterialLayers(), 0u) << "wall types";
        EXPECT_NE(child->getDocument().getFloorPlan(1), nullptr);
        std::string const title = child->GetTitle().utf8_string();
        EXPECT_EQ(title, child->getDocument().getDisplayName(false));
        std::smatch number;
        if (std::regex_match(title, number, std::regex("Untitled ([0-9]+)")))
            untitledNumbers.insert(std::stoi(number[1]));
    }
    // The untitled counter belongs to the program's run: other tests may have named documents before.
    ASSERT_EQ(untitledNumbers.size(), 2u);
    EXPECT_EQ(*untitledNumbers.rbegin(), *untitledNumbers.begin() + 1);

    std::vector<std::pair<std::size_t, int>> const afterEachClose{{1, MenuMgr::kMainMenu}, {0, MenuMgr::kInitMenu}};
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_TRUE(children[i]->Close());
        testsupport::pumpEvents(100);
        EXPECT_EQ(frame->getChildWindows().size(), afterEachClose[i].first);
        EXPECT_EQ(frame->getInstalledMenuKind(), afterEachClose[i].second);
    }
    EXPECT_EQ(frame->GetMenuBar()->GetMenuCount(), 2u);
}

// A plan with floors 0 and 1, written by the program's own writer.
void writePlan(const std::string& path)
{
    std::shared_ptr<Document> document = Document::create();
    document_stream_support::completeDefaults(document->makeDefaultPlanInfo());
    for (std::int32_t number : {0, 1})
        document->setFloor(number, std::make_shared<plan>(*document));
    fileIOStream stream(fileString(path), Document::kCurrentFileVersion, baseIOStream::out, false);
    EXPECT_EQ(document->writeToStream(stream), 0);
}

// Plans written by the program's own writer.
class PlanFolder
{
public:
    PlanFolder() { std::filesystem::create_directories(mFolder); }
    ~PlanFolder() { std::filesystem::remove_all(mFolder); }
    std::string file(const std::string& name) const
    {
        std::string const path = (mFolder / name).string();
        writePlan(path);
        return path;
    }
    std::string damagedFile(const std::string& name, std::size_t keptBytes) const
    {
        std::string const path = file(name);
        std::filesystem::resize_file(path, keptBytes);
        return path;
    }

private:
    std::filesystem::path mFolder = std::filesystem::temp_directory_path() / "frame-plans";
};

TEST_F(FrameWindowTest, OpenPlanOpensTheChosenExistingPlan)
{
    wxString const folder = wxFileName::CreateTempFileName("domiq-open");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    std::string const existing = (folder + "/house.plan").utf8_string();
    writePlan(existing);

    struct Case {
        std::string chosen;
        std::size_t children;
        std::string title;
        std::size_t messages;
    };
    std::vector<Case> const cases{
        {"", 0, "", 0},                                          // cancelled
        {(folder + "/missing").utf8_string(), 0, "", 1},         // no such plan
        {(folder + "/house").utf8_string(), 1, "house.plan", 1}, // the plan extension is added
        {existing, 2, "house.plan", 1},
    };
    for (const Case& c : cases) {
        frame->setPlanChooser([&c] { return c.chosen; });
        post(frameWindow::kOpenPlan);
        EXPECT_EQ(frame->getChildWindows().size(), c.children) << c.chosen;
        EXPECT_EQ(shown.all().size(), c.messages) << c.chosen;
        if (!c.title.empty()) {
            ASSERT_NE(frame->getActiveMdiWindow(), nullptr);
            EXPECT_EQ(frame->getActiveMdiWindow()->GetTitle(), c.title);
        }
    }
    EXPECT_EQ(shown.all().at(0).mId, 272001021);
    std::remove(existing.c_str());
    wxFileName::Rmdir(folder);
}

TEST_F(FrameWindowTest, ExitClosesDocumentWindowsAndTheFrame)
{
    post(frameWindow::kNewPlan);
    ASSERT_EQ(frame->getChildWindows().size(), 1u);
    post(frameWindow::kExit);
    EXPECT_TRUE(testsupport::pumpEventsUntil([] { return gFrameWindow == nullptr; }));
}

TEST_F(FrameWindowTest, MissingDocumentOpensNoWindow)
{
    EXPECT_EQ(frame->openDocumentWindow(nullptr, "none"), nullptr);
    EXPECT_TRUE(frame->getChildWindows().empty());
    EXPECT_FALSE(shown.all().empty());
}

// A folder of plan files for a test, removed afterwards.
TEST_F(FrameWindowTest, OpenedPlansAreListedInTheFileMenuAndReopenFromThere)
{
    const PlanFolder folder;
    const std::string first = folder.file("first.plan");
    const std::string ampersand = folder.file("R&D.plan");
    for (const std::string& path : {first, ampersand}) {
        frame->setPlanChooser([&path] { return path; });
        post(frameWindow::kOpenPlan);
    }
    std::vector<wxString> labels = fileMenuLabels();
    ASSERT_GE(labels.size(), 2u);
    wxString escaped = wxString::FromUTF8(ampersand);
    escaped.Replace("&", "&&");
    EXPECT_EQ(labels[labels.size() - 2], "&1 " + escaped);
    EXPECT_EQ(labels.back(), "&2 " + wxString::FromUTF8(first));
    post(MenuMgr::kFirstRecentPlan);
    ASSERT_EQ(frame->getChildWindows().size(), 3u);
    EXPECT_EQ(frame->getActiveMdiWindow()->GetTitle(), "R&D.plan");
    EXPECT_TRUE(shown.all().empty());
}

TEST_F(FrameWindowTest, TheTenthRecentPlanOpensItsPath)
{
    const PlanFolder folder;
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().setValue<long>(prefFileMenuCount, 12);
    for (int index = 10; index >= 1; --index)
        menus.addRecentPlan(folder.file("plan" + std::to_string(index) + ".plan"), false);
    menus.rebuildRecentPlansMenu();
    EXPECT_EQ(fileMenuLabels().back(), "&10 " + wxString::FromUTF8(folder.file("plan10.plan")));
    post(MenuMgr::kFirstRecentPlan + 9);
    ASSERT_EQ(frame->getChildWindows().size(), 1u);
    EXPECT_EQ(frame->getActiveMdiWindow()->GetTitle(), "plan10.plan");
}

TEST_F(FrameWindowTest, ARecentPlanThatIsGoneIsReported)
{
    const PlanFolder folder;
    const std::string path = folder.file("gone.plan");
    menus.addRecentPlan(path, true);
    std::filesystem::remove(path);
    post(MenuMgr::kFirstRecentPlan);
    EXPECT_TRUE(frame->getChildWindows().empty());
    EXPECT_EQ(shown.ids(), std::vector<long>{272032291});
}

TEST_F(FrameWindowTest, AHandedOverPathOpensAsAPlan)
{
    const PlanFolder folder;
    frame->requestOpenPath(folder.file("handed.plan"));
    testsupport::pumpEvents(100);
    ASSERT_EQ(frame->getChildWindows().size(), 1u);
    EXPECT_EQ(frame->getActiveMdiWindow()->GetTitle(), "handed.plan");
}

TEST_F(FrameWindowTest, OpeningThroughTheMenuReplacesTheUntouchedUntitledPlanAndAHandedOverPathDoesNot)
{
    const PlanFolder folder;
    struct Case
    {
        std::function<void()> open;
        std::size_t children;
    };
    std::string const plan = folder.file("chosen.plan");
    std::vector<Case> const cases{
        {[&] { post(frameWindow::kOpenPlan); }, 1},
        {[&] { post(MenuMgr::kFirstRecentPlan); }, 1},
        {[&] { post(frameWindow::kNewPlan); }, 1},
        {[&] {
             frame->requestOpenPath(plan);
             testsupport::pumpEvents(100);
         },
         2},
        {[&] {
             wxCommandEvent event(wxEVT_MENU, frameWindow::kOpenPath);
             event.SetString(wxString::FromUTF8(plan));
             frame->ProcessWindowEvent(event);
             testsupport::pumpEvents(100);
         },
         2},
    };
    frame->setPlanChooser([&plan] { return plan; });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (mdiWindow* child : std::set<mdiWindow*>(frame->getChildWindows()))
            child->Close(true);
        testsupport::pumpEvents(100);
        post(frameWindow::kNewPlan);
        cases[i].open();
        EXPECT_EQ(frame->getChildWindows().size(), cases[i].children) << i;
    }
    // A changed untitled plan stays.
    for (mdiWindow* child : std::set<mdiWindow*>(frame->getChildWindows()))
        child->Close(true);
    testsupport::pumpEvents(100);
    post(frameWindow::kNewPlan);
    frame->getActiveMdiWindow()->getDocument().markModified();
    post(frameWindow::kOpenPlan);
    EXPECT_EQ(frame->getChildWindows().size(), 2u);
    EXPECT_TRUE(shown.all().empty());
}

TEST_F(FrameWindowTest, DroppedFilesOpenOnceEachInPathOrderAndTheOthersAreRefused)
{
    const PlanFolder folder;
    std::string const older = folder.file("older.pl1");
    folder.file("older.pl2");
    std::string const first = folder.file("a.plan");
    std::string const second = folder.file("b.plan");
    frame->openDroppedFiles({second, folder.file("older.pl2"), older, first, folder.file("picture.png"),
                             folder.file("notes.txt")});
    testsupport::pumpEvents(100);
    std::vector<wxString> const labels = fileMenuLabels();
    ASSERT_GE(labels.size(), 3u);
    // The recent list shows the last opened first.
    EXPECT_EQ(labels[labels.size() - 3], "&1 " + wxString::FromUTF8(older));
    EXPECT_EQ(labels[labels.size() - 2], "&2 " + wxString::FromUTF8(second));
    EXPECT_EQ(labels.back(), "&3 " + wxString::FromUTF8(first));
    EXPECT_EQ(frame->getChildWindows().size(), 3u);
    EXPECT_EQ(shown.ids(), (std::vector<long>{272001021, 272001021})) << "a picture with no front view, a text";
}

TEST_F(FrameWindowTest, DocumentWindowsUseThePlanKeysAndTheLastOneClosedBringsBackTheStartupKeys)
{
    frame->setAcceleratorTable("Startup");
    post(frameWindow::kNewPlan);
    EXPECT_EQ(frame->getAcceleratorTableName(), "Plan");
    ASSERT_TRUE((*frame->getChildWindows().begin())->Close());
    testsupport::pumpEvents(100);
    EXPECT_EQ(frame->getInstalledMenuKind(), MenuMgr::kInitMenu);
    EXPECT_EQ(frame->getAcceleratorTableName(), "Startup");
}

TEST_F(FrameWindowTest, ControlOOpensThePlanChooser)
{
    HotkeyCommandList::instance().add(frameWindow::kOpenPlan, 0x4A5B);
    UserHotkeysIO().load();
    menus.refreshKeyLabels();
    frame->setAcceleratorTable("Startup");
    int asked = 0;
    frame->setPlanChooser([&asked] {
        ++asked;
        return std::string();
    });
    wxUIActionSimulator keyboard;
    pointAtFrame(keyboard);
    keyboard.Char('o', wxMOD_CONTROL);
    EXPECT_TRUE(testsupport::pumpEventsUntil([&asked] { return asked == 1; }));
    getAcceleratorTables().clear();
}

TEST_F(FrameWindowTest, FOneAsksForHelpOnTheCurrentMode)
{
    HotkeyCommandList::instance().add(HelpManager::kCurrentModeCommand, 0x4A5B);
    UserHotkeysIO().load();
    menus.refreshKeyLabels();
    frame->setAcceleratorTable("Startup");
    HelpManager::instance().setManualFolder("/nonexistent/Manual/");
    wxUIActionSimulator keyboard;
    pointAtFrame(keyboard);
    keyboard.Char(WXK_F1);
    EXPECT_TRUE(testsupport::pumpEventsUntil([this] { return !shown.ids().empty(); }));
    EXPECT_EQ(shown.ids(), std::vector<long>{272003807});
    getAcceleratorTables().clear();
}

TEST_F(FrameWindowTest, TheHelpCommandsReachTheHelpManager)
{
    HelpManager::instance().setManualFolder("/nonexistent/Manual/");
    post(HelpManager::kCurrentModeCommand);
    post(HelpManager::kContentsCommand);
    EXPECT_EQ(shown.ids(), (std::vector<long>{272003807, 272003807}));
}

TEST(PlanPath, NamesWithoutExtensionGetThePlanExtension)
{
    std::vector<std::pair<std::string, std::string>> const cases{
        {"house", "house.plan"},
        {"house.", "house.plan"},
        {"house.plan", "house.plan"},
        {"dir/house", "dir/house.plan"},
        {"dir.v2/house", "dir.v2/house.plan"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(frameWindow::completePlanPath(path), expected) << path;
}

TEST_F(FrameWindowTest, OpenPlanReadsThePlanFileIntoTheDocumentOfTheNewWindow)
{
    const PlanFolder folder;
    std::string const path = folder.file("house.plan");
    frame->setPlanChooser([&path] { return path; });
    post(frameWindow::kOpenPlan);
    ASSERT_EQ(frame->getChildWindows().size(), 1u);
    mdiWindow* const window = frame->getActiveMdiWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTitle(), "house.plan");
    const std::shared_ptr<Document>& document = window->getDocumentPointer();
    ASSERT_TRUE(document);
    EXPECT_EQ(static_cast<std::string>(document->getFileName()), path);
    EXPECT_NE(document->getGenInfo(), nullptr);
    EXPECT_NE(document->getFloorPlan(0), nullptr);
    EXPECT_NE(document->getFloorPlan(1), nullptr);
    EXPECT_EQ(document->getFloorPlan(2), nullptr);
    EXPECT_EQ(document->getModifiedCount(), 0);
    EXPECT_TRUE(shown.all().empty());
}

TEST_F(FrameWindowTest, AFileThatIsNotAPlanOrIsEmptyOpensNothingAndStaysAsItWas)
{
    const PlanFolder folder;
    struct Case
    {
        std::string name;
        std::string contents;
        long message;
    };
    std::vector<Case> const cases{
        {"text.plan", "not a plan at all", 272015536},
        {"empty.plan", "", 272015535},
    };
    for (const Case& item : cases) {
        std::string const path = (std::filesystem::temp_directory_path() / "frame-plans" / item.name).string();
        std::ofstream(path, std::ios::binary) << item.contents;
        std::size_t const before = shown.ids().size();
        frame->setPlanChooser([&path] { return path; });
        post(frameWindow::kOpenPlan);
        EXPECT_TRUE(frame->getChildWindows().empty()) << item.name;
        ASSERT_EQ(shown.ids().size(), before + 1) << item.name;
        EXPECT_EQ(shown.ids().back(), item.message) << item.name;
        std::ifstream kept(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), item.contents) << item.name;
    }
}

TEST_F(FrameWindowTest, ACutShortPlanOpensWhatWasReadAndMustBeSavedElsewhere)
{
    const PlanFolder folder;
    std::string const path = folder.damagedFile("cut.plan", 40);
    std::uintmax_t const size = std::filesystem::file_size(path);
    frame->setPlanChooser([&path] { return path; });
    post(frameWindow::kOpenPlan);
    EXPECT_EQ(shown.ids(), std::vector<long>{272004602});
    ASSERT_EQ(frame->getChildWindows().size(), 1u);
    const std::shared_ptr<Document>& document = frame->getActiveMdiWindow()->getDocumentPointer();
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->isReadFromOlderVersion());
    EXPECT_GT(document->getModifiedCount(), 0);
    EXPECT_NE(document->getGenInfo(), nullptr);
    EXPECT_EQ(std::filesystem::file_size(path), size);
}

} // namespace

namespace {

// The virtual display is one monitor of 1280 by 1024 pixels without a window manager.
TEST(WindowPlacement, WindowsOffTheMonitorAreMovedOntoIt)
{
    SKIP_WITHOUT_DISPLAY();
    struct Case {
        wxRect placed;
        wxRect expected;
    };
    std::vector<Case> const cases{
        {{100, 100, 400, 300}, {100, 100, 400, 300}},  // on the monitor: stays
        {{-100, -50, 400, 300}, {0, 0, 400, 300}},     // off the top left
        {{1100, 900, 400, 300}, {880, 724, 400, 300}}, // off the bottom right, moved back by the excess
        {{100, 100, 2000, 300}, {0, 100, 1280, 300}},  // wider than the monitor: pinned and clipped
    };
    auto* window = new wxFrame(nullptr, wxID_ANY, "placement");
    for (const Case& c : cases) {
        window->SetSize(c.placed);
        testsupport::pumpEvents(50);
        keepWindowOnScreen(*window);
        testsupport::pumpEvents(50);
        EXPECT_EQ(window->GetRect(), c.expected) << c.placed.x << "," << c.placed.y;
    }
    window->Destroy();
    testsupport::pumpEvents(50);
}

// Save on an untitled plan asks for a name (a name without extension is asked about and takes ".plan"); Save
// then writes under that name without asking; a read-only file is refused.
TEST_F(FrameWindowTest, SaveAsksForANameOnceAndWritesThePlanFile)
{
    std::filesystem::path const folder = std::filesystem::temp_directory_path() / "frame-save";
    std::filesystem::create_directories(folder);
    int asked = 0;
    plan::SaveChooser const previous = plan::setSaveChooser([&](const std::string&) {
        ++asked;
        return (folder / "house").string();
    });
    post(frameWindow::kNewPlan);
    ASSERT_NE(frame->getActiveMdiWindow(), nullptr);
    post(frameWindow::kSave);
    std::string const saved = (folder / "house.plan").string();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Document::getFileVersion(fileString(saved)), Document::kCurrentFileVersion);
    EXPECT_EQ(frame->getActiveMdiWindow()->GetTitle(), "house.plan");

    std::filesystem::remove(saved);
    post(frameWindow::kSave);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Document::getFileVersion(fileString(saved)), Document::kCurrentFileVersion);

    if (::geteuid() != 0) {
        std::filesystem::permissions(saved, std::filesystem::perms::owner_read);
        post(frameWindow::kSave);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(shown.all().back().mId, 272015533);
        post(frameWindow::kSaveAs);
        EXPECT_EQ(asked, 2);
    }
    plan::setSaveChooser(previous);
    std::filesystem::remove_all(folder);
}

} // namespace
