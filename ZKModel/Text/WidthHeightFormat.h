#pragma once
// WidthHeightFormat: how an object label shows a width and a height. Records older than version 1717 kept
// the choice as a one-byte code (30, 31, 32); these convert between the code and the configuration.

namespace WidthHeightFormat {

enum Configuration : int { Configuration0 = 0, Configuration1 = 1, Configuration2 = 2 };

// 31 gives 1, 32 gives 2, any other code 0.
Configuration ToWidthHeightFormat(unsigned char code);
// 1 gives 31, 2 gives 32, any other value 30.
unsigned char FromWidthHeightFormat(Configuration configuration);

} // namespace WidthHeightFormat
