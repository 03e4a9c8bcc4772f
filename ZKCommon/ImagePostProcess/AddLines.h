#pragma once
// addLines: turns a picture into edge lines on a paper colour, by the strength of the edges found with a
// morphological gradient of the given thickness.

#include "ZKCommon/Colors/rgbColorF.h"

#include <memory>

class imageObj;

namespace image_post
{

// Throws std::runtime_error when the image is missing or not valid.
void addLines(std::shared_ptr<imageObj> image, int thickness, const rgbColorF& edge_color,
              const rgbColorF& paper_color);

// The side of the square window that addLines uses for a thickness: 3, 5, 7, ...
int lineWindowSize(int thickness);

} // namespace image_post
