// matSize: the size text of materials-list records and its stored form.

#include "ZKModel/Material/matSize.h"

#include <sstream>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/MaterialsList/materialListAPI.h"

namespace mat_size_detail {

// The first version whose streams carry the size.
constexpr int kFirstStoredVersion = 541;

struct Measure
{
    std::string (materialListAPI::*text)() const;
    char letter;
};

constexpr Measure kWidth{&materialListAPI::getMatSizeWidthString, 'W'};
constexpr Measure kDepth{&materialListAPI::getMatSizeDepthString, 'D'};
constexpr Measure kHeight{&materialListAPI::getMatSizeHeightString, 'H'};

// The measures of a style, in the order they are written; none for a style outside the table.
std::vector<Measure> measuresOf(int style)
{
    switch (style) {
    case matSize::Width: return {kWidth};
    case matSize::Depth: return {kDepth};
    case matSize::Height: return {kHeight};
    case matSize::WidthDepth: return {kWidth, kDepth};
    case matSize::WidthHeight: return {kWidth, kHeight};
    case matSize::DepthHeight: return {kDepth, kHeight};
    case matSize::WidthDepthHeight: return {kWidth, kDepth, kHeight};
    default: return {};
    }
}

} // namespace mat_size_detail

matSize::matSize(int style, int modifiers, const std::string& textTag, const std::string& unitName)
    : mStyle(style), mModifiers(modifiers), mTextTag(textTag), mUnitName(unitName)
{
}

matSize& matSize::operator=(const matSize& other)
{
    if (*this != other) {
        mStyle = other.mStyle;
        mModifiers = other.mModifiers;
        mTextTag = other.mTextTag;
        mUnitName = other.mUnitName;
    }
    return *this;
}

bool matSize::operator==(const matSize& other) const
{
    return mStyle == other.mStyle && mModifiers == other.mModifiers && mTextTag == other.mTextTag &&
           mUnitName == other.mUnitName;
}

std::string matSize::computeSize(const materialListAPI* object) const
{
    if (object == nullptr) {
        error::assertionFailed(__FILE__, __LINE__, "obj != NULL");
        return {};
    }
    bool const withLetters = (mModifiers & kMarkWithLetters) != 0;
    std::ostringstream text;
    bool first = true;
    for (const mat_size_detail::Measure& measure : mat_size_detail::measuresOf(mStyle)) {
        if (!first && !withLetters)
            text << 'x';
        text << (object->*measure.text)();
        if (withLetters)
            text << measure.letter;
        first = false;
    }
    if ((mModifiers & kAppendUnitName) != 0 && !mUnitName.empty())
        text << ' ' << mUnitName;
    if ((mModifiers & kAppendTextTag) != 0 && !mTextTag.empty())
        text << ' ' << mTextTag;
    return text.str();
}

baseIOStream& matSize::read(baseIOStream& stream)
{
    if (stream.getVersion() < mat_size_detail::kFirstStoredVersion)
        return stream;
    stream >> mStyle;
    stream.readString(mTextTag);
    stream.readString(mUnitName);
    stream >> mModifiers;
    return stream;
}

baseIOStream& matSize::write(baseIOStream& stream) const
{
    stream << mStyle;
    stream.writeString(mTextTag);
    stream.writeString(mUnitName);
    stream << mModifiers;
    return stream;
}
