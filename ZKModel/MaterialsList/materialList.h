#pragma once
// materialList: the container of material records of one plan (or of an object's components). Building objects
// describe themselves to it: materialOut turns a material and a quantity into a record, registerRecord adds a
// record with an amount to a category. An optional outline limits the list to a part of the plan; objects then
// list only what lies inside it.
//
// This base holds the outline; keeping, merging and counting the records is the work of the concrete lists.

#include <cstdint>
#include <memory>

class basePlan;
class matDesc;
class matRecord;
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

    materialList() = default;
    materialList(const materialList&) = delete;
    materialList& operator=(const materialList&) = delete;
    virtual ~materialList();

    // Adds a record for an object's material with the given amount (an area, a length ...) and size (the
    // thickness in small units); a null typeStyle means no description of its own.
    virtual void materialOut(short category, int typeCode, std::shared_ptr<matDesc> material, double amount,
                             std::int32_t size, double thickness, const char* typeStyle) = 0;
    // Registers the record with an amount in a category; counter carries the caller's running count.
    virtual RegRecordResult registerRecord(const matRecord& record, short category, std::int32_t& counter,
                                           std::int32_t amount, bool copyFields, bool accessoryReplaces,
                                           bool markMerged) = 0;

    // The outline that limits the list to a part of the plan, or null. Not owned.
    polyLine* getMatPoly() const { return matPoly; }
    void setMatPoly(polyLine* outline) { matPoly = outline; }

    // The plan the list is made for, or null for a list of no plan (an object's components). Objects ask
    // the layers of its document whether they take part. Not owned.
    basePlan* getPlan() const { return mPlan; }
    void setPlan(basePlan* plan) { mPlan = plan; }

private:
    polyLine* matPoly = nullptr;
    basePlan* mPlan = nullptr;
};
