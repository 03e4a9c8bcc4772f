#pragma once
// The picture file types by the numbers stored in plan and library files (the same numbers as wxWidgets'
// bitmap types, which a test checks).

#include <string>

namespace imageFileType {

inline constexpr int bmp = 1;
inline constexpr int tiff = 11;
inline constexpr int gif = 13;
inline constexpr int png = 15;
inline constexpr int jpeg = 17;
inline constexpr int pcx = 21;
inline constexpr int tga = 29;
// Detect the type from the data.
inline constexpr int any = 50;

// The type of a file by its lower-cased ending (".thm" thumbnails are JPEG pictures); `fallback` for other
// endings.
int fromFileName(const std::string& name, int fallback);

} // namespace imageFileType
