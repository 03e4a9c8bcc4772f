#include "ZKModel/Text/labelInfo.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Interfaces/OpeningFlagsInterface.h"

namespace label_info_detail {

constexpr int kLastVersionWithoutLabel = 673;
constexpr int kFirstVersionWithCurrentMacros = 1655;
constexpr int kFirstVersionWithoutComponentCodeType = 1742;
constexpr std::int16_t kImperialStepsPerInch = 16;
constexpr double kImperialLabelHeight = 2.5;
constexpr double kMetricLabelHeight = 6.0;
const char* const kComponentCodeMacro = "%component_code%";

bool isContinuationByte(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that `lead` starts, or 0 when it starts none.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

bool isUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t j = 1; j < length; ++j)
            if (!isContinuationByte(static_cast<unsigned char>(text[i + j])))
                return false;
        i += length;
    }
    return true;
}

// The first `count` characters: UTF-8 characters for a UTF-8 text, bytes for any other.
std::string firstCharacters(const std::string& text, std::size_t count)
{
    if (!isUtf8(text))
        return text.substr(0, count);
    std::size_t end = 0;
    for (std::size_t kept = 0; kept < count && end < text.size(); ++kept)
        end += sequenceLength(static_cast<unsigned char>(text[end]));
    return text.substr(0, end);
}

} // namespace label_info_detail

void labelInfo::setSpecifiedLabel(const std::string& text)
{
    mSpecifiedLabel = label_info_detail::firstCharacters(text, kMaxSpecifiedLabelChars);
}

std::string labelInfo::getSpecifiedLabelMacrosResolved() const
{
    ApplicationManagerDLLInterface* const application = getApplicationManager();
    if (application == nullptr)
        return mSpecifiedLabel;
    return application->resolveTextMacros(mSpecifiedLabel, getLabelOwnerObject(), nullptr,
                                          [this] { return findOwnerNVPublisher(); }, nullptr);
}

void labelInfo::accumulateUserDefMacros(const AssociatedData& data,
                                        std::unordered_map<std::string, UserDefMacro>& macros) const
{
    if (ApplicationManagerDLLInterface* const application = getApplicationManager())
        application->resolveTextMacros(mSpecifiedLabel, getLabelOwnerObject(), &data.getTextMacroManager(),
                                       [this] { return findOwnerNVPublisher(); }, &macros);
}

double labelInfo::getNormalLabelTextHeight()
{
    namespace detail = label_info_detail;
    return sm_inch == detail::kImperialStepsPerInch ? detail::kImperialLabelHeight : detail::kMetricLabelHeight;
}

bool labelInfo::operator==(const labelInfo& other) const
{
    return mLabelType == other.mLabelType && mSpecifiedLabel == other.mSpecifiedLabel &&
           getDisplayLabel() == other.getDisplayLabel();
}

baseIOStream& labelInfo::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version <= label_info_detail::kLastVersionWithoutLabel)
        return stream;
    stream >> mLabelType;
    stream.readString(mSpecifiedLabel);
    convertOldLabel(version);
    return stream;
}

// Old files name macros in the old vocabulary and keep the component-code label as a type of its own.
void labelInfo::convertOldLabel(int version)
{
    namespace detail = label_info_detail;
    if (version < detail::kFirstVersionWithCurrentMacros)
        if (ApplicationManagerDLLInterface* const application = getApplicationManager())
            mSpecifiedLabel = application->convertLegacyLabelText(mSpecifiedLabel, getLabelOwnerObject(),
                                                                  [this] { return findOwnerNVPublisher(); });
    if (version < detail::kFirstVersionWithoutComponentCodeType && mLabelType == componentCodeLabel) {
        mLabelType = specifiedLabel;
        mSpecifiedLabel = detail::kComponentCodeMacro;
    }
}

baseIOStream& labelInfo::write(baseIOStream& stream)
{
    stream << mLabelType;
    stream.writeString(mSpecifiedLabel);
    return stream;
}

baseIOStream& genericLabelInfo::read(baseIOStream& stream)
{
    labelInfo::read(stream);
    if (stream.getVersion() > label_info_detail::kLastVersionWithoutLabel) {
        std::uint8_t display = 1;
        stream >> display;
        mDisplayLabel = display != 0;
    }
    return stream;
}

baseIOStream& genericLabelInfo::write(baseIOStream& stream)
{
    labelInfo::write(stream);
    stream << static_cast<std::uint8_t>(mDisplayLabel ? 1 : 0);
    return stream;
}

OpeningFlagsInterface* openingLabelInfo::embeddingOpening() const
{
    auto* const thisOpening = dynamic_cast<OpeningFlagsInterface*>(const_cast<openingLabelInfo*>(this));
    if (thisOpening == nullptr)
        error::assertionFailed(__FILE__, __LINE__, "thisOpening != NULL");
    return thisOpening;
}

bool openingLabelInfo::getDisplayLabel() const
{
    const OpeningFlagsInterface* const opening = embeddingOpening();
    return opening == nullptr || (opening->getFlags() & OpeningFlagsInterface::kLabelHidden) == 0;
}

void openingLabelInfo::setDisplayLabel(bool display)
{
    if (OpeningFlagsInterface* const opening = embeddingOpening())
        opening->setFlags(OpeningFlagsInterface::kLabelHidden, !display);
}
