// Carrying the user-defined macros of an object's texts into another document.

#include <string>

#include <gtest/gtest.h>

#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKModel/Text/MacroParsable.h"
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

} // namespace macro_parsable_test
