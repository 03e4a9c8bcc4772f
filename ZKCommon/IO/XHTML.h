#pragma once
// XHTML: writes simple reports as XHTML 1.1 files. Build the elements, open an XHTMLdocument on a file,
// stream the elements into its body at kInitialBodyIndentLevel, and destroy the document to end it.
// Texts are taken as Windows-1252 bytes and written as UTF-8, the encoding the document head declares.

#include <cstddef>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace XHTML
{

// The text with the quotation mark, ampersand, less-than and greater-than signs written as entities. A
// backslash passes the next character through unconverted (so a caller can pass markup); a trailing backslash
// is dropped.
std::string HTMLtokens(const std::string& text);

// A Windows-1252 text as UTF-8.
std::string windows1252ToUtf8(const std::string& text);

struct XHTMLdocumentTraits
{
    using MediaAndText = std::pair<std::string, std::string>;

    explicit XHTMLdocumentTraits(const std::string& documentTitle) : title(documentTitle) {}

    std::string title;
    std::vector<MediaAndText> styleSheetImports; // (media, address)
    std::vector<MediaAndText> inlineStyles;      // (media, style text)
    std::vector<MediaAndText> scripts;           // (type, source address)
    std::string onLoadScript;
};

class XHTMLdocument
{
public:
    static constexpr unsigned kInitialBodyIndentLevel = 2;

    // Creates or replaces the file and writes the head; throws std::ios_base::failure "Cannot open file: <path>".
    XHTMLdocument(const std::string& path, const XHTMLdocumentTraits& traits);
    ~XHTMLdocument();
    XHTMLdocument(const XHTMLdocument&) = delete;
    XHTMLdocument& operator=(const XHTMLdocument&) = delete;

    std::ofstream& body() { return mFile; }

private:
    std::ofstream mFile;
};

class XHTMLelement
{
public:
    virtual ~XHTMLelement() = default;
    virtual std::unique_ptr<XHTMLelement> clone() const = 0;

    // Throws std::ios_base::failure "Can't stream -- bad stream" when out is in a bad state.
    void stream(unsigned level, std::ostream& out) const;

    void setID(const std::string& id) { mID = id; }
    void setClass(const std::string& className) { mClass = className; }
    void setOnClick(const std::string& script) { mOnClick = script; }

protected:
    // " id=\"...\"", " class=\"...\"", " onclick=\"...\"" for the attributes that are set, values escaped.
    std::string attributes() const;
    bool hasAttributes() const { return !mID.empty() || !mClass.empty() || !mOnClick.empty(); }
    // The opening tag with the attributes inserted before its first space or '>'.
    std::string openingTag(const std::string& tag) const;

private:
    virtual void streamMe(unsigned level, std::ostream& out) const = 0;

    std::string mID;
    std::string mClass;
    std::string mOnClick;
};

using XHTMLelementPtr = std::shared_ptr<const XHTMLelement>;

// Writes level tab characters.
void indent(unsigned level, std::ostream& out);

class XHTMLtext : public XHTMLelement
{
public:
    explicit XHTMLtext(const std::string& text);
    std::unique_ptr<XHTMLelement> clone() const override;

private:
    void streamMe(unsigned level, std::ostream& out) const override;

    std::string mText; // converted already
};

class XHTMLheading : public XHTMLelement
{
public:
    // Levels below 1 become 1 and above 6 become 6.
    XHTMLheading(unsigned level, const XHTMLelement& content);
    std::unique_ptr<XHTMLelement> clone() const override;

private:
    void streamMe(unsigned level, std::ostream& out) const override;

    unsigned mLevel;
    XHTMLelementPtr mContent;
};

class XHTMLcontainer : public XHTMLelement
{
public:
    void addElement(const XHTMLelement& element);

protected:
    void streamChildren(unsigned level, std::ostream& out) const;

private:
    std::vector<XHTMLelementPtr> mChildren;
};

class XHTMLtable : public XHTMLelement
{
public:
    class XHTMLcell : public XHTMLcontainer
    {
    public:
        std::unique_ptr<XHTMLelement> clone() const override;

    protected:
        void streamAs(const std::string& tag, unsigned level, std::ostream& out) const;

    private:
        void streamMe(unsigned level, std::ostream& out) const override;
    };

    class XHTMLheaderCell : public XHTMLcell
    {
    public:
        std::unique_ptr<XHTMLelement> clone() const override;

    private:
        void streamMe(unsigned level, std::ostream& out) const override;
    };

    class XHTMLrow : public XHTMLelement
    {
    public:
        void addCell(const XHTMLcell& cell);
        std::unique_ptr<XHTMLelement> clone() const override;

    private:
        void streamMe(unsigned level, std::ostream& out) const override;

        std::vector<XHTMLelementPtr> mCells;
    };

    void addRow(const XHTMLrow& row);
    std::unique_ptr<XHTMLelement> clone() const override;

private:
    void streamMe(unsigned level, std::ostream& out) const override;

    std::vector<XHTMLrow> mRows;
};

} // namespace XHTML
