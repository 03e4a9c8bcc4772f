#include "ZKCommon/DataTypes/NVPairInst.h"
#include "ZKCommon/DataTypes/NVPublisher.h"
#include "ZKCommon/Formula/RubyEnvironment.h"
#include "ZKCommon/Formula/RubyFormula.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruby_formula_test {

// A publisher of whatever values the test gives it; the table lists every name a test uses.
class ValuePublisher : public NVPublisher
{
public:
    explicit ValuePublisher(std::map<std::string, std::any> values) : values(std::move(values)) {}

    std::map<std::string, std::any> values;

protected:
    NVPairMap& getNVPairMapImpl() const override
    {
        static NVPairMap table;
        return table;
    }
    void generateNVPsImpl(NVPairMap& table) const override
    {
        for (const char* name : {"height", "label", "count", "ratio", "closed", "parent", "shape", "hidden"})
            table.emplace(name, NVPair(name, std::string(name) != "hidden", std::make_shared<ValueGetter>(name),
                                       nullptr, nullptr));
    }

private:
    class ValueGetter : public NVGetter
    {
    public:
        explicit ValueGetter(std::string name) : name(std::move(name)) {}
        std::any operator()(const NVPublisher& publisher) const override
        {
            const auto& values = dynamic_cast<const ValuePublisher&>(publisher).values;
            const auto found = values.find(name);
            return found == values.end() ? std::any() : found->second;
        }

    private:
        std::string name;
    };
};

std::string failureOf(const RubyFormula& formula, NVPublisher const* owner,
                      const std::vector<NVPublisher const*>& selection = {})
{
    try {
        formula.evaluate(owner, selection);
    } catch (const std::domain_error& failure) {
        return failure.what();
    }
    return "";
}

TEST(RubyFormulaTest, NumbersAreResultsAndOtherValuesFail)
{
    EXPECT_EQ(6.0, RubyFormula("2 * 3").evaluate(nullptr, {}));
    EXPECT_EQ(1.5, RubyFormula("1.5").evaluate(nullptr, {}));
    EXPECT_EQ("Result of Ruby formula was not a number.", failureOf(RubyFormula("'tall'"), nullptr));
    EXPECT_EQ("Result of Ruby formula was not a number.", failureOf(RubyFormula("true"), nullptr));
    EXPECT_EQ(0u, failureOf(RubyFormula("raise 'no'"), nullptr).find("Ruby RuntimeError: no\n"));
}

TEST(RubyFormulaTest, OwnerShowsItsSupportedNamedValuesAsAttributes)
{
    const ValuePublisher parent({{"height", 1.0}});
    const ValuePublisher owner({{"height", 96.5},
                                {"label", std::string("door")},
                                {"count", 3L},
                                {"ratio", 0.5f},
                                {"closed", true},
                                {"parent", static_cast<NVPublisher const*>(&parent)},
                                {"shape", std::vector<int>{1}},
                                {"hidden", 7}});
    EXPECT_EQ(96.5, RubyFormula("owner.height").evaluate(&owner, {}));
    EXPECT_EQ(4.5, RubyFormula("owner.count + owner.ratio + (owner.closed ? 1 : 0)").evaluate(&owner, {}));
    EXPECT_EQ(4.0, RubyFormula("owner.label.length").evaluate(&owner, {}));
    EXPECT_EQ(1.0, RubyFormula("owner.parent.height").evaluate(&owner, {}));

    RubyEnvironment environment;
    environment.setOwnerPubFunc([&owner] { return &owner; });
    EXPECT_EQ("closed count height label parent ratio",
              std::any_cast<std::string>(environment.runString("owner.names.sort.join(' ')")));
    EXPECT_FALSE(std::any_cast<bool>(environment.runString("owner.respond_to?(:shape) || owner.respond_to?(:hidden)")));
    EXPECT_EQ(0u, failureOf(RubyFormula("owner.height = 2"), &owner).find("Ruby NoMethodError: "));
}

TEST(RubyFormulaTest, ReferencedIsNilAndSelectedFollowsTheSelection)
{
    const ValuePublisher first({{"height", 1.0}});
    const ValuePublisher second({{"height", 20.0}});
    EXPECT_EQ(1.0, RubyFormula("referenced.nil? ? 1 : 0").evaluate(nullptr, {}));
    EXPECT_EQ(0.0, RubyFormula("selected.length").evaluate(nullptr, {}));
    EXPECT_EQ(30.0, RubyFormula("selected[0].height + 10 * selected[1].height").evaluate(nullptr, {&second, &first}));
    EXPECT_EQ(0u, failureOf(RubyFormula("selected.length"), nullptr, {nullptr})
                      .find("Ruby RuntimeError: Expected an NVPublisher\n"));
    EXPECT_EQ(0.0, RubyFormula("owner.nil? ? 0 : 1").evaluate(nullptr, {}));
}

TEST(RubyFormulaTest, ScriptMadePublishersAreEmpty)
{
    EXPECT_EQ(1.0, RubyFormula("p = NVPublisher.new; p.respond_to?(:names) ? 0 : 1").evaluate(nullptr, {}));
    const ValuePublisher owner({{"height", 2.0}});
    EXPECT_EQ(2.0, RubyFormula("owner.clone.height").evaluate(&owner, {}));
}

TEST(RubyFormulaTest, RestrictedFormulasCannotRunProgramsOrWriteFiles)
{
    EXPECT_EQ(0u, failureOf(RubyFormula("system('true') ? 1 : 0"), nullptr).find("Ruby SecurityError: "));
    EXPECT_EQ(0u, failureOf(RubyFormula("File.write('/tmp/x', 'y')"), nullptr).find("Ruby NameError: "));
}

TEST(RubyFormulaTest, RunsStartedFromInsideARunFail)
{
    const ValuePublisher owner({{"height", 2.0}});
    RubyEnvironment environment;
    environment.setOwnerPubFunc([&owner]() -> NVPublisher const* {
        RubyFormula("1").evaluate(nullptr, {});
        return &owner;
    });
    try {
        environment.runString("owner");
        ADD_FAILURE() << "the nested run did not fail";
    } catch (const std::domain_error& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.what()).find("cannot start another Ruby script"))
            << failure.what();
    }
}

} // namespace ruby_formula_test
