// textObj: the text cut into lines (at line breaks, or wrapped to the box width at word ends and soft
// hyphens), the rectangle that fits them, and the growing of the box and its table columns to the text.

#include <algorithm>
#include <cmath>
#include <functional>

#include "ZKCommon/Interfaces/ApplicationManagerDLLInterface.h"
#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKCommon/Text/fontObjHelper.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Text/textObj.h"

namespace text_obj_layout_detail {

constexpr double kLineHeightSizes = 1.55;
constexpr double kWidthSlack = 2.220446e-14;
constexpr double kFitTolerance = 1.1920929e-5;
constexpr char kSoftHyphen = '\xAD';
constexpr char kWordEnds[] = {' ', ',', '<', '>', '/', '-', '=', '+', '&', '\t', '\r', '\n', kSoftHyphen};

bool endsWord(char c)
{
    return std::find(std::begin(kWordEnds), std::end(kWordEnds), c) != std::end(kWordEnds);
}

bool isWhiteEnd(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The words of the text, each keeping the character that ends it; the rest after the last such character is
// the last word.
std::vector<std::string> splitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        word += c;
        if (endsWord(c)) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

// Word wrapping: the lines emitted so far, the current line, the separator waiting before the next word and
// whether the last word broke the line.
class LineWrapper
{
public:
    template <class Measure>
    LineWrapper(double available, Measure measure) : mAvailable(available), mMeasure(measure)
    {
    }

    void add(std::string word)
    {
        if (word == "\n" || (mJustBroke && word == " "))
            return;
        const char last = word.back();
        const bool white = isWhiteEnd(last);
        const std::string body = white ? word.substr(0, word.size() - 1) : word;
        for (;;) {
            const std::string candidate = join(body);
            if (fits(candidate)) {
                mLine = candidate;
                mSeparator = white ? std::string(1, last) : std::string();
                mJustBroke = false;
                break;
            }
            if (!mLine.empty()) {
                emit(mLine);
                mJustBroke = true;
                continue;
            }
            mJustBroke = last == '\r';
            cutIntoPieces(candidate);
            mSeparator = white ? std::string(1, last) : std::string();
            break;
        }
        if (last == '\r') {
            emit(mLine + "\r");
            mJustBroke = false;
        }
    }

    std::vector<std::string> finish()
    {
        if (!mLine.empty())
            emit(mLine + "\r");
        return std::move(mLines);
    }

private:
    std::string join(const std::string& body) const
    {
        if (!mLine.empty() && mLine.back() == kSoftHyphen)
            return mLine.substr(0, mLine.size() - 1) + body;
        return mLine + mSeparator + body;
    }

    bool fits(const std::string& text) const { return mMeasure(text) - mAvailable < kFitTolerance; }

    // A word wider than the line on its own: the longest fitting prefixes (at least one character each) become
    // lines, the last piece stays as the current line.
    void cutIntoPieces(std::string rest)
    {
        for (;;) {
            std::size_t length = 1;
            while (length < rest.size() && mMeasure(rest.substr(0, length + 1)) <= mAvailable)
                ++length;
            mLine = rest.substr(0, length);
            rest.erase(0, length);
            if (rest.empty())
                return;
            mLines.push_back(mLine);
        }
    }

    void emit(const std::string& line)
    {
        mLines.push_back(line);
        mLine.clear();
        mSeparator.clear();
    }

    double mAvailable;
    std::function<double(const std::string&)> mMeasure;
    std::vector<std::string> mLines;
    std::string mLine;
    std::string mSeparator;
    bool mJustBroke = false;
};

} // namespace text_obj_layout_detail

double textObj::lineHeight() const
{
    return text_obj_layout_detail::kLineHeightSizes * getCharSize();
}

double textObj::availableWidth() const
{
    return getBoxWidth() - mLeftMargin - mRightMargin;
}

std::string textObj::expandMacros(drawingContext* dc) const
{
    ApplicationManagerDLLInterface* const application = getApplicationManager();
    if (application == nullptr)
        return mText;
    return application->resolveTextObjectMacros(
        mText, dc, getBasePlanPtr(), nullptr, [this] { return findReferencedNVPublisher(); },
        [this] { return findOwnerNVPublisher(); }, nullptr);
}

void textObj::accumulateUserDefMacros(const AssociatedData& data,
                                      std::unordered_map<std::string, UserDefMacro>& macros) const
{
    if (ApplicationManagerDLLInterface* const application = getApplicationManager())
        application->resolveTextObjectMacros(
            mText, nullptr, getBasePlanPtr(), &data.getTextMacroManager(),
            [this] { return findReferencedNVPublisher(); }, [this] { return findOwnerNVPublisher(); }, &macros);
}

void textObj::getTabLines(std::vector<std::string>& lines, drawingContext* dc) const
{
    lines.clear();
    std::string piece;
    for (const char c : expandMacros(dc)) {
        piece += c;
        if (c != '\r' && c != '\n')
            continue;
        if (piece != "\n")
            lines.push_back(piece);
        piece.clear();
    }
    if (!piece.empty())
        lines.push_back(piece);
}

void textObj::getNoTabLines(std::vector<std::string>& lines, drawingContext* dc) const
{
    namespace detail = text_obj_layout_detail;
    detail::LineWrapper wrapper(availableWidth(), [this](const std::string& text) {
        return fontObjHelper::getFontHelper(getFontObj()).getStringWidth(text, getCharSize());
    });
    for (const std::string& word : detail::splitWords(expandMacros(dc)))
        wrapper.add(word);
    lines = wrapper.finish();
}

void textObj::getLines(std::vector<std::string>& lines, drawingContext* dc) const
{
    if (mNumTabs != 0)
        getTabLines(lines, dc);
    else
        getNoTabLines(lines, dc);
}

double textObj::computeLineWidth(const std::string& line) const
{
    const bool endsWithReturn = !line.empty() && line.back() == '\r';
    const std::string measured = endsWithReturn ? line.substr(0, line.size() - 1) : line;
    return fontObjHelper::getFontHelper(getFontObj()).getStringWidth(measured, getCharSize());
}

double textObj::getNaturalWidth() const
{
    std::vector<std::string> lines;
    getTabLines(lines);
    double widest = 0.0;
    for (const std::string& line : lines)
        widest = std::max(widest, computeLineWidth(line));
    const double slack = lines.empty() ? 0.0 : text_obj_layout_detail::kWidthSlack;
    return widest + slack + mLeftMargin + mRightMargin;
}

// A text that is no table stays unwrapped when it is a single line, when the box has no room for even one
// character, or when the box takes its width from the text.
bool textObj::isUnwrapped() const
{
    return mNumTabs == 0 && (hasTextFlag(kSingleLine) || getCharSize() >= availableWidth() ||
                             hasSizeFlag(kAutomaticWidth));
}

void textObj::setUpRect(tRect<double>& rect) const
{
    if (mText.empty())
        return;
    std::vector<std::string> lines;
    double width = availableWidth();
    if (isUnwrapped()) {
        getTabLines(lines);
        double widest = 0.0;
        for (const std::string& line : lines)
            widest = std::max(widest, computeLineWidth(line));
        width = widest + text_obj_layout_detail::kWidthSlack;
    } else {
        getLines(lines);
    }
    const double count = static_cast<double>(std::max<std::size_t>(lines.size(), 1));
    width += mLeftMargin + mRightMargin;
    const location origin = getOrigin();
    rect.left = origin.pGetx() - width / 2.0;
    rect.top = origin.pGety();
    rect.right = rect.left + width;
    rect.bottom = origin.pGety() - count * lineHeight() - mBottomMargin - mTopMargin;
    const double shortfall = width - (rect.right - rect.left);
    if (shortfall > 0.0)
        rect.right += 10.0 * shortfall;
}

double textObj::getHeightLimit() const
{
    tRect<double> rect{};
    setUpRect(rect);
    return std::fabs(rect.top - rect.bottom);
}

// Table columns grow to their widest cell; the box grows to the last column's widest cell.
void textObj::widenColumnsToFit()
{
    if (mNumTabs == 0 ||
        !(hasSizeFlag(kAutomaticWidth) || getBoxWidth() == 0.0 || mTabStops.size() < mNumTabs))
        return;
    const double unit = getCharWidthForTabStops();
    std::vector<std::string> lines;
    getLines(lines);
    double widestLast = 0.0;
    for (const std::string& line : lines) {
        std::vector<std::string> columns;
        getTabColumns(line, columns);
        for (std::size_t j = 0; j < columns.size(); ++j) {
            const double needed = computeLineWidth(columns[j]) + mLeftMargin + mRightMargin;
            if (needed > getColumnWidth(j))
                setColumnWidth(j, needed);
            if (j > 0 && j + 1 == columns.size()) {
                widestLast = std::max(widestLast, needed);
                setBoxWidth(std::max(getBoxWidth(), unit * getTabStop(j - 1) + widestLast));
            }
        }
    }
}

void textObj::expandToFit()
{
    const double oldWidth = getBoxWidth();
    calculateNumTabs();
    widenColumnsToFit();
    tRect<double> rect{};
    setUpRect(rect);
    const double newWidth = rect.right - rect.left;
    const double newHeight = std::fabs(rect.top - rect.bottom);
    if (newWidth == oldWidth && newHeight == getBoxHeight())
        return;
    if (oldWidth < newWidth || hasSizeFlag(kAutomaticWidth)) {
        setBoxWidth(newWidth);
        moveOriginForWidth(oldWidth, newWidth);
    }
    if (hasTextFlag(kHasTabs) || newHeight > getBoxHeight() || hasSizeFlag(kAutomaticHeight))
        setBoxHeight(newHeight);
}

// The aligned edge stays where it was: the origin follows half the change along the text (left and justified
// texts) or against it (right-aligned texts).
void textObj::moveOriginForWidth(double oldWidth, double newWidth)
{
    const double half = (newWidth - oldWidth) / 2.0;
    const vector along = getObjectPVector().vec.unitVectLeft();
    switch (mAlignment) {
    case text::HorizontalAlignment::left:
    case text::HorizontalAlignment::justified:
        setOrigin(getOrigin() + along * half);
        break;
    case text::HorizontalAlignment::right:
        setOrigin(getOrigin() - along * half);
        break;
    default:
        break;
    }
}
