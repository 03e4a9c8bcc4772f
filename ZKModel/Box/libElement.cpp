// libElement: the base of library entries: names, keywords and the symbol data of symbols.

#include "ZKModel/Box/libElement.h"

#include "ZKCommon/Interfaces/LibraryObject.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Block/SymbolData.h"
#include "ZKModel/Defaults/privilegedObject.h"

namespace lib_element_detail {

// The smallest rectangle side an element draws into.
constexpr int kMinimumDrawingSide = 3;

bool programIsMetric()
{
    return sm_index != 0;
}

} // namespace lib_element_detail

libElement::libElement(int elementType)
    : mElementType(elementType), mMetric(lib_element_detail::programIsMetric())
{
}

libElement::libElement(const libElement& other)
    : BaseVisitable<void>(other),
      SymbolOwner(other),
      UnitInterface(other),
      mLibraryName(other.mLibraryName),
      mCopyrightName(other.mCopyrightName),
      mElementType(other.mElementType),
      mMetric(other.mMetric),
      mSymbolData(other.mSymbolData ? std::make_unique<SymbolData>(*other.mSymbolData) : nullptr)
{
}

libElement::~libElement() = default;

bool libElement::accept(BaseVisitor& guest)
{
    return acceptAsRoot(*this, guest);
}

bool libElement::accept(BaseVisitor& guest) const
{
    return acceptAsRoot(*this, guest);
}

libElement* libElement::makeCopy() const
{
    return new libElement(*this);
}

int libElement::getElementCode() const
{
    return kBaseElementCode;
}

std::shared_ptr<LibraryObject> libElement::getLibraryObject() const
{
    return {};
}

void libElement::setLibraryObject(const std::shared_ptr<LibraryObject>&)
{
}

void libElement::setLibraryName(const std::string& name)
{
    mLibraryName = name;
}

void libElement::setCopyrightName(const std::string& name)
{
    mCopyrightName = name;
}

void libElement::syncCopyrightName()
{
}

int libElement::getElementType() const
{
    return mElementType;
}

void libElement::setElementType(int type)
{
    mElementType = type;
}

bool libElement::canEditInLibrary() const
{
    return false;
}

privilegedObject* libElement::getPrivilegedObject() const
{
    return nullptr;
}

void libElement::setMetric()
{
    mMetric = lib_element_detail::programIsMetric();
}

sym3DDxf* libElement::getDxf(int index) const
{
    return mSymbolData ? mSymbolData->getDxf(index) : nullptr;
}

cadBlock* libElement::getCadBlockFromIndex(int index) const
{
    return mSymbolData ? mSymbolData->getCadBlock(index) : nullptr;
}

void libElement::setSymbolData(std::unique_ptr<SymbolData> data)
{
    mSymbolData = std::move(data);
    dropEmptySymbolData();
}

void libElement::createSymbolData()
{
    mSymbolData = std::make_unique<SymbolData>();
    if (auto* owner = dynamic_cast<SymbolOwner*>(getLibraryObject().get()))
        owner->generateSymbolData(mSymbolData.get(), this);
    dropEmptySymbolData();
}

void libElement::dropEmptySymbolData()
{
    if (mSymbolData && mSymbolData->empty())
        mSymbolData.reset();
}

const std::set<std::string>& libElement::getObjectKeywords() const
{
    const privilegedObject* object = getPrivilegedObject();
    return object != nullptr ? object->getKeywords() : mKeywords;
}

void libElement::addElementKeyword(const std::string& keyword)
{
    addElementKeywords({keyword});
}

void libElement::addElementKeywords(const std::set<std::string>& keywords)
{
    mKeywords.insert(keywords.begin(), keywords.end());
    if (privilegedObject* object = getPrivilegedObject())
        object->addKeywords(keywords);
}

void libElement::syncMetaDataFromObject()
{
    if (const privilegedObject* object = getPrivilegedObject())
        mKeywords = object->getKeywords();
}

bool libElement::isRectValid(int right, int left, int top, int bottom)
{
    using lib_element_detail::kMinimumDrawingSide;
    return right - left >= kMinimumDrawingSide && bottom - top >= kMinimumDrawingSide;
}
