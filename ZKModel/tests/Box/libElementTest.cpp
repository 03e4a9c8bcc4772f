#include <gtest/gtest.h>

#include "ZKModel/Block/SymbolData.h"
#include "ZKModel/Box/libElement.h"
#include "ZKModel/Defaults/privilegedObject.h"
#include "ZKModel/Symbol/Sym3DDXF.h"

namespace lib_element_test {

std::unique_ptr<SymbolData> dataWithDxf(const std::string& name)
{
    auto data = std::make_unique<SymbolData>();
    auto* dxf = new sym3DDxf;
    dxf->setMaterialNames({name});
    data->addDxf(*dxf);
    return data;
}

TEST(libElementTest, RectanglesOfTwoUnitsOrLessAreTooSmall)
{
    struct Case
    {
        int right, left, top, bottom;
        bool valid;
    };
    const std::vector<Case> cases = {
        {3, 0, 0, 3, true}, {2, 0, 0, 3, false}, {3, 0, 0, 2, false}, {13, 10, 5, 8, true}, {0, 3, 0, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(libElement::isRectValid(c.right, c.left, c.top, c.bottom), c.valid)
            << c.right << " " << c.left << " " << c.top << " " << c.bottom;
}

TEST(libElementTest, ACopyOwnsItsOwnSymbolData)
{
    auto original = std::make_unique<libElement>(7);
    original->setLibraryName("Chair");
    original->setSymbolData(dataWithDxf("oak"));
    original->addElementKeyword("wood");

    std::unique_ptr<libElement> copy(original->makeCopy());
    ASSERT_NE(copy->getDxf(0), nullptr);
    EXPECT_NE(copy->getDxf(0), original->getDxf(0));
    EXPECT_EQ(copy->getLibraryName(), "Chair");
    EXPECT_EQ(copy->getElementType(), 7);
    EXPECT_EQ(copy->getElementCode(), libElement::kBaseElementCode);
    // Keywords come back from the held object, not from the element copied.
    EXPECT_TRUE(copy->getElementKeywords().empty());

    original.reset();
    EXPECT_EQ(copy->getDxf(0)->getMaterialNames(), std::vector<std::string>{"oak"});
}

TEST(libElementTest, WithoutSymbolDataNothingIsFound)
{
    libElement element(0);
    EXPECT_EQ(element.getDxf(0), nullptr);
    EXPECT_EQ(element.getCadBlockFromIndex(0), nullptr);
    element.setSymbolData(std::make_unique<SymbolData>());
    EXPECT_EQ(element.getSymbolData(), nullptr);
    element.createSymbolData();
    EXPECT_EQ(element.getSymbolData(), nullptr);
}

// An element holding an object with metadata.
class ElementWithObject : public libElement
{
public:
    ElementWithObject() : libElement(1) {}
    privilegedObject* getPrivilegedObject() const override { return &object; }

    mutable privilegedObject object;
};

TEST(libElementTest, KeywordsGoToTheHeldObjectToo)
{
    ElementWithObject element;
    element.object.addKeywords({"held"});
    EXPECT_EQ(element.getObjectKeywords(), std::set<std::string>{"held"});

    element.addElementKeyword("one");
    element.addElementKeywords({"two", "three"});
    EXPECT_EQ(element.getElementKeywords(), (std::set<std::string>{"one", "two", "three"}));
    EXPECT_EQ(element.object.getKeywords(), (std::set<std::string>{"held", "one", "two", "three"}));

    element.syncMetaDataFromObject();
    EXPECT_EQ(element.getElementKeywords(), element.object.getKeywords());
}

TEST(libElementTest, KeywordsWithoutAHeldObjectAreTheElementsOwn)
{
    libElement element(1);
    element.addElementKeyword("own");
    EXPECT_EQ(element.getObjectKeywords(), std::set<std::string>{"own"});
    element.syncMetaDataFromObject();
    EXPECT_EQ(element.getElementKeywords(), std::set<std::string>{"own"});
}

} // namespace lib_element_test
