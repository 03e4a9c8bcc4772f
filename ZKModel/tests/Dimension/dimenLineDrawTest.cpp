// Drawing a dimension line into recording contexts: its extension lines, arrowheads, line pieces and numbers,
// what keeps it from drawing, the mark order it leaves, and the linear dimension entities of DWG export.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/DrawingContext/DWGDirectContext.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "platform/DWG/DWGDirectToolkit.h"

namespace dimen_line_draw_test {

using dimension_test_support::MarkedObject;
using dimension_test_support::markAt;

// Keeps the texts and lines it is asked to draw.
class RecordingContext : public drawing_context_test::TestContext
{
public:
    struct Text
    {
        location at;
        std::string text;
    };

    void drawText(const location& at, const std::string& text, double, double, bool, text::HorizontalAlignment,
                  boost::optional<const textObj&>) override
    {
        texts.push_back({at, text});
    }
    void drawLine(const location& from, const location& to) override { lines.emplace_back(from, to); }
    void polygon(const std::vector<location>& points) override { polygons.push_back(points); }
    TrelmViewBase* getViewPtr() const override { return view; }
    bool getOptionGolf() override { return temporaryWhileMoving; }

    TrelmViewBase* view = nullptr;
    bool temporaryWhileMoving = false;
    std::vector<Text> texts;
    std::vector<std::pair<location, location>> lines;
    std::vector<std::vector<location>> polygons;
};

// A 3-D view that may show an elevation scene.
class SceneView : public dimension_test_support::PlainView, public TrelmViewDLLInterface
{
public:
    bool is3DView() const override { return true; }
    bool isElevationView() const override { return elevation; }
    bool elevation = false;
};

using dimension_test_support::MarkedWall;

void setPreference(prefs id, const char* name, std::any value)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(id, name, std::move(value)));
}

// A manual line along +x in a plan with dimension defaults; each mark on an object of its own that stays
// where the mark is.
class dimenLineDrawTest : public number_text_test_support::NumberTextTest
{
protected:
    void SetUp() override
    {
        NumberTextTest::SetUp();
        installStandardLayerLookup();
        drawing_context_test::registerDrawingPreferences();
        setPreference(prefMinimumDisplaySizeForDimensions, "Minimum Display Size for Dimensions", 0);
        setPreference(prefShowTemporaryDimensions, "Show Temporary Dimensions", true);
        numberFormatter inches;
        inches.setPrimaryUnit("\"");
        inches.setUseFractions(true);
        inches.setDenominator(16);
        defaults.current->firstNumberFormat = inches;
        defaults.current->numberHeight = 1.0 * sm_in;
        for (int layer : {-1, 0, int(line.getLayerIndex().getValue())})
            context.addLayer(layer, RGBColor(0, 0, 0), 1, 0);
        line.setType(dimenLine::kManual);
        line.setBasePlanPtr(&plan);
        line.setArrowType(nullptr, 1);
        line.setArrowSize(nullptr, static_cast<std::int16_t>(std::lround(0.25 * sm_in / sm_frac)));
    }
    void TearDown() override
    {
        line.setBasePlanPtr(nullptr);
        NumberTextTest::TearDown();
    }

    void setMarks(const std::vector<double>& inches)
    {
        line.dMark.clear();
        objects.clear();
        for (double d : inches) {
            objects.push_back(std::make_unique<MarkedObject>());
            objects.back()->along = d * sm_in;
            line.dMark.push_back(markAt(d * sm_in, 0.0, objects.back().get()));
        }
    }

    std::vector<std::string> drawnTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& t : context.texts)
            texts.push_back(t.text);
        return texts;
    }

    dimension_test_support::InfoDocument document;
    model_test_support::TestPlan plan{document};
    dimension_test_support::DefaultsTable defaults;
    dimenLine line{pvector(location(0, 0), location(100 * sm_in, 0))};
    std::vector<std::unique_ptr<MarkedObject>> objects;
    RecordingContext context;
};

TEST_F(dimenLineDrawTest, EachSegmentGetsItsNumberSplitIntoTheLineWithArrowsAtBothEnds)
{
    setMarks({0, 20, 50});
    line.draw(context);
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"20\"", "30\""}));
    ASSERT_EQ(context.texts.size(), 2u);
    EXPECT_LT(context.texts[0].at.pGetx(), 10 * sm_in);
    EXPECT_GT(context.texts[1].at.pGetx(), 20 * sm_in);
    EXPECT_LT(context.texts[1].at.pGetx(), 35 * sm_in);
    // Split segments: two pieces each, leaving a gap around the number.
    std::vector<std::pair<location, location>> along;
    std::copy_if(context.lines.begin(), context.lines.end(), std::back_inserter(along),
                 [](const auto& l) { return l.first.pGety() == 0.0 && l.second.pGety() == 0.0; });
    ASSERT_GE(along.size(), 4u);
    EXPECT_LT(along[0].first.pGetx(), 10 * sm_in);
    EXPECT_GT(along[1].first.pGetx(), 10 * sm_in);
    EXPECT_LT(along[0].first.pGetx(), context.texts[0].at.pGetx() + 1e-9);
    EXPECT_GT(context.lines.size() + context.polygons.size(), 4u) << "arrowheads besides the four pieces";
}

TEST_F(dimenLineDrawTest, DrawingLeavesTheMarkOrderAsItFoundIt)
{
    setMarks({0, 20, 50});
    std::swap(line.dMark[0], line.dMark[2]);
    context.setMoving(true); // no update, which would sort for good
    line.draw(context);
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"20\"", "30\""}));
    EXPECT_NEAR(line.dMark[0].getDistance(), 50 * sm_in, 1e-9);
    EXPECT_NEAR(line.dMark[2].getDistance(), 0.0, 1e-9);
    EXPECT_FALSE(context.getTransparency()) << "the transparent text background ends with the draw";
}

TEST_F(dimenLineDrawTest, ASegmentAcrossOneWallWithWallWidthsSuppressedHasNoNumberAndNoArrows)
{
    MarkedWall wall(location(20 * sm_in, -50 * sm_in), location(20 * sm_in, 50 * sm_in));
    setMarks({0, 20, 26});
    line.dMark[1].setMarkedObject(&wall);
    line.dMark[2].setMarkedObject(&wall);
    line.setSuppressWallWidths(true);
    context.setMoving(true); // no update: the marks keep their distances
    line.draw(context);
    EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"20\""}));

    RecordingContext numbered;
    numbered.addLayer(-1, RGBColor(0, 0, 0), 1, 0);
    numbered.addLayer(0, RGBColor(0, 0, 0), 1, 0);
    numbered.addLayer(line.getLayerIndex().getValue(), RGBColor(0, 0, 0), 1, 0);
    numbered.setMoving(true);
    line.setSuppressWallWidths(false);
    line.draw(numbered);
    ASSERT_EQ(numbered.texts.size(), 2u);
    EXPECT_EQ(numbered.texts[1].text, "6\"");
    EXPECT_GT(numbered.lines.size() + numbered.polygons.size(), context.lines.size() + context.polygons.size())
        << "the wall's segment with its arrowheads";
}

TEST_F(dimenLineDrawTest, HiddenTemporaryAndOneMarkLinesAndPlainThreeDViewsDrawNothing)
{
    struct Case
    {
        const char* name;
        dimenLine::dimensionType kind;
        bool moving, temporaryWhileMoving, shown;
        int views; // 0 none, 1 plain 3-D view, 2 elevation view
        std::size_t marks;
        bool draws;
    };
    const Case cases[] = {
        {"manual", dimenLine::kManual, false, false, true, 0, 3, true},
        {"one mark", dimenLine::kManual, false, false, true, 0, 1, false},
        {"3-D view", dimenLine::kManual, false, false, true, 1, 3, false},
        {"elevation view", dimenLine::kManual, false, false, true, 2, 3, true},
        {"temporary, still", dimenLine::kTemporary, false, true, true, 0, 3, false},
        {"temporary, moving", dimenLine::kTemporary, true, true, true, 0, 3, true},
        {"temporary, moving, not asked", dimenLine::kTemporary, true, false, true, 0, 3, false},
        {"temporary dimensions not shown", dimenLine::kTemporary, true, true, false, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMarks({0, 20, 50});
        line.dMark.resize(c.marks);
        line.setType(c.kind);
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().setValue(prefShowTemporaryDimensions, c.shown);
        SceneView view;
        view.elevation = c.views == 2;
        RecordingContext dc;
        for (int layer : {-1, 0, int(line.getLayerIndex().getValue())})
            dc.addLayer(layer, RGBColor(0, 0, 0), 1, 0);
        dc.view = c.views != 0 ? &view : nullptr;
        dc.temporaryWhileMoving = c.temporaryWhileMoving;
        dc.setMoving(c.moving);
        line.draw(dc);
        EXPECT_EQ(!dc.texts.empty(), c.draws);
    }
}

// ---- DWG export

// Records the linear dimensions it is given.
class RecordingWriter : public DWGDirectToolkit::EntityWriter
{
public:
    struct Entity
    {
        bool rotated;
        double rotation;
        DWGDirectToolkit::Segment3 dimensionLine;
        double arrowSize;
        double textSize;
    };

    bool isActive() const override { return active; }
    void prepare() override { calls.push_back("prepare"); }
    void addLinearDimension(const DWGDirectToolkit::LinearDimension& dimension) override
    {
        const auto* rotated = dynamic_cast<const DWGDirectToolkit::RotatedDimension*>(&dimension);
        entities.push_back({rotated != nullptr, rotated != nullptr ? rotated->getRotation() : 0.0,
                            dimension.getDimensionLine(), dimension.getArrowSize(), dimension.getTextSize()});
        calls.push_back("dimension");
    }
    void addAngularDimension(const DWGDirectToolkit::Angular3PtDimension&) override { calls.push_back("angular"); }
    void objectComplete() override { calls.push_back("complete"); }

    bool active = true;
    std::vector<Entity> entities;
    std::vector<std::string> calls;
};

// An export context over the standard layers that records the texts drawn instead of entities.
class ExportContext : public DWGDirectContext
{
public:
    ExportContext(RecordingWriter& writer, double unit) : DWGDirectContext(nullptr, writer, unit) {}

    void drawArc(const location&, double, const location&, const location&, bool) override {}
    void drawCircle(const location&, double, short, RGBColor, short, short, short, unsigned short) override {}
    void drawEllipse(const EllipseC&) override {}
    void drawText(const location&, const std::string& text, double, double, bool, text::HorizontalAlignment,
                  boost::optional<const textObj&>) override
    {
        texts.push_back(text);
    }
    void drawTextBox(TextBox&, RichTextRenderer&) override {}
    void insertBlock(cadBlockInst&) override {}
    void drawLine(const location&, const location&) override {}
    bool hasDevice() override { return false; }

    std::vector<std::string> texts;
};

class dimenLineExportTest : public dimenLineDrawTest
{
protected:
    void SetUp() override
    {
        dimenLineDrawTest::SetUp();
        layers = std::make_unique<model_test_support::FakeLayers>();
    }

    std::unique_ptr<model_test_support::FakeLayers> layers;
    RecordingWriter writer;
};

TEST_F(dimenLineExportTest, EachSegmentBecomesAnAlignedDimensionWhenTheObjectsLieAlongTheLine)
{
    setMarks({0, 20, 50});
    for (dimenMark& mark : line.dMark)
        mark.setDistToMark(-10 * sm_in); // all objects 10 in to the left
    for (auto& object : objects)
        object->beside = -10 * sm_in;
    ExportContext dc(writer, 2.0);
    line.draw(dc);
    EXPECT_TRUE(dc.texts.empty()) << "entities instead of drawn numbers";
    EXPECT_EQ(writer.calls, (std::vector<std::string>{"prepare", "dimension", "dimension", "complete"}));
    ASSERT_EQ(writer.entities.size(), 2u);
    EXPECT_FALSE(writer.entities[0].rotated);
    EXPECT_NEAR(writer.entities[0].arrowSize, std::max(1.0, 0.25 * sm_in * 2.0), 1e-9);
    EXPECT_NEAR(writer.entities[0].textSize, std::max(1.0, 1.0 * sm_in * 2.0), 1e-9);
    const DWGDirectToolkit::Segment3& first = writer.entities[0].dimensionLine;
    const location start = dc.toDevice(location(0, 0));
    const location end = dc.toDevice(location(20 * sm_in, 0));
    EXPECT_NEAR(first.start.x, start.pGetx(), 1e-6);
    EXPECT_NEAR(first.start.y, start.pGety(), 1e-6);
    EXPECT_NEAR(first.end.x, end.pGetx(), 1e-6);
    EXPECT_NEAR(first.end.y, end.pGety(), 1e-6);
}

TEST_F(dimenLineExportTest, ObjectsAtDifferentDistancesGiveARotatedDimension)
{
    defaults.current->stretchExtensions = true;
    setMarks({0, 20});
    line.dMark[0].setDistToMark(-10 * sm_in);
    line.dMark[1].setDistToMark(-30 * sm_in);
    objects[0]->beside = -10 * sm_in;
    objects[1]->beside = -30 * sm_in;
    ExportContext dc(writer, 1.0);
    line.draw(dc);
    ASSERT_EQ(writer.entities.size(), 1u);
    EXPECT_TRUE(writer.entities[0].rotated);
    const location a = dc.toDevice(location(0, 0));
    const location b = dc.toDevice(location(20 * sm_in, 0));
    EXPECT_NEAR(writer.entities[0].rotation, std::atan2(b.pGety() - a.pGety(), b.pGetx() - a.pGetx()), 1e-9);
}

TEST_F(dimenLineExportTest, ExplodedDimensionsOrAnIdleWriterFallBackToDrawing)
{
    setMarks({0, 20});
    for (bool explode : {true, false}) {
        SCOPED_TRACE(explode ? "exploded" : "writer idle");
        writer.active = explode; // exploded with an active writer, or an idle writer
        ExportContext dc(writer, 1.0);
        dc.setOptionAlpha(explode);
        line.draw(dc);
        EXPECT_TRUE(writer.entities.empty());
        EXPECT_EQ(dc.texts, (std::vector<std::string>{"20\""}));
    }
}

} // namespace dimen_line_draw_test
