#pragma once
// Small helpers for the plot-line tests: lines by their ends, and streaming through a byte vector.

#include <cstdint>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/PlotLine/PlotLine.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

namespace plot_line_test {

inline PlotLine lineOf(double x1, double y1, double x2, double y2)
{
    return PlotLine(tPoint<double>{x1, y1}, tPoint<double>{x2, y2});
}

inline PlotLine patternLineOf(double x1, double y1, double x2, double y2)
{
    PlotLine line = lineOf(x1, y1, x2, y2);
    line.set(PL_PATTERN, true);
    return line;
}

inline std::vector<unsigned char> asBytes(const std::vector<std::uint8_t>& bytes)
{
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

} // namespace plot_line_test
