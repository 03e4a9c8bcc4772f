// New callouts and markers take their fixed diameter from the document's current callout set.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Defaults/DefaultsOwner.h"
#include "ZKModel/Terrain/ElevationPoint.h"
#include "ZKModel/Text/Callout.h"
#include "ZKModel/Text/CalloutDefaults.h"
#include "ZKModel/Text/Marker.h"
#include "ZKModel/tests/support/BlockTestSupport.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"

namespace callout_base_defaults_test {

// A callout made with the constructor that takes the two texts.
class TextCallout : public CalloutBase
{
public:
    explicit TextCallout(Document* document) : CalloutBase(document, "A", "B") {}
    lobject* makeCopy() const override { return new TextCallout(*this); }
    std::int16_t which() const override { return 27; }
};

// Defaults whose callout sets are only those a test adds.
class CalloutSets : public DefaultsOwner
{
public:
    explicit CalloutSets(managedDocument& document) : DefaultsOwner(document) {}

    void addSet(const std::string& name, double diameter, bool useDiameter, bool makeCurrent)
    {
        Callout callout(nullptr);
        callout.setFixedDiameter(diameter);
        callout.setUseFixedDiameter(useDiameter);
        auto set = std::make_unique<CalloutDefaults>(callout);
        set->setName(name);
        addSaveableDefaultObject(SaveableDefaultObjectType::Callout, std::move(set), makeCurrent);
    }

protected:
    void createDefaultObject(DefaultObjectType) override {}
    void createSaveableDefaultObject(SaveableDefaultObjectType) override {}
};

// A program document with plan information and its callout sets.
struct CalloutDocument
{
    CalloutDocument() { info.defaults = &sets; }
    Document* doc() { return &document.getDocument(); }

    material_test_support::FakePlanInfoResolver resolver;
    block_test_support::BlockPlanInfo info;
    block_test_support::BlockDocument document{&info};
    CalloutSets sets{document};
};

using Maker = std::function<std::unique_ptr<CalloutBase>(Document*)>;

struct MakerCase
{
    const char* name;
    Maker make;
};

const MakerCase kMakers[] = {
    {"marker", [](Document* d) { return std::make_unique<Marker>(d); }},
    {"placed marker", [](Document* d) { return std::make_unique<Marker>(location(3, 4), 5.0, d, 30.0); }},
    {"callout", [](Document* d) { return std::make_unique<Callout>(d); }},
    {"elevation point", [](Document* d) { return std::make_unique<ElevationPoint>(d); }},
    {"callout with texts", [](Document* d) { return std::make_unique<TextCallout>(d); }},
};

TEST(CalloutBaseDefaults, NewObjectsTakeTheCurrentSetsFixedDiameter)
{
    CalloutDocument document;
    document.sets.addSet("first", 30.0, false, true);
    document.sets.addSet("current", 18.0, true, true);
    for (const MakerCase& c : kMakers) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CalloutBase> made = c.make(document.doc());
        EXPECT_DOUBLE_EQ(made->getFixedDiameter(), 18.0);
        EXPECT_TRUE(made->getUseFixedDiameter());
        EXPECT_DOUBLE_EQ(made->trueRadius(), 9.0);
    }
}

TEST(CalloutBaseDefaults, AZeroDiameterIsReplacedOnlyByTheTextlessConstructor)
{
    CalloutDocument document;
    document.sets.addSet("zero", 0.0, true, true);
    EXPECT_DOUBLE_EQ(Marker(document.doc()).getFixedDiameter(), 16.0 * sm_in);
    EXPECT_DOUBLE_EQ(TextCallout(document.doc()).getFixedDiameter(), 0.0);
}

TEST(CalloutBaseDefaults, DocumentsWithoutDefaultsGiveAnUnusedSixteenInches)
{
    CalloutDocument withoutOwner;
    withoutOwner.info.defaults = nullptr;
    block_test_support::BlockDocument withoutPlanInfo(nullptr);
    const struct
    {
        const char* name;
        Document* document;
    } documents[] = {
        {"no document", nullptr},
        {"no plan information", &withoutPlanInfo.getDocument()},
        {"plan information without defaults", withoutOwner.doc()},
    };
    for (const auto& d : documents) {
        for (const MakerCase& c : kMakers) {
            SCOPED_TRACE(testing::Message() << d.name << ", " << c.name);
            const std::unique_ptr<CalloutBase> made = c.make(d.document);
            EXPECT_DOUBLE_EQ(made->getFixedDiameter(), 16.0 * sm_in);
            EXPECT_FALSE(made->getUseFixedDiameter());
        }
    }
}

TEST(CalloutBaseDefaults, DefaultsWithoutACalloutSetAreAnError)
{
    CalloutDocument document;
    for (const MakerCase& c : kMakers) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.make(document.doc()), ArtException);
    }
}

} // namespace callout_base_defaults_test
