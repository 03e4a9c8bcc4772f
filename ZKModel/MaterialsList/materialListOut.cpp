// Turning a material and a quantity of it into a materials-list record: the size text and the count follow the
// material's list unit kind.

#include <cmath>
#include <string>
#include <vector>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/MaterialsList/matIO.h"
#include "ZKModel/MaterialsList/materialList.h"

namespace material_list_out_detail {

constexpr const char* kSource = "MaterialsList/MaterialList";
constexpr long kUnknownMaterialMessage = 272032156;
constexpr unsigned kUnknownMaterialString = 8884;
constexpr unsigned kUnknownObjectString = 8885;
constexpr int kFormatCount = 19;
constexpr double kSmallestDivisor = 0.01;
constexpr double kCubicInchesPerFoot = 1728.0;

// The base units the counts are kept in.
constexpr std::int8_t kNoUnit = 0;
constexpr std::int8_t kSquareUnits = 5;
constexpr std::int8_t kCubicFeet = 7;
constexpr std::int8_t kCubicYardsOrMetres = 8;
constexpr std::int8_t kLengthUnits = 11;
constexpr std::int8_t kQuarters = 13;

// The size format texts of the current unit system, read from the materials definitions on first use.
const std::string& sizeFormat(int kind)
{
    static const std::vector<std::string> imperial = matIO::readListStatic("WALLDIMEN", kFormatCount);
    static const std::vector<std::string> metric = matIO::readListStatic("WALLDIMENM", kFormatCount);
    static const std::string none;
    const std::vector<std::string>& formats = sm_index == 0 ? imperial : metric;
    return kind >= 0 && kind < kFormatCount ? formats[kind] : none;
}

// The format with each "%s" replaced by the next argument (an empty text once they run out).
std::string fillFormat(const std::string& format, const std::vector<std::string>& arguments)
{
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 2, "%s") == 0) {
            text += next < arguments.size() ? arguments[next++] : std::string();
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

std::int32_t nearest(double value)
{
    return static_cast<std::int32_t>(std::nearbyint(value));
}

// The quantity divided by a piece; the quantity itself when the piece is too small to count by.
double perPiece(double quantity, double piece)
{
    return std::fabs(piece) <= kSmallestDivisor ? quantity : quantity / piece;
}

std::string sizeOrEmpty(std::int32_t size)
{
    return size > 0 ? s16String(size) : std::string();
}

// The size text, base unit and count of a material; `counted` stays false for a kind without a count.
struct Quantity
{
    std::string sizeText;
    std::int8_t baseUnit = kNoUnit;
    std::int32_t count = 0;
    bool counted = true;
    bool subtracts = false;
};

// Boards and sheets of two whole-foot sides (whole inches while both are under two feet), counted in quarters.
Quantity sheetQuantity(const matDesc& material, double quantity, std::int32_t size)
{
    const double a = material.getPatternLength();
    const double b = material.getPatternHeight();
    const std::int32_t third = size != 0 ? size : material.getFrameThickness();
    std::string format = sizeFormat(3);
    std::vector<std::string> sides;
    if (sm_index != 0) {
        sides = {std::to_string(static_cast<int>(a)), std::to_string(static_cast<int>(b))};
    } else if (a * sm_frac < 24.0 && b * sm_frac < 24.0) {
        sides = {std::to_string(nearest(a * sm_frac)), std::to_string(nearest(b * sm_frac))};
        for (char& c : format)
            if (c == '\'')
                c = '"';
    } else {
        sides = {std::to_string(nearest(a * sm_frac / 12.0)), std::to_string(nearest(b * sm_frac / 12.0))};
    }
    sides.push_back(s16String(third));
    double piece = 0.25 * a * b * sm_frac * sm_frac;
    if (std::fabs(piece) < 1.0)
        piece = 1.0;
    return {fillFormat(format, sides), kQuarters, static_cast<std::int32_t>(std::ceil(quantity / piece)), true,
            quantity <= 0.0};
}

// Tiles of the shapes of kinds 13 to 15: octagons, hexagons and rectangles.
double tileArea(int kind, double a, double b, double gap)
{
    if (kind == 13) {
        const double side = (a + gap / (1.0 + std::sqrt(2.0))) * 2.414213562 * sm_frac;
        return 0.5 * side * side;
    }
    if (kind == 14) {
        const double side = a + 0.5 * gap / 0.866025403;
        return 2.598076209 * side * side * sm_frac * sm_frac;
    }
    return a * b * sm_frac * sm_frac;
}

Quantity quantityOf(const matDesc& material, double quantity, std::int32_t size, double depth)
{
    const int kind = material.getMatListType();
    const double a = material.getPatternLength();
    const double b = material.getPatternHeight();
    const std::int32_t c = material.getFrameThickness();
    const double gap = material.getPatternGap();
    const std::string& format = sizeFormat(kind == 19 ? 5 : kind);
    switch (kind) {
    case 1:
    case 8:
    case 12:
        return {fillFormat(format, {s16String(static_cast<std::int32_t>(a)), s16String(static_cast<std::int32_t>(b)),
                                    s16String(size != 0 ? size : c)}),
                kNoUnit, nearest(perPiece(quantity, (a + gap) * sm_frac * (b + gap) * sm_frac))};
    case 2: {
        const double length = a + gap == 0.0 ? 1.0 : a + gap;
        return {fillFormat(format, {s16String(static_cast<std::int32_t>(a))}), kLengthUnits,
                nearest(quantity / (length * sm_frac))};
    }
    case 3:
        return sheetQuantity(material, quantity, size);
    case 6:
        return {fillFormat(format, {sizeOrEmpty(size)}), sm_index == 0 ? kCubicFeet : kCubicYardsOrMetres,
                nearest(quantity * depth / (sm_index == 0 ? kCubicInchesPerFoot : sm_cufact))};
    case 7:
    case 17:
        return {fillFormat(format, {sizeOrEmpty(size)}), kCubicYardsOrMetres, nearest(quantity * depth / sm_cufact)};
    case 9:
    case 11:
        return {fillFormat(format, {s16String(static_cast<std::int32_t>(a)), s16String(static_cast<std::int32_t>(b)),
                                    s16String(c)}),
                kSquareUnits, nearest(quantity / sm_sqfact)};
    case 13:
    case 14:
    case 15:
        return {fillFormat(format, {s16String(static_cast<std::int32_t>(a)), s16String(size)}), kNoUnit,
                nearest(perPiece(quantity, tileArea(kind, a, b, gap)))};
    case 5:
    case 10:
    case 16:
    case 18:
    case 19: {
        const std::int32_t count = nearest(quantity / sm_sqfact);
        return {fillFormat(format, {sizeOrEmpty(size)}), kSquareUnits, count, true, count < 0};
    }
    default:
        return {std::string(), kNoUnit, 0, false};
    }
}

} // namespace material_list_out_detail

void materialList::materialOut(short category, int typeCode, std::shared_ptr<matDesc> material, double amount,
                               std::int32_t size, double thickness, const char* typeStyle)
{
    namespace d = material_list_out_detail;
    if (!material) {
        registerUnknownMaterial(category, typeCode, amount, typeStyle);
        return;
    }
    const d::Quantity quantity = d::quantityOf(*material, amount, size, thickness);
    if (!quantity.counted)
        return;
    matRecord record;
    record.type = typeCode;
    record.style = material->getIndex();
    const bool hasText = typeStyle != nullptr && *typeStyle != '\0';
    record.typeStyle = hasText ? std::string(typeStyle) : material->getMaterialName();
    if (hasText)
        record.addTypeStyleText(material->getMaterialName());
    if (const ManufacturerObjectInfo* const maker = material->getManufacturerObjectInfoPtr())
        record.setMatRecordManufacturerName(maker->getManufacturerName());
    record.setSize(quantity.sizeText);
    record.setBaseUnit(quantity.baseUnit);
    std::int32_t counter = quantity.subtracts ? quantity.count : 0;
    registerRecord(record, category, counter, quantity.count, false, false, false);
}

void materialList::registerUnknownMaterial(short category, int typeCode, double quantity, const char* text)
{
    namespace d = material_list_out_detail;
    matRecord record;
    record.type = typeCode;
    const bool hasText = text != nullptr && *text != '\0';
    record.typeStyle = StringUtils::loadString(d::kUnknownMaterialString) + " ( " +
                       (hasText ? std::string(text) : StringUtils::loadString(d::kUnknownObjectString)) + " ) ";
    std::int32_t counter = 0;
    registerRecord(record, category, counter, d::nearest(quantity), false, false, false);
    error::MessagingSystem::control().notifySafely(d::kSource, __LINE__, error::warningTrait,
                                                   d::kUnknownMaterialMessage, "");
}
