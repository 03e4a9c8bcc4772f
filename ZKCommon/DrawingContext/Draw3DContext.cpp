#include "ZKCommon/DrawingContext/Draw3DContext.h"

#include <stdexcept>

namespace draw3d_context_detail {

[[noreturn]] void throwImproperUsage()
{
    throw std::runtime_error("Improper usage of GatherPatterns3DContext");
}

} // namespace draw3d_context_detail

Document& GatherPatterns3DContext::getDocument() { draw3d_context_detail::throwImproperUsage(); }
const Document& GatherPatterns3DContext::getDocument() const { draw3d_context_detail::throwImproperUsage(); }
drawingContext& GatherPatterns3DContext::getDrawingContext() { draw3d_context_detail::throwImproperUsage(); }
const drawingContext& GatherPatterns3DContext::getDrawingContext() const
{
    draw3d_context_detail::throwImproperUsage();
}
