#include "source/GenPlanInfo.h"

#include "ZKCommon/DataTypes/userInfo.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/IO/BitSetIO.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/StreamReading.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Imaging/ImageUtils.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Layer/LayerSetDefaults.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Numeric/NumberFormatter.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Dimension/TemporaryDimensionDefaults.h"
#include "ZKModel/Edit/editGrid.h"
#include "ZKModel/Image/Backdrop.h"
#include "ZKModel/Material/matCategory.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Text/fontTable.h"
#include "source/Document.h"
#include "source/PlanDefaultsOwner.h"

#include <algorithm>
#include <stdexcept>
#include <cmath>

namespace gen_plan_info_stream_detail {

constexpr unsigned kNoticeString = 2891;
constexpr const char* kPreVersion10 = "Pre Version 10";
constexpr std::int16_t kDefaultStampA = 10;
constexpr std::int16_t kDefaultStampB = 258;
constexpr std::int32_t kLegacyBackdropSize = 360;
constexpr unsigned kMetricOption = 32;
// The smallest entry of the dropped tail list: 4 bytes, 7 int32 and two empty strings.
constexpr std::size_t kSmallestTailEntry = 4 + 7 * 4 + 2 * 5;

// Sets the stream's current plan and object aside while the record is read, however the read ends.
class NoCurrentPlan
{
public:
    explicit NoCurrentPlan(baseIOStream& stream) : mStream(stream), mSaved(stream.getReadingContext())
    {
        ReadingContext cleared = mSaved;
        cleared.currentPlan = nullptr;
        cleared.currentBasePlan = nullptr;
        stream.setReadingContext(cleared);
    }
    ~NoCurrentPlan() { mStream.setReadingContext(mSaved); }
    NoCurrentPlan(const NoCurrentPlan&) = delete;
    NoCurrentPlan& operator=(const NoCurrentPlan&) = delete;

private:
    baseIOStream& mStream;
    ReadingContext mSaved;
};

std::string applicationTitleText()
{
    const ApplicationManagerDLLInterface* const application = getApplicationManager();
    return application != nullptr ? application->getTitleText() : std::string();
}

using stream_reading::readValue;
using stream_reading::skipIf;

// A stored count of members that this program cannot hold yet: only an empty one can be read.
void expectNothingStored(std::int64_t count)
{
    if (count != 0)
        throw baseIOStream::badFormat;
}

void expectAbsent(baseIOStream& stream)
{
    expectNothingStored(readValue<std::uint8_t>(stream));
}

std::string readStoredString(baseIOStream& stream)
{
    std::string text;
    stream.readString(text);
    return text;
}

// The list of 88-byte records that older programs kept at the end of the record, read and dropped.
void skipObsoleteTail(baseIOStream& stream)
{
    auto const count = readValue<std::int32_t>(stream);
    stored_count::checkStoredCount(stream, count, kSmallestTailEntry);
    for (std::int32_t i = 0; i < count; ++i) {
        stream.skip(4 + 7 * 4);
        readStoredString(stream);
        readStoredString(stream);
    }
    if (stream.getVersion() > 1440)
        stream.skip(4);
}

} // namespace gen_plan_info_stream_detail

// ---- Writing

baseIOStream& genPlanInfo::write(baseIOStream& stream)
{
    prepareForWrite(stream);
    writeHead(stream);
    writeMaterials(stream);
    writeTail(stream);
    return stream;
}

// The default objects are written as they stand: making the missing ones first needs the current set of
// every annotation kind, and the plan does not have the classes of them all.
void genPlanInfo::prepareForWrite(baseIOStream& stream)
{
    setupRoleMaterials(stream.getReadingContext().currentPlan);
    clearUnusedRoles();
}

void genPlanInfo::writeHead(baseIOStream& stream)
{
    namespace d = gen_plan_info_stream_detail;
    Manageable::write(stream);
    Streamable::write(stream);
    subDocInfo::write(stream);
    stream.writeString(d::applicationTitleText());
    stream.writeString(StringUtils::loadString(d::kNoticeString));
    stream << stampB << stampA;
    bit_set_io::writeBitSet(stream, options);
    stream << static_cast<std::uint8_t>(statusFlags & 7U) << exteriorWallType << interiorWallType;
    stream << static_cast<std::int16_t>(getNumMaterials()) << zeroWord;
    for (double value : eightDoubles)
        stream << value;
    stream << percentA << percentB << percentC << sceneByte;
    view3DOptions.color.write(stream);
    for (std::uint8_t value : view3DOptions.bytes)
        stream << value;
    stream << static_cast<std::int32_t>(view3DOptions.switches.size());
    for (const auto& [key, value] : view3DOptions.switches)
        stream << key << value;
    stream << valueA << valueB << valueC << transientFlag;
    backdrop->write(stream);
}

void genPlanInfo::writeMaterials(baseIOStream& stream)
{
    for (std::int16_t role : roleMaterials)
        stream << role;
    if (!materialLists.empty())
        throw std::runtime_error("material lists cannot be stored");
    stream << std::int32_t{0};
    defaults->write(stream);
    stream << std::int32_t{0}; // symbol records
    stream << static_cast<std::int32_t>(materialLayers.size());
    for (MaterialLayers& layers : materialLayers)
        layers.write(stream);
    stream << std::int32_t{0}; // cameras
    stream.writeString(textMacros->write());
    stream << std::int32_t{0}; // lights
    FilePatternTable& patterns = getFilePatterns();
    stream << static_cast<std::int16_t>(patterns.size());
    for (filePattern& pattern : patterns)
        pattern.write(stream);
    stream << std::uint8_t{1} << static_cast<std::int32_t>(materials.size());
    for (const MaterialTable::Entry& material : materials.entries()) {
        stream << static_cast<std::uint8_t>(material ? 1 : 0);
        if (material)
            material->writeObject(stream, true);
    }
    stream << static_cast<std::uint8_t>(materialCategories ? 1 : 0);
    if (materialCategories)
        materialCategories->write(stream);
    stream << pruneUnusedBlocks;
    blocks.write(stream);
}

void genPlanInfo::writeTail(baseIOStream& stream)
{
    stream << std::uint8_t{0} << std::uint8_t{0}; // framing and truss specifications
    layerGroup->write(stream);
    stream << std::uint8_t{0}; // roof specification
    activitySessions.write(stream);
    stream << dimensionSizeA << dimensionSizeB << smallSize << smallFlag << snapDistance;
    fineGrid->write(stream);
    coarseGrid->write(stream);
    layerSetDefaults->write(stream);
    stream << runningValue;
    ownerInfo->write(stream);
    clientInfo->write(stream);
    stream << flagA << flagB;
    lineStyles.write(stream);
    stream << flagC;
    temporaryDimensionDefaults->write(stream);
    numberFormat->write(stream);
    layerId.write(stream);
    stream << std::int32_t{0} << std::int32_t{0};
}

// ---- Reading

baseIOStream& genPlanInfo::read(baseIOStream& stream)
{
    gen_plan_info_stream_detail::NoCurrentPlan const noPlan(stream);
    int const v = stream.getVersion();
    readHead(stream);
    readDisplaySettings(stream);
    if (v >= 300)
        readRoles(stream);
    readDefaultsAndMaterials(stream);
    applyOldDefaults(v);
    if (v < 939)
        ensureWallFrameSpec();
    if (v >= 942) {
        activitySessions.read(stream);
        if (!stream.isForUndo())
            activitySessions.closeOpenSessions(true);
    }
    readDimensionBlock(stream);
    readSnapAndLegacyDimensions(stream);
    readGridsAndRecords(stream);
    readStylesAndFormats(stream);
    return stream;
}

void genPlanInfo::readHead(baseIOStream& stream)
{
    int const v = stream.getVersion();
    if (v >= 1062)
        Manageable::read(stream);
    else if (managedDocument* document = stream.getManagedDocumentPtr())
        setManager(*document);
    if (v >= 300)
        Streamable::read(stream);
    if (v >= 963)
        subDocInfo::read(stream);
    if (v >= 973)
        readVersionBlock(stream);
    if (v >= 1102) {
        auto const stored = gen_plan_info_stream_detail::readValue<std::uint8_t>(stream);
        statusFlags = static_cast<std::uint8_t>((statusFlags & ~0x7U) | (stored & 0x6U));
    }
}

void genPlanInfo::readVersionBlock(baseIOStream& stream)
{
    namespace d = gen_plan_info_stream_detail;
    int const v = stream.getVersion();
    versionText = v < 1066 ? std::string(d::kPreVersion10) : d::readStoredString(stream);
    if (v >= 1360)
        d::readStoredString(stream);
    stream >> stampB >> stampA;
    if (stampA == 0 && stampB == 0) {
        stampB = d::kDefaultStampB;
        stampA = d::kDefaultStampA;
    }
    bit_set_io::readBitSet(stream, options);
    repairOptions(v);
}

void genPlanInfo::repairOptions(int version)
{
    namespace d = gen_plan_info_stream_detail;
    if ((stampB & 0x100) != 0) {
        if (version < 821 && !options.test(d::kMetricOption)) {
            options.set(16, options.test(0));
            options.reset(0);
            options.set(18);
        }
        options.set(81);
    }
    Units::changeUnits(options.test(d::kMetricOption));
    if (options.test(d::kMetricOption)) {
        if (options.test(16)) {
            options.reset(16);
            options.set(18);
        }
        unsigned const kept = options.test(43) ? 43 : options.test(44) ? 44 : options.test(45) ? 45 : 42;
        for (unsigned bit = 42; bit <= 45; ++bit)
            options.set(bit, bit == kept);
    }
    if (version < 1370)
        for (unsigned bit = 84; bit <= 87; ++bit)
            options.reset(bit);
}

void genPlanInfo::readDisplaySettings(baseIOStream& stream)
{
    namespace d = gen_plan_info_stream_detail;
    int const v = stream.getVersion();
    d::skipIf(stream, v < 300, 8);
    d::skipIf(stream, v < 1731, 2);
    stream >> exteriorWallType;
    if (v >= 612)
        stream >> interiorWallType;
    if (v < 1636) {
        std::array<std::int16_t, 8> thicknesses{};
        for (std::int16_t& value : thicknesses)
            stream >> value;
        defaultWallThickness = thicknesses[sm_index != 0 ? 5 : 1];
    }
    d::skipIf(stream, v < 300, 8);
    stream.skip(2);
    d::skipIf(stream, v < 300, 10);
    stream >> zeroWord;
    for (double& value : eightDoubles)
        stream >> value;
    d::skipIf(stream, v < 300, 22);
    if (v < 1502)
        view3DOptions.color.read(stream);
    stream >> percentA >> percentB >> percentC;
    if (v < 1819) {
        percentA = static_cast<std::uint8_t>(percentA >> 1);
        percentB = static_cast<std::uint8_t>(percentB >> 1);
        percentC = static_cast<std::uint8_t>(percentC >> 1);
    }
    if (v >= 1828)
        stream >> sceneByte;
    d::skipIf(stream, v < 300, 1);
    readLegacyViewOptionWord(stream);
    d::skipIf(stream, v < 328, 4);
    d::skipIf(stream, v < 300, 4);
    d::skipIf(stream, v < 328, 2);
    d::skipIf(stream, v < 300, 4);
    d::skipIf(stream, v >= 160 && v < 328, 2);
    d::skipIf(stream, v >= 160 && v < 300, 14);
    if (v >= 165) {
        stream >> valueA >> valueB;
        d::skipIf(stream, v < 300, 10);
    }
    if (v >= 464)
        stream >> valueC;
    std::int32_t width = d::kLegacyBackdropSize;
    std::int32_t height = d::kLegacyBackdropSize;
    if (v >= 476 && v < 1401)
        stream >> width >> height;
    if (v >= 686)
        stream >> transientFlag;
    transientFlag = 0;
    if (v >= 187)
        readBackdrop(stream, width, height);
}

void genPlanInfo::readLegacyViewOptionWord(baseIOStream& stream)
{
    if (stream.getVersion() >= 1502) {
        view3DOptions.color.read(stream);
        for (std::uint8_t& value : view3DOptions.bytes)
            stream >> value;
        auto const count = gen_plan_info_stream_detail::readValue<std::int32_t>(stream);
        stored_count::checkStoredCount(stream, count, 5);
        view3DOptions.switches.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            auto const key = gen_plan_info_stream_detail::readValue<std::int32_t>(stream);
            stream >> view3DOptions.switches[key];
        }
        return;
    }
    auto const word = gen_plan_info_stream_detail::readValue<std::uint16_t>(stream);
    auto const bit = [word](unsigned n) { return static_cast<std::uint8_t>((word >> n) & 1U); };
    view3DOptions.bytes = {bit(2), bit(3), static_cast<std::uint8_t>((word & 0x12U) != 0 ? 1 : 0), bit(6)};
    if (bit(1) == 0)
        view3DOptions.switches[6] = 0;
    if (bit(4) == 0)
        view3DOptions.switches[0] = 0;
}

void genPlanInfo::readBackdrop(baseIOStream& stream, std::int32_t width, std::int32_t height)
{
    int const v = stream.getVersion();
    gen_plan_info_stream_detail::skipIf(stream, v < 300, 12);
    if (v >= 1401) {
        backdrop->read(stream);
        return;
    }
    fileString name;
    name.read(stream);
    if (!stream.isForUndo())
        name = ImageUtils::findImageFile(name, true);
    backdrop->setFileName(name, Backdrop::keepName);
    backdrop->setAngles(width, height);
}

// Roles read from a file count as set up, so that the next write does not replace them.
void genPlanInfo::readRoles(baseIOStream& stream)
{
    int const v = stream.getVersion();
    roleMaterialsReady = 1;
    if (v > 1533) {
        for (std::int16_t& role : roleMaterials)
            stream >> role;
        return;
    }
    std::int32_t const count = v < 300 ? 48 : gen_plan_info_stream_detail::readValue<std::int16_t>(stream);
    stored_count::checkStoredCount(stream, count, sizeof(std::int16_t));
    for (std::int32_t i = 0; i < count; ++i) {
        auto const role = gen_plan_info_stream_detail::readValue<std::int16_t>(stream);
        if (static_cast<unsigned>(i) < kNumRoles)
            roleMaterials[static_cast<std::size_t>(i)] = role;
    }
    repairRoleMaterials(v);
}

void genPlanInfo::readDefaultsAndMaterials(baseIOStream& stream)
{
    namespace d = gen_plan_info_stream_detail;
    int const v = stream.getVersion();
    if (v >= 469)
        d::expectNothingStored(d::readValue<std::int32_t>(stream)); // material lists
    if (v >= 943)
        defaults->read(stream);
    else if (v >= 605)
        d::expectNothingStored(d::readValue<std::int32_t>(stream)); // the old schedule table
    if (v >= 820)
        d::expectNothingStored(d::readValue<std::int32_t>(stream)); // symbol records
    if (v < 939)
        return;
    readMaterialLayers(stream);
    if (v < 1044) {
        std::uint8_t present = 0;
        stream >> present;
        legacyFontTable.reset(present != 0 ? StreamableFactory::readObjectAs<fontTable>(stream, true) : nullptr);
    }
    if (v >= 1615)
        d::expectNothingStored(d::readValue<std::int32_t>(stream)); // cameras
    if (v >= 1666)
        textMacros->read(d::readStoredString(stream));
    if (v >= 1703 && v < 1727)
        d::readStoredString(stream); // a lumber table kept by older programs
    d::expectNothingStored(d::readValue<std::int32_t>(stream)); // lights
    auto const patternCount = d::readValue<std::int16_t>(stream);
    stored_count::checkStoredCount(stream, patternCount, 1);
    FilePatternTable& patterns = getFilePatterns();
    patterns.assign(static_cast<std::size_t>(patternCount), filePattern());
    for (filePattern& pattern : patterns)
        pattern.read(stream);
    if (d::readValue<std::uint8_t>(stream) != 0) {
        auto const count = d::readValue<std::int32_t>(stream);
        stored_count::checkStoredCount(stream, count, 1);
        if (static_cast<std::size_t>(count) > MaterialTable::kMaxIndex + 1)
            throw baseIOStream::badFormat;
        materials = MaterialTable();
        for (std::int32_t i = 0; i < count; ++i) {
            std::shared_ptr<matDesc> material;
            if (d::readValue<std::uint8_t>(stream) != 0)
                material.reset(StreamableFactory::readObjectAs<matDesc>(stream, true));
            materials.setAt(static_cast<std::int16_t>(i), material);
        }
    }
    if (d::readValue<std::uint8_t>(stream) != 0) {
        if (materialCategories)
            materialCategories->deleteAll();
        materialCategories = std::make_unique<SparsePtrArray<matCategory*>>();
        materialCategories->read(stream);
    }
    readBlocksAndSpecifications(stream);
}

void genPlanInfo::readMaterialLayers(baseIOStream& stream)
{
    namespace d = gen_plan_info_stream_detail;
    if (stream.getVersion() >= 1731) {
        auto const count = d::readValue<std::int32_t>(stream);
        stored_count::checkStoredCount(stream, count, 1);
        materialLayers.resize(static_cast<std::size_t>(count));
        for (MaterialLayers& layers : materialLayers)
            layers.read(stream);
        return;
    }
    auto const count = d::readValue<std::int16_t>(stream);
    if (count < 1)
        return;
    stored_count::checkStoredCount(stream, count, 1);
    materialLayers.clear();
    for (std::int16_t i = 0; i < count; ++i)
        materialLayers.emplace_back().read(stream);
}

void genPlanInfo::readBlocksAndSpecifications(baseIOStream& stream)
{
    namespace d = gen_plan_info_stream_detail;
    int const v = stream.getVersion();
    pruneUnusedBlocks = v >= 1785 ? d::readValue<std::uint8_t>(stream) : std::uint8_t{1};
    blocks.deleteAll();
    if (v < 1210)
        d::expectNothingStored(d::readValue<std::int32_t>(stream)); // the old block list
    else
        blocks.read(stream);
    d::expectAbsent(stream); // framing specification
    d::expectAbsent(stream); // truss specifications
    layerGroup->read(stream);
    if (v >= 940)
        d::expectAbsent(stream); // roof specification
}

void genPlanInfo::setPercentages(const std::array<std::uint8_t, 3>& percentages)
{
    percentA = percentages[0];
    percentB = percentages[1];
    percentC = percentages[2];
}

void genPlanInfo::applyOldDefaults(int v)
{
    if (v < 168) {
        percentA = percentB = percentC = 0xAA;
        sceneByte = 0;
        view3DOptions.bytes = {0, 0, 0, 0};
    }
    if (v < 187) {
        view3DOptions.bytes[2] = 1;
        percentA = static_cast<std::uint8_t>(std::min(100.0, std::round(percentA / 255.0 * 100.0)));
        percentB = 80;
        percentC = 20;
    }
    if (v < 163)
        zeroWord = 0;
    if (v < 165)
        valueA = valueB = 0;
    if (v < 464)
        valueC = 0;
}

void genPlanInfo::readDimensionBlock(baseIOStream& stream)
{
    namespace d = gen_plan_info_stream_detail;
    int const v = stream.getVersion();
    if (v < 962)
        return;
    if (v < 973)
        readVersionBlock(stream);
    d::skipIf(stream, v < 1687, 2);
    d::skipIf(stream, v < 1252, 8);
    d::skipIf(stream, v < 1686, 2);
    if (v >= 1356) {
        stream >> dimensionSizeA >> dimensionSizeB;
    } else {
        dimensionSizeA = d::readValue<std::int16_t>(stream) / static_cast<double>(sm_unit);
        dimensionSizeB = d::readValue<std::int16_t>(stream) / static_cast<double>(sm_unit);
    }
    d::skipIf(stream, v < 1072, 2);
    if (v < 1686)
        stream.skip(v >= 1356 ? 4 * 8 : 4 * 2);
    d::skipIf(stream, v < 1265, 2);
    d::skipIf(stream, v < 1685, 1);
    stream >> smallSize >> smallFlag;
    if (v < 1686) {
        options.reset(8);
        options.reset(9);
    }
}

void genPlanInfo::readSnapAndLegacyDimensions(baseIOStream& stream)
{
    namespace d = gen_plan_info_stream_detail;
    int const v = stream.getVersion();
    if (v < 963)
        return;
    stream >> snapDistance;
    d::skipIf(stream, v < 1431, 3);
    d::skipIf(stream, v < 1063, 3);
    d::skipIf(stream, v < 1681, 2);
    d::skipIf(stream, v < 1063, 8);
    if (v < 1431) {
        ColorInfo legacyColor;
        legacyColor.read(stream);
    }
    if (v < 1063) {
        ColorInfo ignored;
        ignored.read(stream);
    }
    d::skipIf(stream, v < 1258, 5);
    if (v >= 981 && v < 999)
        readPageSetupInfo(stream);
}

void genPlanInfo::readGridsAndRecords(baseIOStream& stream)
{
    int const v = stream.getVersion();
    if (v < 1083) {
        setDefaultGrids(mDocument->isLayout());
    } else {
        fineGrid->read(stream);
        coarseGrid->read(stream);
    }
    if ((stampB & 0x100) != 0)
        fineGrid->setFirstFlag(false);
    if (v >= 1258)
        layerSetDefaults->read(stream);
    if (v >= 1261)
        stream >> runningValue;
    if (v >= 1264) {
        ownerInfo->read(stream);
        clientInfo->read(stream);
    } else {
        *ownerInfo = userInfo();
        *clientInfo = userInfo();
    }
}

void genPlanInfo::readStylesAndFormats(baseIOStream& stream)
{
    int const v = stream.getVersion();
    if (v >= 1270)
        stream >> flagA >> flagB;
    if (v >= 1330)
        lineStyles.read(stream);
    layerGroup->fixBadLineStyleIndexes(static_cast<int>(lineStyles.size()));
    lineStyles.addLineStyle(lineStyle::centerlineStyle());
    if (v >= 1335)
        stream >> flagC;
    if (v >= 1497)
        temporaryDimensionDefaults->read(stream);
    if (v >= 1521)
        numberFormat->read(stream);
    if (v >= 1786)
        layerId.read(stream);
    if (v < 1343)
        flagC = 1;
    if (v >= 1352)
        gen_plan_info_stream_detail::skipObsoleteTail(stream);
}
