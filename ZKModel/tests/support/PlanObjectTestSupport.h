#pragma once
// Stand-ins that plan-object tests share: a symbol part that holds an object, and the associated data of a
// document that has none.

#include <optional>
#include <stdexcept>
#include <string>

#include "ZKCommon/Layer/LayerSpecData.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Text/MacroParsable.h"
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

// Associated data that keeps user-defined macros for the objects it holds, as a library element does: the
// macros an object uses are those its texts name.
class MacroKeepingData : public NoAssociatedData
{
public:
    void getUserDefMacros(const MacroParsable& text, UserDefMacros& macros) const override
    {
        text.accumulateUserDefMacros(*this, macros);
    }
    const TextMacroManager& getTextMacroManager() const override { return manager; }
    TextMacroManager& getTextMacroManager() override { return manager; }

    TextMacroManager manager;
};

// What a resolver does with a text that is one macro ("%name%") while collecting: enters the user-defined
// macro of that name, when `macros` has one.
inline void collectWholeTextMacro(const std::string& text, const TextMacroManager* macros,
                                  std::unordered_map<std::string, UserDefMacro>* collector)
{
    if (collector == nullptr || macros == nullptr || text.size() < 3 || text.front() != '%' || text.back() != '%')
        return;
    const std::string name = text.substr(1, text.size() - 2);
    if (const std::optional<UserDefMacro> macro = macros->getUserDefMacro(name))
        collector->emplace(name, *macro);
}

} // namespace model_test_support
