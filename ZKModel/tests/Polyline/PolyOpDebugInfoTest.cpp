#include "ZKModel/Polyline/PolyOpDebugInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace polyop_dump_test {

std::filesystem::path dumpPath(const char* name) { return std::filesystem::temp_directory_path() / name; }

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(PolyOpDebugInfoTest, DumpHeaderIsStoredFieldByField)
{
    const auto path = dumpPath("header.plydbg");
    PolyOpDebugInfo(PolyOpType_DIFFERENCE, {}, {}, "why").writeToFile(path.string());
    testsupport::ByteBuilder expected;
    expected.i32(100).i32(1829).i32(3).str("why").i32(0).i32(0);
    EXPECT_EQ(fileBytes(path), expected.bytes());
}

TEST(PolyOpDebugInfoTest, DumpRoundTripKeepsTheInputs)
{
    polyline_test_support::PolylineFactory factory;
    const auto path = dumpPath("roundtrip.plydbg");
    std::shared_ptr<polyLine> square(polyline_test_support::square(1, 2, 3).release());
    PolyOpDebugInfo(PolyOpType_UNION, {square}, {square}, "text").writeToFile(path.string());
    PolyOpDebugInfo read(PolyOpType_UNDEFINED, {}, "");
    read.readFromFile(path.string());
    EXPECT_EQ(read.getType(), PolyOpType_UNION);
    EXPECT_EQ(read.getDescription(), "text");
    ASSERT_EQ(read.getFirst().size(), 1u);
    ASSERT_EQ(read.getSecond().size(), 1u);
    EXPECT_NEAR(read.getFirst()[0]->getArea(), 9.0, 1e-12);
    EXPECT_EQ(polyline_test_support::starts(*read.getSecond()[0]), polyline_test_support::starts(*square));
}

TEST(PolyOpDebugInfoTest, DamagedDumpsLeaveOperationCodeZero)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        PolyOpType type;
    };
    const Case cases[] = {
        {"whole", testsupport::ByteBuilder().i32(100).i32(1829).i32(2).str("d").i32(0).i32(0).bytes(), PolyOpType_UNION},
        {"old version value", testsupport::ByteBuilder().i32(100).i32(10000).i32(4).str("d").i32(0).i32(0).bytes(),
         PolyOpType_INTERSECTIONDIFFERENCE},
        {"ends early", testsupport::ByteBuilder().i32(100).i32(1829).i32(2).str("d").bytes(), PolyOpType_UNDEFINED},
        {"count beyond the data", testsupport::ByteBuilder().i32(100).i32(1829).i32(2).str("d").i32(0x7fffffff).bytes(),
         PolyOpType_UNDEFINED},
        {"negative count", testsupport::ByteBuilder().i32(100).i32(1829).i32(2).str("d").i32(-1).bytes(),
         PolyOpType_UNDEFINED},
        {"string longer than the file", testsupport::ByteBuilder().i32(100).i32(1829).i32(2).i32(1000).bytes(),
         PolyOpType_UNDEFINED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto path = dumpPath("damaged.plydbg");
        writeBytes(path, c.bytes);
        PolyOpDebugInfo read(PolyOpType_TRIANGULATE, {}, "");
        read.readFromFile(path.string());
        EXPECT_EQ(read.getType(), c.type);
    }
}

} // namespace polyop_dump_test

namespace polyop_dump_test {

TEST(PolyOpDebugInfoTest, FixUpShowsEveryEdgeOfTheFirstListAndItsHoles)
{
    std::shared_ptr<polyLine> outer(polyline_test_support::square(0, 0, 10).release());
    polyLine* hole = polyline_test_support::outline({{4, 4}, {6, 4}, {6, 6}, {4, 6}}).release();
    outer->setContained(hole);
    std::shared_ptr<polyLine> second(polyline_test_support::square(20, 0, 1).release());
    for (const polyLine* p : std::vector<const polyLine*>{outer.get(), hole, second.get()})
        for (Line* edge : p->occupiedEdges())
            edge->setLineMark(Line::kInvisible | Line::kKeepShort, true);

    PolyOpDebugInfo info(PolyOpType_DIFFERENCE, {outer}, {second}, "");
    info.fixUpInputs();
    for (const polyLine* p : std::vector<const polyLine*>{info.getFirst()[0].get(), info.getFirst()[0]->getContained()})
        for (Line* edge : p->occupiedEdges())
            EXPECT_EQ(edge->getLineMarks(), Line::kKeepShort);
    for (Line* edge : info.getSecond()[0]->occupiedEdges())
        EXPECT_TRUE(edge->hasLineMark(Line::kInvisible));
}

TEST(PolyOpDebugInfoTest, DebugTextNamesTheOperation)
{
    struct Case
    {
        PolyOpType type;
        const char* name;
    };
    for (Case c : {Case{PolyOpType_INTERSECTIONDIFFERENCE, "PolyOpType_INTERSECTIONDIFFERENCE"},
                   Case{PolyOpType_UNDEFINED, "PolyOpType_UNDEFINED"},
                   Case{static_cast<PolyOpType>(9), "Unknown PolyOpType"}})
        EXPECT_EQ(PolyOpDebugInfo(c.type, {}, "what").composeDebugText(),
                  std::string("PolyOpDebugInfo\n\nPolyOpType = ") + c.name + "\nDescription = what");

    model_test_support::ShownMessages shown;
    PolyOpDebugInfo(PolyOpType_UNION, {}, "shown").drawDEBUG();
    ASSERT_EQ(shown.all().size(), 1u);
    EXPECT_EQ(shown.all()[0].mId, 272032175);
    const std::string expected = "PolyOpDebugInfo\n\nPolyOpType = PolyOpType_UNION\nDescription = shown";
    const std::string& message = shown.all()[0].mMessage;
    ASSERT_GE(message.size(), expected.size());
    EXPECT_EQ(message.substr(message.size() - expected.size()), expected);
}

} // namespace polyop_dump_test
