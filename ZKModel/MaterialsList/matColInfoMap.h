#pragma once
// The column set of a materials list: per column key (the column types 1 to 20 of the materials list) the
// column's place, width, heading, whether it is shown, its cell kind and whether its shown state is locked;
// and the set's type (0 none, 1 report, 2 master list, 3 the components of one object).

#include <cstdint>
#include <map>
#include <string>

class baseIOStream;

class columnInfo
{
public:
    // Cell kinds.
    static constexpr std::uint8_t kWholeNumber = 1;
    static constexpr std::uint8_t kMoney = 2;
    static constexpr std::uint8_t kPercentage = 3;
    static constexpr std::uint8_t kText = 4;
    static constexpr std::uint8_t kCheckBox = 7;

    columnInfo() = default;
    columnInfo(int number, int width, const std::string& name, bool displayed, std::uint8_t type);

    int getColNumber() const { return mNumber; }
    void setColNumber(int number) { mNumber = number; }
    int getWidth() const { return mWidth; }
    void setWidth(int width) { mWidth = width; }
    const std::string& getName() const { return mName; }
    void setName(const std::string& name) { mName = name; }
    bool getDisplayed() const { return mDisplayed; }
    void setDisplayed(bool displayed) { mDisplayed = displayed; }
    std::uint8_t getType() const { return mType; }
    void setType(std::uint8_t type) { mType = type; }
    bool getDisplayLock() const { return mDisplayLock; }
    void setDisplayLock(bool locked) { mDisplayLock = locked; }

    bool operator==(const columnInfo& other) const = default;

    // Without the display-lock byte before version 453 (the lock then stays clear).
    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;

private:
    std::int32_t mNumber = 0;
    std::int32_t mWidth = 0;
    std::string mName;
    bool mDisplayed = false;
    std::uint8_t mType = 0;
    bool mDisplayLock = false;
};

class matColInfoMap
{
public:
    enum type : std::int32_t {
        none = 0,
        report = 1,
        master = 2,
        components = 3,
    };

    // Column keys the stored forms of older versions are completed with.
    static constexpr std::int32_t kFloorKey = 3;
    static constexpr std::int32_t kDescriptionKey = 5;
    static constexpr std::int32_t kLaborKey = 12;
    static constexpr std::int32_t kDefaultKey = 15;
    static constexpr std::int32_t kEquipmentKey = 19;
    static constexpr std::int32_t kUseKey = 20;

    matColInfoMap() = default;

    std::int32_t getType() const { return mType; }
    void setType(std::int32_t setType) { mType = setType; }

    const std::map<std::int32_t, columnInfo>& entries() const { return mEntries; }
    bool empty() const { return mEntries.empty(); }
    // The column of a key, or null.
    const columnInfo* find(std::int32_t key) const;
    columnInfo* find(std::int32_t key);
    // Writes the column under its key, replacing one that is there.
    void set(std::int32_t key, const columnInfo& column) { mEntries[key] = column; }

    bool operator==(const matColInfoMap& other) const = default;

    // Reading empties the set first and completes the forms of older versions (see the .cpp).
    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;

private:
    std::map<std::int32_t, columnInfo> mEntries;
    std::int32_t mType = none;

    void readType(baseIOStream& stream);
    void addEquipmentColumn();
    void settleTypeOfOldSet();
};
