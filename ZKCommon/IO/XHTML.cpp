#include "ZKCommon/IO/XHTML.h"

#include <algorithm>
#include <sstream>

namespace XHTML
{

namespace xhtml_detail
{
// The characters of 0x80 to 0x9F in Windows-1252; the unused positions keep their own value.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void appendUtf8(char32_t code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Attribute values and the title: quotation marks, ampersands and less-than signs as entities.
std::string escapeAttribute(const std::string& value)
{
    std::string escaped;
    for (char c : value) {
        switch (c) {
        case '"': escaped += "&quot;"; break;
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        default: escaped += c;
        }
    }
    return windows1252ToUtf8(escaped);
}

void writeStyleBlocks(const std::vector<XHTMLdocumentTraits::MediaAndText>& entries, std::ostream& out,
                      void (*writeEntry)(const std::string&, std::ostream&))
{
    std::size_t index = 0;
    while (index < entries.size()) {
        const std::string& media = entries[index].first;
        indent(2, out);
        out << "<style type=\"text/css\"";
        if (!media.empty())
            out << " media=\"" << escapeAttribute(media) << "\"";
        out << ">\n";
        indent(2, out);
        out << "<!--\n";
        indent(2, out);
        out << "/*<![CDATA[*/\n";
        for (; index < entries.size() && entries[index].first == media; ++index)
            writeEntry(entries[index].second, out);
        indent(2, out);
        out << "/*]]>*/\n";
        indent(2, out);
        out << "-->\n";
        indent(2, out);
        out << "</style>\n";
    }
}

void writeImport(const std::string& address, std::ostream& out)
{
    indent(3, out);
    out << "@import url(" << address << ");\n";
}

void writeStyleLines(const std::string& style, std::ostream& out)
{
    std::istringstream lines(style);
    std::string line;
    while (std::getline(lines, line)) {
        indent(3, out);
        out << line << "\n";
    }
}

void writeHead(const XHTMLdocumentTraits& traits, std::ostream& out)
{
    out << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\"\n"
        << "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
        << "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\">\n";
    indent(1, out);
    out << "<head>\n";
    indent(2, out);
    out << "<title>" << escapeAttribute(traits.title) << "</title>\n";
    indent(2, out);
    out << "<meta http-equiv=\"Content-Type\" content=\"application/xhtml+xml; charset=UTF-8\" />\n";
    writeStyleBlocks(traits.styleSheetImports, out, &writeImport);
    writeStyleBlocks(traits.inlineStyles, out, &writeStyleLines);
    for (const auto& [type, source] : traits.scripts) {
        indent(2, out);
        out << "<script type=\"" << escapeAttribute(type) << "\" src=\"" << escapeAttribute(source)
            << "\"></script>\n";
    }
    indent(1, out);
    out << "</head>\n";
    indent(1, out);
    if (traits.onLoadScript.empty())
        out << "<body>\n";
    else
        out << "<body onload=\"" << escapeAttribute(traits.onLoadScript) << "\">\n";
}

void streamAll(const std::vector<XHTMLelementPtr>& elements, unsigned level, std::ostream& out)
{
    for (const auto& element : elements)
        element->stream(level, out);
}

void streamWrapped(const std::string& openingTag, const std::string& closingTag, unsigned level,
                   std::ostream& out, const std::vector<XHTMLelementPtr>& children)
{
    indent(level, out);
    out << openingTag;
    streamAll(children, level + 1, out);
    indent(level, out);
    out << closingTag;
}
} // namespace xhtml_detail

std::string windows1252ToUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0)
            xhtml_detail::appendUtf8(xhtml_detail::kWindows1252High[byte - 0x80], out);
        else
            xhtml_detail::appendUtf8(byte, out);
    }
    return out;
}

std::string HTMLtokens(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
            if (i + 1 < text.size())
                out += text[++i];
            break;
        case '"': out += "&quot;"; break;
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

void indent(unsigned level, std::ostream& out)
{
    for (unsigned i = 0; i < level; ++i)
        out << '\t';
}

XHTMLdocument::XHTMLdocument(const std::string& path, const XHTMLdocumentTraits& traits)
    : mFile(path, std::ios::out | std::ios::trunc | std::ios::binary)
{
    if (!mFile.is_open())
        throw std::ios_base::failure("Cannot open file: " + path);
    xhtml_detail::writeHead(traits, mFile);
}

XHTMLdocument::~XHTMLdocument()
{
    indent(1, mFile);
    mFile << "</body>\n"
          << "</html>\n";
    mFile.close();
}

void XHTMLelement::stream(unsigned level, std::ostream& out) const
{
    if (!out)
        throw std::ios_base::failure("Can't stream -- bad stream");
    streamMe(level, out);
}

std::string XHTMLelement::attributes() const
{
    std::string text;
    if (!mID.empty())
        text += " id=\"" + xhtml_detail::escapeAttribute(mID) + "\"";
    if (!mClass.empty())
        text += " class=\"" + xhtml_detail::escapeAttribute(mClass) + "\"";
    if (!mOnClick.empty())
        text += " onclick=\"" + xhtml_detail::escapeAttribute(mOnClick) + "\"";
    return text;
}

std::string XHTMLelement::openingTag(const std::string& tag) const
{
    std::string opened = tag;
    opened.insert(std::min(opened.find_first_of(" >"), opened.size()), attributes());
    return opened;
}

XHTMLtext::XHTMLtext(const std::string& text) : mText(windows1252ToUtf8(HTMLtokens(text))) {}

std::unique_ptr<XHTMLelement> XHTMLtext::clone() const
{
    return std::make_unique<XHTMLtext>(*this);
}

void XHTMLtext::streamMe(unsigned level, std::ostream& out) const
{
    indent(level, out);
    if (hasAttributes())
        out << openingTag("<span>") << mText << "</span>";
    else
        out << mText;
    out << "\n";
}

XHTMLheading::XHTMLheading(unsigned level, const XHTMLelement& content)
    : mLevel(std::clamp(level, 1u, 6u)), mContent(content.clone())
{
}

std::unique_ptr<XHTMLelement> XHTMLheading::clone() const
{
    return std::make_unique<XHTMLheading>(*this);
}

void XHTMLheading::streamMe(unsigned level, std::ostream& out) const
{
    const std::string number = std::to_string(mLevel);
    xhtml_detail::streamWrapped(openingTag("<h" + number + ">") + "\n", "</h" + number + ">\n", level, out,
                                {mContent});
}

void XHTMLcontainer::addElement(const XHTMLelement& element)
{
    mChildren.push_back(element.clone());
}

void XHTMLcontainer::streamChildren(unsigned level, std::ostream& out) const
{
    xhtml_detail::streamAll(mChildren, level, out);
}

std::unique_ptr<XHTMLelement> XHTMLtable::XHTMLcell::clone() const
{
    return std::make_unique<XHTMLcell>(*this);
}

void XHTMLtable::XHTMLcell::streamAs(const std::string& tag, unsigned level, std::ostream& out) const
{
    indent(level, out);
    out << openingTag("<" + tag + ">") << "\n";
    streamChildren(level + 1, out);
    indent(level, out);
    out << "</" << tag << ">\n";
}

void XHTMLtable::XHTMLcell::streamMe(unsigned level, std::ostream& out) const
{
    streamAs("td", level, out);
}

std::unique_ptr<XHTMLelement> XHTMLtable::XHTMLheaderCell::clone() const
{
    return std::make_unique<XHTMLheaderCell>(*this);
}

void XHTMLtable::XHTMLheaderCell::streamMe(unsigned level, std::ostream& out) const
{
    streamAs("th", level, out);
}

void XHTMLtable::XHTMLrow::addCell(const XHTMLcell& cell)
{
    mCells.push_back(cell.clone());
}

std::unique_ptr<XHTMLelement> XHTMLtable::XHTMLrow::clone() const
{
    return std::make_unique<XHTMLrow>(*this);
}

void XHTMLtable::XHTMLrow::streamMe(unsigned level, std::ostream& out) const
{
    xhtml_detail::streamWrapped(openingTag("<tr>") + "\n", "</tr>\n", level, out, mCells);
}

void XHTMLtable::addRow(const XHTMLrow& row)
{
    mRows.push_back(row);
}

std::unique_ptr<XHTMLelement> XHTMLtable::clone() const
{
    return std::make_unique<XHTMLtable>(*this);
}

void XHTMLtable::streamMe(unsigned level, std::ostream& out) const
{
    indent(level, out);
    out << openingTag("<table>") << "\n";
    for (const auto& row : mRows)
        row.stream(level + 1, out);
    indent(level, out);
    out << "</table>\n";
}

} // namespace XHTML
