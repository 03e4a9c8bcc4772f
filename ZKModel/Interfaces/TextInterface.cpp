#include "ZKModel/Interfaces/TextInterface.h"

TextInterface::~TextInterface() = default;

bool TextInterface::hasText() const
{
    return false;
}

bool TextInterface::checkSpelling(coreWindow&, spellCheckInfo&)
{
    return false;
}
