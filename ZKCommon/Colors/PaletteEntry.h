#pragma once
// PaletteEntry: one entry of a colour palette as the drawing layer hands it over: red, green and blue bytes
// and a byte of palette flags that the colour types ignore.

#include <cstdint>

struct PaletteEntry
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
};
