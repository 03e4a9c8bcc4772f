#pragma once
// Clipboard: copy and paste of model objects through the system clipboard. Plan objects and edit-area
// objects travel in two formats of this program's own, registered by name ("Trelm Plan" and "Trelm Edit
// Area Plan"); the bytes are the objects as the copy code streamed them, carried unchanged both ways. Bytes
// read back may have been put there by any program: whatever reads objects from them must check every
// length and count it finds. The clipboard also tells which standard kinds of data paste could take.

#include <map>
#include <string>
#include <vector>

class wxDataObject;

class Clipboard
{
public:
    enum kClipDataType
    {
        kClipNone = 0,
        kClipPlanObjects = 1,
        kClipBitmap = 2,
        kClipText = 3,
        kClipEditAreaObjects = 4,
        kClipPicture = 5,
        kClipFileNames = 6,
        kClipHTML = 7,
        kClipRichText = 8,
    };

    static Clipboard& getClip();

    // Puts the data on the clipboard, which takes the object over, and keeps it there after the program
    // ends where the desktop allows it. False when the clipboard cannot be opened or refuses the data.
    bool SetData(wxDataObject* data);
    // Whether the clipboard offers the kind's format now; false for kinds outside 1-8 and for kinds this
    // desktop has no format for.
    bool IsSupported(kClipDataType kind) const;
    bool IsSupported(const char* formatName) const;
    // The first kind offered of: plan objects, edit-area objects, rich text, bitmap, picture, text, HTML,
    // file names; kClipNone when none is.
    kClipDataType GetDataType();
    // The bytes of the plan format, else of the edit-area format, else of the named format (when a name is
    // given). False, with the bytes left alone, when none is offered or the data cannot be read.
    bool GetData(std::vector<char>& bytes, const char* formatName) const;

    // The user's name of each kind 0-8.
    static void enumerateTypeDescriptions(std::map<kClipDataType, std::string>& descriptions);
};
