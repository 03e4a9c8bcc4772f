#include "ZKModel/Interfaces/AssociatedData.h"

LayerAssociatedDataInterface::~LayerAssociatedDataInterface() = default;

LineStyleAssociatedDataInterface::~LineStyleAssociatedDataInterface() = default;

TextMacroAssociatedDataInterface::~TextMacroAssociatedDataInterface() = default;

bool TextMacroAssociatedDataInterface::confirmReplaceUserDefMacro(const std::string&, const UserDefMacro&,
                                                                  const UserDefMacro&, bool& applyToAll)
{
    applyToAll = true;
    return true;
}
