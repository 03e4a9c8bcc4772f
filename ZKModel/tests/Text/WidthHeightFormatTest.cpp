#include <gtest/gtest.h>

#include "ZKModel/Text/WidthHeightFormat.h"

namespace width_height_format_test {

using namespace WidthHeightFormat;

TEST(WidthHeightFormat, OldByteCodesConvertBothWays)
{
    const std::pair<unsigned char, Configuration> toConfiguration[] = {
        {30, Configuration0}, {31, Configuration1}, {32, Configuration2}, {7, Configuration0}, {33, Configuration0}};
    for (const auto& [code, expected] : toConfiguration)
        EXPECT_EQ(ToWidthHeightFormat(code), expected) << int(code);
    const std::pair<int, unsigned char> toCode[] = {{0, 30}, {1, 31}, {2, 32}, {5, 30}, {-1, 30}};
    for (const auto& [value, expected] : toCode)
        EXPECT_EQ(FromWidthHeightFormat(static_cast<Configuration>(value)), expected) << value;
}

} // namespace width_height_format_test
