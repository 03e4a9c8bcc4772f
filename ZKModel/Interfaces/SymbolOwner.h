#pragma once
// SymbolOwner: an object that owns library symbol parts (PartSymbol), numbered from 0. Holds no data; cannot
// be made by itself. Kinds with parts override getNumberofSymbolParts and getPartSymbol; the operations over
// all parts work from those two and skip missing parts.

#include <vector>

#include "ZKModel/Interfaces/ParentObject.h"

class LibraryObject;
class PartSymbol;
class SymbolData;
class libElement;
class lobject;

class SymbolOwner : public ParentObject
{
public:
    SymbolOwner() = default;
    SymbolOwner(const SymbolOwner&) = default;
    SymbolOwner& operator=(const SymbolOwner&) = default;
    ~SymbolOwner() override = 0;

    // Whether a symbol label reference can be added; false.
    virtual bool canAddSymbolLabelRef() const;
    // Whether the part symbol may be deleted; false.
    virtual bool okToDeletePartSymbol(int part);
    virtual void removeDefaultSymbols();
    virtual void addDefaultSymbols();
    // The number of part symbols; 0.
    virtual int getNumberofSymbolParts() const;
    // The number of parts; getNumberofSymbolParts().
    virtual int getNumberofParts() const;
    // The part symbol; null when there is none.
    virtual PartSymbol* getPartSymbol(int part) const;
    // The object that part symbol holds; null when there is no part symbol.
    virtual const lobject* getPartObject(int part) const;
    virtual lobject* getPartObject(int part);
    // True when any existing part symbol is tied to its library element.
    virtual bool hasDataOwner() const;
    // Ties every existing part symbol to the library element.
    virtual void setDataOwner(const libElement* owner);
    // Has every existing part symbol add its data for the library element.
    virtual void generateSymbolData(SymbolData* data, libElement* owner);
    // Whether the object is a symbol element; false.
    virtual bool isSymbolElementObject() const;
    // The library object that adding this object to the library makes; null.
    virtual LibraryObject* getAddToLibraryObjectFrom(short kind);
    // The object's base symbols; the base empties the list.
    virtual void getBaseSymbols(std::vector<PartSymbol*>& symbols);
    // How many times the symbol is used by the object; 1.
    virtual int getBaseSymbolCount(PartSymbol* symbol);

protected:
    // Calls `action` with every existing part symbol, in part order.
    template <class Action>
    void forEachPartSymbol(Action action) const
    {
        const int count = getNumberofSymbolParts();
        for (int part = 0; part < count; ++part)
            if (PartSymbol* symbol = getPartSymbol(part))
                action(*symbol);
    }
};
