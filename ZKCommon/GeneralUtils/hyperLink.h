#pragma once
// hyperLink: the link a drawing object can carry (a web or mail address, a file or a folder).
//
// Links come from plan files, so before one is opened its target is checked: addresses of the web and of
// mail are safe; files that can run code (by their extension, or a local file with execute permission,
// also when named by a "file://" address) are never opened; files of the program's own kinds, known
// document kinds and folders are opened; anything else is opened only after the user agreed.

#include <string>

class baseIOStream;

class hyperLink
{
public:
    const std::string& getLink() const { return mLink; }
    void setLink(const std::string& link) { mLink = link; }

    bool operator==(const hyperLink& other) const { return mLink == other.mLink; }
    bool operator!=(const hyperLink& other) const { return !(*this == other); }

    // Longer than one character.
    bool isValidLink() const;
    // Puts "http://" in front of a text that begins with "www." in any case.
    void guessUserLink();

    // The target can run code: its lower-cased extension is one of the dangerous ones, or it is a local file
    // (also as a "file://" address) with execute permission.
    bool isUnsafeLink(const std::string& link) const;
    // The target may be opened without asking: a web, ftp or mail address, or a target that is not unsafe and
    // is of one of the program's own file kinds, of a known document kind, or a folder.
    bool isSafeLink(const std::string& link) const;
    // Tells the user that `link` is not opened because it is dangerous.
    void unsafeDialog(std::string link) const;
    // Opens the link with the desktop's handler. An unsafe link is never opened; a link that is not safe is
    // opened only when the user agrees or `force` is set. A failure to open is reported to the user.
    void followLink(bool force) const;

    // The link as a counted string: int32 length L, L bytes, a zero byte.
    void read(baseIOStream& stream);
    void write(baseIOStream& stream) const;

private:
    std::string mLink;
};
