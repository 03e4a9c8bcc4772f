#pragma once
// The actual size a picture file carries in its name: the text between the name's last "(" and the ")"
// after it, as in brick(96x48), tile(24_5w-12h) (24.5 by 12) or wall(h96) (height 96, the width from the
// picture's proportions).

#include <optional>
#include <string>

struct ActualSize
{
    double width = 0.0;
    double height = 0.0;
};

// `name` is the file's name without folder and extension; a missing side is taken from the picture's
// proportions. Empty when the name carries no valid size (or a side is needed from an empty picture).
std::optional<ActualSize> parseActualSize(const std::string& name, int pictureWidth, int pictureHeight);
