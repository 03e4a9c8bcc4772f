#pragma once
// Small pictures built pixel by pixel for the picture tests.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "ZKCommon/Imaging/imageObj.h"

namespace image_test_support {

using Pixel = std::array<unsigned char, 3>;

// A picture of the given size filled with one colour; the wx decoders registered.
inline imageObj filledPicture(int width, int height, Pixel colour)
{
    imageObj::registerImageHandlers();
    imageObj picture;
    picture.Create(width, height, false);
    picture.SetRGB(wxRect(0, 0, width, height), colour[0], colour[1], colour[2]);
    return picture;
}

inline Pixel pixelAt(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

inline void setPixel(wxImage& image, int x, int y, Pixel colour)
{
    image.SetRGB(x, y, colour[0], colour[1], colour[2]);
}

// A fresh folder of its own under the test run's temporary folder.
inline std::filesystem::path pictureFolder(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "picture-tests" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace image_test_support
