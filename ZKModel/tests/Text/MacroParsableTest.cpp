// Carrying the user-defined macros of an object's texts into another document.

#include <string>

#include <gtest/gtest.h>

#include "ZKCommon/DataTypes/NVPublisher.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Text/MacroParsable.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"

namespace macro_parsable_test {

class Text : public MacroParsable
{
};

// Associated data with macros of its own, offering `used` as the macros that a text uses, and counting the
// replace questions it is asked (answered with the base behaviour unless `answerForEach` is set).
class MacroData : public model_test_support::NoAssociatedData
{
public:
    void getUserDefMacros(const MacroParsable&, UserDefMacros& macros) const override
    {
        macros.insert(used.begin(), used.end());
    }
    const TextMacroManager& getTextMacroManager() const override { return manager; }
    TextMacroManager& getTextMacroManager() override { return manager; }
    bool confirmReplaceUserDefMacro(const std::string& name, const UserDefMacro& source, const UserDefMacro& target,
                                    bool& applyToAll) override
    {
        ++questions;
        if (answerForEach)
            return false;
        return NoAssociatedData::confirmReplaceUserDefMacro(name, source, target, applyToAll);
    }

    UserDefMacros used;
    TextMacroManager manager;
    int questions = 0;
    bool answerForEach = false;
};

TEST(MacroParsable, CopiedMacrosOverwriteDifferentOnesAfterOneQuestion)
{
    MacroData source;
    source.used = {{"a", UserDefMacro("1")}, {"b", UserDefMacro("2")}, {"c", UserDefMacro("3")},
                   {"d", UserDefMacro("4")}, {"e", UserDefMacro("5")}};
    MacroData destination;
    for (const char* name : {"a", "b", "c"})
        destination.manager.addUserDefMacro(name, UserDefMacro("old"));
    destination.manager.addUserDefMacro("d", UserDefMacro("4"));
    Text().copyAssociatedDataImpl(source, destination);
    EXPECT_EQ(destination.questions, 1) << "three conflicts, one question";
    for (const auto& [name, macro] : source.used)
        EXPECT_EQ(destination.manager.getUserDefMacro(name)->getValue(), macro.getValue()) << name;
}

TEST(MacroParsable, RefusedConflictsKeepTheDestinationsMacro)
{
    MacroData source;
    source.used = {{"a", UserDefMacro("1")}, {"b", UserDefMacro("2")}};
    MacroData destination;
    destination.answerForEach = true;
    destination.manager.addUserDefMacro("a", UserDefMacro("old"));
    destination.manager.addUserDefMacro("b", UserDefMacro("old"));
    Text().copyAssociatedDataImpl(source, destination);
    EXPECT_EQ(destination.questions, 2) << "asked for each while not answered for all";
    EXPECT_EQ(destination.manager.getUserDefMacro("a")->getValue(), "old");
    EXPECT_EQ(destination.manager.getUserDefMacro("b")->getValue(), "old");
}

// A line that publishes named values (none), as the objects that text macros refer to.
class PublishingLine : public Line, public NVPublisher
{
public:
    using Line::Line;

private:
    NVPairMap& getNVPairMapImpl() const override { return values; }
    void generateNVPsImpl(NVPairMap&) const override {}
    mutable NVPairMap values;
};

// A text box, an arrow line and two publishing lines, all in one document.
class ReferencedPublisherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (Line* line : {static_cast<Line*>(&arrow), static_cast<Line*>(&near), static_cast<Line*>(&far)})
            line->setManager(document);
        box.setManager(document);
        arrow.setArrowPresent(nullptr, true);
    }
    void TearDown() override
    {
        arrow.unManage();
        box.unManage();
        near.unManage();
        far.unManage();
    }
    void attach(bool head, const ManagedObject& object, const location& at)
    {
        RelativeReference reference(head ? arrow.getHeadReference() : arrow.getTailReference());
        reference.setReference(object, arrow, at, false);
        if (head)
            arrow.setHeadReference(reference);
        else
            arrow.setTailReference(reference);
    }

    model_test_support::TestDocument document;
    textObj box{nullptr};
    Line arrow{pvector(location(0, 0), location(100, 0))};
    PublishingLine near{pvector(location(-10, -5), location(-10, 5))};
    PublishingLine far{pvector(location(110, -5), location(110, 5))};
};

TEST_F(ReferencedPublisherTest, theObjectAtTheArrowsOtherEndPublishes)
{
    attach(true, box, location(0, 0));
    attach(false, far, location(100, 0));
    EXPECT_EQ(box.findReferencedNVPublisher(), static_cast<const NVPublisher*>(&far));

    attach(true, far, location(100, 0));
    attach(false, box, location(0, 0));
    EXPECT_EQ(box.findReferencedNVPublisher(), static_cast<const NVPublisher*>(&far));
}

TEST_F(ReferencedPublisherTest, noneWithoutAnArrowOrOutsideADocument)
{
    EXPECT_EQ(box.findReferencedNVPublisher(), nullptr);
    attach(true, near, location(0, 0));
    attach(false, far, location(100, 0));
    EXPECT_EQ(box.findReferencedNVPublisher(), nullptr);

    attach(true, box, location(0, 0));
    box.unManage();
    EXPECT_EQ(box.findReferencedNVPublisher(), nullptr);
    EXPECT_EQ(Text().findReferencedNVPublisher(), nullptr);
}

} // namespace macro_parsable_test
