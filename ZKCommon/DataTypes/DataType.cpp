#include "ZKCommon/DataTypes/DataType.h"

std::string DataType::getDescription() const
{
    switch (mType) {
    case DataTypes::kUninitialized:
        return "uninitialized";
    case DataTypes::kUnknown:
        return "unknown";
    case DataTypes::kBool:
        return "bool";
    case DataTypes::kInt:
        return "int";
    case DataTypes::kDouble:
        return "double";
    case DataTypes::kLong:
        return "long";
    case DataTypes::kShort:
        return "short";
    case DataTypes::kString:
        return "string";
    }
    return "error";
}
