#pragma once
// matRecord: one line of a materials list, a quantity of one kind of material with its description and size.
// The fields without accessors are read and written directly by the lists and by the objects that fill records.

#include <cstddef>
#include <cstdint>
#include <list>
#include <optional>
#include <string>

#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"

class baseIOStream;

class materialListComponentObj;

class matRecord : public Streamable, public PictIOStreamable
{
public:
    // Row of the record in the spreadsheet; below 1 the record has no row.
    std::int32_t sequence = -1;
    // Item type number of the material (the master-list item); part of every comparison of records.
    std::int32_t type = 255;
    // Item style number.
    std::int32_t style = 255;
    // Floor the record belongs to (-1: none).
    std::int16_t floorId = -1;
    // Unit price in hundredths of the currency unit.
    std::int32_t price = 0;
    // Count in the base unit; a negative amount marks a free slot of a list.
    std::int32_t amount = -1;
    // Multiplier of the count; never below 1.
    std::int16_t quantity = 1;
    // Extra amount (waste) in the base unit.
    std::int16_t exAmount = 0;
    // The user changed the record; its child rows are collapsed; the default-supplier record of the master
    // list; an accessory record.
    bool changed = false;
    bool collapsed = false;
    bool isDefault = false;
    bool accessory = false;
    // Description of the material (type and style as text).
    std::string typeStyle;
    // Product code and free comment of the material.
    std::string code;
    std::string comment;

    const std::string& getSize() const { return mrSize; }
    void setSize(const std::string& size) { mrSize = size; }
    // Unit in which the amount is counted (5: square feet or square decimetres).
    std::int8_t getBaseUnit() const { return mrBaseUnit; }
    void setBaseUnit(std::int8_t code) { mrBaseUnit = code; }
    // The sub-category (a column of schedules lists the material of one sub-category).
    const std::string& getSubCategory() const { return mrSubCategory; }
    void setSubCategory(const std::string& subCategory) { mrSubCategory = subCategory; }
    // The description as the user edited it; empty while it equals the type/style.
    const std::string& getEditedTypeStyle() const { return mrEditedTypeStyle; }
    void setEditedTypeStyle(const std::string& text) { mrEditedTypeStyle = text == typeStyle ? std::string() : text; }
    // The description shown: the edited one when there is one, else the type/style.
    const std::string& getDisplayTypeStyle() const
    {
        return mrEditedTypeStyle.empty() ? typeStyle : mrEditedTypeStyle;
    }
    // Whether two texts are equal once normalised (outer blanks dropped, inner runs of blanks as one, lower case).
    static bool compareStrings(const std::string& a, const std::string& b);

    // Key flags of isSameKeys and merge.
    static constexpr unsigned kTypeStyleKey = 0x0001;
    static constexpr unsigned kStyleKey = 0x0002;
    static constexpr unsigned kSizeKey = 0x0004;
    static constexpr unsigned kSupplierKey = 0x0008;
    static constexpr unsigned kManufacturerKey = 0x0010;
    static constexpr unsigned kCodeKey = 0x0020;
    static constexpr unsigned kEditedSizeKey = 0x0040;
    static constexpr unsigned kEditedTypeStyleKey = 0x0080;
    static constexpr unsigned kDisplaySizeKey = 0x0100;
    static constexpr unsigned kDisplayTypeStyleKey = 0x0200;
    static constexpr unsigned kDisplayUnitKey = 0x0400;
    static constexpr unsigned kCommentKey = 0x0800;
    static constexpr unsigned kShortSizeKey = 0x1000;
    // The keys on which plain lists and lists for display merge records.
    static constexpr unsigned kPlainKeys = 0x0007;
    static constexpr unsigned kDisplayKeys = 0x0F38;

    // The type always, then the keys the flags select.
    bool isSameKeys(const matRecord& other, unsigned flags) const;
    // The record that merging `other` into this one gives (amounts summed, children merged pairwise), or
    // nothing when the keys or the child records do not match.
    std::optional<matRecord> merge(const matRecord& other, unsigned flags) const;
    // The size (the edited one when there is one) up to its "^" without the character before it, and the
    // same joined with what follows the "^".
    std::string getShortSize() const;
    std::string getDisplaySize() const;
    // The unit names of the base unit code (empty for a code without a unit) in the current unit system.
    std::string getBaseUnitName() const;
    std::string getDefaultDisplayUnitName() const;
    // The unit chosen for the record, else the default display unit.
    std::string getDisplayUnitName() const;
    // The record merges records of different objects (not stored).
    bool getMerged() const { return mrMerged; }
    void setMerged(bool merged) { mrMerged = merged; }
    std::int16_t getRawExtra() const { return exAmount; }
    void setRawExtra(std::int16_t extra) { exAmount = extra; }
    // Sets the floor and the category of the record and of all its descendants.
    void setFloorAndCategory(std::int16_t floor, std::int16_t category);

    // --- Stream identity and the attributes kept beside the material code (ZKModel/Material/matRecordAccessors.cpp)
    static constexpr std::int16_t typeCode = 111;
    // The code a record writes while its keep-amount flag is set.
    static constexpr std::int16_t keepAmountTypeCode = 233;
    // The fewest bytes a stored record body takes (the oldest streamed form with empty texts).
    static constexpr std::size_t kSmallestStoredBytes = 58;

    matRecord() = default;
    // Copies every field; the child records are copied one by one.
    matRecord(const matRecord& other) = default;
    matRecord& operator=(const matRecord& other) = default;
    ~matRecord() override;

    std::int16_t which() const override { return typeCode; }
    std::int16_t whichIO() const override { return mKeepAmount ? keepAmountTypeCode : typeCode; }
    // While set, resetting the amount without force leaves it alone.
    bool getKeepAmount() const { return mKeepAmount; }
    void setKeepAmount(bool keep) { mKeepAmount = keep; }
    // A display unit has been chosen for the record.
    bool getDisplayUnitSet() const { return mDisplayUnitSet; }
    void setDisplayUnitSet(bool set) { mDisplayUnitSet = set; }
    const std::string& getMatRecordManufacturerName() const { return mMatRecordManufacturerName; }
    void setMatRecordManufacturerName(const std::string& name) { mMatRecordManufacturerName = name; }
    const std::list<matRecord>& getChildRecords() const { return mChildRecords; }
    std::list<matRecord>& getChildRecords() { return mChildRecords; }
    void addChildRecord(const matRecord& child) { mChildRecords.push_back(child); }
    bool hasChildRecords() const { return !mChildRecords.empty(); }

    const std::string& getSupplier() const { return mrSupplier; }
    void setSupplier(const std::string& supplier) { mrSupplier = supplier; }
    // Markup in percent, labor and equipment cost.
    double getMarkup() const { return mrMarkup; }
    void setMarkup(double markup) { mrMarkup = markup; }
    double getLabor() const { return mrLabor; }
    void setLabor(double labor) { mrLabor = labor; }
    double getEquip() const { return mrEquip; }
    void setEquip(double equip) { mrEquip = equip; }
    // The record counts in reports ("Use" column).
    bool getUseInReport() const { return mrUseInReport; }
    void setUseInReport(bool use) { mrUseInReport = use; }
    // The record the list prefers as the main record of its category.
    bool isMainRecord() const { return mrMainRecord; }
    void setMainRecord(bool main) { mrMainRecord = main; }
    std::int16_t getCategory() const { return mrCategory; }
    void setCategory(std::int16_t category) { mrCategory = category; }
    // The category the user chose; -1 for none.
    std::int16_t getEditedCategory() const { return mrEditedCategory; }
    void setEditedCategory(std::int16_t category) { mrEditedCategory = category; }
    // The stored name of the unit the amount is shown in.
    const std::string& getStoredDisplayUnit() const { return mrDisplayUnit; }
    void setStoredDisplayUnit(const std::string& unit) { mrDisplayUnit = unit; }
    // The size as the user edited it; empty while it equals the size.
    const std::string& getEditedSize() const { return mrEditedSize; }
    void setEditedSize(const std::string& size) { mrEditedSize = size == mrSize ? std::string() : size; }
    bool getShowInComponents() const { return mrShowInComponents; }
    void setShowInComponents(bool show) { mrShowInComponents = show; }
    // The component object whose components produced the record; not stored, not owned.
    const materialListComponentObj* getGeneratorID() const { return mrGeneratorID; }
    void setGeneratorID(const materialListComponentObj* generator) { mrGeneratorID = generator; }

    // The record body, without a header of its own; reading decides the layout by the stream's version.
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    // Appends " - " and the text to the type/style, lowering the capitals of words of two or more letters
    // (a single capital between non-letters, the X of 2X4, stays).
    void addTypeStyleText(const std::string& text);

private:
    std::string mrSize;
    std::string mrSubCategory;
    std::string mrEditedTypeStyle;
    std::int8_t mrBaseUnit = 0;
    bool mKeepAmount = false;
    bool mDisplayUnitSet = false;
    std::string mMatRecordManufacturerName;
    std::list<matRecord> mChildRecords;
    std::string mrSupplier;
    double mrMarkup = 0.0;
    double mrLabor = 0.0;
    double mrEquip = 0.0;
    bool mrUseInReport = true;
    bool mrMainRecord = false;
    std::int16_t mrCategory = 0;
    std::int16_t mrEditedCategory = -1;
    std::string mrDisplayUnit;
    std::string mrEditedSize;
    bool mrShowInComponents = true;
    const materialListComponentObj* mrGeneratorID = nullptr;
    bool mrMerged = false;

    void readFixedLayout(baseIOStream& stream);
    void readFieldsFrom300(baseIOStream& stream);
    void readFieldsOfLaterVersions(baseIOStream& stream);
    void readChildRecords(baseIOStream& stream);
};
