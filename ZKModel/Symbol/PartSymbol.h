#pragma once
// PartSymbol: the part view of a library symbol that an object owns (window treatments, door hardware, the
// symbol of a library object): the object the symbol holds and its ties to the library element it came
// from. The library symbols of the program implement it.

class Document;
class SymbolData;
class libElement;
class lobject;

class PartSymbol
{
public:
    virtual ~PartSymbol();

    // The object the symbol holds; null when it holds none.
    virtual lobject* getPartObject() const = 0;
    // Whether the symbol is tied to the library element that owns its data.
    virtual bool hasDataOwner() const = 0;
    virtual void setDataOwner(const libElement* owner) = 0;
    // Adds the symbol's data (its CAD block and 3-D symbol) to `data`, for the library element `owner`.
    virtual void generateSymbolData(SymbolData* data, libElement* owner) = 0;
    // Brings the symbol's plan data (its registrations in the document's plan information) up to date.
    virtual void updatePlanData(Document& document) = 0;
};
