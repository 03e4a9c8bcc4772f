#pragma once
// matExtra: the component records of an object, a small materials list of its own that is never for display,
// with a flag stored beside it.
//
// materialListComponentObj: the part of an object that keeps its own materials-list components, which the
// user can edit and which travel with the object in plan files: the components, the records of its child
// accessories, and a cache of the object's main record. Copying, assigning or reading one stamps it as the
// generator of every descendant record of its components, so that merging tells accessories of one object
// from those of another.
//
// ScheduleObject: the part of an object that can appear in schedules (the include-in-schedule flag).
//
// matRecordComparator, fromMasterComparator, toMasterComparator: the record comparisons of the materials
// list (matching records against each other, from and to the master list), stateless function objects whose
// comparison operations the materials list defines.

#include <cstdint>
#include <memory>
#include <vector>

#include "ZKModel/MaterialsList/matRecord.h"

class baseIOStream;
class materialList;

class matExtra
{
public:
    // From this version on the components are stored whole; older forms kept them apart.
    static constexpr int kFirstVersionWithStoredList = 499;

    // An empty components list with no columns, not for display, and flag 0.
    matExtra();
    // The components list is copied (not for display) with the flag; assigning to itself does nothing.
    matExtra(const matExtra& other);
    matExtra& operator=(const matExtra& other);
    ~matExtra();

    materialList* getComponentsList() { return meMaterials.get(); }
    const materialList* getComponentsList() const { return meMaterials.get(); }
    // The main record of a category of the components, and taking its place.
    bool getMainMatRecord(matRecord& record, short category) const;
    void setMainMatRecord(matRecord& record);

    std::uint8_t getExtraFlag() const { return mExtraFlag; }
    void setExtraFlag(std::uint8_t flag) { mExtraFlag = flag; }

    // The list in its own stored form, written without its column set, then the flag. The forms before 499
    // (annotation and accessory blocks) are refused with unsupportedVersion.
    void read(baseIOStream& stream);
    void write(baseIOStream& stream);

private:
    std::unique_ptr<materialList> meMaterials;
    std::uint8_t mExtraFlag = 0;
};

class materialListComponentObj
{
public:
    static constexpr int kFirstVersionWithComponents = 503;
    static constexpr int kFirstVersionWithChildAccessories = 1519;

    materialListComponentObj() = default;
    // Copying takes the components, the cached record (marked not valid) and the child accessories, then
    // stamps the copy as the generator of its components' descendant records.
    materialListComponentObj(const materialListComponentObj& other);
    materialListComponentObj& operator=(const materialListComponentObj& other);
    virtual ~materialListComponentObj();

    matExtra& getComponents() { return mComponents; }
    const matExtra& getComponents() const { return mComponents; }
    // The caller may change the components: the cached main record stops being valid.
    materialList* getComponentsList();
    const materialList* getComponentsList() const { return mComponents.getComponentsList(); }
    // The components become a copy of `extra`; the cached main record stops being valid.
    void setComponents(const matExtra& extra);

    const std::vector<matRecord>& getChildAccesories() const { return mChildAccessories; }
    // Appends a copy (the same accessory twice gives two copies).
    void addChildAccessory(const matRecord& accessory) { mChildAccessories.push_back(accessory); }
    void clearChildAccessories() { mChildAccessories.clear(); }

    bool isCachedMainMatRecordValid() const { return mCachedMainMatRecordValid; }
    void invalidateCachedMainMatRecord() const { mCachedMainMatRecordValid = false; }
    // Copies the cached main record into `record` while it is valid.
    bool getCachedMainMatRecord(matRecord& record) const;
    void setCachedMainMatRecord(const matRecord& record) const
    {
        mCachedMainMatRecord = record;
        mCachedMainMatRecordValid = true;
    }

    // The components from version 503 on, the child accessories (int32 count, then the record bodies) from
    // 1519 on. After reading, the cached record is not valid and the generator is stamped.
    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream);

private:
    matExtra mComponents;
    mutable matRecord mCachedMainMatRecord;
    mutable bool mCachedMainMatRecordValid = false;
    std::vector<matRecord> mChildAccessories;

    void stampGenerator();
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
