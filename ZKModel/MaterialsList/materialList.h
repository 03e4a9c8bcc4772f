#pragma once
// materialList: the container of material records of one plan (or of an object's components). Building objects
// describe themselves to it: materialOut turns a material and a quantity into a record, registerRecord adds a
// record with an amount to a category. An optional outline limits the list to a part of the plan; objects then
// list only what lies inside it.
//
// The list keeps its records in 32 category slots, each in insertion order; a record whose amount is negative
// is a free slot. Its column set tells its role (report, master list or the components of one object). The
// list is written into plan files as the components of objects: the masks, the master flag, the records of
// each category, the column set and the name.
//

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZKModel/MaterialsList/matColInfoMap.h"
#include "ZKModel/MaterialsList/matRecord.h"

class baseIOStream;

class basePlan;
class matDesc;
class polyLine;

class materialList
{
public:
    enum RegRecordResult
    {
        notRegistered = 0,
        recordAdded = 1,
        recordUpdated = 2,
    };

    static constexpr int kCategories = 32;
    static constexpr std::uint32_t kAllCategories = 0xFFFFFFFFU;

    materialList() = default;
    materialList(const materialList&) = delete;
    materialList& operator=(const materialList&) = delete;
    virtual ~materialList();

    // The records of one category slot (0 to 31), in insertion order.
    const std::vector<matRecord>& getCategory(int category) const { return mRecords.at(category); }
    std::vector<matRecord>& getCategory(int category) { return mRecords.at(category); }
    // Applies `visit` to every record of categories 0 to 31 in order.
    void forEachRecord(const std::function<void(matRecord&)>& visit);
    // The number of records of all categories, free slots included.
    std::int32_t numEntries() const;
    // Each category's records become copies of the other list's.
    void copyFrom(const materialList& other);
    // The first record of the category marked as the main record with an amount above 0, failing that the
    // first one that is not an accessory with an amount above 0; false when there is none or the category is
    // outside 0 to 31.
    bool getMainMatRecord(matRecord& out, short category) const;

    std::uint32_t getShownCategories() const { return shownCategories; }
    void setShownCategories(std::uint32_t mask) { shownCategories = mask; }
    std::uint32_t getAcceptedCategories() const { return acceptedCategories; }
    void setAcceptedCategories(std::uint32_t mask) { acceptedCategories = mask; }
    bool getIsMaster() const { return isMaster; }
    void setIsMaster(bool master) { isMaster = master; }
    bool getChanged() const { return changed; }
    // A list for display merges records on their displayed keys; a components list never is.
    bool getForDisplay() const { return forDisplay; }
    void setForDisplay(bool display) { forDisplay = display; }
    const matColInfoMap& getColInfo() const { return mColumns; }
    // Replaces the column set (type included); the Floor column's shown state is then locked.
    void setColInfo(const matColInfoMap& columns);
    bool isComponents() const { return mColumns.getType() == matColInfoMap::components; }
    const std::string& getName() const { return mName; }
    void setName(const std::string& name) { mName = name; }

    // The stored form has no version of its own; the stream's version reaches the records and the columns.
    // Both clear the changed flag.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream);

    // Adds a record for an object's material with the given amount (an area, a length ...) and size (the
    // thickness in small units); a null typeStyle means no description of its own.
    // The count follows the material's list unit kind (pieces of its sizes, lengths, areas, volumes); a
    // material of a kind without a count registers nothing, and a missing material registers an "Unknown
    // Material" record with the quantity as its amount and raises message 272032156.
    virtual void materialOut(short category, int typeCode, std::shared_ptr<matDesc> material, double amount,
                             std::int32_t size, double thickness, const char* typeStyle);
    // Registers a copy of the record with an amount in a category, merging it into a record of the same keys
    // that is there (the display keys in a list for display, else the plain keys); the record and its
    // descendants take the current floor and the category. `counter` answers the matched record's previous
    // amount; a caller takes an amount out by passing the negative amount both as counter and as amount.
    // A category outside 0 to 31 is reported (314007985); one the list does not accept registers nothing.
    virtual RegRecordResult registerRecord(const matRecord& record, short category, std::int32_t& counter,
                                           std::int32_t amount, bool copyFields, bool accessoryReplaces,
                                           bool markMerged);
    // The index of the first record of the category that the record merges with, or nothing.
    std::optional<std::size_t> findMatchingRecord(short category, const matRecord& record) const;
    // The record takes the place of the main record of its category (the first record marked main, else the
    // first that is not an accessory) and both are marked main; without either it is registered. A record
    // with a negative category is reported ("rec.getCategory() >= 0") and not stored.
    void setMainMatRecord(matRecord& record);

    // The floor number every registration stamps on its record.
    static std::int16_t currentFloorId;

    // The outline that limits the list to a part of the plan, or null. Not owned.
    polyLine* getMatPoly() const { return matPoly; }
    void setMatPoly(polyLine* outline) { matPoly = outline; }

    // The plan the list is made for, or null for a list of no plan (an object's components). Objects ask
    // the layers of its document whether they take part. Not owned.
    basePlan* getPlan() const { return mPlan; }
    void setPlan(basePlan* plan) { mPlan = plan; }

private:
    std::uint32_t shownCategories = kAllCategories;
    std::array<std::vector<matRecord>, kCategories> mRecords;
    bool isMaster = false;
    bool changed = false;
    std::uint32_t acceptedCategories = kAllCategories;
    polyLine* matPoly = nullptr;
    basePlan* mPlan = nullptr;
    matColInfoMap mColumns;
    std::string mName;
    bool forDisplay = true;

    void readCategory(baseIOStream& stream, std::vector<matRecord>& records);
    void registerUnknownMaterial(short category, int typeCode, double quantity, const char* text);
    // Whether the list takes records of the category; a category outside 0 to 31 is reported.
    bool acceptsCategory(short category) const;
    // The record that a registration writes: a free slot of the category, else a new record at its end.
    std::size_t newRecordSlot(short category, const matRecord& record, RegRecordResult& result);
};
