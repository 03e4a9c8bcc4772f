#pragma once
// AssociatedData: what a document (or a library item) answers about the resources its objects refer to by
// number or name (layers, line styles, user-defined text macros), and how it takes such resources over from
// another source. Objects that travel between documents translate their references through it: the target
// adds an equivalent resource and answers its own number for it.

#include <optional>
#include <string>
#include <unordered_map>

#include "ZKCommon/Layer/LayerID.h"

class AssociatedData;
class LayerSpecData;
class MacroParsable;
class TextMacroManager;
class UserDefMacro;
class lineStyle;

class LayerAssociatedDataInterface
{
public:
    virtual ~LayerAssociatedDataInterface();
    // The number under which this target holds the source's layer `id` (adding the layer when needed).
    virtual LayerID addLayer(const AssociatedData& source, LayerID id) = 0;
    // The description of the layer; empty when there is no such layer.
    virtual std::optional<LayerSpecData> lookupLayer(LayerID id) const = 0;
};

class LineStyleAssociatedDataInterface
{
public:
    virtual ~LineStyleAssociatedDataInterface();
    // The number under which this target holds the source's line style (adding it when needed).
    virtual unsigned short addLineStyle(const AssociatedData& source, unsigned short lineType) = 0;
    virtual std::optional<lineStyle> lookupLineStyle(unsigned short lineType) const = 0;
};

class TextMacroAssociatedDataInterface
{
public:
    using UserDefMacros = std::unordered_map<std::string, UserDefMacro>;

    virtual ~TextMacroAssociatedDataInterface();
    // Adds the user-defined macros that the text uses.
    virtual void getUserDefMacros(const MacroParsable& text, UserDefMacros& macros) const = 0;
    virtual const TextMacroManager& getTextMacroManager() const = 0;
    virtual TextMacroManager& getTextMacroManager() = 0;
    // Asked of a target that already has a different macro of the name: whether to replace it. Once
    // `applyToAll` is set, the answer serves the rest of the copy. The base replaces, for all.
    virtual bool confirmReplaceUserDefMacro(const std::string& name, const UserDefMacro& source,
                                            const UserDefMacro& target, bool& applyToAll);
};

class AssociatedData : public LayerAssociatedDataInterface,
                       public LineStyleAssociatedDataInterface,
                       public TextMacroAssociatedDataInterface
{
};
