#pragma once
// flLayoutInfo: where a dockable pane sits in the frame's docking layout: its sizes docked across, docked
// upright and floating, its floating position, its side, row and column, its name and its state. Panes keep it
// as a preference between runs.
//
// Stored form, all int32: horizontal size (width, height), vertical size, floating size, floating position
// (x, y), alignment, row, column; the name (int32 length L, L characters, a zero byte); the state.

#include <cstdint>
#include <string>

class baseIOStream;

class flLayoutInfo
{
public:
    enum Alignment : std::int32_t { alignNone = -1, alignTop = 0, alignBottom = 1, alignLeft = 2, alignRight = 3 };
    enum State : std::int32_t { dockedHorizontally = 0, dockedVertically = 1, floating = 2, hidden = 3 };

    virtual ~flLayoutInfo() = default;
    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream) const;
    bool operator==(const flLayoutInfo&) const = default;

    std::int32_t horizontalWidth = 0;
    std::int32_t horizontalHeight = 0;
    std::int32_t verticalWidth = 0;
    std::int32_t verticalHeight = 0;
    std::int32_t floatingWidth = 0;
    std::int32_t floatingHeight = 0;
    std::int32_t floatingX = 0;
    std::int32_t floatingY = 0;
    std::int32_t alignment = alignNone;
    std::int32_t row = -1;
    std::int32_t column = 0;
    std::string name;
    std::int32_t state = dockedHorizontally;
};
