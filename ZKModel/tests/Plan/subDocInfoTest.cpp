// The page set-up and legacy dimension defaults that sub-documents carry: the stored forms of every file
// version, copying and assignment, and the sub-document as a plan.

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Plan/subDocInfo.h"
#include "ZKModel/Plan/subDocument.h"
#include "ZKModel/Printing/printerSetupInfo.h"
#include "ZKModel/Printing/sheetSetup.h"
#include "ZKModel/tests/support/DimensionDefaultsRecordBytes.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <vector>

namespace sub_doc_info_test {

using Bytes = std::vector<unsigned char>;

constexpr std::int32_t kSentinel = 0x5EA1C0DE;

// A sheet set-up told apart by its paper rectangle.
sheetSetup markedSheet()
{
    sheetSetup sheet;
    sheet.setPaperRect(tRect<double>(1.0, 2.0, 3.0, 4.0));
    return sheet;
}

bool isMarked(const sheetSetup& sheet)
{
    const tRect<double>& paper = sheet.getPaperRect();
    return paper.left == 1.0 && paper.top == 2.0 && paper.right == 3.0 && paper.bottom == 4.0;
}

Bytes sheetBytes()
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, 1829, baseIOStream::out);
    markedSheet().write(stream);
    return bytes;
}

void appendBytes(testsupport::ByteBuilder& builder, const Bytes& bytes)
{
    builder.raw(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// The dimension font preference holds `font` while it lives.
class DimensionFontPreference
{
public:
    explicit DimensionFontPreference(const fontObj& font) { set(font); }
    ~DimensionFontPreference() { set(fontObj()); }
    DimensionFontPreference(const DimensionFontPreference&) = delete;
    DimensionFontPreference& operator=(const DimensionFontPreference&) = delete;

private:
    static void set(const fontObj& font)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(prefDimensionFont, "Dimension Font", std::any(font)));
    }
};

struct VersionCase
{
    int version;
    bool twoDisplayValues;
    bool fullDisplayBlock;
    bool layerField;
    bool pageSetup;
    bool storedFont;
    bool legacyDefaults;
};

// The bytes a file of the case's version holds for a sub-document.
Bytes storedForm(const VersionCase& c)
{
    testsupport::ByteBuilder bytes;
    if (c.twoDisplayValues)
        bytes.f64(11.5).f64(12.5);
    if (c.fullDisplayBlock)
        bytes.f64(13.5).u8(0).f64(14.5).u8(1);
    if (c.layerField)
        bytes.i32(7);
    if (c.pageSetup) {
        bytes.i32(0).i32(0); // no printer blocks
        appendBytes(bytes, sheetBytes());
    }
    if (c.storedFont)
        bytes.str("Stored Font").u8(0);
    if (c.legacyDefaults)
        dimension_defaults_record_bytes::appendRecord(bytes, c.version);
    bytes.i32(kSentinel);
    return Bytes(bytes.bytes().begin(), bytes.bytes().end());
}

TEST(subDocInfoTest, EachVersionReadsItsOwnForm)
{
    const DimensionFontPreference preference(fontObj("Preference Font", false, false, false, false, 0));
    const VersionCase cases[] = {
        {552, false, false, false, false, false, true},
        {553, true, false, false, false, false, true},
        {937, true, true, false, false, false, true},
        {998, true, true, true, false, false, true},
        {1455, true, true, true, true, true, true},
        {1456, false, false, true, true, false, true},
        {1613, false, false, true, true, false, true},
        {1614, false, false, false, true, false, true},
        {1701, false, false, false, true, false, true},
        {1702, false, false, false, true, false, false},
        {1829, false, false, false, true, false, false},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.version);
        Bytes bytes = storedForm(c);
        Dyn_BuffIOStream stream(bytes, c.version, baseIOStream::in);
        subDocInfo info;
        info.read(stream);
        std::int32_t next = 0;
        stream >> next;
        EXPECT_EQ(next, kSentinel); // every stored byte consumed, nothing more

        EXPECT_EQ(isMarked(info.getSheetSetupInfo()), c.pageSetup);
        ASSERT_EQ(info.hasLegacyDimensionDefaults(), c.legacyDefaults);
        if (!c.legacyDefaults)
            continue;
        const DimensionDefaults& defaults = std::as_const(info).getLegacyDimensionDefaults();
        // Below 1456 the distances come from the block before the page set-up, later from the defaults' record.
        const dimension_defaults_record_bytes::StoredValues record;
        const bool inRecord = c.version >= 1456;
        const double inch = sm_in;
        EXPECT_EQ(defaults.getExtensionGap(), inRecord ? record.extensionGap : c.twoDisplayValues ? 11.5 : 3 * inch);
        EXPECT_EQ(defaults.getExtensionOverhang(),
                  inRecord ? record.extensionOverhang : c.twoDisplayValues ? 12.5 : 3 * inch);
        EXPECT_EQ(defaults.getFixedExtensionLength(),
                  inRecord ? record.fixedExtensionLength : c.fullDisplayBlock ? 13.5 : 3 * inch);
        EXPECT_EQ(defaults.getStretchExtensions(), !inRecord && !c.fullDisplayBlock);
        EXPECT_EQ(defaults.getProximityDistance(),
                  inRecord ? record.proximityDistance : c.fullDisplayBlock ? 14.5 : 12 * inch);
        EXPECT_EQ(defaults.getFixProximity(), inRecord || c.fullDisplayBlock);
        EXPECT_EQ(defaults.getFontObj().getName(),
                  inRecord ? record.font : c.storedFont ? "Stored Font" : "Preference Font");
        EXPECT_EQ(defaults.getArrowSize(nullptr), c.version > 1430 ? record.arrowSize : 80) << "the record read";
    }
}

TEST(subDocInfoTest, WrittenAsPrinterThenSheet)
{
    subDocInfo info;
    info.getSheetSetupInfo() = markedSheet();
    Bytes written;
    Dyn_BuffIOStream stream(written, 1829, baseIOStream::out);
    info.write(stream);

    testsupport::ByteBuilder expected;
    expected.i32(0).i32(0);
    appendBytes(expected, sheetBytes());
    EXPECT_EQ(written, Bytes(expected.bytes().begin(), expected.bytes().end()));
}

TEST(subDocInfoTest, MissingLegacyDefaultsThrowWhenReadAndAppearWhenWritten)
{
    subDocInfo info;
    EXPECT_THROW(std::as_const(info).getLegacyDimensionDefaults(), std::runtime_error);
    try {
        std::as_const(info).getLegacyDimensionDefaults();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("sdiDimensionDefaults.is_initialized()"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("Plan/SubDocInfo, line: 121"), std::string::npos);
    }
    info.getLegacyDimensionDefaults().setFixedExtensionLength(8.0);
    EXPECT_EQ(std::as_const(info).getLegacyDimensionDefaults().getFixedExtensionLength(), 8.0);
}

TEST(subDocInfoTest, AssignmentMatchesTheSourcesLegacyDefaults)
{
    subDocInfo withDefaults;
    withDefaults.getLegacyDimensionDefaults().setExtensionGap(3.0);
    withDefaults.getSheetSetupInfo() = markedSheet();
    subDocInfo without;

    subDocInfo target(withDefaults);
    EXPECT_EQ(std::as_const(target).getLegacyDimensionDefaults().getExtensionGap(), 3.0);
    target = without;
    EXPECT_FALSE(target.hasLegacyDimensionDefaults());
    EXPECT_FALSE(isMarked(target.getSheetSetupInfo()));

    target = withDefaults;
    ASSERT_TRUE(target.hasLegacyDimensionDefaults());
    withDefaults.getLegacyDimensionDefaults().setExtensionGap(5.0);
    target = withDefaults; // both have them: assigned
    EXPECT_EQ(std::as_const(target).getLegacyDimensionDefaults().getExtensionGap(), 5.0);
    EXPECT_TRUE(isMarked(target.getSheetSetupInfo()));
}

// The smallest concrete sub-document; it belongs to the floor plan given by its program pointer (none: null).
class TestSubDocument : public subDocument
{
public:
    using subDocument::subDocument;
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers"); }
    std::int16_t which() const override { return 31; }
    void clearContents() override {}
    bool computeFillScreenRect(TrelmView&, tRect<double>&, twoThreeTrans&) override { return false; }
    PlanOptions getPlanOptions() const override { return {}; }
    void setPlanOptions(const PlanOptions&) override {}
    const DimensionList& getDimList() const override { return dimensions; }
    DimensionList& getDimList() override { return dimensions; }
    void applySheetSetup(const sheetSetup& setup) override { getSheetSetupInfo() = setup; }
    AngularDimensionList& getAngularDimensionList() override { return angular; }
    const AngularDimensionList& getAngularDimensionList() const override { return angular; }
    picture* getPicture() const override { return nullptr; }
    picture* getPicture() override { return nullptr; }
    plan* getFloorPlan() override { return floor; }
    void drawPlan(drawingContext&, const tRect<double>&) override {}
    void forEachPlanObject(std::function<void(lobject*)>) override {}

    plan* floor = nullptr;
    DimensionList dimensions;
    AngularDimensionList angular;
};

// A floor plan that counts how often its 3-D model was marked stale.
class CountingFloorPlan : public model_test_support::TestPlan, public PlanDLLInterface
{
public:
    using model_test_support::TestPlan::TestPlan;
    std::vector<WallDLLInterface*> findWallsAt(const location&) const override { return {}; }
    void invalidatePlan3D() override { ++invalidations; }

    int invalidations = 0;
};

TEST(subDocumentTest, ThePlansPageSetupIsTheSubDocumentsAndFollowsThePlanInTheStream)
{
    model_test_support::TestDocument document;
    TestSubDocument sheet(document);
    sheet.applySheetSetup(markedSheet());
    EXPECT_EQ(&sheet.getPrinterSetupInfo(), &static_cast<subDocInfo&>(sheet).getPrinterSetupInfo());
    EXPECT_TRUE(isMarked(static_cast<basePlan&>(sheet).getSheetSetupInfo()));

    Bytes written;
    Dyn_BuffIOStream out(written, 1829, baseIOStream::out);
    sheet.write(out);
    const Bytes pageSetup = [] {
        testsupport::ByteBuilder expected;
        expected.i32(0).i32(0);
        appendBytes(expected, sheetBytes());
        return Bytes(expected.bytes().begin(), expected.bytes().end());
    }();
    ASSERT_EQ(written.size(), 16 + pageSetup.size()); // the plan's identity first
    EXPECT_EQ(Bytes(written.begin() + 16, written.end()), pageSetup);

    TestSubDocument copy(document);
    Dyn_BuffIOStream in(written, 1829, baseIOStream::in);
    copy.read(in);
    EXPECT_TRUE(isMarked(copy.getSheetSetupInfo()));
}

TEST(subDocumentTest, MarkingTheThreeDModelStaleTellsTheFloorPlan)
{
    model_test_support::TestDocument document;
    CountingFloorPlan floor(document);
    TestSubDocument sheet(document);
    plan* const token = reinterpret_cast<plan*>(&floor);
    const PlanDLLInterface::FloorPlanResolver saved = PlanDLLInterface::setFloorPlanResolver(
        [&floor, token](plan* asked) { return asked == token ? static_cast<PlanDLLInterface*>(&floor) : nullptr; });

    sheet.invalidatePlan3D();
    EXPECT_EQ(floor.invalidations, 0) << "no floor plan";
    sheet.floor = token;
    sheet.invalidatePlan3D();
    EXPECT_EQ(floor.invalidations, 1);

    PlanDLLInterface::setFloorPlanResolver(saved);
}

} // namespace sub_doc_info_test
