// Comparing and copying the ticked named values of objects.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZKCommon/DataTypes/NVPairInst.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Edit/GenPropCompare.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"

namespace gen_prop_compare_test {

template <typename T>
class MemberGetter : public NVGetter
{
public:
    explicit MemberGetter(T (*read)(const NVPublisher&)) : mRead(read) {}
    std::any operator()(const NVPublisher& publisher) const override { return mRead(publisher); }

private:
    T (*mRead)(const NVPublisher&);
};

template <typename T>
class MemberSetter : public NVSetter
{
public:
    explicit MemberSetter(void (*write)(NVPublisher&, T)) : mWrite(write) {}
    bool operator()(NVPublisher& publisher, const std::any& value) const override
    {
        mWrite(publisher, std::any_cast<T>(value));
        return true;
    }

private:
    void (*mWrite)(NVPublisher&, T);
};

template <typename T>
class TypedEqual : public NVEqualTest
{
public:
    bool operator()(const std::any& first, const std::any& second) const override
    {
        return std::any_cast<T>(first) == std::any_cast<T>(second);
    }
};

// A plan object publishing "wall_height" (double, settable), "label_text" (string, settable) and "serial"
// (int, read-only); "mixed" is an int here and a string on MixedLine.
class PublishingLine : public Line, public NVPublisher, public ManufacturerInterface
{
public:
    double height = 8.0;
    std::string label = "A";
    int serial = 1;
    int mixed = 0;
    bool locked = false;

    bool hasManufacturerLock() const override { return locked; }

protected:
    static PublishingLine& self(NVPublisher& publisher) { return dynamic_cast<PublishingLine&>(publisher); }
    static const PublishingLine& self(const NVPublisher& publisher)
    {
        return dynamic_cast<const PublishingLine&>(publisher);
    }

    template <typename T>
    static void add(NVPairMap& table, const std::string& name, T (*read)(const NVPublisher&),
                    void (*write)(NVPublisher&, T))
    {
        std::shared_ptr<NVSetter> setter;
        if (write != nullptr)
            setter = std::make_shared<MemberSetter<T>>(write);
        table.emplace(name, NVPair(name, true, std::make_shared<MemberGetter<T>>(read), setter,
                                   std::make_shared<TypedEqual<T>>()));
    }

    static void addCommon(NVPairMap& table)
    {
        add<double>(table, "wall_height", [](const NVPublisher& p) { return self(p).height; },
                    [](NVPublisher& p, double v) { self(p).height = v; });
        add<std::string>(table, "label_text", [](const NVPublisher& p) { return self(p).label; },
                         [](NVPublisher& p, std::string v) { self(p).label = v; });
        add<int>(table, "serial", [](const NVPublisher& p) { return self(p).serial; }, nullptr);
    }

    NVPairMap& getNVPairMapImpl() const override
    {
        static NVPairMap table;
        return table;
    }
    void generateNVPsImpl(NVPairMap& table) const override
    {
        addCommon(table);
        add<int>(table, "mixed", [](const NVPublisher& p) { return self(p).mixed; },
                 [](NVPublisher& p, int v) { self(p).mixed = v; });
    }
};

class MixedLine : public PublishingLine
{
public:
    std::string mixedText = "0";

protected:
    NVPairMap& getNVPairMapImpl() const override
    {
        static NVPairMap table;
        return table;
    }
    void generateNVPsImpl(NVPairMap& table) const override
    {
        addCommon(table);
        add<std::string>(table, "mixed", [](const NVPublisher& p) { return dynamic_cast<const MixedLine&>(p).mixedText; },
                         [](NVPublisher& p, std::string v) { dynamic_cast<MixedLine&>(p).mixedText = v; });
    }
};

std::size_t indexOf(const GenPropCompare& compare, const std::string& name)
{
    const auto& entries = compare.getEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name)
            return i;
    throw std::invalid_argument("no entry " + name);
}

GenPropCompare comparerTicking(PublishingLine& reference, const std::vector<std::string>& names)
{
    GenPropCompare compare(&reference);
    for (const std::string& name : names)
        compare.setUsed(indexOf(compare, name), true);
    return compare;
}

TEST(GenPropCompare, EntriesFollowThePublisherUntickedWithDialogNames)
{
    PublishingLine reference;
    GenPropCompare compare(&reference);
    std::vector<std::string> names;
    for (const GenPropCompare::Entry& entry : compare.getEntries()) {
        names.push_back(entry.name);
        EXPECT_EQ(entry.used, 0);
    }
    EXPECT_EQ(names, reference.getNVNames(false));
    EXPECT_EQ(compare.countUsed(), 0);
    EXPECT_EQ(compare.getPropText(static_cast<int>(indexOf(compare, "wall_height"))), "Wall Height");
    EXPECT_TRUE(compare.isReadOnlyNVP(static_cast<unsigned>(indexOf(compare, "serial"))));
    EXPECT_FALSE(compare.isReadOnlyNVP(static_cast<unsigned>(indexOf(compare, "label_text"))));
    EXPECT_FALSE(compare.isReadOnlyNVP(99));
    EXPECT_THROW(compare.getPropText(99), std::out_of_range);
    EXPECT_THROW(compare.getPropText(-1), std::out_of_range);
    EXPECT_THROW(compare.setUsed(99, true), std::out_of_range);
}

TEST(GenPropCompare, ANullPublisherAnswersNothing)
{
    GenPropCompare compare(nullptr);
    PublishingLine first;
    PublishingLine second;
    EXPECT_TRUE(compare.getEntries().empty());
    EXPECT_EQ(compare.countUsed(), 0);
    EXPECT_FALSE(compare.isReadOnlyNVP(0));
    EXPECT_FALSE(compare.addWhenSimilar(first, second));
    EXPECT_FALSE(compare.loadSame(first));
    EXPECT_FALSE(compare.isLoaded());
}

TEST(GenPropCompare, Similarity)
{
    struct Case
    {
        std::string name;
        std::vector<std::string> ticked;
        void (*change)(PublishingLine& first, PublishingLine& second);
        bool similar;
    };
    const std::vector<Case> cases = {
        {"nothing ticked", {}, [](PublishingLine&, PublishingLine&) {}, false},
        {"ticked values agree", {"wall_height", "label_text"}, [](PublishingLine&, PublishingLine&) {}, true},
        {"a ticked value differs", {"wall_height", "label_text"},
         [](PublishingLine&, PublishingLine& b) { b.label = "B"; }, false},
        {"an unticked value differs", {"wall_height"}, [](PublishingLine&, PublishingLine& b) { b.label = "B"; },
         true},
        {"a read-only value takes part", {"serial"}, [](PublishingLine&, PublishingLine& b) { b.serial = 2; },
         false},
        {"a locked first object", {"wall_height"}, [](PublishingLine& a, PublishingLine&) { a.locked = true; },
         false},
        {"a locked second object", {"wall_height"}, [](PublishingLine&, PublishingLine& b) { b.locked = true; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PublishingLine reference;
        PublishingLine first;
        PublishingLine second;
        c.change(first, second);
        const GenPropCompare compare = comparerTicking(reference, c.ticked);
        EXPECT_EQ(compare.addWhenSimilar(first, second), c.similar);
    }
}

TEST(GenPropCompare, ALockedObjectIsNotEvenSimilarToItself)
{
    PublishingLine reference;
    reference.locked = true;
    const GenPropCompare compare = comparerTicking(reference, {"wall_height"});
    EXPECT_FALSE(compare.addWhenSimilar(reference, reference));
}

TEST(GenPropCompare, ValuesOfDifferentTypesOrMissingOnOneSideAreNeverSimilarNorCopied)
{
    PublishingLine reference;
    MixedLine mixed;
    Line plain;
    const GenPropCompare typed = comparerTicking(reference, {"mixed"});
    EXPECT_FALSE(typed.addWhenSimilar(reference, mixed));
    EXPECT_FALSE(typed.addWhenSimilar(reference, plain)) << "an object that publishes nothing";

    GenPropCompare loading = comparerTicking(reference, {"mixed"});
    reference.mixed = 5;
    EXPECT_FALSE(loading.loadSame(mixed));
    EXPECT_EQ(mixed.mixedText, "0");
    EXPECT_FALSE(loading.loadSame(plain));
    EXPECT_FALSE(loading.isLoaded());
}

TEST(GenPropCompare, LoadSameCopiesTickedSettableDifferences)
{
    PublishingLine reference;
    reference.height = 9.5;
    reference.label = "ref";
    reference.serial = 42;
    GenPropCompare compare = comparerTicking(reference, {"wall_height", "serial"});

    PublishingLine target;
    EXPECT_TRUE(compare.loadSame(target));
    EXPECT_TRUE(compare.isLoaded());
    EXPECT_EQ(target.height, 9.5);
    EXPECT_EQ(target.label, "A") << "unticked";
    EXPECT_EQ(target.serial, 1) << "read-only on the target";

    GenPropCompare again = comparerTicking(reference, {"wall_height"});
    EXPECT_FALSE(again.loadSame(target)) << "the target already has the value";
    EXPECT_FALSE(again.isLoaded());
}

} // namespace gen_prop_compare_test
