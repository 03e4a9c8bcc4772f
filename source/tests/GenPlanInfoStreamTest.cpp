#include "source/GenPlanInfo.h"

#include "ZKCommon/DataTypes/userInfo.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKModel/Dimension/AutomaticDimensionDefaults.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Image/Backdrop.h"
#include "ZKModel/Symbol/Sym3DDXF.h"
#include "source/DocumentStream.h"
#include "source/PlanDefaultsOwner.h"
#include "source/tests/support/DocumentStreamSupport.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

using document_stream_support::Bytes;
using document_stream_support::Reader;
using testsupport::ByteBuilder;

class GenPlanInfoStreamTest : public document_test_support::DocumentTest
{
protected:
    // A document whose plan information has complete default objects.
    std::shared_ptr<Document> sourceDocument()
    {
        std::shared_ptr<Document> document = documentWithInfo();
        document_stream_support::completeDefaults(*document->getGenInfo());
        return document;
    }

    // The record body that the plan information of the document writes.
    Bytes writtenInfo(Document& document)
    {
        return document_stream_support::written([&](baseIOStream& stream) {
            stream.setManagedDocumentPtr(&document, false);
            document.getGenInfo()->write(stream);
        });
    }

    // Reads the body at the version into fresh plan information of a new document.
    genPlanInfo& readInfo(const Bytes& bytes, int version)
    {
        target = Document::create();
        genPlanInfo& info = target->createGenPlanInfo();
        Reader reader(bytes, version);
        reader.stream.setManagedDocumentPtr(target.get(), false);
        info.read(reader.stream);
        EXPECT_EQ(reader.stream.getPosition(), reader.stream.size());
        return info;
    }

    // The place of the first occurrence of the pattern in the bytes.
    static std::size_t find(const Bytes& bytes, const Bytes& pattern)
    {
        auto const at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
        EXPECT_NE(at, bytes.end());
        return static_cast<std::size_t>(at - bytes.begin());
    }

    document_stream_support::DocumentFactory factory;
    std::shared_ptr<Document> target;
};

TEST_F(GenPlanInfoStreamTest, WritingAndReadingKeepsTheSettingsMaterialsAndRecords)
{
    std::shared_ptr<Document> source = sourceDocument();
    genPlanInfo& info = *source->getGenInfo();
    info.setupNewPlanMaterials();
    genPlanInfo::Options options = info.getOptions();
    options.set(3).set(100).set(127);
    info.setOptions(options);
    info.setPercentages({20, 30, 40});
    info.setInteriorWallType(2);
    info.setDimensionSizeB(99.5);
    info.getBackdrop().setFileName("/pictures/sky.jpg", Backdrop::keepName);
    info.getBackdrop().setAngles(180, 90);
    info.addMaterialLayers(MaterialLayers());
    info.setStatusBit0();

    genPlanInfo& copy = readInfo(writtenInfo(*source), currentStreamVersion);

    EXPECT_EQ(copy.getID(), info.getID());
    // The stamp of files of this program has bit 8 set, which turns on the automatic line weights (bit 81).
    EXPECT_EQ(copy.getOptions(), genPlanInfo::Options(info.getOptions()).set(81));
    EXPECT_EQ(copy.getStatusFlags(), info.getStatusFlags() & 0x6U);
    EXPECT_EQ(copy.getPercentages(), (std::array<std::uint8_t, 3>{20, 30, 40}));
    EXPECT_EQ(copy.getStampA(), 10);
    EXPECT_EQ(copy.getStampB(), 258);
    EXPECT_EQ(copy.getInteriorWallType(), 2);
    EXPECT_EQ(copy.getDimensionSizeB(), 99.5);
    EXPECT_EQ(copy.getNumMaterials(), info.getNumMaterials());
    EXPECT_EQ(copy.getNumMaterialLayers(), info.getNumMaterialLayers());
    ASSERT_NE(copy.getMaterialCategories(), nullptr);
    EXPECT_EQ(copy.getMaterialCategories()->getCount(), info.getMaterialCategories()->getCount());
    for (unsigned role = 0; role < genPlanInfo::kNumRoles; ++role)
        EXPECT_EQ(copy.getRoleMaterialIndex(role), info.getRoleMaterialIndex(role)) << role;
    // Roles read from a file are ready: the next write keeps them.
    EXPECT_TRUE(copy.areRoleMaterialsReady());
    EXPECT_EQ(copy.getBackdrop().getFileName(), "/pictures/sky.jpg");
    EXPECT_EQ(copy.getBackdrop().getHorizontalAngle(), 180);
    EXPECT_EQ(copy.getBackdrop().getVerticalAngle(), 90);
    EXPECT_EQ(copy.getBackdrop(), info.getBackdrop());
    EXPECT_EQ(copy.getTransientFlag(), 0);
}

TEST_F(GenPlanInfoStreamTest, DxfSymbolsKeepTheirIndexesAndATakenIndexIsRefused)
{
    std::shared_ptr<Document> source = sourceDocument();
    genPlanInfo& info = *source->getGenInfo();
    sym3DDxf symbol;
    symbol.setSharpAngle(30.0);
    info.setDxfSymbol(symbol, 3);
    symbol.setSharpAngle(60.0);
    info.setDxfSymbol(symbol, 3);
    EXPECT_EQ(document_test_support::internalErrors(shown), (std::vector<long>{314002358}));
    ASSERT_NE(info.getDxfSymbol(3), nullptr);
    EXPECT_EQ(info.getDxfSymbol(3)->getSharpAngle(), 30.0);

    genPlanInfo& copy = readInfo(writtenInfo(*source), currentStreamVersion);
    EXPECT_EQ(copy.getDxfSymbol(0), nullptr);
    ASSERT_NE(copy.getDxfSymbol(3), nullptr);
    EXPECT_EQ(copy.getDxfSymbol(3)->getIndex(), 3);
    EXPECT_EQ(copy.getDxfSymbol(3)->getSharpAngle(), 30.0);
}

TEST_F(GenPlanInfoStreamTest, ANegativeDxfSymbolIndexIsARecordFault)
{
    std::shared_ptr<Document> source = sourceDocument();
    source->getGenInfo()->setDxfSymbol(sym3DDxf(), 0x7A7A7A7A);
    Bytes bytes = writtenInfo(*source);
    Bytes const index{0x7A, 0x7A, 0x7A, 0x7A};
    std::size_t const at = find(bytes, index);
    bytes[at + 3] = 0xFA;
    target = Document::create();
    genPlanInfo& info = target->createGenPlanInfo();
    Reader reader(bytes, currentStreamVersion);
    reader.stream.setManagedDocumentPtr(target.get(), false);
    EXPECT_THROW(info.read(reader.stream), baseIOStream::exception);
}

TEST_F(GenPlanInfoStreamTest, Version1818PercentagesAreHalvedAndItHasNoSceneByte)
{
    std::shared_ptr<Document> source = sourceDocument();
    source->getGenInfo()->setPercentages({0xA1, 0xB2, 0xC3});
    Bytes bytes = writtenInfo(*source);
    std::size_t const at = find(bytes, {0xA1, 0xB2, 0xC3, 0x01});
    bytes[at] = 62;
    bytes[at + 1] = 72;
    bytes[at + 2] = 36;
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at + 3));

    factory.roomsInTodaysLayout = true; // the default rooms were written in today's layout
    EXPECT_EQ(readInfo(bytes, 1818).getPercentages(), (std::array<std::uint8_t, 3>{31, 36, 18}));
}

TEST_F(GenPlanInfoStreamTest, TheTransientFlagIsClearedWhateverTheFileHeld)
{
    std::shared_ptr<Document> source = sourceDocument();
    source->getGenInfo()->setPercentages({0xA1, 0xB2, 0xC3});
    Bytes bytes = writtenInfo(*source);
    // The flag is the last byte before the backdrop, after the three values of 4, 2 and 4 bytes.
    std::size_t const at = find(bytes, {0xA1, 0xB2, 0xC3, 0x01});
    std::size_t const viewOptionsEnd = at + 4 + 4 + 4 + 4 + 8 * 5;
    bytes[viewOptionsEnd + 10] = 1;
    EXPECT_EQ(readInfo(bytes, currentStreamVersion).getTransientFlag(), 0);
}

TEST_F(GenPlanInfoStreamTest, TheVersionBlockOfOlderFilesNamesThemAndRepairsStampsAndOptions)
{
    std::shared_ptr<Document> document = documentWithInfo();
    genPlanInfo& info = *document->getGenInfo();
    ByteBuilder block;
    block.i16(0).i16(0);
    for (int i = 0; i < 16; ++i)
        block.u8(i == 10 ? 0x0F : 0); // bits 80 to 83
    Reader reader(Bytes(block.bytes().begin(), block.bytes().end()), 1000);
    info.readVersionBlock(reader.stream);

    EXPECT_EQ(info.getVersionText(), "Pre Version 10");
    EXPECT_EQ(info.getStampA(), 10);
    EXPECT_EQ(info.getStampB(), 258);
    // Bit 8 of the stamp is set: bit 81 is set; version 1000 is below 1370, which clears bits 84 to 87.
    EXPECT_TRUE(info.getOptions().test(81));
    EXPECT_TRUE(info.getOptions().test(80));
    EXPECT_EQ(reader.stream.getPosition(), reader.stream.size());
}

TEST_F(GenPlanInfoStreamTest, FilesBeforeVersion187ScaleTheFirstPercentageAndTakeTheOldDefaults)
{
    std::shared_ptr<Document> document = documentWithInfo();
    genPlanInfo& info = *document->getGenInfo();
    info.setPercentages({255, 7, 7});
    info.applyOldDefaults(180);
    EXPECT_EQ(info.getPercentages(), (std::array<std::uint8_t, 3>{100, 80, 20}));
    info.setPercentages({51, 7, 7});
    info.applyOldDefaults(1000);
    EXPECT_EQ(info.getPercentages(), (std::array<std::uint8_t, 3>{51, 7, 7}));
}

TEST_F(GenPlanInfoStreamTest, OldDimensionBitsBecomeTheAutomaticDimensionSwitches)
{
    struct Case
    {
        std::int16_t stampB;
        bool bit8;
        bool bit9;
        bool overall;
        bool markOpenings;
    };
    for (const Case& c : {Case{2, false, false, false, false}, Case{2, true, false, false, true},
                          Case{2, false, true, true, false}, Case{0x102, false, false, true, true}}) {
        std::shared_ptr<Document> document = sourceDocument();
        genPlanInfo& info = *document->getGenInfo();
        ByteBuilder block;
        block.i16(c.stampB).i16(10);
        for (int i = 0; i < 16; ++i)
            block.u8(i == 1 ? static_cast<std::uint8_t>((c.bit8 ? 1 : 0) | (c.bit9 ? 2 : 0)) : 0);
        Reader reader(Bytes(block.bytes().begin(), block.bytes().end()), 1000);
        info.readVersionBlock(reader.stream);
        info.convertLegacyDimensionSwitches();
        const auto& automatic = info.getDefaults().getDefaultAutomaticDimensions();
        EXPECT_EQ(automatic.getCreateOverallDimension(), c.overall) << c.stampB << c.bit8 << c.bit9;
        EXPECT_EQ(automatic.getMarkOpenings(), c.markOpenings) << c.stampB << c.bit8 << c.bit9;
        EXPECT_FALSE(info.getOptions().test(8));
        EXPECT_FALSE(info.getOptions().test(9));
    }
}

TEST_F(GenPlanInfoStreamTest, LegacyDimensionDefaultsBecomeTheCurrentDimensionSetOfTheirKindOfDocument)
{
    std::shared_ptr<Document> document = sourceDocument();
    genPlanInfo& info = *document->getGenInfo();
    DefaultsOwner& owner = info.getDefaults();
    boost::uuids::uuid const id = owner.getCurrentSaveableDefaultObject(SaveableDefaultObjectType::Dimension).getId();
    info.getLegacyDimensionDefaults().setExtensionGap(7.5);
    info.mergeLegacyDimensionDefaults();

    const DimensionDefaults* merged = owner.getCurrentSaveableDimensionDefault();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->getId(), id);
    EXPECT_EQ(merged->getName(), StringUtils::loadString(3829));
    EXPECT_EQ(merged->getExtensionGap(), 7.5);
    EXPECT_FALSE(info.hasLegacyDimensionDefaults());

    // A second file's defaults take a name of their own; without legacy defaults nothing changes.
    info.getLegacyDimensionDefaults().setExtensionGap(2.5);
    info.mergeLegacyDimensionDefaults();
    EXPECT_EQ(owner.getCurrentSaveableDimensionDefault()->getName(), StringUtils::loadString(3829) + " 2");
    info.mergeLegacyDimensionDefaults();
    EXPECT_EQ(owner.getCurrentSaveableDimensionDefault()->getExtensionGap(), 2.5);
}

TEST_F(GenPlanInfoStreamTest, DamagedRecordsAreRecordFaults)
{
    std::shared_ptr<Document> source = sourceDocument();
    Bytes const bytes = writtenInfo(*source);
    std::vector<Bytes> damaged;
    for (std::size_t length : {bytes.size() / 4, bytes.size() / 2, bytes.size() - 1})
        damaged.emplace_back(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    // The notice text's length stored as -5, then as 0x7FFFFFFF.
    std::string const notice = "Plan information of Domiq";
    Bytes noticeRecord{static_cast<unsigned char>(notice.size()), 0, 0, 0};
    noticeRecord.insert(noticeRecord.end(), notice.begin(), notice.end());
    std::size_t const at = find(bytes, noticeRecord);
    for (std::uint32_t length : {0xFFFFFFFBU, 0x7FFFFFFFU}) {
        damaged.push_back(bytes);
        std::memcpy(damaged.back().data() + at, &length, sizeof length);
    }
    for (const Bytes& record : damaged) {
        std::shared_ptr<Document> document = documentWithInfo();
        Reader reader(record);
        reader.stream.setManagedDocumentPtr(document.get(), false);
        EXPECT_THROW(document->getGenInfo()->read(reader.stream), baseIOStream::exception) << record.size();
    }
}

TEST_F(GenPlanInfoStreamTest, APlanDocumentWithItsPlanInformationReadsBack)
{
    std::shared_ptr<Document> source = sourceDocument();
    source->getGenInfo()->setInteriorWallType(3);
    Bytes const bytes = document_stream_support::written([&](baseIOStream& stream) { source->write(stream); });
    std::shared_ptr<Document> copy = Document::create();
    Reader reader(bytes);
    copy->read(reader.stream);
    ASSERT_NE(copy->getGenInfo(), nullptr);
    EXPECT_EQ(copy->getGenInfo()->getInteriorWallType(), 3);
    EXPECT_EQ(reader.stream.getPosition(), reader.stream.size());
}

} // namespace
