#pragma once
// Shared pieces of the window-context and pattern-painting tests: the preferences a window context reads, a
// white bitmap with a memory DC to draw on and read back, a view with a document, and a live program
// document whose general plan information answers a table of file patterns.

#include <algorithm>
#include <any>
#include <vector>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/genTrans.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Pattern/PlanPatternTable.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace wind_context_test_support {

inline void registerWindowPreferences(RGBColor background = RGBColor(255, 255, 255), bool thickLines = false)
{
    drawing_context_test::registerDrawingPreferences();
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    prefs.insert(std::make_shared<SinglePref>(prefThickLines, "Thick Lines", std::any(thickLines)));
    prefs.insert(std::make_shared<SinglePref>(prefPrintInColor, "Print in Color", std::any(false)));
    prefs.insert(std::make_shared<SinglePref>(prefBackgroundColor, "Background Color", std::any(background)));
    prefs.insert(std::make_shared<SinglePref>(prefColorOffIsGrayscale, "Color Off is Grayscale", std::any(false)));
}

// A white bitmap selected into a memory DC, shared the way the program hands a wxDC to a context.
struct WhiteBitmap
{
    WhiteBitmap(int width, int height) : bitmap(width, height, 24), dc(std::make_shared<wxMemoryDC>(bitmap))
    {
        dc->SetBackground(*wxWHITE_BRUSH);
        dc->Clear();
    }

    wxBitmap bitmap;
    std::shared_ptr<wxMemoryDC> dc;
};

// The colour of a pixel of a device, packed like a pen's colour.
inline std::uint32_t pixelAt(HDC device, int x, int y)
{
    PixelBlock block;
    if (!device->readPixels(RECT{x, y, x + 1, y + 1}, block))
        return 0xFFFFFFFFu;
    const std::uint8_t* p = block.pixel(0, 0);
    return p[2] | (p[1] << 8) | (static_cast<std::uint32_t>(p[0]) << 16);
}

// The colours of the rectangle's pixels (right and bottom excluded), row by row; empty when unreadable.
inline std::vector<std::uint32_t> coloursOf(HDC device, const RECT& area)
{
    PixelBlock block;
    std::vector<std::uint32_t> colours;
    if (!device->readPixels(area, block))
        return colours;
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x) {
            const std::uint8_t* p = block.pixel(x, y);
            colours.push_back(p[2] | (p[1] << 8) | (static_cast<std::uint32_t>(p[0]) << 16));
        }
    return colours;
}

// Counts the pixels of the rectangle (right and bottom excluded) that have the colour.
inline int countColour(HDC device, const RECT& area, std::uint32_t colour)
{
    const std::vector<std::uint32_t> colours = coloursOf(device, area);
    return static_cast<int>(std::count(colours.begin(), colours.end(), colour));
}

// A view whose plan transform is the identity unless set.
class TestView : public TrelmView
{
public:
    const genTrans& getViewConv() const override { return transform; }
    const devTrans& getView2DConv() const override { return transform; }
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers in drawing tests"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers in drawing tests"); }

    devTrans transform;
};

// A test view over the default group of the standard layers, for drawing that reads real layer data
// (styles, weights, colours); install the standard layer lookup with it.
class StandardLayersView : public TestView
{
public:
    const layerGroup& getLayerGroup() const override { return layerGroup::getDefaultLayerGroup(); }
    layerGroup& getLayerGroup() override { return layerGroup::getDefaultLayerGroup(); }
};

// The program's document, live while it exists, with general plan information that keeps a pattern table.
class PatternDocument : public model_test_support::TestDocument, public DocumentInterface
{
public:
    PatternDocument()
    {
        setPlanPatternTableAccess([this](genPlanInfo& information) -> FilePatternTable* {
            return &information == planInformation() ? &table : nullptr;
        });
    }
    ~PatternDocument() { setPlanPatternTableAccess({}); }

    Document& getDocument() override { return *reinterpret_cast<Document*>(&mDocumentTag); }
    genPlanInfo* getGenPlanInfo() const override { return withPlanInformation ? planInformation() : nullptr; }
    // The document as a view holds it (never deleted through the pointer).
    std::shared_ptr<Document> sharedDocument() { return std::shared_ptr<Document>(&getDocument(), [](Document*) {}); }

    FilePatternTable table;
    bool withPlanInformation = true;

private:
    genPlanInfo* planInformation() const
    {
        return reinterpret_cast<genPlanInfo*>(const_cast<int*>(&mPlanInformationTag));
    }

    int mDocumentTag = 0;
    int mPlanInformationTag = 0;
};

} // namespace wind_context_test_support
