#pragma once
// schedule: a table that lists the doors, windows, cabinets, fixtures, furniture, electrical objects, rooms or
// plants of a document, one row per group of identical objects. This class holds what the listed objects read
// when they fill their cells: the schedule's kind, the codes of its shown columns and the materials-list
// sub-categories (scCatList) that its columns 100 and above stand for; with the fixed tables of each kind.
//
// Column codes: 0-89 fixed columns, 90-99 columns without a heading, 100 and above the sub-category at
// position code - 100 of scCatList. The shown columns end at the first negative code.
//
// The text-box part of a schedule (its table text, drawing and stored record) and the building of the table
// belong to the text box class; this class is the part that the listed objects depend on.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class schedule
{
public:
    enum SchedType : std::int32_t {
        doorSchedule = 0,
        windowSchedule = 1,
        cabinetSchedule = 2,
        fixtureSchedule = 3,
        furnitureSchedule = 4,
        electricalSchedule = 5,
        roomSchedule = 6,
        plantSchedule = 7,
    };

    // At most this many columns are shown and offered.
    static constexpr int maxSCHEDULECOL = 64;
    // At most this many sub-categories are kept in scCatList.
    static constexpr int maxSCHEDSUBCAT = 32;
    // The first code of the sub-category columns.
    static constexpr short kFirstSubCategoryColumn = 100;

    explicit schedule(SchedType kind);

    SchedType getKind() const { return mKind; }

    // ---- The fixed tables of the kinds
    // The default object type from which new schedules of the kind are copied; 17 for a value outside 1-7.
    static short getDefaultObjType(SchedType kind);
    // The default prefix of the schedule numbers ("D", "W" ...); empty for a value outside the kinds.
    static std::string getLeadText(SchedType kind);
    // The default category mask; 0 for a value outside the kinds.
    static std::uint32_t getDefaultMask(SchedType kind);
    // Replaces the vector's content with the materials-list category identifiers of the schedule's kind.
    void makeCatList(std::vector<short>& categories) const;
    // Whether the shared columns 12, 13, 14, 1 and 0 are offered: every kind but rooms.
    bool includesCommonColumns() const;
    // The columns the kind offers, in order: the kind's own, one sub-category column per name of scCatList,
    // then the shared columns; at most maxSCHEDULECOL codes.
    std::vector<short> getOfferedColumns() const;

    // ---- Shown columns
    // The code of the column at a position; -1 past the shown columns or outside 0 to 63.
    std::int8_t getColumnCode(short position) const;
    // The shown columns become the codes, in order; codes past maxSCHEDULECOL are dropped and a negative code
    // ends the list.
    void setColumnCodes(const std::vector<std::int8_t>& codes);
    // No column is shown.
    bool isEmpty() const { return mColumns[0] < 0; }

    // The materials-list sub-categories that this schedule's kind can show as columns (at most maxSCHEDSUBCAT).
    std::vector<std::string> scCatList;

private:
    SchedType mKind;
    std::array<std::int8_t, maxSCHEDULECOL> mColumns;
};
