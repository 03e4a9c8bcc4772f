#pragma once
// materialManager: the program-wide owner of the materials-list data that belongs to no plan, and of the fixed
// tables of category codes.

#include <string>
#include <string_view>

class materialManager
{
public:
    // Category n (0 to 27) owns characters 2n and 2n + 1; a blank second character means a one-letter code.
    static constexpr std::string_view matCode = "GNSPDMFOM SFF S EXR INFLWBW D C T FXA FUE H P MEPTDWLSAC";
    static constexpr short kCategoryCount = 28;

    // The one- or two-letter code of a materials-list category; the empty text outside 0 to 27.
    static std::string getMatCode(short category);
};
