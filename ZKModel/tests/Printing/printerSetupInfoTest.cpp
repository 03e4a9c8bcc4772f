#include "ZKModel/Printing/printerSetupInfo.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "tests/support/ByteBuilder.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include <gtest/gtest.h>

namespace {

printerSetupInfo readBack(std::vector<unsigned char> bytes)
{
    Dyn_BuffIOStream in(bytes, 1829, baseIOStream::in);
    printerSetupInfo info;
    info.setPrinterInfo({9}); // replaced by what is read
    info.read(in);
    EXPECT_EQ(in.getPosition(), bytes.size());
    return info;
}

TEST(printerSetupInfoTest, EmptySetupIsTwoZeroSizes)
{
    printerSetupInfo empty;
    EXPECT_EQ(empty.which(), 264);
    const auto bytes = stream_test_support::objectBytes(empty);
    EXPECT_EQ(bytes, testsupport::ByteBuilder().i32(0).i32(0).bytes());
    printerSetupInfo const back = readBack(bytes);
    EXPECT_FALSE(back.getPrinterInfo().has_value());
    EXPECT_FALSE(back.getPrinterNames().has_value());
}

TEST(printerSetupInfoTest, BlocksRoundTripUnchanged)
{
    printerSetupInfo info;
    info.setPrinterInfo({0x01, 0x00, 0xFF, 0x7F});
    info.setPrinterNames({0xAB});
    const auto bytes = stream_test_support::objectBytes(info);
    EXPECT_EQ(bytes, testsupport::ByteBuilder().i32(4).u8(1).u8(0).u8(0xFF).u8(0x7F).i32(1).u8(0xAB).bytes());
    EXPECT_EQ(readBack(bytes), info);

    printerSetupInfo copy(info);
    info.clear();
    EXPECT_FALSE(info.getPrinterInfo().has_value());
    EXPECT_EQ(copy.getPrinterNames(), printerSetupInfo::Block{0xAB});
}

TEST(printerSetupInfoTest, ImpossibleBlockSizeIsABadRecord)
{
    for (std::int32_t size : {-1, 7, 2000000000}) {
        SCOPED_TRACE(size);
        auto bytes = testsupport::ByteBuilder().i32(size).u8(1).u8(2).i32(0).bytes();
        Dyn_BuffIOStream in(bytes, 1829, baseIOStream::in);
        printerSetupInfo info;
        try {
            info.read(in);
            ADD_FAILURE() << "no exception";
        } catch (baseIOStream::exception error) {
            EXPECT_EQ(error, baseIOStream::badFormat);
        }
    }
}

} // namespace
