#include "ZKCommon/DrawingContext/GDITypes.h"

namespace gdi {

std::uint32_t combineRasterOperation(int rop2, std::uint32_t pen, std::uint32_t destination)
{
    const std::uint32_t p = pen;
    const std::uint32_t d = destination;
    std::uint32_t result = p;
    switch (rop2) {
    case R2_BLACK: result = 0; break;
    case R2_NOTMERGEPEN: result = ~(d | p); break;
    case R2_MASKNOTPEN: result = d & ~p; break;
    case R2_NOTCOPYPEN: result = ~p; break;
    case R2_MASKPENNOT: result = p & ~d; break;
    case R2_NOT: result = ~d; break;
    case R2_XORPEN: result = d ^ p; break;
    case R2_NOTMASKPEN: result = ~(d & p); break;
    case R2_MASKPEN: result = d & p; break;
    case R2_NOTXORPEN: result = ~(d ^ p); break;
    case R2_NOP: result = d; break;
    case R2_MERGENOTPEN: result = d | ~p; break;
    case R2_MERGEPENNOT: result = p | ~d; break;
    case R2_MERGEPEN: result = d | p; break;
    case R2_WHITE: result = 0xFFFFFFu; break;
    default: break; // R2_COPYPEN and unknown operations draw the pen
    }
    return result & 0xFFFFFFu;
}

} // namespace gdi
