#include "ZKCommon/Numeric/NaturalOrder.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace unit_converter_test {

namespace fs = std::filesystem;
using Conversion = unitConverter::conversion;

// A converter of the test's own, with only the built-in defaults (no units file).
class UnitConverterTest : public ::testing::Test
{
protected:
    void SetUp() override { mConverter.loadConversions(missingFile()); }

    static fileString missingFile() { return (scratchFolder() / "no such units.dat").string(); }
    static fs::path scratchFolder()
    {
        fs::path const folder = fs::temp_directory_path() / "unit-tests";
        fs::create_directories(folder);
        return folder;
    }
    static fileString writeUnitsFile(const std::string& name, const std::string& text)
    {
        fs::path const path = scratchFolder() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    static std::string readText(const fileString& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string primaryOf(const std::string& name) const
    {
        std::string primary = "(none)";
        mConverter.getPrimary(name, primary);
        return primary;
    }

    unitConverter mConverter;
};

TEST_F(UnitConverterTest, CoreNamesComeFromTheStringTable)
{
    EXPECT_EQ(mConverter.getCoreUnitName(unitConverter::Inch), "in");
    EXPECT_EQ(mConverter.getCoreUnitName(unitConverter::SquareDecimeter), "sq dm");
    EXPECT_EQ(mConverter.getCoreUnitName(unitConverter::HundredthCubicYard), "0.01 cu yd");
    EXPECT_EQ(mConverter.getCoreUnitName(unitConverter::Kilogram), "kg");
    EXPECT_EQ(&theUnitConverter(), &theUnitConverter());
    EXPECT_EQ(theUnitConverter().getCoreUnitName(unitConverter::Foot), "ft");
}

TEST_F(UnitConverterTest, WithoutAFileTheTableHoldsTheDefaults)
{
    std::set<std::string> names;
    for (const auto& [name, record] : mConverter.getConversions()) {
        names.insert(name);
        EXPECT_TRUE(record.getLock()) << name;
        EXPECT_EQ(record.getMPower(), 0) << name;
    }
    std::set<std::string> const expected{"cm",    "cu cm", "cu ft", "cu in", "cu m",  "0.01 cu m", "cu dm",
                                         "cu mm", "cu yd", "0.01 cu yd", "dm", "ft",   "'",         "in",
                                         "\"",    "''",    "m",     "mm",    "sq cm", "sq dm",     "sq ft",
                                         "sq in", "sq m",  "0.01 sq m", "sq mm", "sq yd", "yd"};
    EXPECT_EQ(names, expected);

    // The first name added of a shared unit is its primary name; every other default is alone and primary.
    std::set<std::string> const secondaryNames{"'", "\"", "''", "0.01 sq m"};
    for (const auto& [name, record] : mConverter.getConversions())
        EXPECT_EQ(record.getPrimary(), secondaryNames.count(name) == 0) << name;
    EXPECT_EQ(primaryOf("'"), "ft");
    EXPECT_EQ(primaryOf("''"), "in");
    EXPECT_EQ(primaryOf("\""), "in");
    EXPECT_EQ(primaryOf("0.01 sq m"), "sq dm");
}

TEST_F(UnitConverterTest, ConvertsWithinOneDimensionOnly)
{
    struct Case
    {
        const char* from;
        const char* to;
        double expected;
    };
    for (const Case& c : {Case{"ft", "in", 12}, Case{"sq ft", "sq in", 144}, Case{"cu ft", "cu in", 1728},
                          Case{"m", "cm", 100}, Case{"yd", "'", 3}, Case{"cu yd", "0.01 cu yd", 100}}) {
        double out = -1;
        EXPECT_TRUE(mConverter.convert(c.from, c.to, 1, out)) << c.from;
        EXPECT_NEAR(out, c.expected, c.expected * 1e-12) << c.from << " -> " << c.to;
    }

    for (const Case& c : {Case{"ft", "sq ft", 0}, Case{"cu m", "sq m", 0}, Case{"ft", "furlong", 0},
                          Case{"parsec", "m", 0}}) {
        double out = -1;
        EXPECT_FALSE(mConverter.convert(c.from, c.to, 1, out)) << c.from << " -> " << c.to;
        EXPECT_EQ(out, -1) << c.from << " -> " << c.to;
    }

    // A unit to itself gives the value untouched, with no arithmetic on it.
    double out = 0;
    ASSERT_TRUE(mConverter.convert("sq in", "sq in", 0.1, out));
    EXPECT_EQ(out, 0.1);
    Conversion const massless(1, 1, 0, 3, false, true);
    Conversion const otherTime(1, 1, 2, 3, false, true);
    EXPECT_FALSE(unitConverter::convert(massless, otherTime, 1, out));
}

TEST_F(UnitConverterTest, ConversionRecordRelations)
{
    Conversion const plain;
    EXPECT_EQ(plain.getToSI(), 1.0);
    EXPECT_TRUE(plain.getPrimary());
    EXPECT_FALSE(plain.getLock());

    Conversion const foot(1, 0, 0, 0.3048, true, true);
    Conversion const lockedOff(1, 0, 0, 0.3048, false, true);
    Conversion const otherTime(1, 0, 5, 0.3048, true, true);
    EXPECT_TRUE(foot.isSameUnit(lockedOff));
    EXPECT_NE(foot, lockedOff);
    EXPECT_EQ(foot, otherTime); // the time power takes no part in equality
    EXPECT_FALSE(foot.canConvert(otherTime));
    EXPECT_DOUBLE_EQ(foot.convertFrom(10), 3.048);
    EXPECT_DOUBLE_EQ(foot.convertTo(3.048), 10);
}

TEST_F(UnitConverterTest, APrimaryNameAddedTakesTheFlagFromItsUnit)
{
    mConverter.addConversion(1, 0, 0, "foot", 0.3048, false, true);
    EXPECT_EQ(primaryOf("ft"), "foot");
    EXPECT_EQ(primaryOf("'"), "foot");
    EXPECT_FALSE(mConverter.getConversion("ft")->getPrimary());
    EXPECT_EQ(mConverter.getUnit(unitConverter::Foot), "foot");

    // A name added as not primary to a unit with a primary name stays secondary.
    mConverter.addConversion(1, 0, 0, "a foot", 0.3048, false, false);
    EXPECT_EQ(primaryOf("a foot"), "foot");
}

TEST_F(UnitConverterTest, DeletingThePrimaryNamePromotesTheFirstRemaining)
{
    EXPECT_FALSE(mConverter.deleteConversion("furlong"));
    ASSERT_TRUE(mConverter.deleteConversion("in"));
    EXPECT_EQ(mConverter.getConversion("in"), nullptr);
    EXPECT_EQ(primaryOf("''"), "\""); // '"' (34) comes before "''" (39) in byte order
    ASSERT_TRUE(mConverter.deleteConversion("sq dm"));
    EXPECT_EQ(primaryOf("0.01 sq m"), "0.01 sq m");

    std::string untouched = "kept";
    EXPECT_FALSE(mConverter.getPrimary("in", untouched));
    EXPECT_EQ(untouched, "kept");
}

TEST_F(UnitConverterTest, GetUnitFollowsThePrimaryNameAndKeepsDeletedNames)
{
    EXPECT_EQ(mConverter.getUnit(unitConverter::Centimeter), "cm");
    // Kinds without a name of their own share the one of the inch.
    EXPECT_EQ(mConverter.getUnit(unitConverter::Yard), "in");
    mConverter.addConversion(1, 0, 0, "centimetre", 0.01, false, true);
    const std::string& remembered = mConverter.getUnit(unitConverter::Centimeter);
    EXPECT_EQ(remembered, "centimetre");
    mConverter.deleteConversion("centimetre");
    EXPECT_EQ(mConverter.getUnit(unitConverter::Centimeter), "centimetre");
    EXPECT_EQ(&remembered, &mConverter.getUnit(unitConverter::Centimeter));
}

TEST_F(UnitConverterTest, FindUnitsListsADimensionInNaturalOrder)
{
    std::vector<std::string> names{"stale"};
    ASSERT_TRUE(mConverter.findUnits("ft", names, false));
    EXPECT_EQ(names, (std::vector<std::string>{"\"", "'", "''", "cm", "dm", "ft", "in", "m", "mm", "yd"}));
    ASSERT_TRUE(mConverter.findUnits(mConverter.getCoreUnitName(unitConverter::Inch), names, true));
    EXPECT_EQ(names, (std::vector<std::string>{"cm", "dm", "ft", "in", "m", "mm", "yd"}));

    mConverter.addConversion(1, 0, 0, "10 ft", 3.048, false, false);
    mConverter.addConversion(1, 0, 0, "2 ft", 0.6096, false, false);
    mConverter.findUnits("ft", names, true);
    EXPECT_EQ(names.front(), "2 ft");
    EXPECT_EQ(names[1], "10 ft");

    EXPECT_FALSE(mConverter.findUnits("furlong", names, false));
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(mConverter.findUnits(Conversion(0, 1, 0, 1, false, true), names, false)); // no mass units
}

TEST(NaturalOrder, DigitRunsByValueAndLettersWithoutCase)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool less;
    };
    for (const Case& c : {Case{"2 ft", "10 ft", true}, Case{"10 ft", "2 ft", false}, Case{"Yd", "yd", false},
                          Case{"yd", "Yd", false}, Case{"0.01 cu m", "cu m", true}, Case{"a02", "a2", false},
                          Case{"a2", "a02", false}, Case{"ab", "ab1", true}, Case{"sq M", "sq mm", true}})
        EXPECT_EQ(naturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;

    std::vector<std::string> names{"x10", "X9", "x1", "b", "A"};
    sortNaturally(names);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "b", "x1", "X9", "x10"}));
}

TEST_F(UnitConverterTest, AVersion1FileGetsItsPrimariesByTheRule)
{
    fileString const path = writeUnitsFile("v1.dat", "1\n"
                                                     "1\t0\t0\tfoot\t0.3048\t0\n"
                                                     "1\t0\t0\tbar\t0.3048\t0\n"
                                                     "0\t1\t0\tpound\t0.45359237\t1\n");
    unitConverter converter;
    converter.loadConversions(path);
    EXPECT_EQ(converter.getConversions().size(), 30u);
    std::string primary;
    ASSERT_TRUE(converter.getPrimary("ft", primary));
    EXPECT_EQ(primary, "foot"); // the first name of the unit in the file; the defaults add "ft" as secondary
    EXPECT_FALSE(converter.getConversion("bar")->getPrimary());
    EXPECT_TRUE(converter.getConversion("pound")->getLock());
}

TEST_F(UnitConverterTest, ReadingStopsAtTheFirstLineThatIsNotWhole)
{
    struct Case
    {
        const char* text;
        std::set<std::string> extraNames;
    };
    const Case cases[] = {
        {"2\n1\t0\t0\tspan\t0.2286\t0\t1\n1\t0\t0\tchain\t20.1168\t0\t1", {"span"}},   // no final line break
        {"2\r\n1\t0\t0\tspan\t0.2286\t0\t1\r\n1\t0\t0\tchain\t20.1168\t0\t1\r\n", {"span", "chain"}}, // CR LF
        {"2\n1\t0\t0\tspan\t0.2286\t0\t1\n1\t0\t0\t\t20.1168\t0\t1\n1\t0\t0\tchain\t20.1168\t0\t1\n",
         {"span"}}, // an empty name
        {"2\n1\t0\t0\tspan\t0.2286\t0\t1\n1\t0\tx\tchain\t20.1168\t0\t1\n", {"span"}},  // a malformed power
        {"2\n1\t0\t0\tspan\t0.2286\t0\t7\n", {}},                                       // a flag that is not 0 or 1
        {"2", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        unitConverter converter;
        converter.loadConversions(writeUnitsFile("partial.dat", c.text));
        std::set<std::string> extra;
        for (const auto& [name, record] : converter.getConversions())
            if (!record.getLock())
                extra.insert(name);
        EXPECT_EQ(extra, c.extraNames) << c.text;
        EXPECT_EQ(converter.getConversions().size(), 27u + c.extraNames.size()) << c.text;
    }
}

TEST_F(UnitConverterTest, SaveThenLoadReproducesTheTable)
{
    mConverter.addConversion(1, 0, 0, "third", 1.0 / 3.0, false, true);
    mConverter.addConversion(0, 1, -2, "weight", 9.80665, false, false);
    mConverter.addConversion(1, 0, 0, "bad\tname", 2, false, true); // cannot be read back: not written
    fileString const path = (scratchFolder() / "saved.dat").string();
    mConverter.saveConversions(path);

    std::string const text = readText(path);
    EXPECT_EQ(text.rfind("2\n", 0), 0u);
    EXPECT_NE(text.find("\n1\t0\t0\tcm\t0.01\t1\t1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n1\t0\t0\tthird\t0.333333333333333\t0\t1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n0\t1\t-2\tweight\t9.80665\t0\t1\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("bad"), std::string::npos);

    unitConverter reloaded;
    reloaded.loadConversions(path);
    mConverter.deleteConversion("bad\tname");
    ASSERT_EQ(reloaded.getConversions().size(), mConverter.getConversions().size());
    for (const auto& [name, record] : mConverter.getConversions()) {
        const Conversion* const read = reloaded.getConversion(name);
        ASSERT_NE(read, nullptr) << name;
        EXPECT_TRUE(read->canConvert(record)) << name;
        EXPECT_EQ(read->getLock(), record.getLock()) << name;
        EXPECT_EQ(read->getPrimary(), record.getPrimary()) << name;
        EXPECT_LE(std::abs(read->getToSI() - record.getToSI()), std::abs(record.getToSI()) * 1e-14) << name;
    }
}

TEST_F(UnitConverterTest, SavingToAnUnwritablePlaceIsSilent)
{
    stream_test_support::ReportRecorder reports;
    mConverter.saveConversions((scratchFolder() / "no such folder" / "units.dat").string());
    EXPECT_TRUE(reports.ids().empty());
}

TEST_F(UnitConverterTest, ZeroFactorsAreReportedAndKept)
{
    stream_test_support::ReportRecorder reports;
    mConverter.addConversion(1, 0, 0, "nothing", 0.0, false, true);
    ASSERT_NE(mConverter.getConversion("nothing"), nullptr);
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("toSI != 0.0"), std::string::npos);

    EXPECT_TRUE(std::isinf(mConverter.getConversion("nothing")->convertTo(1)));
    ASSERT_EQ(reports.assertionTexts().size(), 2u);
    EXPECT_NE(reports.assertionTexts()[1].find("mToSI != 0.0"), std::string::npos);
}

TEST_F(UnitConverterTest, SampleConversionsNameTheCoreUnits)
{
    EXPECT_EQ(mConverter.generateSampleConversions("", Conversion(1, 0, 0, 1, false, true)), "");
    EXPECT_EQ(mConverter.generateSampleConversions("rod", Conversion(1, 0, 0, 5.0292, false, true)),
              "1 rod = 16.5 ft\n1 rod = 198 in\n1 rod = 5.0292 m\n1 rod = 502.92 cm\n");
    EXPECT_EQ(mConverter.generateSampleConversions("load", Conversion(0, 1, 0, 1, false, true)), "");
}

TEST_F(UnitConverterTest, SnapshotsRestoreTheTableAsItWas)
{
    mConverter.takeSnapshot();
    mConverter.deleteConversion("ft");
    mConverter.addConversion(1, 0, 0, "span", 0.2286, false, true);
    mConverter.revertToSnapshot();
    EXPECT_NE(mConverter.getConversion("ft"), nullptr);
    EXPECT_EQ(mConverter.getConversion("span"), nullptr);
    EXPECT_TRUE(mConverter.getConversion("ft")->getPrimary());

    mConverter.clearSnapshot();
    mConverter.revertToSnapshot();
    EXPECT_TRUE(mConverter.getConversions().empty());
}

// Puts the process back in the imperial mode however a test ends.
class UnitModeTest : public UnitConverterTest
{
protected:
    void TearDown() override { Units::changeUnits(false); }
};

TEST_F(UnitModeTest, ChangeUnitsSwitchesEveryGlobalTogether)
{
    EXPECT_EQ(sm_index, 0);
    EXPECT_EQ(mConverter.getTrelmUnit(), "in");
    EXPECT_EQ(mConverter.getTrelmAreaUnit(), "sq in");
    EXPECT_EQ(mConverter.getTrelmVolumeUnit(), "cu in");

    EXPECT_TRUE(Units::changeUnits(true));
    EXPECT_FALSE(Units::changeUnits(true));
    EXPECT_EQ(sm_index, 1);
    EXPECT_EQ(sm_unit, 10);
    EXPECT_EQ(sm_frac, 0.1);
    EXPECT_EQ(sm_hfrac, 0.05);
    EXPECT_EQ(sm_in, 2.5);
    EXPECT_EQ(sm_exact, 2.54);
    EXPECT_EQ(sm_foot, 30);
    EXPECT_EQ(sm_inch, 25);
    EXPECT_EQ(sm_sqfact, 100);
    EXPECT_EQ(sm_cufact, 10000.0);

    mConverter.addConversion(1, 0, 0, "centimetre", 0.01, false, true);
    EXPECT_EQ(mConverter.getTrelmUnit(), "centimetre"); // the primary name of "cm"
    EXPECT_EQ(mConverter.getTrelmAreaUnit(), "sq cm");
    EXPECT_EQ(mConverter.getTrelmVolumeUnit(), "cu cm");

    EXPECT_TRUE(Units::changeUnits(false));
    EXPECT_FALSE(Units::changeUnits(false));
    EXPECT_EQ(sm_index, 0);
    EXPECT_EQ(sm_unit, 16);
    EXPECT_EQ(sm_frac, 0.0625);
    EXPECT_EQ(sm_hfrac, 0.03125);
    EXPECT_EQ(sm_in, 1.0);
    EXPECT_EQ(sm_exact, 1.0);
    EXPECT_EQ(sm_foot, 12);
    EXPECT_EQ(sm_inch, 16);
    EXPECT_EQ(sm_sqfact, 144);
    EXPECT_EQ(sm_cufact, 466.56);
}

TEST_F(UnitModeTest, AKeeperRestoresTheModeOnEveryExit)
{
    {
        Units::UnitModeKeeper const keeper;
        Units::changeUnits(true);
    }
    EXPECT_EQ(sm_index, 0);

    Units::changeUnits(true);
    try {
        Units::UnitModeKeeper const keeper;
        Units::changeUnits(false);
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(sm_index, 1);
    EXPECT_EQ(sm_foot, 30);
}

} // namespace unit_converter_test
