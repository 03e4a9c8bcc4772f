#include "ZKCommon/FileUtils/ExtensionSets.h"

#include "ZKCommon/GeneralUtils/StringFunctions.h"

#include <array>
#include <utility>
#include <vector>

namespace extension_sets_detail {

// One set per type; the set at Other stays empty and stands for every value outside Plan to Library.
using AllSets = std::array<ExtensionSets::ExtensionSet, ExtensionSets::Library + 1>;

AllSets& allSets()
{
    static AllSets sets;
    return sets;
}

// Each two-letter stem of the older formats followed by one of 0 to 9, a and b (".pl0" ... ".plb").
ExtensionSets::ExtensionSet legacyPlanExtensions()
{
    ExtensionSets::ExtensionSet extensions;
    for (const char* stem : {".pl", ".pb", ".zk", ".zx"})
        for (char suffix : std::string("0123456789ab"))
            extensions.insert(fileString(std::string(stem) + suffix));
    return extensions;
}

// The members of each type, in the order the sets are filled.
const std::vector<std::pair<ExtensionSets::FileType, ExtensionSets::ExtensionSet>>& members()
{
    static const std::vector<std::pair<ExtensionSets::FileType, ExtensionSets::ExtensionSet>> list = {
        {ExtensionSets::Plan, {".plan"}},
        {ExtensionSets::Metafile, {".emf", ".wmf"}},
        {ExtensionSets::LegacyPlan, legacyPlanExtensions()},
        {ExtensionSets::Layout, {".layout"}},
        {ExtensionSets::LegacyLayout, {".la1", ".ta1", ".lb1", ".tb1"}},
        {ExtensionSets::Image, {".jpg", ".png", ".thm", ".bmp", ".gif", ".tif", ".pcx"}},
        {ExtensionSets::Cad, {".dwg", ".dxf"}},
        {ExtensionSets::Model3D, {".dwg", ".dxf", ".obj", ".3ds", ".brep", ".stl", ".skp"}},
        {ExtensionSets::Library, {".zklib", ".zklibz", ".zkatom"}},
    };
    return list;
}

bool isKnownType(ExtensionSets::FileType type)
{
    return type >= ExtensionSets::Plan && type <= ExtensionSets::Library;
}

fileString loweredExtension(const fileString& path)
{
    return toLower(path.ext());
}

} // namespace extension_sets_detail

void ExtensionSets::initExtensionSets()
{
    extension_sets_detail::AllSets& sets = extension_sets_detail::allSets();
    for (const auto& [type, extensions] : extension_sets_detail::members())
        if (sets[type].empty())
            sets[type] = extensions;
}

const ExtensionSets::ExtensionSet& ExtensionSets::getExtensionSet(FileType type)
{
    return extension_sets_detail::allSets()[extension_sets_detail::isKnownType(type) ? type : Other];
}

bool ExtensionSets::isExtensionInSet(const fileString& extension, FileType type)
{
    return getExtensionSet(type).count(extension) != 0;
}

ExtensionSets::FileType ExtensionSets::getFileType(const fileString& path)
{
    initExtensionSets();
    const fileString extension = extension_sets_detail::loweredExtension(path);
    for (FileType type : {Plan, LegacyPlan, Layout, LegacyLayout, Image, Cad, Metafile, Model3D, Library})
        if (isExtensionInSet(extension, type))
            return type;
    return Other;
}

bool ExtensionSets::isFileExtensionPlan(const fileString& path)
{
    initExtensionSets();
    const fileString extension = extension_sets_detail::loweredExtension(path);
    return isExtensionInSet(extension, LegacyPlan) || isExtensionInSet(extension, Plan);
}

bool ExtensionSets::isFileExtensionLayout(const fileString& path)
{
    initExtensionSets();
    const fileString extension = extension_sets_detail::loweredExtension(path);
    return isExtensionInSet(extension, LegacyLayout) || isExtensionInSet(extension, Layout);
}

bool ExtensionSets::isLegacyThumbnail(const fileString& picture, const fileString& document, FileType type)
{
    if (picture.ext() != ".jpg")
        return false;
    const fileString pictureName = picture.name();
    const fileString documentName = document.name();
    if (pictureName == documentName)
        return true;
    return getFileType(pictureName) == type && pictureName.findi(documentName) == 0;
}

void ExtensionSets::cleanup()
{
    for (ExtensionSet& set : extension_sets_detail::allSets())
        set.clear();
}
