#include "ZKModel/Interfaces/SymbolOwner.h"

#include "ZKModel/Symbol/PartSymbol.h"

SymbolOwner::~SymbolOwner() = default;

bool SymbolOwner::canAddSymbolLabelRef() const
{
    return false;
}

bool SymbolOwner::okToDeletePartSymbol(int)
{
    return false;
}

void SymbolOwner::removeDefaultSymbols()
{
}

void SymbolOwner::addDefaultSymbols()
{
}

int SymbolOwner::getNumberofSymbolParts() const
{
    return 0;
}

int SymbolOwner::getNumberofParts() const
{
    return getNumberofSymbolParts();
}

PartSymbol* SymbolOwner::getPartSymbol(int) const
{
    return nullptr;
}

const lobject* SymbolOwner::getPartObject(int part) const
{
    const PartSymbol* const symbol = getPartSymbol(part);
    return symbol ? symbol->getPartObject() : nullptr;
}

lobject* SymbolOwner::getPartObject(int part)
{
    const PartSymbol* const symbol = getPartSymbol(part);
    return symbol ? symbol->getPartObject() : nullptr;
}

bool SymbolOwner::hasDataOwner() const
{
    bool found = false;
    forEachPartSymbol([&found](PartSymbol& symbol) { found = found || symbol.hasDataOwner(); });
    return found;
}

void SymbolOwner::setDataOwner(const libElement* owner)
{
    forEachPartSymbol([owner](PartSymbol& symbol) { symbol.setDataOwner(owner); });
}

void SymbolOwner::generateSymbolData(SymbolData* data, libElement* owner)
{
    forEachPartSymbol([data, owner](PartSymbol& symbol) { symbol.generateSymbolData(data, owner); });
}

bool SymbolOwner::isSymbolElementObject() const
{
    return false;
}

LibraryObject* SymbolOwner::getAddToLibraryObjectFrom(short)
{
    return nullptr;
}

void SymbolOwner::getBaseSymbols(std::vector<PartSymbol*>& symbols)
{
    symbols.clear();
}

int SymbolOwner::getBaseSymbolCount(PartSymbol*)
{
    return 1;
}
