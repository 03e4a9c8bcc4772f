// The parser of line-style definitions and the reader of definition files.
//
// Body grammar (white space is skipped between tokens, never inside a number, text or font name):
//   body      := 'A' ( ',' element )+                      the whole line must be consumed
//   element   := number | text
//   number    := [+-] ( digits [ '.' [digits] ] | '.' digits ) [ (e|E) [+-] digits ]
//   text      := '[' '"' printable-but-quote* '"' ',' font ( ',' parameter )* ']'
//   font      := printable-but-comma+
//   parameter := ( 'S' | 'R' | 'X' | 'Y' ) '=' number
#include <charconv>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Line/lineStyle.h"

namespace line_style_parser_detail {

constexpr unsigned kNotAHeaderString = 8635;
constexpr unsigned kNotABodyString = 8636;
constexpr unsigned kUnparsableBodyString = 8637;
constexpr long kFileNotOpenedCode = 272032178;
constexpr long kBadDefinitionCode = 272032175;
constexpr const char* kSectionMarker = "LINESTYLES";

// Character classes of the classic "C" locale, independent of the process locale.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isPrintable(char c)
{
    return c >= 0x20 && c <= 0x7E;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string trimmed(const std::string& text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::invalid_argument definitionError(unsigned stringId, const std::string& line)
{
    std::string text = StringUtils::loadString(stringId);
    const std::size_t placeholder = text.find("%1%");
    if (placeholder != std::string::npos)
        text.replace(placeholder, 3, line);
    return std::invalid_argument(text);
}

// Parses one body into the style's spec; the text elements share one working element, so a parameter
// that a later text element leaves out keeps the value of the one before.
class LineStyleParser
{
public:
    LineStyleParser(const std::string& body, LineStyleSpec& spec) : mBody(body), mSpec(spec) {}

    // True when the whole body matched.
    bool parse()
    {
        if (!literal('A'))
            return false;
        std::size_t elements = 0;
        while (mPosition < mBody.size()) {
            if (!literal(',') || !element())
                return false;
            ++elements;
        }
        return elements > 0;
    }

private:
    void skipBlanks()
    {
        while (mPosition < mBody.size() && isBlank(mBody[mPosition]))
            ++mPosition;
    }

    bool at(char c) const { return mPosition < mBody.size() && mBody[mPosition] == c; }

    // The character after optional white space.
    bool literal(char c)
    {
        skipBlanks();
        if (!at(c))
            return false;
        ++mPosition;
        return true;
    }

    bool element()
    {
        if (const std::optional<double> length = number()) {
            addLength(*length);
            return true;
        }
        return textElement();
    }

    std::size_t digitsFrom(std::size_t position) const
    {
        std::size_t end = position;
        while (end < mBody.size() && isDigit(mBody[end]))
            ++end;
        return end - position;
    }

    std::optional<double> number()
    {
        skipBlanks();
        std::size_t end = mPosition;
        if (end < mBody.size() && (mBody[end] == '+' || mBody[end] == '-'))
            ++end;
        const std::size_t integerDigits = digitsFrom(end);
        end += integerDigits;
        std::size_t fractionDigits = 0;
        if (end < mBody.size() && mBody[end] == '.') {
            fractionDigits = digitsFrom(end + 1);
            end += 1 + fractionDigits;
        }
        if (integerDigits + fractionDigits == 0)
            return std::nullopt;
        end += exponentLength(end);
        const std::size_t start = mBody[mPosition] == '+' ? mPosition + 1 : mPosition;
        double value = 0;
        const auto result = std::from_chars(mBody.data() + start, mBody.data() + end, value);
        if (result.ec != std::errc() || result.ptr != mBody.data() + end)
            return std::nullopt;
        mPosition = end;
        return value;
    }

    // The length of a complete exponent at `position`, 0 when there is none.
    std::size_t exponentLength(std::size_t position) const
    {
        if (position >= mBody.size() || (mBody[position] != 'e' && mBody[position] != 'E'))
            return 0;
        std::size_t end = position + 1;
        if (end < mBody.size() && (mBody[end] == '+' || mBody[end] == '-'))
            ++end;
        const std::size_t digits = digitsFrom(end);
        return digits == 0 ? 0 : end + digits - position;
    }

    bool textElement()
    {
        if (!literal('[') || !quotedText() || !literal(',') || !fontName())
            return false;
        while (literal(','))
            if (!parameter())
                return false;
        if (!literal(']'))
            return false;
        addText();
        return true;
    }

    bool quotedText()
    {
        if (!literal('"'))
            return false;
        const std::size_t start = mPosition;
        while (mPosition < mBody.size() && isPrintable(mBody[mPosition]) && mBody[mPosition] != '"')
            ++mPosition;
        if (!at('"'))
            return false;
        setText(mBody.substr(start, mPosition - start));
        ++mPosition;
        return true;
    }

    bool fontName()
    {
        skipBlanks();
        const std::size_t start = mPosition;
        while (mPosition < mBody.size() && isPrintable(mBody[mPosition]) && mBody[mPosition] != ',')
            ++mPosition;
        if (mPosition == start)
            return false;
        setFont(mBody.substr(start, mPosition - start));
        return true;
    }

    bool parameter()
    {
        skipBlanks();
        if (mPosition >= mBody.size())
            return false;
        const char letter = mBody[mPosition++];
        double* target = parameterTarget(letter);
        if (!target || !literal('='))
            return false;
        const std::optional<double> value = number();
        if (!value)
            return false;
        *target = *value;
        return true;
    }

    // The field of the working element that the parameter letter sets: S height, R rotation, X and Y
    // offsets.
    double* parameterTarget(char letter)
    {
        switch (letter) {
        case 'S': return &mWorking.height;
        case 'R': return &mWorking.rotation;
        case 'X': return &mWorking.xOffset;
        case 'Y': return &mWorking.yOffset;
        default: return nullptr;
        }
    }

    void addLength(double length)
    {
        lineSegment segment;
        segment.length = length;
        mSpec.addSegment(segment);
    }
    void setText(const std::string& text) { mWorking.text = trimmed(text); }
    void setFont(const std::string& font) { mWorking.fontName = trimmed(font); }
    void addText()
    {
        lineSegment segment = mWorking;
        segment.length = 0;
        mSpec.addSegment(segment);
    }

    const std::string& mBody;
    LineStyleSpec& mSpec;
    std::size_t mPosition = 0;
    lineSegment mWorking;
};

// The lines of a definition file that carry definitions, trimmed, without comments.
std::vector<std::string> definitionLines(std::istream& file)
{
    std::vector<std::string> lines;
    bool inSection = false;
    std::string line;
    while (std::getline(file, line)) {
        line = trimmed(line);
        if (line == kSectionMarker) {
            lines.clear();
            inSection = true;
        } else if (line.empty()) {
            if (inSection)
                break;
        } else {
            lines.push_back(line);
        }
    }
    std::erase_if(lines, [](const std::string& text) { return text.front() == ';'; });
    return lines;
}

void reportBadDefinition(const std::string& text)
{
    error::MessagingSystem::control().notifyFormatted(__FILE__, __LINE__, error::informationAlwaysTrait,
                                                      kBadDefinitionCode,
                                                      error::ButtonLayout(error::ButtonCancel, error::ButtonOK),
                                                      text);
}

} // namespace line_style_parser_detail

lineStyle lineStyle::processLine(const std::string& header, const std::string& body)
{
    using namespace line_style_parser_detail;
    if (header.empty() || header.front() != '*')
        throw definitionError(kNotAHeaderString, header);
    if (body.empty() || body.front() != 'A')
        throw definitionError(kNotABodyString, body);
    lineStyle style;
    const std::size_t comma = header.find(',');
    style.name = header.substr(1, comma == std::string::npos ? std::string::npos : comma - 1);
    style.description = comma == std::string::npos ? std::string() : header.substr(comma + 1);
    if (!LineStyleParser(body, style.spec).parse())
        throw definitionError(kUnparsableBodyString, body);
    return style;
}

std::vector<lineStyle> lineStyle::readFile(const std::string& path)
{
    using namespace line_style_parser_detail;
    std::ifstream file(path);
    if (!file) {
        error::MessagingSystem::control().notifySafelyFormatted(__FILE__, __LINE__, error::warningTrait,
                                                                kFileNotOpenedCode, std::string(), path);
        return {};
    }
    const std::vector<std::string> lines = definitionLines(file);
    std::vector<lineStyle> styles;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].front() != '*')
            continue;
        const std::string& header = lines[index];
        // A header on the last line has no body: it is reported as a missing body.
        const bool hasBody = index + 1 < lines.size();
        const std::string body = hasBody ? lines[index + 1] : std::string();
        if (hasBody)
            ++index;
        try {
            styles.push_back(processLine(header, body));
        } catch (const std::invalid_argument& fault) {
            reportBadDefinition(fault.what());
        }
    }
    return styles;
}

lineStyle lineStyle::centerlineStyle()
{
    return processLine("*CENTERLINE,Centerline, (1x) __", "A,0.75,-0.0625,0.125,-0.0625");
}
