#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/GetAssociatedDataInterface.h"
#include "ZKCommon/Interfaces/LibraryIdentity.h"
#include "ZKCommon/Interfaces/LibraryObject.h"
#include "tests/support/ByteBuilder.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace library_object_test {

using boost::posix_time::ptime;
using testsupport::ByteBuilder;

// The smallest library object: a value that compares by it.
class TestItem : public LibraryObject, public traits::equality_comparable<TestItem>
{
public:
    int value = 0;

    LibraryObject* makeCopy() const override { return new TestItem(*this); }
    void displayInLibraryBrowser(drawingContext&, const tRect<long>&, bool) override {}
    LibraryTypeBit getLibraryTypeBit() const override { return 1u << 12; }
    std::vector<libType> getLibraryTypes() const override { return {12}; }
    std::string getLibraryName() const override { return mName; }
    void setLibraryName(const std::string& name) override { mName = name; }
    bool canAddToLibrary() const override { return true; }
    bool canEditInLibrary() const override { return false; }
    bool operator==(const TestItem& other) const { return value == other.value; }

private:
    std::string mName;
};

// A kind derived from TestItem that keeps its base's equality.
class OtherItem : public TestItem
{
};

class ItemWithData : public TestItem, public GetAssociatedDataInterface
{
public:
    AssociatedData* data = nullptr;
    AssociatedData* getAssociatedData() override { return data; }
};

class LibraryVisitor : public BaseVisitor, public Visitor<LibraryObject>, public Visitor<const LibraryObject>
{
public:
    int visits = 0;
    int constVisits = 0;
    void visit(LibraryObject&) override { ++visits; }
    void visit(const LibraryObject&) override { ++constVisits; }
};

class StrangerVisitor : public BaseVisitor
{
public:
    bool answer = false;
    int asked = 0;
    bool catchAll() override
    {
        ++asked;
        return answer;
    }
};

ByteBuilder& i64(ByteBuilder& builder, std::int64_t value)
{
    std::vector<std::uint8_t> bytes(sizeof(value));
    std::memcpy(bytes.data(), &value, sizeof(value));
    return builder.raw(bytes);
}

std::vector<std::uint8_t> idBytes(const boost::uuids::uuid& id)
{
    return {id.begin(), id.end()};
}

const ptime kMarch4 = ptime(boost::gregorian::date(2010, 3, 4), boost::posix_time::time_duration(5, 6, 7));
const std::string kIdText = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";

TestItem readAt(std::vector<std::uint8_t> bytes, int version)
{
    std::vector<unsigned char> stored(bytes.begin(), bytes.end());
    Dyn_BuffIOStream stream(stored, version, baseIOStream::in);
    TestItem item;
    item.read(stream);
    EXPECT_EQ(stream.getPosition(), stored.size());
    return item;
}

int readFault(std::vector<std::uint8_t> bytes, int version)
{
    try {
        readAt(std::move(bytes), version);
    } catch (baseIOStream::exception code) {
        return code;
    }
    return -1;
}

TEST(LibraryIdentity, IdentifierTextFormsReadBackToTheSameBytes)
{
    EXPECT_EQ(Library::toString(boost::uuids::uuid{}), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Library::fromString<boost::uuids::uuid>("").is_nil());

    boost::uuids::uuid const id = Library::fromString<boost::uuids::uuid>(kIdText);
    EXPECT_EQ(idBytes(id), (std::vector<std::uint8_t>{0x0f, 0x1e, 0x2d, 0x3c, 0x4b, 0x5a, 0x69, 0x78, 0x87, 0x96,
                                                      0xa5, 0xb4, 0xc3, 0xd2, 0xe1, 0xf0}));
    EXPECT_EQ(Library::toString(id), kIdText);

    std::string upper = kIdText;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return std::toupper(c); });
    for (const std::string& text : {upper, "{" + kIdText + "}", "  \t" + kIdText, " { " + kIdText + " } ",
                                    kIdText + "trailing text"})
        EXPECT_EQ(Library::fromString<boost::uuids::uuid>(text), id) << text;

    boost::uuids::uuid const generated = Library::generateUniqueId();
    EXPECT_EQ(Library::fromString<boost::uuids::uuid>(Library::toString(generated)), generated);
}

TEST(LibraryIdentity, MalformedIdentifierTextGivesNil)
{
    std::string withoutHyphens = kIdText;
    withoutHyphens.erase(std::remove(withoutHyphens.begin(), withoutHyphens.end(), '-'), withoutHyphens.end());
    for (const std::string& text : {withoutHyphens, kIdText.substr(0, 35), "{" + kIdText, kIdText.substr(0, 8) + "-x" +
                                                                                              kIdText.substr(10)})
        EXPECT_TRUE(Library::fromString<boost::uuids::uuid>(text).is_nil()) << text;
}

TEST(LibraryIdentity, TimeTextFormsUseTheBasicIsoForm)
{
    EXPECT_EQ(Library::toString(kMarch4), "20100304T050607");
    ptime const later = kMarch4 + boost::posix_time::milliseconds(250);
    EXPECT_EQ(Library::toString(later), "20100304T050607.250000");
    EXPECT_EQ(Library::fromString<ptime>("20100304T050607"), kMarch4);
    EXPECT_EQ(Library::fromString<ptime>("20100304T050607.250000"), later);
    EXPECT_EQ(Library::fromString<ptime>("20100304T050607.25"), later);

    ptime const none = Library::fromString<ptime>("");
    EXPECT_TRUE(none.is_not_a_date_time());
    EXPECT_EQ(Library::toString(none), "not-a-date-time");
    EXPECT_TRUE(Library::fromString<ptime>("not-a-date-time").is_not_a_date_time());
    EXPECT_EQ(Library::toString(ptime(boost::posix_time::pos_infin)), "+infinity");
    EXPECT_EQ(Library::toString(ptime(boost::posix_time::neg_infin)), "-infinity");
}

TEST(LibraryIdentity, MalformedTimeTextThrows)
{
    for (const char* text : {"garbage", "20101304T050607", "20100230T050607", "2010-03-04", "20100304Txx0607"})
        EXPECT_THROW(Library::fromString<ptime>(text), std::invalid_argument) << text;
}

TEST(LibraryIdentity, RandomIdentifiersAreVersionFourWithWordsMostSignificantByteFirst)
{
    boost::uuids::uuid const id = Library::makeVersion4Id({0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210});
    EXPECT_EQ(idBytes(id), (std::vector<std::uint8_t>{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0x4D, 0xEF, 0xBE, 0xDC,
                                                      0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}));
}

TEST(LibraryIdentity, GeneratedIdentifiersAreNotNilAndDiffer)
{
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        boost::uuids::uuid const id = Library::generateUniqueId();
        EXPECT_FALSE(id.is_nil());
        seen.insert(Library::toString(id));
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(LibraryIdentity, StoredTimesCountMicrosecondsSince1970)
{
    ptime const later = kMarch4 + boost::posix_time::microseconds(250000);
    EXPECT_EQ(Library::toStoredTime(later), 1267679167250000);
    EXPECT_EQ(Library::fromStoredTime(1267679167250000), later);
    EXPECT_EQ(Library::toStoredTime(ptime(boost::posix_time::not_a_date_time)),
              std::numeric_limits<std::int64_t>::max() - 1);
    EXPECT_EQ(Library::toStoredTime(ptime(boost::posix_time::pos_infin)), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Library::toStoredTime(ptime(boost::posix_time::neg_infin)), std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(Library::fromStoredTime(std::numeric_limits<std::int64_t>::max() - 2), std::invalid_argument);
}

TEST(LibraryObject, NewObjectHasFreshIdentityMadeNow)
{
    TestItem const first;
    ptime const after = Library::getTimeNow();
    TestItem const second;
    EXPECT_FALSE(first.getUniqueId().is_nil());
    EXPECT_NE(first.getUniqueId(), second.getUniqueId());
    EXPECT_LE(first.getCreationTime(), after);
    EXPECT_LE(first.getModificationTime(), after);
    EXPECT_GT(first.getCreationTime(), after - boost::posix_time::minutes(1));
}

TEST(LibraryObject, CopiesKeepTheIdentity)
{
    TestItem original;
    original.setModificationTime(kMarch4);
    TestItem const copy(original);
    EXPECT_EQ(copy.getUniqueId(), original.getUniqueId());
    EXPECT_EQ(copy.getCreationTime(), original.getCreationTime());
    EXPECT_EQ(copy.getModificationTime(), kMarch4);

    TestItem assigned;
    assigned = original;
    EXPECT_EQ(assigned.getUniqueId(), original.getUniqueId());
    EXPECT_EQ(assigned.getModificationTime(), kMarch4);

    std::unique_ptr<LibraryObject> const made(original.makeCopy());
    EXPECT_EQ(made->getUniqueId(), original.getUniqueId());
}

TEST(LibraryObject, DefaultsOfTheOptionalOperations)
{
    TestItem item;
    EXPECT_FALSE(item.hasLibraryName());
    item.setLibraryName("Chair");
    EXPECT_TRUE(item.hasLibraryName());
    EXPECT_EQ(item.getAssociatedData(), nullptr);
    EXPECT_EQ(item.getPrivilegedObject(), nullptr);
    EXPECT_EQ(item.queryLibraryItem(1, 2, nullptr, nullptr), nullptr);
    EXPECT_EQ(item.which(), 299);

    ItemWithData carrier;
    carrier.data = reinterpret_cast<AssociatedData*>(&carrier);
    EXPECT_EQ(carrier.LibraryObject::getAssociatedData(), carrier.data);
}

TEST(LibraryObject, EqualityNeedsTheSameKindAndValue)
{
    TestItem a;
    TestItem b;
    OtherItem other;
    a.value = b.value = other.value = 3;
    const LibraryObject& left = a;
    EXPECT_TRUE(left == b);
    EXPECT_FALSE(left != b);
    EXPECT_FALSE(left == other);
    EXPECT_TRUE(left != other);
    b.value = 4;
    EXPECT_TRUE(left != b);
}

TEST(LibraryObject, VisitorsOfLibraryObjectGetTheObjectOthersGetTheCatchAllAnswer)
{
    TestItem item;
    LibraryVisitor visitor;
    EXPECT_TRUE(item.accept(visitor));
    EXPECT_TRUE(static_cast<const TestItem&>(item).accept(visitor));
    EXPECT_EQ(visitor.visits, 1);
    EXPECT_EQ(visitor.constVisits, 1);

    StrangerVisitor stranger;
    EXPECT_FALSE(item.accept(stranger));
    stranger.answer = true;
    EXPECT_TRUE(item.accept(stranger));
    EXPECT_EQ(stranger.asked, 2);
}

TEST(LibraryObject, WritesIdentifierBytesAndMicrosecondTimes)
{
    TestItem item;
    item.setUniqueId(Library::fromString<boost::uuids::uuid>(kIdText));
    item.setCreationTime(kMarch4);
    item.setModificationTime(ptime(boost::posix_time::not_a_date_time));
    ByteBuilder expected;
    expected.raw(idBytes(item.getUniqueId()));
    i64(expected, 1267679167000000);
    i64(expected, std::numeric_limits<std::int64_t>::max() - 1);
    auto const bytes = stream_test_support::objectBytes(item);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected.bytes());

    TestItem const back = readAt(expected.bytes(), currentStreamVersion);
    EXPECT_EQ(back.getUniqueId(), item.getUniqueId());
    EXPECT_EQ(back.getCreationTime(), kMarch4);
    EXPECT_TRUE(back.getModificationTime().is_not_a_date_time());
}

TEST(LibraryObject, OlderVersionsStoreIdentifierAndTimesAsText)
{
    boost::uuids::uuid const id = Library::fromString<boost::uuids::uuid>(kIdText);
    ptime const modified = kMarch4 + boost::posix_time::milliseconds(250);
    struct Case
    {
        int version;
        bool binaryId;
    };
    for (Case const c : {Case{1766, false}, Case{1767, true}, Case{1768, true}}) {
        ByteBuilder stored;
        if (c.binaryId)
            stored.raw(idBytes(id));
        else
            stored.str(kIdText);
        stored.str("20100304T050607").str("20100304T050607.250000");
        TestItem const item = readAt(stored.bytes(), c.version);
        EXPECT_EQ(item.getUniqueId(), id) << c.version;
        EXPECT_EQ(item.getCreationTime(), kMarch4) << c.version;
        EXPECT_EQ(item.getModificationTime(), modified) << c.version;
    }
}

TEST(LibraryObject, UnreadableTimesAreBadRecords)
{
    ByteBuilder text;
    text.raw(idBytes(Library::generateUniqueId())).str("yesterday").str("");
    EXPECT_EQ(readFault(text.bytes(), 1768), baseIOStream::badFormat);

    ByteBuilder binary;
    binary.raw(idBytes(Library::generateUniqueId()));
    i64(binary, std::numeric_limits<std::int64_t>::max() - 2);
    i64(binary, 0);
    EXPECT_EQ(readFault(binary.bytes(), currentStreamVersion), baseIOStream::badFormat);

    EXPECT_EQ(readFault(ByteBuilder().raw(std::vector<std::uint8_t>(20)).bytes(), currentStreamVersion),
              baseIOStream::endOfData);
}

} // namespace library_object_test
