#include "ZKCommon/Imaging/ImageActualSize.h"

#include <sstream>

#include "ZKCommon/Error/MessagingSystem.h"

namespace actual_size_detail {

struct SizeTexts
{
    std::string width;
    std::string height;
};

bool isNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == '_';
}

bool isSideSwitch(char c, char otherSideLetter)
{
    return c == otherSideLetter || c == static_cast<char>(otherSideLetter - 'a' + 'A') || c == '-' || c == 'x' ||
           c == 'X';
}

// Splits the text after the last "(" into width and height texts; empty on a character that fails the parse.
std::optional<SizeTexts> splitSizeTexts(const std::string& text)
{
    SizeTexts texts;
    bool readingWidth = true;
    for (char c : text)
    {
        std::string& current = readingWidth ? texts.width : texts.height;
        const char ownLetter = readingWidth ? 'w' : 'h';
        if (isNumberCharacter(c))
            current += c == '_' ? '.' : c;
        else if (c == ownLetter || c == ownLetter - 'a' + 'A')
            continue;
        else if (c == ')')
            break;
        else if (isSideSwitch(c, readingWidth ? 'h' : 'w'))
        {
            if (!(readingWidth ? texts.height : texts.width).empty())
                return std::nullopt;
            readingWidth = !readingWidth;
        }
        else
            return std::nullopt;
    }
    if (texts.width.empty() && texts.height.empty())
        return std::nullopt;
    return texts;
}

double readNumber(const std::string& text)
{
    double value = 0.0;
    std::istringstream in(text);
    in >> value;
    return in.fail() ? 0.0 : value;
}

// The other side from the picture's proportions; false (reported) for an empty picture.
bool proportionalSide(double known, int knownPixels, int otherPixels, const char* expression, double& out)
{
    if (knownPixels == 0)
    {
        error::assertionFailed(__FILE__, __LINE__, expression);
        return false;
    }
    out = otherPixels * known / knownPixels;
    return true;
}

} // namespace actual_size_detail

std::optional<ActualSize> parseActualSize(const std::string& name, int pictureWidth, int pictureHeight)
{
    using namespace actual_size_detail;
    const std::size_t open = name.rfind('(');
    if (open == std::string::npos)
        return std::nullopt;
    const std::optional<SizeTexts> texts = splitSizeTexts(name.substr(open + 1));
    if (!texts)
        return std::nullopt;
    ActualSize size{readNumber(texts->width), readNumber(texts->height)};
    if (size.width > 0.0 && size.height <= 0.0 &&
        !proportionalSide(size.width, pictureWidth, pictureHeight, "getWidth() != 0", size.height))
        return std::nullopt;
    if (size.height > 0.0 && size.width <= 0.0 &&
        !proportionalSide(size.height, pictureHeight, pictureWidth, "getHeight() != 0", size.width))
        return std::nullopt;
    if (size.width <= 0.0 || size.height <= 0.0)
        return std::nullopt;
    return size;
}
