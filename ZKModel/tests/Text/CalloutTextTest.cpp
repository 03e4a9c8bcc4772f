// Callout texts: the text pen taken from the plan (or the front view's plan), viewer mode, and the texts a
// marker draws along its leader line.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Layer/layerSpec.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKCommon/Views/TrelmViewBase.h"
#include "ZKCommon/Window/coreWindow.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Text/Marker.h"
#include "ZKModel/Text/spellCheckInfo.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/FakeLayersContext.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/RoomTestSupport.h"
#include "platform/Spelling/SpellingEngine.h"
#include "tests/support/WxTestApp.h"

#include <wx/modalhook.h>
#include <wx/frame.h>

namespace callout_text_test {

constexpr int kLayer = 5;

// The front view of the application, showing a plan.
class FrontViewApplication : public ApplicationManagerDLLInterface
{
public:
    class View : public TrelmViewBase
    {
    public:
        const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers"); }
        layerGroup& getLayerGroup() override { throw std::logic_error("no layers"); }
    };

    explicit FrontViewApplication(basePlan* shown)
    {
        if (shown != nullptr)
            view.setBasePlanShared(std::shared_ptr<basePlan>(shown, [](basePlan*) {}));
        setApplicationManager(this);
    }
    ~FrontViewApplication() override { setApplicationManager(nullptr); }
    TrelmViewBase* getFrontView() const override { return const_cast<View*>(&view); }

    View view;
};

// A plan whose layer kLayer is red, weight 7 and line type 3.
class LayerScene
{
public:
    LayerScene()
    {
        layerSpec& look = plan.getLayer(LayerID(kLayer));
        look.setColor(RGBColor(200, 0, 0));
        look.setLineWeight(7);
        look.setLineType(3);
    }

    model_test_support::FakeLayers layers;
    model_test_support::TestDocument document;
    model_test_support::TestPlan plan{document};
};

struct PenCase
{
    const char* name;
    bool byLayer;
    bool planGiven;
    bool frontView;
    bool useLineWeights;
    RGBColor colour;
    unsigned short weight;
    unsigned short style;
};

TEST(CalloutTextPen, ComesFromThePlansLayerOrTheFrontView)
{
    const RGBColor own(0, 0, 200);
    const RGBColor layer(200, 0, 0);
    const PenCase cases[] = {
        {"own colour in the plan", false, true, false, true, own, 7, 3},
        {"colour of the layer", true, true, false, true, layer, 7, 3},
        {"no line weights drawn", true, true, false, false, layer, 1, 3},
        {"front view's plan", true, false, true, true, layer, 7, 3},
        {"no plan at all", true, false, false, true, RGBColor(0, 0, 0), 1, 0},
        {"own colour, no plan", false, false, false, true, RGBColor(0, 0, 0), 1, 0},
    };
    for (const PenCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayerScene scene;
        std::unique_ptr<FrontViewApplication> application;
        if (c.frontView)
            application = std::make_unique<FrontViewApplication>(&scene.plan);
        drawing_context_test::TestContext context;
        context.useLineWeights = c.useLineWeights;
        RGBColor colour(1, 2, 3);
        unsigned short weight = 99;
        unsigned short style = 99;
        CalloutBase::getTextColorWeightAndStyle(context, ColorInfo(own, c.byLayer), LayerID(kLayer), colour, weight,
                                                style, c.planGiven ? &scene.plan : nullptr);
        EXPECT_EQ(colour, c.colour);
        EXPECT_EQ(weight, c.weight);
        EXPECT_EQ(style, c.style);
    }
}

TEST(CalloutTextPen, TextColourTellsWhetherTheLayerGaveIt)
{
    LayerScene scene;
    RGBColor out;
    EXPECT_TRUE(rootTextObject::getTextColor(ColorInfo(RGBColor(0, 0, 200), true), LayerID(kLayer), out, &scene.plan));
    EXPECT_EQ(out, RGBColor(200, 0, 0));
    EXPECT_FALSE(rootTextObject::getTextColor(ColorInfo(RGBColor(0, 0, 200), false), LayerID(kLayer), out, &scene.plan));
    EXPECT_EQ(out, RGBColor(0, 0, 200));
    FrontViewApplication emptyFront(nullptr);
    EXPECT_FALSE(rootTextObject::getTextColor(ColorInfo(RGBColor(0, 0, 200), true), LayerID(kLayer), out, nullptr))
        << "a front view without a plan is no plan";
    EXPECT_EQ(out, RGBColor(0, 0, 0));
}

TEST(CalloutBase, NothingIsEditableInViewerMode)
{
    Marker marker;
    EXPECT_TRUE(marker.canEdit());
    ApplicationStates::setViewerMode(true);
    EXPECT_FALSE(marker.canEdit());
    ApplicationStates::setViewerMode(false);
    EXPECT_TRUE(marker.canEdit());
}

// ---- The texts of a marker

// A context that records each text with where, how high, and the pen, transparency and direction in force.
class TextContext : public model_test_support::FakeLayersContext
{
public:
    struct Drawn
    {
        std::string text;
        location at;
        double size;
        RGBColor pen;
        bool transparent;
        vector direction;
    };

    TextContext()
    {
        drawing_context_test::registerDrawingPreferences();
        device = &recorder;
        addLayer(0, RGBColor(), 1, 0);
        addLayer(kLayer, RGBColor(200, 0, 0), 7, 0);
    }
    void drawText(const location& at, const std::string& text, double size, double, bool, text::HorizontalAlignment,
                  boost::optional<const textObj&>) override
    {
        const fontclass* font = getCurrentFontClass();
        texts.push_back({text, at, size, getLineColor(), getTransparency(),
                         font != nullptr ? font->getDirection() : vector(0.0, 0.0, 0.0)});
    }

    drawing_context_test::RecordingDevice recorder;
    std::vector<Drawn> texts;
};

// A marker of the given style in a plan whose picture formats lengths, with a text above and below.
class MarkerScene
{
public:
    explicit MarkerScene(CalloutStyle style) : marker(new Marker())
    {
        plan.getPicture()->addA(marker, -1, false);
        plan.getLayer(LayerID(kLayer)).setColor(RGBColor(200, 0, 0));
        marker->setLayerIndex(LayerID(kLayer));
        marker->setStyle(style);
        marker->setRadius(2);
        marker->setCharSize(3);
        marker->setHeight(96);
        marker->setTextAboveLine("EL #");
        marker->setTextBelowLine("below #");
    }
    std::string formatted() const { return plan.getPicture()->getCadDefaults().getLineLengthFormat().formatNumber(96); }

    model_test_support::FakeLayers layers;
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document{&info};
    room_test_support::FloorPlan plan{document, 1};
    Marker* marker;
};

void expectAt(const location& actual, const location& expected)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), 1e-9);
    EXPECT_NEAR(actual.pGety(), expected.pGety(), 1e-9);
}

TEST(MarkerDraw, TextsFollowTheLeaderLineWithTheHeightInPlaceOfTheHash)
{
    struct Case
    {
        CalloutStyle style;
        bool belowDrawn;
    };
    for (const Case c : {Case{QuadrantMarker, true}, Case{DiamondMarker, false}, Case{DotMarker, false},
                         Case{CrossMarker, false}}) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        MarkerScene scene(c.style);
        TextContext context;
        scene.marker->draw(context);
        std::vector<std::string> texts;
        for (const TextContext::Drawn& drawn : context.texts)
            texts.push_back(drawn.text);
        std::vector<std::string> expected{"EL " + scene.formatted()};
        if (c.belowDrawn)
            expected.push_back("below " + scene.formatted());
        ASSERT_EQ(texts, expected);
        expectAt(context.texts[0].at, scene.marker->getTextLocation(CalloutBase::AboveLineWidth));
        if (c.belowDrawn)
            expectAt(context.texts[1].at, scene.marker->getTextLocation(CalloutBase::BelowLineWidth));
        for (const TextContext::Drawn& drawn : context.texts)
            EXPECT_EQ(drawn.size, 3);
    }
}

TEST(MarkerDraw, TextPenAndTransparencyComeFromTheMarker)
{
    struct Case
    {
        const char* name;
        bool byLayer;
        bool transparent;
        RGBColor pen;
    };
    const Case cases[] = {
        {"layer colour", true, false, RGBColor(200, 0, 0)},
        {"own colour, transparent", false, true, RGBColor(0, 120, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarkerScene scene(CrossMarker);
        scene.marker->setColorInfo(ColorInfo(RGBColor(0, 120, 0), c.byLayer));
        scene.marker->setTransparent(c.transparent);
        TextContext context;
        scene.marker->draw(context);
        ASSERT_EQ(context.texts.size(), 1u);
        EXPECT_EQ(context.texts[0].pen, c.pen);
        EXPECT_EQ(context.texts[0].transparent, c.transparent);
    }
}

TEST(MarkerDraw, TextsReadFromLeftToRight)
{
    // A leader line pointing left is drawn from its far end, so its text runs to the right.
    MarkerScene scene(CrossMarker);
    scene.marker->setCrossSectionVector(vector(-1.0, 0.0, 20.0));
    TextContext context;
    scene.marker->draw(context);
    ASSERT_EQ(context.texts.size(), 1u);
    EXPECT_NEAR(context.texts[0].direction.getDX(), 1.0, 1e-9);
    EXPECT_NEAR(context.texts[0].direction.getDY(), 0.0, 1e-9);
}

TEST(MarkerDraw, TextsTurnWithTheViewUnlessTheyStayLevel)
{
    struct Case
    {
        bool levelInView;
        double dx;
        double dy;
    };
    for (const Case c : {Case{false, 0.0, 1.0}, Case{true, 1.0, 0.0}}) {
        SCOPED_TRACE(c.levelInView ? "level in view" : "turning with the view");
        MarkerScene scene(CrossMarker);
        scene.marker->setLevelInView(c.levelInView);
        TextContext context;
        devTrans turned;
        turned.setToDevice(transform(transform::Rotation, 0.0, 1.0));
        context.setDevTrans(turned);
        scene.marker->draw(context);
        ASSERT_EQ(context.texts.size(), 1u);
        EXPECT_NEAR(context.texts[0].direction.getDX(), c.dx, 1e-9);
        EXPECT_NEAR(context.texts[0].direction.getDY(), c.dy, 1e-9);
    }
}

// ---- Spelling

// The installed dictionaries with the given auto-corrections, for one test.
class SpellingScene
{
public:
    explicit SpellingScene(const std::string& corrections)
        : mUserFolder(std::filesystem::temp_directory_path() / ("callout-lex-" + std::to_string(++sCount)))
    {
        std::filesystem::create_directories(mUserFolder);
        std::ofstream(mUserFolder / "correct.tlx") << corrections;
        spelling::SpellingEngine::instance().setMainLexPath("/usr/share/hunspell");
        spelling::SpellingEngine::instance().setUserLexPath(mUserFolder.string());
    }
    ~SpellingScene() { spelling::SpellingEngine::instance().setMainLexPath(""); }

private:
    static inline int sCount = 0;
    std::filesystem::path mUserFolder;
};

// A hidden frame that parents the spelling questions while it lives.
class SpellingWindow : public wxFrame, public coreWindow
{
public:
    SpellingWindow() : wxFrame(nullptr, wxID_ANY, "spelling") {}
};

struct OwnerWindow
{
    OwnerWindow() : window(new SpellingWindow) {}
    ~OwnerWindow() { window->Destroy(); }
    SpellingWindow* window;
};

// Cancels every spelling question, counting them.
class CancellingUser : public wxModalDialogHook
{
public:
    CancellingUser() { Register(); }
    ~CancellingUser() override { Unregister(); }
    int asked = 0;

protected:
    int Enter(wxDialog*) override
    {
        ++asked;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

std::size_t updatesOf(const MarkerScene& scene)
{
    std::size_t count = 0;
    for (const model_test_support::TestDocument::ViewUpdate& update : scene.document.updates)
        if (update.object == scene.marker && update.state == kUpdateFull && update.invalidate)
            ++count;
    return count;
}

TEST(CalloutSpelling, BothTextsAreCorrectedAndCountedAndTheMarkerRedrawn)
{
    SKIP_WITHOUT_DISPLAY();
    SpellingScene engine("recieve\treceive\nteh\tthe\n");
    MarkerScene scene(QuadrantMarker);
    scene.marker->setTextAboveLine("We recieve");
    scene.marker->setTextBelowLine("teh plan");
    OwnerWindow owner;
    spellCheckInfo info;
    info.wordsChecked = 10;
    EXPECT_TRUE(scene.marker->checkSpelling(*owner.window, info));
    EXPECT_EQ(scene.marker->getTextAboveLine(), "We receive");
    EXPECT_EQ(scene.marker->getTextBelowLine(), "the plan");
    EXPECT_EQ(info.wordsChecked, 14u) << "each text's counts are added to the run's";
    EXPECT_EQ(info.errorsDetected, 2u);
    EXPECT_EQ(info.wordsCorrected, 2u);
    EXPECT_EQ(updatesOf(scene), 1u);
}

TEST(CalloutSpelling, CleanTextsAreNotRedrawn)
{
    SKIP_WITHOUT_DISPLAY();
    SpellingScene engine("");
    MarkerScene scene(QuadrantMarker);
    scene.marker->setTextAboveLine("The plan");
    scene.marker->setTextBelowLine("");
    OwnerWindow owner;
    spellCheckInfo info;
    EXPECT_TRUE(scene.marker->checkSpelling(*owner.window, info));
    EXPECT_EQ(info.wordsChecked, 2u);
    EXPECT_EQ(updatesOf(scene), 0u);
}

TEST(CalloutSpelling, CancellingLeavesTheTextBelowUnchecked)
{
    SKIP_WITHOUT_DISPLAY();
    SpellingScene engine("teh\tthe\n");
    MarkerScene scene(QuadrantMarker);
    scene.marker->setTextAboveLine("The zqflor");
    scene.marker->setTextBelowLine("teh plan");
    OwnerWindow owner;
    CancellingUser user;
    spellCheckInfo info;
    EXPECT_FALSE(scene.marker->checkSpelling(*owner.window, info));
    EXPECT_EQ(user.asked, 1);
    EXPECT_EQ(scene.marker->getTextBelowLine(), "teh plan");
    EXPECT_EQ(info.errorsDetected, 1u);
    EXPECT_EQ(updatesOf(scene), 0u);
}

} // namespace callout_text_test
