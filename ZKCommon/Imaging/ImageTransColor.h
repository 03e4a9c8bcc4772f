#pragma once
// How the transparent colour of a picture is chosen (passed around as an int).

enum ImageTransColor {
    transNone = 0,           // no transparent colour
    transAuto = 1,           // the most frequent colour of the top row
    transWhite = 2,          // white
    transBlack = 3,          // black
    transColor = 4,          // a given colour
    transColorTolerance = 5, // a given colour and every colour near it (picture display only)
};
