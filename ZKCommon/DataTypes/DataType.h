#pragma once
// A tag that says which kind of value a named value holds.

#include <cstdint>
#include <string>

namespace DataTypes {
enum kDataType : std::int32_t
{
    kUninitialized = 0,
    kUnknown = 1,
    kBool = 2,
    kInt = 3,
    kDouble = 4,
    kLong = 5,
    kShort = 6,
    kString = 7,
};
} // namespace DataTypes

class DataType
{
public:
    DataType() = default;

    void setType(DataTypes::kDataType type) { mType = type; }
    bool isType(DataTypes::kDataType type) const { return mType == type; }
    bool hasType() const { return mType != DataTypes::kUninitialized; }
    void typeCheck() const {}
    // "uninitialized", "unknown", "bool", "int", "double", "long", "short", "string"; "error" for any other kind.
    std::string getDescription() const;

private:
    DataTypes::kDataType mType = DataTypes::kUninitialized;
};
