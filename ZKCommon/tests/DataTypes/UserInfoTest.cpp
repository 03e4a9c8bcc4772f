#include "ZKCommon/DataTypes/userInfo.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace user_info_test {

using testsupport::ByteBuilder;

userInfo fullRecord()
{
    userInfo info;
    info.setUserName("Ann Carter");
    info.setCompanyName("Carter Homes");
    info.setPhone("555-0100");
    info.setPhone2("555-0101");
    info.setCellPhone("555-0102");
    info.setFax("555-0103");
    info.setWebSite("carter.example");
    info.setEMail("ann@carter.example");
    info.setStreet("1 Main St");
    info.setCity("Springfield");
    info.setState("OR");
    info.setZip("97477");
    info.setCountry("USA");
    return info;
}

// The 13 fields in their stored order.
std::vector<std::string> fieldsOf(const userInfo& info)
{
    return {info.getUserName(), info.getCompanyName(), info.getPhone(),  info.getPhone2(), info.getCellPhone(),
            info.getFax(),      info.getWebSite(),     info.getEMail(),  info.getStreet(), info.getCity(),
            info.getState(),    info.getZip(),         info.getCountry()};
}

userInfo readRecord(std::vector<unsigned char> bytes, int version, userInfo info = userInfo())
{
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    info.read(stream);
    EXPECT_EQ(stream.getPosition(), bytes.size()) << "version " << version;
    return info;
}

TEST(UserInfoTest, IsAStreamableOfType282)
{
    userInfo info;
    EXPECT_EQ(info.which(), 282);
    EXPECT_EQ(info.whichIO(), 282);
    EXPECT_TRUE(info.isPersistent());
}

TEST(UserInfoTest, EmptyOnlyWhenEveryFieldIs)
{
    userInfo info;
    EXPECT_TRUE(info.isEmpty());
    info.setCountry("Canada");
    EXPECT_FALSE(info.isEmpty());
    userInfo copy;
    copy = fullRecord();
    EXPECT_EQ(fieldsOf(copy), fieldsOf(fullRecord()));
    EXPECT_FALSE(userInfo(copy).isEmpty());
}

TEST(UserInfoTest, WritesThirteenCountedStringsInOrder)
{
    userInfo info = fullRecord();
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    info.write(stream);

    ByteBuilder expected;
    for (const std::string& field : fieldsOf(info))
        expected.str(field);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected.bytes());
    EXPECT_EQ(fieldsOf(readRecord(bytes, currentStreamVersion)), fieldsOf(info));
}

TEST(UserInfoTest, StreamsUpTo1266LackTheExtraPhonesAndWebSite)
{
    const auto bytes = ByteBuilder()
                           .str("Ann")
                           .str("Co")
                           .str("1")
                           .str("e@x")
                           .str("St")
                           .str("City")
                           .str("ST")
                           .str("Z")
                           .str("C")
                           .bytes();
    userInfo before;
    before.setPhone2("kept 2");
    before.setCellPhone("kept cell");
    before.setFax("kept fax");
    before.setWebSite("kept web");
    const userInfo info = readRecord({bytes.begin(), bytes.end()}, 1266, before);
    const std::vector<std::string> expected = {"Ann",      "Co",     "1",  "kept 2", "kept cell", "kept fax", "kept web",
                                               "e@x",      "St",     "City", "ST",   "Z",         "C"};
    EXPECT_EQ(fieldsOf(info), expected);
}

TEST(UserInfoTest, Version1267StreamsFillEveryField)
{
    ByteBuilder builder;
    const std::vector<std::string> stored = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"};
    for (const std::string& field : stored)
        builder.str(field);
    const auto bytes = builder.bytes();
    EXPECT_EQ(fieldsOf(readRecord({bytes.begin(), bytes.end()}, 1267, fullRecord())), stored);
}

TEST(UserInfoTest, StreamsBelow300SkipTheOldObjectPrefix)
{
    ByteBuilder builder;
    builder.u32(0xDEADBEEF);
    for (int field = 0; field < 9; ++field)
        builder.str(std::string(1, static_cast<char>('a' + field)));
    const auto bytes = builder.bytes();
    const userInfo info = readRecord({bytes.begin(), bytes.end()}, 299);
    EXPECT_EQ(info.getUserName(), "a");
    EXPECT_EQ(info.getEMail(), "d");
    EXPECT_EQ(info.getCountry(), "i");
}

} // namespace user_info_test
