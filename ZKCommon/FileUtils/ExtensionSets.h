#pragma once
// ExtensionSets: what kind of file a path names, decided by its extension alone (lower case, dot included).
//
// The sets are process-wide, ordered by the plain case-sensitive string order, filled by initExtensionSets
// (directly, or through getFileType, isFileExtensionPlan and isFileExtensionLayout) and emptied by cleanup.
// ".dwg" and ".dxf" are in both Cad and Model3D; getFileType answers Cad for them. Used on the user-interface
// thread only.

#include "ZKCommon/FileUtils/fileString.h"

#include <set>

class ExtensionSets
{
public:
    enum FileType : int
    {
        Other = 0,
        Plan = 1,
        Layout = 2,
        LegacyPlan = 3,   // a plan of an older format, or its backup
        LegacyLayout = 4, // a layout of an older format, or its backup
        Image = 5,
        Cad = 6,
        Metafile = 7,
        Model3D = 8,
        Library = 9,
    };

    using ExtensionSet = std::set<fileString>;

    // Fills every set that is still empty; calling it again changes nothing.
    static void initExtensionSets();
    // The set of type; for Other or a value outside Plan to Library an empty set. Does not fill the sets.
    static const ExtensionSet& getExtensionSet(FileType type);
    // Whether extension (lower case, dot included: the caller converts it) is in type's set, compared exactly.
    // Does not fill the sets.
    static bool isExtensionInSet(const fileString& extension, FileType type);
    // The type of path by its lower-cased extension, looked up in the order Plan, LegacyPlan, Layout,
    // LegacyLayout, Image, Cad, Metafile, Model3D, Library; Other when no set holds it.
    static FileType getFileType(const fileString& path);
    // The lower-cased extension is in LegacyPlan or Plan.
    static bool isFileExtensionPlan(const fileString& path);
    // The lower-cased extension is in LegacyLayout or Layout.
    static bool isFileExtensionLayout(const fileString& path);
    // Whether picture is an old-style thumbnail of document: its extension is exactly ".jpg" (case-sensitive)
    // and its name is the document's name (House.jpg for House.plan), or its name is itself a file of type
    // that begins with the document's name, in any case (House.pl3.jpg for House.pl3 with LegacyPlan).
    static bool isLegacyThumbnail(const fileString& picture, const fileString& document, FileType type);
    // Empties all sets (at shut-down); a later initExtensionSets fills them again.
    static void cleanup();
};
