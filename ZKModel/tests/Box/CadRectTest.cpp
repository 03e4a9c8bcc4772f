// The CAD box: its kind, its copy and its record, which is the box body alone.

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Box/CadRect.h"

namespace cad_rect_test {

using Bytes = std::vector<std::uint8_t>;

TEST(CadRectTest, ACadBoxIsKindThirtyThreeNamedByEntry6033)
{
    const CadRect box;
    EXPECT_EQ(box.which(), 33);
    EXPECT_EQ(box.getObjectNameIndex(), 6033);
    EXPECT_EQ(box.getObjectHelpIndex(), 6033);
}

TEST(CadRectTest, ACopyIsACadBoxOfTheSameShapeAndRecord)
{
    CadRect box;
    box.setAxis(location(1, 2), location(1, 12));
    box.setWidth(4.0);
    box.setBoxFlag(BoxInterface::insulationBox, true);
    const std::unique_ptr<lobject> copy(box.makeCopy());
    auto* const copied = dynamic_cast<CadRect*>(copy.get());
    ASSERT_NE(copied, nullptr);

    Bytes ofBox;
    Bytes ofBody;
    Bytes ofCopy;
    {
        Dyn_BuffIOStream stream(ofBox, currentStreamVersion, baseIOStream::out);
        box.write(stream);
    }
    {
        Dyn_BuffIOStream stream(ofBody, currentStreamVersion, baseIOStream::out);
        box.BoxInterface::write(stream);
    }
    {
        Dyn_BuffIOStream stream(ofCopy, currentStreamVersion, baseIOStream::out);
        copied->write(stream);
    }
    EXPECT_EQ(ofBox, ofBody) << "nothing of its own";
    EXPECT_EQ(ofCopy, ofBox);
}

} // namespace cad_rect_test
