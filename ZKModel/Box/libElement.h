#pragma once
// libElement: the base of the library's entries. An element wraps one library object together with what goes
// with it in the library: its label (library name), copyright name, element type, whether it was made in
// metric mode, its own keywords and the symbol data (CAD blocks and DXF symbols) of symbols. Derived elements
// hold the library object; for this base class it is empty and every operation on it does nothing.
//
// The symbol data, when present, is owned and never empty after an operation that builds it.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKModel/Interfaces/SymbolOwner.h"
#include "ZKModel/Interfaces/UnitInterface.h"

class LibraryObject;
class SymbolData;
class cadBlock;
class privilegedObject;
class sym3DDxf;

class __attribute__((visibility("default"))) libElement : public BaseVisitable<void>,
                                                          public SymbolOwner,
                                                          public UnitInterface
{
public:
    // The code of this class among the element classes.
    static constexpr int kBaseElementCode = 105;

    explicit libElement(int elementType);
    // Copies the type, the metric flag, the names and an independent copy of the symbol data; the keywords
    // of the copy start empty (they come back from the held object).
    libElement(const libElement& other);
    libElement& operator=(const libElement&) = delete;
    ~libElement() override;

    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    virtual libElement* makeCopy() const;
    virtual int getElementCode() const;
    virtual std::shared_ptr<LibraryObject> getLibraryObject() const;
    virtual void setLibraryObject(const std::shared_ptr<LibraryObject>& object);
    virtual void setLibraryName(const std::string& name);
    virtual void setCopyrightName(const std::string& name);
    virtual void syncCopyrightName();
    virtual int getElementType() const;
    virtual void setElementType(int type);
    virtual bool canEditInLibrary() const;
    // The part of the held object that carries keywords and the copyright name; null here.
    virtual privilegedObject* getPrivilegedObject() const;

    std::string getLibraryName() const { return mLibraryName; }
    const std::string& getCopyrightName() const { return mCopyrightName; }
    bool isMetric() const { return mMetric; }
    // Takes the program's unit system again.
    void setMetric();

    // The DXF symbol or CAD block of that index in the symbol data; null without symbol data.
    sym3DDxf* getDxf(int index) const;
    cadBlock* getCadBlockFromIndex(int index) const;
    SymbolData* getSymbolData() const { return mSymbolData.get(); }
    // Replaces the symbol data (an empty one is dropped).
    void setSymbolData(std::unique_ptr<SymbolData> data);
    // Rebuilds the symbol data from the held object when it is a symbol owner; none when nothing is added.
    void createSymbolData();

    const std::set<std::string>& getElementKeywords() const { return mKeywords; }
    // The keywords of the privileged object, else the element's own.
    const std::set<std::string>& getObjectKeywords() const;
    void addElementKeyword(const std::string& keyword);
    void addElementKeywords(const std::set<std::string>& keywords);
    void syncMetaDataFromObject();

    // False when the rectangle is 2 units wide or high, or less.
    static bool isRectValid(int right, int left, int top, int bottom);

private:
    void dropEmptySymbolData();

    std::string mLibraryName;
    std::string mCopyrightName;
    std::int32_t mElementType;
    bool mMetric;
    std::unique_ptr<SymbolData> mSymbolData;
    std::set<std::string> mKeywords;
};
