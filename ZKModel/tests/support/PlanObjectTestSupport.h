#pragma once
// Stand-ins that plan-object tests share: a symbol part that holds an object, and the associated data of a
// document that has none.

#include <optional>
#include <stdexcept>

#include "ZKCommon/Layer/LayerSpecData.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Symbol/PartSymbol.h"

namespace model_test_support {

// A symbol part whose object is the one it was given; it owns no data.
class HeldSymbol : public PartSymbol
{
public:
    explicit HeldSymbol(lobject* object) : held(object) {}
    lobject* getPartObject() const override { return held; }
    bool hasDataOwner() const override { return false; }
    void setDataOwner(const libElement*) override {}
    void generateSymbolData(SymbolData*, libElement*) override {}
    void updatePlanData(Document&) override {}

    lobject* held;
};

// Associated data that keeps every layer and line style as it is and has no macros.
class NoAssociatedData : public AssociatedData
{
public:
    LayerID addLayer(const AssociatedData&, LayerID id) override { return id; }
    std::optional<LayerSpecData> lookupLayer(LayerID) const override { return std::nullopt; }
    unsigned short addLineStyle(const AssociatedData&, unsigned short lineType) override { return lineType; }
    std::optional<lineStyle> lookupLineStyle(unsigned short) const override { return std::nullopt; }
    void getUserDefMacros(const MacroParsable&, UserDefMacros&) const override {}
    const TextMacroManager& getTextMacroManager() const override { throw std::logic_error("no macros"); }
    TextMacroManager& getTextMacroManager() override { throw std::logic_error("no macros"); }
};

} // namespace model_test_support
