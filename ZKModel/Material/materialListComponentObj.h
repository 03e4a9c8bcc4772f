#pragma once
// materialListComponentObj: the part of an object that takes part in the materials list and keeps its own
// records there: the records of its child accessories, and whether the cached main record is still valid.
//
// ScheduleObject: the part of an object that can appear in schedules (the include-in-schedule flag).
//
// matRecordComparator, fromMasterComparator, toMasterComparator: the record comparisons of the materials
// list (matching records against each other, from and to the master list), stateless function objects whose
// comparison operations the materials list defines.

#include <vector>

#include "ZKModel/MaterialsList/matRecord.h"

class baseIOStream;

class materialListComponentObj
{
public:
    materialListComponentObj() = default;
    materialListComponentObj(const materialListComponentObj&) = default;
    materialListComponentObj& operator=(const materialListComponentObj&) = default;
    virtual ~materialListComponentObj();

    const std::vector<matRecord>& getChildAccesories() const { return mChildAccessories; }
    // Appends a copy (the same accessory twice gives two copies).
    void addChildAccessory(const matRecord& accessory) { mChildAccessories.push_back(accessory); }
    void clearChildAccessories() { mChildAccessories.clear(); }

    bool isCachedMainMatRecordValid() const { return mCachedMainMatRecordValid; }
    void invalidateCachedMainMatRecord() const { mCachedMainMatRecordValid = false; }
    // The cached main record (meaningful while valid); caching a record makes the cache valid.
    const matRecord& getCachedMainMatRecord() const { return mCachedMainMatRecord; }
    void setCachedMainMatRecord(const matRecord& record) const
    {
        mCachedMainMatRecord = record;
        mCachedMainMatRecordValid = true;
    }

protected:
    // Set by the object when it has cached its main record.
    mutable bool mCachedMainMatRecordValid = false;

private:
    std::vector<matRecord> mChildAccessories;
    mutable matRecord mCachedMainMatRecord;
};

class ScheduleObject
{
public:
    ScheduleObject() = default;
    ScheduleObject(const ScheduleObject&) = default;
    ScheduleObject& operator=(const ScheduleObject&) = default;
    virtual ~ScheduleObject();

    bool getIncludeInSchedule() const { return mIncludeInSchedule; }
    void setIncludeInSchedule(bool include) { mIncludeInSchedule = include; }
    // Takes the flag of the kind's default object.
    void updateScheduleObjectFromDefault(const ScheduleObject& source) { mIncludeInSchedule = source.mIncludeInSchedule; }
    bool operator==(const ScheduleObject& other) const { return mIncludeInSchedule == other.mIncludeInSchedule; }

    // Stream form: the include-in-schedule flag, one byte, read only from version 1771 on (older objects keep
    // true).
    static constexpr int kFirstVersionWithIncludeFlag = 1771;
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    bool mIncludeInSchedule = true;
};

class matRecordComparator
{
public:
    matRecordComparator() = default;
    matRecordComparator(const matRecordComparator&) = default;
    matRecordComparator& operator=(const matRecordComparator&) = default;
    virtual ~matRecordComparator();
};

class fromMasterComparator : public matRecordComparator
{
public:
    fromMasterComparator() = default;
    fromMasterComparator(const fromMasterComparator&) = default;
    fromMasterComparator& operator=(const fromMasterComparator&) = default;
    ~fromMasterComparator() override;
};

class toMasterComparator : public matRecordComparator
{
public:
    toMasterComparator() = default;
    toMasterComparator(const toMasterComparator&) = default;
    toMasterComparator& operator=(const toMasterComparator&) = default;
    ~toMasterComparator() override;
};
