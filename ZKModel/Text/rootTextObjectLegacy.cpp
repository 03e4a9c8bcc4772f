// rootTextObject: the text attributes of records older than version 1200, which kept the owner's fields
// (callout figure, colour, layer, text box flags and text, layout page) among them.

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKModel/Text/rootTextObject.h"

namespace root_text_legacy_detail {

constexpr const char* kSource = "Text/RootTextObject";

constexpr int kFirstVersionWithIdentity = 1062;
constexpr int kFirstVersionWithoutPadding = 300;
constexpr int kFirstVersionWithInt32Length = 314;
constexpr int kFirstVersionWithDoubles = 900;
constexpr int kFirstVersionWithFields = 131;
constexpr int kFirstVersionWithoutFigure = 1037;
constexpr int kFirstVersionWithColourRecord = 332;
constexpr int kLastVersionWithWideColourBytes = 152;
constexpr int kFirstVersionWithoutLayer = 1054;
constexpr int kFirstVersionWithWideLayers = 965;
constexpr int kFirstVersionWithFontRecord = 1044;
constexpr int kFirstVersionWithPage = 1031;
constexpr int kFirstVersionWithFullFlagWord = 235;
constexpr int kFirstVersionWithWideFlagWord = 187;

constexpr double kSmallestSize = 0.001;
constexpr double kReplacementSize = 0.1;
constexpr std::uint8_t kRoomLabelColour = 254;
constexpr std::int32_t kFirstRemovedLayer = 200;
constexpr std::int32_t kObjectDefaultLayer = -55;

// The bits of the old flag word that became the text box's flag bits 0 to 6, in that order.
constexpr int kTextBoxFlagBits[] = {6, 7, 8, 9, 10, 1, 11};

bool bit(std::uint32_t word, int index)
{
    return ((word >> index) & 1U) != 0;
}

std::uint8_t textBoxFlagsOf(std::uint32_t word)
{
    std::uint8_t flags = 0;
    for (int i = 0; i < 7; ++i)
        if (bit(word, kTextBoxFlagBits[i]))
            flags = static_cast<std::uint8_t>(flags | (1U << i));
    return flags;
}

} // namespace root_text_legacy_detail

double rootTextObject::readOldLength(baseIOStream& stream, int version)
{
    if (version >= root_text_legacy_detail::kFirstVersionWithDoubles) {
        double value = 0.0;
        stream >> value;
        return value;
    }
    float value = 0.0F;
    stream >> value;
    return value;
}

fontObj rootTextObject::defaultTextFont()
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    if (!prefs.contains(prefTextFont) || !prefs.getPref(prefTextFont).isA<fontObj>())
        return fontObj();
    return prefs.getValue<fontObj>(prefTextFont);
}

void rootTextObject::readLegacy(baseIOStream& stream)
{
    namespace detail = root_text_legacy_detail;
    const int version = stream.getVersion();
    LegacyTextFields fields;
    fields.version = version;
    if (version >= detail::kFirstVersionWithIdentity)
        readObjectIdentity(stream);
    if (version < detail::kFirstVersionWithoutPadding)
        stream.skip(4);
    std::int32_t length = 0;
    if (version < detail::kFirstVersionWithoutFigure) {
        if (version >= detail::kFirstVersionWithInt32Length) {
            stream >> length;
        } else {
            std::int16_t shortLength = 0;
            stream >> shortLength;
            length = shortLength;
        }
    }
    const double size = readOldLength(stream, version);
    mCharSize = size < detail::kSmallestSize ? detail::kReplacementSize : size;
    if (version >= detail::kFirstVersionWithFields) {
        readLegacyFigure(stream, fields);
        readLegacyColourAndLayer(stream, fields);
        readLegacyFontIndex(stream, version);
        readLegacyFlags(stream, fields);
        fields.roomLabel = fields.colourIndex == detail::kRoomLabelColour;
        if (version < detail::kFirstVersionWithoutPadding)
            stream.skip(6);
    }
    readLegacyText(stream, length, fields);
    if (version >= detail::kFirstVersionWithColourRecord && version < detail::kFirstVersionWithoutLayer) {
        ColorInfo colour;
        colour.read(stream);
        fields.colour = colour;
    }
    if (version >= detail::kFirstVersionWithPage && version < detail::kFirstVersionWithoutLayer) {
        std::int16_t page = 0;
        stream >> page;
        fields.page = page;
    }
    applyLegacyTextFields(fields, stream);
}

void rootTextObject::readLegacyFigure(baseIOStream& stream, LegacyTextFields& fields)
{
    namespace detail = root_text_legacy_detail;
    if (fields.version >= detail::kFirstVersionWithoutFigure)
        return;
    fields.calloutRadius = readOldLength(stream, fields.version);
    std::int16_t angleCode = 0;
    std::int16_t lineLength = 0;
    std::uint8_t style = 0;
    stream >> angleCode >> lineLength >> style;
    fields.angleCode = angleCode;
    fields.lineLength = lineLength;
    fields.styleCode = style;
}

void rootTextObject::readLegacyColourAndLayer(baseIOStream& stream, LegacyTextFields& fields)
{
    namespace detail = root_text_legacy_detail;
    const int version = fields.version;
    if (version < detail::kFirstVersionWithoutPadding)
        stream.skip(1);
    if (version < detail::kFirstVersionWithColourRecord) {
        std::uint8_t colour = 0;
        stream >> colour;
        if (version <= detail::kLastVersionWithWideColourBytes && colour >= 17 && colour <= 253)
            colour = 255;
        fields.colourIndex = colour;
    }
    if (version < detail::kFirstVersionWithoutLayer) {
        LayerID layer;
        layer.read(stream);
        if (version < detail::kFirstVersionWithWideLayers && layer.getValue() >= detail::kFirstRemovedLayer)
            layer = LayerID(detail::kObjectDefaultLayer);
        fields.layer = layer;
        if (version < detail::kFirstVersionWithoutPadding)
            stream.skip(4);
    }
}

// Files before 1044 named the font by its index in the plan's font table; the table is not at hand here, so
// the preferences' default text font is taken, marked for the older size rule.
void rootTextObject::readLegacyFontIndex(baseIOStream& stream, int version)
{
    if (version >= root_text_legacy_detail::kFirstVersionWithFontRecord)
        return;
    std::int16_t index = 0;
    stream >> index;
    *mFont = defaultTextFont();
    setV9Compatible(true);
}

void rootTextObject::readLegacyFlags(baseIOStream& stream, LegacyTextFields& fields)
{
    namespace detail = root_text_legacy_detail;
    const int version = fields.version;
    if (version < detail::kFirstVersionWithoutFigure) {
        std::uint32_t word = 0;
        stream >> word;
        if (version < detail::kFirstVersionWithWideFlagWord ||
            (version < detail::kFirstVersionWithFullFlagWord && word >= 0x2000))
            word &= 0x0FFF;
        fields.textBoxFlags = detail::textBoxFlagsOf(word);
        setBoldText(detail::bit(word, 2));
        setItalicText(detail::bit(word, 3));
        setLevelInView(detail::bit(word, 5));
        fields.transparent = detail::bit(word, 4);
        return;
    }
    if (version >= detail::kFirstVersionWithFontRecord)
        mFont->read(stream);
    std::uint8_t stored = 0;
    stream >> stored;
    if (version < detail::kFirstVersionWithFontRecord) {
        fields.transparent = detail::bit(stored, 2);
        setLevelInView(detail::bit(stored, 3));
    } else if (version < detail::kFirstVersionWithoutLayer) {
        fields.transparent = detail::bit(stored, 0);
        setLevelInView(detail::bit(stored, 1));
    } else {
        fields.transparent = detail::bit(stored, 1);
        setLevelInView(detail::bit(stored, 0));
    }
}

void rootTextObject::readLegacyText(baseIOStream& stream, std::int32_t length, LegacyTextFields& fields)
{
    namespace detail = root_text_legacy_detail;
    if (fields.version >= detail::kFirstVersionWithoutFigure || length < 1)
        return;
    // The characters follow in the record (in its tail before version 300).
    stored_count::checkStoredCount(stream, std::int64_t{length} + 1, 1);
    if (fields.version < detail::kFirstVersionWithoutPadding) {
        fields.text = std::string(static_cast<std::size_t>(length), ' ');
        return;
    }
    std::string bytes(static_cast<std::size_t>(length) + 1, '\0');
    stream.readByteArray(bytes.data(), static_cast<unsigned>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(length));
    fields.text = bytes;
}

void rootTextObject::applyLegacyTextFields(const LegacyTextFields& fields, baseIOStream&)
{
    if (fields.colourIndex || fields.colour)
        error::assertionFailed(root_text_legacy_detail::kSource, __LINE__, "tObj != NULL");
}
