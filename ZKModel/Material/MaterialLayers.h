#pragma once
// MaterialLayers (type 215): the layered build-up of a wall type, floor or ceiling structure: an ordered list
// of parallel lines at growing distances from the first, each carrying the properties of the layer that
// starts at it (the last line only closes the last layer), a main layer and a name.
//
// With N lines there are N - 1 layers; layer i lies between line i and line i + 1. At most 11 lines. A new
// set has two lines at 0 and 4 x sm_in (one layer of four nominal inches).
//
// Stream form (current version): name (string), main layer (uint8), int32 N and N MaterialLayer records,
// aux code 1 and 2 (int16 each), footing (uint8). Versions before 1004 kept a 64-byte name, a byte count C
// of lines in use and a fixed array of 11 records (8 before version 340), followed (from version 613) by
// one insulation byte per array slot.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKModel/Material/MaterialLayer.h"

class TrelmView;
class coreWindow;
class drawingContext;
class genPlanInfo;

class MaterialLayers : public Streamable
{
public:
    static constexpr std::int16_t typeCode = 215;
    static constexpr std::size_t kMaxLines = 11;
    static constexpr std::size_t kMaxNameLength = 64;

    MaterialLayers();

    // The shared default set (never changed).
    static const MaterialLayers& getDefaultMaterialLayers();

    unsigned getNumMaterialLayers() const { return static_cast<unsigned>(materialLayers.size()); }
    unsigned getLineCount() const { return getNumMaterialLayers(); }
    // N - 1; an empty set is reported and answers 0.
    std::uint8_t getLastLayerIndex() const;
    // Entry i, or the shared default layer past the end. The changeable form hands out a scratch copy of the
    // default past the end, so that the shared default is never changed.
    const MaterialLayer& getMaterialLayer(unsigned i) const;
    MaterialLayer& getMaterialLayer(unsigned i);
    double getLineOffset(unsigned i) const;
    // Past the end the call is ignored.
    void setLineOffset(unsigned i, double offset);
    bool isInsulation(unsigned i) const;
    void setInsulation(unsigned i, bool insulation);
    double getTotalWidth() const;
    double getLayerWidth(unsigned i) const;
    double getMainLayerWidth() const;
    // The material of layer i; the closing line answers the last layer's; -32768 where there is none.
    std::int16_t getLineMaterial(unsigned i) const;
    bool materialInUse(std::int16_t material) const;
    virtual void replaceMaterial(std::int16_t oldMaterial, std::int16_t newMaterial);
    virtual void getAllMaterials(genPlanInfo* info, std::set<std::int16_t>& materials) const;
    // An odd number of layers, the main one in the middle, and mirrored widths and materials around it.
    bool bothSidesSame() const;

    const std::string& getName() const { return name; }
    // Keeps the first 64 characters.
    void setName(const std::string& newName);
    std::uint8_t getMainLayer() const { return _main; }
    // A main layer past the last line is reported and ignored.
    void setMainLayer(std::uint8_t mainLayer);
    bool isFooting() const { return footing; }
    void setFooting(bool isFooting) { footing = isFooting; }
    std::int16_t getAuxCode1() const { return auxCode1; }
    std::int16_t getAuxCode2() const { return auxCode2; }
    void setAuxCodes(std::int16_t code1, std::int16_t code2);

    void clearMaterialLayers();
    // Appends a copy; refused (internal error 314007835) when 11 lines are present.
    bool appendMaterialLayer(const MaterialLayer& layer);
    // Inserts a layer of the width that starts where layer `index` started; everything behind moves out.
    bool insertMaterialLayerLine(unsigned index, const MaterialLayer& layer, double width);
    // Inserts a new layer 2 x sm_in wide at line `index`: a copy of that line with the default material of
    // layered build-ups in the view's plan, no fill (its colour the line's own) and neither highlighted nor
    // insulation. A view without a plan is reported and nothing is inserted; false when nothing was inserted.
    bool insertMaterialLayerLine(TrelmView* view, unsigned index);
    // Removes the layer that line i starts (at the last line: the last layer, keeping the closing line).
    void deleteMaterialLayerLine(unsigned i);

    void updateMaterialDesc(genPlanInfo& target, const genPlanInfo& source);
    bool sameExceptName(const genPlanInfo& planA, const genPlanInfo& planB, const MaterialLayers& other,
                        bool skipLineAndFill) const;
    bool sameIncludingName(const genPlanInfo& planA, const genPlanInfo& planB, const MaterialLayers& other,
                           bool skipLineAndFill) const;

    std::int16_t which() const override { return typeCode; }
    // A negative line count, or one the remaining bytes cannot hold, is bad data (baseIOStream::badFormat).
    // A main layer past the last line read from a file is brought back to the last line.
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

    // ==== Build-up diagram of the wall, wall-type and structure dialogs (MaterialLayerDiagram.cpp) ====
    struct DrawLayersParameters
    {
        // Gives the drawing scale; nothing is drawn without it.
        TrelmView* view = nullptr;
        // Shows the diagram; nothing is drawn without it.
        coreWindow* window = nullptr;
        // The line the markers move to when moveIndicator is set.
        unsigned index = 0;
        bool drawIndicators = false;
        // Also draw the left border line of the line marker.
        bool borderLine = false;
        // Move the markers to index (erase them at the old line, draw them at the new one); cleared after.
        bool moveIndicator = false;
        bool thickLines = false;
        // The drawing layer whose colour, style and weight apply where an entry defers to the layer.
        LayerID layer;
    };

    // The total width, at least 6 plan units.
    double getDialogDisplayWidth() const;
    // The layer's fill spacing in pixels of the window's diagram.
    double getPatternSpacing(const MaterialLayer& layer, const coreWindow& window) const;
    // The whole diagram (or only a marker move) in a window drawing context of the view and window.
    void drawLayers(DrawLayersParameters& parameters) const;
    // The diagram on a context whose device shows parameters.window's client area (y flipped, clipped).
    void drawLayersOn(drawingContext& context, DrawLayersParameters& parameters) const;
    // The two markers, drawn so that drawing them twice erases them.
    void drawLayerIndicators(drawingContext& context, DrawLayersParameters& parameters) const;
    // The line the markers are on, shared by every diagram.
    static unsigned getIndicatorIndex() { return sIndicatorIndex; }
    static void setIndicatorIndex(unsigned index) { sIndicatorIndex = index; }

private:
    static unsigned sIndicatorIndex;
    void drawDiagram(drawingContext& context, const DrawLayersParameters& parameters) const;
    void drawIndicatorsOnce(drawingContext& context, const DrawLayersParameters& parameters) const;
    // ==== end of build-up diagram block ====

private:
    void resetToDefaultLines();
    bool reportTooManyLines(int line) const;
    void readName(baseIOStream& stream);
    void readLines(baseIOStream& stream, std::uint8_t linesInUse);
    void readLegacyLines(baseIOStream& stream, std::uint8_t linesInUse);
    void readFooting(baseIOStream& stream);

    std::int16_t auxCode1 = 0;
    std::int16_t auxCode2 = 0;
    std::uint8_t _main = 0;
    std::string name;
    std::vector<MaterialLayer> materialLayers;
    bool footing = false;
};
