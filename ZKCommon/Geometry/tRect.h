#pragma once
// Raw points and rectangles of plain numbers.
//
// A rectangle holds left, top, right, bottom in that order. Device rectangles have top <= bottom (y grows
// downward); plan rectangles have top >= bottom (y grows upward).

template <typename T>
struct tPoint
{
    T x{};
    T y{};
};

template <typename T>
struct tRect
{
    T left{};
    T top{};
    T right{};
    T bottom{};
};
