#include "ZKCommon/IO/XHTML.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace XHTML;

namespace
{
const char* const kDeclaration = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\"\n"
                                 "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
                                 "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\">\n";
const char* const kMeta = "\t\t<meta http-equiv=\"Content-Type\" content=\"application/xhtml+xml; charset=UTF-8\" />\n";

std::string reportPath()
{
    return (std::filesystem::path(std::getenv("HOME")) / "report.xhtml").string();
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string written(const XHTMLelement& element, unsigned level = XHTMLdocument::kInitialBodyIndentLevel)
{
    std::ostringstream out;
    element.stream(level, out);
    return out.str();
}
} // namespace

TEST(XHTMLdocument, EmptyDocumentHasOnlyHeadAndBody)
{
    {
        XHTMLdocument document(reportPath(), XHTMLdocumentTraits("Report"));
    }
    EXPECT_EQ(fileText(reportPath()), std::string(kDeclaration) + "\t<head>\n\t\t<title>Report</title>\n" + kMeta +
                                          "\t</head>\n\t<body>\n\t</body>\n</html>\n");
}

TEST(XHTMLdocument, ImportsAreGroupedInBlocksOfEqualMedia)
{
    XHTMLdocumentTraits traits("T");
    traits.styleSheetImports = {{"screen", "a.css"}, {"screen", "b.css"}, {"print", "c.css"}};
    traits.inlineStyles = {{"", "p {}\nh1 {}"}};
    traits.scripts = {{"text/javascript", "s.js"}};
    traits.onLoadScript = "start()";
    {
        XHTMLdocument document(reportPath(), traits);
        XHTMLtext("line").stream(XHTMLdocument::kInitialBodyIndentLevel, document.body());
    }
    const std::string open = "\t\t<!--\n\t\t/*<![CDATA[*/\n";
    const std::string close = "\t\t/*]]>*/\n\t\t-->\n\t\t</style>\n";
    EXPECT_EQ(fileText(reportPath()),
              std::string(kDeclaration) + "\t<head>\n\t\t<title>T</title>\n" + kMeta +
                  "\t\t<style type=\"text/css\" media=\"screen\">\n" + open + "\t\t\t@import url(a.css);\n" +
                  "\t\t\t@import url(b.css);\n" + close + "\t\t<style type=\"text/css\" media=\"print\">\n" + open +
                  "\t\t\t@import url(c.css);\n" + close + "\t\t<style type=\"text/css\">\n" + open +
                  "\t\t\tp {}\n\t\t\th1 {}\n" + close +
                  "\t\t<script type=\"text/javascript\" src=\"s.js\"></script>\n" +
                  "\t</head>\n\t<body onload=\"start()\">\n\t\tline\n\t</body>\n</html>\n");
}

TEST(XHTMLdocument, UnopenablePathThrows)
{
    const std::string path = reportPath() + "/missing/folder/r.xhtml";
    try {
        XHTMLdocument document(path, XHTMLdocumentTraits("T"));
        FAIL() << "no exception";
    } catch (const std::ios_base::failure& failure) {
        EXPECT_NE(std::string(failure.what()).find("Cannot open file: " + path), std::string::npos);
    }
}

TEST(XHTMLelement, TextIsConvertedAndWrappedWhenItHasAttributes)
{
    XHTMLtext text("<a&b");
    EXPECT_EQ(written(text), "\t\t&lt;a&amp;b\n");
    text.setClass("x");
    EXPECT_EQ(written(text), "\t\t<span class=\"x\">&lt;a&amp;b</span>\n");
}

TEST(XHTMLelement, HTMLtokensCases)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\"b>c", "a&quot;b&gt;c"},
        {"\\<b\\>", "<b>"},
        {"x\\", "x"},
        {"\\\\", "\\"},
        {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HTMLtokens(c.in), c.out) << c.in;
}

TEST(XHTMLelement, Windows1252TextIsWrittenAsUtf8)
{
    EXPECT_EQ(written(XHTMLtext("\x80 caf\xE9"), 0), "\xE2\x82\xAC caf\xC3\xA9\n");
}

TEST(XHTMLelement, HeadingLevelIsLimited)
{
    EXPECT_EQ(written(XHTMLheading(9, XHTMLtext("T")), 1), "\t<h6>\n\t\tT\n\t</h6>\n");
    XHTMLheading zero(0, XHTMLtext("T"));
    zero.setID("top");
    EXPECT_EQ(written(zero, 0), "<h1 id=\"top\">\n\tT\n</h1>\n");
}

TEST(XHTMLelement, AttributeValuesAreEscaped)
{
    // A script with quotation marks would otherwise end the attribute early.
    XHTMLtext text("t");
    text.setOnClick("alert(\"a\" & 1 < 2)");
    text.setID("i\"d");
    EXPECT_EQ(written(text, 0), "<span id=\"i&quot;d\" onclick=\"alert(&quot;a&quot; &amp; 1 &lt; 2)\">t</span>\n");
}

TEST(XHTMLelement, TablesNestRowsAndCells)
{
    XHTMLtable::XHTMLheaderCell header;
    header.addElement(XHTMLtext("H"));
    XHTMLtable::XHTMLcell cell;
    cell.setClass("c");
    cell.addElement(XHTMLtext("1"));
    XHTMLtable::XHTMLrow row;
    row.addCell(header);
    row.addCell(cell);
    XHTMLtable table;
    table.addRow(row);
    EXPECT_EQ(written(table, 0), "<table>\n\t<tr>\n\t\t<th>\n\t\t\tH\n\t\t</th>\n\t\t<td class=\"c\">\n\t\t\t1\n"
                                 "\t\t</td>\n\t</tr>\n</table>\n");
}

TEST(XHTMLelement, BadStreamThrows)
{
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_THROW(XHTMLtext("t").stream(0, out), std::ios_base::failure);
}
