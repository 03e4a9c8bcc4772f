#pragma once
// The desktop's colours by their system colour index (0 scroll bar, 1 desktop, 5 window, 8 window text,
// 15 button face, ...; the indexes of wxSystemColour). Needs the windowing toolkit to be running.

#include <cstdint>

#include "ZKCommon/DrawingContext/GDIObjects.h"

namespace gdi {

// The colour of the index packed like a pen's colour; black for an unknown index.
std::uint32_t getSysColor(int index);
// A solid brush of that colour, kept for the whole run (deleteObject leaves it alone); null for an unknown
// index. The colour is read when the brush of an index is first asked for.
HBRUSH getSysColorBrush(int index);

} // namespace gdi
