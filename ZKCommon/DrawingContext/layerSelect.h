#pragma once
// layerSelect: makes a layer current on a context for one drawing call and sets the line colour, weight and
// style from the layer and from the object's own attributes; destruction puts everything back.
//
// Weight and style kByLayer (0xFFFF) and a colour whose isByLayer() is true (an RGBDefaultColor) mean "the
// layer's": the context then follows the layer (set...IsByLayer). With a layer-name extension nothing is
// marked as following the layer: the arguments go to the context as they are. Under an export override (or
// on a reference display) the layer handed to selectLayer is the context's current layer, and by-layer
// arguments take the requested layer's values.
//
// Asking again for the layer and attributes already in force, while a selection is active, changes nothing
// and restores nothing.

#include <optional>
#include <string>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/DrawingContext/drawingContext.h"

class LayerObject;

class drawingContext::layerSelect
{
public:
    layerSelect(drawingContext& context, const LayerID& layer);
    layerSelect(drawingContext& context, const LayerID& layer, unsigned short weight, unsigned short style,
                const RGBColor& colour);
    layerSelect(drawingContext& context, const LayerID& layer, const std::string& nameExt);
    layerSelect(drawingContext& context, const LayerID& layer, unsigned short weight, unsigned short style,
                const RGBColor& colour, const std::string& nameExt);
    layerSelect(drawingContext& context, const LayerID& layer, const RGBColor& colour);
    // The object's layer; the object's own weight, style and colour when it has LineProperties, else all by
    // layer.
    layerSelect(drawingContext& context, LayerObject& object);
    ~layerSelect();
    layerSelect(const layerSelect&) = delete;
    layerSelect& operator=(const layerSelect&) = delete;

    // The context's current line attributes.
    const RGBColor& getLineColor() const;
    unsigned short getLineWeight() const;
    unsigned short getLineStyle() const;

    // The colour that stands for "the layer's colour" (black, isByLayer() true).
    static const RGBDefaultColor& byLayerColor();

private:
    // What a constructor asks for. The colour keeps whether it stands for the layer's colour.
    struct Request
    {
        Request(const LayerID& layer, unsigned short weight, unsigned short style, const RGBColor& colour,
                std::optional<std::string> nameExt);
        const RGBColor& colour() const;

        LayerID layer;
        unsigned short weight;
        unsigned short style;
        RGBColor plainColour;
        RGBDefaultColor byLayerColour;
        bool colourIsByLayer;
        std::optional<std::string> nameExt;
    };

    layerSelect(drawingContext& context, const Request& request);
    static Request requestFor(const drawingContext& context, LayerObject& object);
    bool isAlreadySelected(const Request& request) const;
    void select(const Request& request);
    // The colour of the stacked pen: "Moving Color" while moving, else the line colour, converted for output
    // without colour.
    RGBColor penColor() const;

    drawingContext* mContext;
    bool mPenStacked = false;
    RGBColor mSavedColor;
    unsigned short mSavedWeight = 0;
    unsigned short mSavedStyle = 0;
    std::string mSavedLayerNameExt;
    bool mUnchanged = false;
};
