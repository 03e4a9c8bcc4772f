#pragma once
// WallLineList: a wall part's cached plan line list: one row per layer line of the part's wall type, each row
// the entries met along the wall in order, and the entries at the wall's two ends. An entry holds the two
// points of a meeting (side 0 and side 1), the walls met on each side and two further references.

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/IDManager/SmartID.h"

#include <array>
#include <cstdint>
#include <vector>

class managedDocument;

struct WallLineEntry
{
    std::int32_t value = 0;
    bool last = false;
    std::array<location, 2> points;
    std::array<SmartID, 2> walls;
    std::array<SmartID, 2> extras;
};

class WallLineList
{
public:
    using Row = std::vector<WallLineEntry>;

    bool isValid() const { return valid; }
    void setValid(bool isValid) { valid = isValid; }
    // Empties the rows and both end lists, clears the valid flag and makes `rowCount` empty rows.
    void reset(std::size_t rowCount);
    // Sets that point of the last entry of the row; nothing when the row does not exist or is empty.
    void setPoint(std::size_t row, short side, const location& point);
    // Marks the last entry of every non-empty row.
    void markLast();
    // Row i, or a shared empty row when i is out of range.
    const Row& getRow(std::size_t i) const;
    Row& editRow(std::size_t i) { return rows.at(i); }
    std::size_t getRowCount() const { return rows.size(); }
    Row& getEnd(short end) { return ends[end != 0 ? 1 : 0]; }
    const Row& getEnd(short end) const { return ends[end != 0 ? 1 : 0]; }
    // Registers (or, with null, unregisters) the four references of every entry.
    void setManager(managedDocument* document);

private:
    bool valid = false;
    std::vector<Row> rows;
    std::array<Row, 2> ends;
};
