#pragma once
// TrelmDefaultAssociatedData: a self-contained AssociatedData that keeps its own tables of line styles (by
// number) and layers (by LayerID), takes resources over from another source and can be written to and read
// from a stream. It has no text macros of its own.
//
// Taking over (addLayer, addLineStyle): a resource the source does not know keeps the asked number; one equal
// to a resource already held answers the held number (layers by exact name, line styles by pattern);
// otherwise it is stored under the first free number counting up from the asked one. A layer taken over
// brings its line style along, translated the same way.
//
// Stream form: int32 count of line styles, then per style in ascending number order a uint16 number and the
// style's own stream form; int32 count of layers, then per layer in ascending order the LayerID and the
// LayerSpecData. Reading empties both tables first; a number met twice keeps the last one.

#include <map>

#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Layer/LayerSpecData.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKModel/Interfaces/AssociatedData.h"

class TrelmDefaultAssociatedData : public AssociatedData
{
public:
    using LineStyleTable = std::map<unsigned short, lineStyle>;
    using LayerTable = std::map<LayerID, LayerSpecData>;

    TrelmDefaultAssociatedData() = default;

    LayerID addLayer(const AssociatedData& source, LayerID id) override;
    std::optional<LayerSpecData> lookupLayer(LayerID id) const override;
    unsigned short addLineStyle(const AssociatedData& source, unsigned short lineType) override;
    std::optional<lineStyle> lookupLineStyle(unsigned short lineType) const override;

    // Adds nothing.
    void getUserDefMacros(const MacroParsable& text, UserDefMacros& macros) const override;
    // Process-wide empty managers, made on first use; the const and the mutable form each have their own.
    const TextMacroManager& getTextMacroManager() const override;
    TextMacroManager& getTextMacroManager() override;

    const LineStyleTable& getLineStyles() const { return mLineStyles; }
    const LayerTable& getLayers() const { return mLayers; }
    // Stores the entry as it is (no translation), replacing one of the same number.
    void setLineStyle(unsigned short number, const lineStyle& style);
    void setLayer(LayerID id, const LayerSpecData& layer);

    baseIOStream& write(baseIOStream& stream) const;
    baseIOStream& read(baseIOStream& stream);

private:
    void readLineStyles(baseIOStream& stream);
    void readLayers(baseIOStream& stream);

    LineStyleTable mLineStyles;
    LayerTable mLayers;
};
