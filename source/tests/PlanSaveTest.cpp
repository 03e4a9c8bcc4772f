// The names a document is saved under: which paths name the same document, and the plan extension check.
#include "source/Plan.h"

#include "source/tests/support/DocumentTestSupport.h"

#include "ZKCommon/FileUtils/ExtensionSets.h"

#include <gtest/gtest.h>

namespace {

class PlanSaveTest : public document_test_support::DocumentTest
{
protected:
    PlanSaveTest() { ExtensionSets::initExtensionSets(); }
};

TEST_F(PlanSaveTest, OlderExtensionsNameTheSameDocumentInEitherCase)
{
    struct Case {
        const char* first;
        const char* second;
        bool same;
    };
    Case const cases[] = {
        {"/a/house.plan", "/a/house.pl1", true},
        {"/a/House.PLAN", "/a/house.plan", true},
        {"/a/house.plan", "/a/house.layout", false},
        {"/a/house.la1", "/a/house.layout", true},
        {"/a/house.plan", "/b/house.plan", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plan::isSameDocumentFile(fileString(c.first), fileString(c.second)), c.same)
            << c.first << " " << c.second;
}

TEST_F(PlanSaveTest, ANameWithoutAPlanExtensionIsAskedAbout)
{
    struct Case {
        const char* path;
        error::ButtonType answer;
        int result;
        const char* after;
    };
    Case const cases[] = {
        {"/a/house.PLAN", error::ButtonNone, 0, "/a/house.PLAN"},
        {"/a/sheet.layout", error::ButtonNone, 0, "/a/sheet.layout"},
        {"/a/house.txt", error::ButtonOK, 1, "/a/house.plan"},
        {"/a/house.txt", error::ButtonCancel, 3, "/a/house.txt"},
    };
    for (const Case& c : cases) {
        model_test_support::ShownMessages answered(c.answer);
        fileString path(c.path);
        EXPECT_EQ(plan::checkPlanExtension(path), c.result) << c.path;
        EXPECT_EQ(static_cast<std::string>(path), c.after) << c.path;
        EXPECT_EQ(answered.all().size(), c.result == 0 ? 0u : 1u) << c.path;
    }
}

} // namespace
