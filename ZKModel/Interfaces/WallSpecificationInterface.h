#pragma once
// WallSpecificationInterface: what the model library asks of a document's wall specification (the program's
// class implements it): its fastener table, one row of eight one-byte fields per row number. Fields 0 and 1
// are the numbers of the two kinds of fasteners per sheet; field 6 says whether the area item is listed.

#include <array>
#include <cstdint>

class WallSpecificationInterface
{
public:
    using FastenerRow = std::array<std::uint8_t, 8>;

    virtual ~WallSpecificationInterface() = default;

    // The row of the fastener table; all zero for a row the table does not have.
    virtual FastenerRow getFastenerRow(int row) const = 0;
};
