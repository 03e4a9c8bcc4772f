#pragma once
// matRecord: one line of a materials list, a quantity of one kind of material with its description and size.
// The fields without accessors are read and written directly by the lists and by the objects that fill records.

#include <cstdint>
#include <list>
#include <string>

#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"

class matRecord : public Streamable, public PictIOStreamable
{
public:
    // Item type number of the material (the master-list item); part of every comparison of records.
    std::int32_t type = 255;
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

    // --- Stream identity and the attributes kept beside the material code (ZKModel/Material/matRecordAccessors.cpp)
    static constexpr std::int16_t typeCode = 111;
    // The code a record writes while its keep-amount flag is set.
    static constexpr std::int16_t keepAmountTypeCode = 233;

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
    void addChildRecord(const matRecord& child) { mChildRecords.push_back(child); }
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
};
