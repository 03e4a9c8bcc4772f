// The metafile box: its fixed answers, its default axis, its record (the box body, then the metafile's
// bytes) and its visits.

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKModel/Image/MetaFileBox.h"
#include "tests/support/ByteBuilder.h"

namespace meta_file_box_test {

using Bytes = std::vector<std::uint8_t>;

Bytes recordOf(MetaFileBox& box, bool bodyOnly)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    if (bodyOnly)
        box.BoxInterface::write(stream);
    else
        box.write(stream);
    return bytes;
}

TEST(MetaFileBoxTest, FixedAnswersOfAnEmptyBox)
{
    const MetaFileBox box;
    EXPECT_EQ(box.which(), 295);
    EXPECT_EQ(box.getObjectNameIndex(), 6127);
    EXPECT_EQ(box.getObjectHelpIndex(), 6285);
    EXPECT_TRUE(box.scalesOnCornerMove());
    EXPECT_TRUE(box.canPickCenter());
    EXPECT_FALSE(box.isOutlineShown());
    EXPECT_EQ(box.getPictureSizeInPixels().x, 0);
    EXPECT_EQ(box.getPictureSizeInPixels().y, 0);
    EXPECT_TRUE(box.getDefaultAxis() == pvector(location(0, 0), location(0, 1))); // the picture's y axis points up
}

TEST(MetaFileBoxTest, RecordIsTheBoxBodyThenTheMetafileBytes)
{
    MetaFileBox box(EnhMetaFile(Bytes{1, 2, 3}));
    box.setAxis(location(1, 2), location(1, 12));
    box.setWidth(4.0);
    Bytes expected = recordOf(box, true);
    const Bytes picture = testsupport::ByteBuilder().i32(3).u8(1).u8(2).u8(3).bytes();
    expected.insert(expected.end(), picture.begin(), picture.end());
    const Bytes record = recordOf(box, false);
    EXPECT_EQ(record, expected);

    MetaFileBox read;
    Bytes input = record;
    Dyn_BuffIOStream stream(input, currentStreamVersion, baseIOStream::in);
    read.read(stream);
    EXPECT_EQ(stream.getPosition(), record.size());
    EXPECT_EQ(read.getMetafile().bits(), (Bytes{1, 2, 3}));
    EXPECT_EQ(recordOf(read, false), record);

    const std::unique_ptr<lobject> copy(box.makeCopy());
    ASSERT_NE(dynamic_cast<MetaFileBox*>(copy.get()), nullptr);
    EXPECT_EQ(recordOf(static_cast<MetaFileBox&>(*copy), false), record);
}

class BoxVisitor : public BaseVisitor, public Visitor<BoxInterface>
{
public:
    void visit(BoxInterface& visited) override { mVisited = &visited; }
    BoxInterface* mVisited = nullptr;
};

TEST(MetaFileBoxTest, VisitorOfBoxesSeesItAsABox)
{
    MetaFileBox box;
    BoxVisitor visitor;
    EXPECT_TRUE(box.accept(visitor));
    EXPECT_EQ(visitor.mVisited, &box);
}

} // namespace meta_file_box_test
