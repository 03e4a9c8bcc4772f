#pragma once
// The wall types manager: free functions over the document's wall-type list (a wall type is a MaterialLayers
// of genPlanInfo's list, named by its 16-bit index). They fill a new document's list from the default
// wall-type file, merge read lists by name, find or add types, build the standard types from a few numbers
// and keep a type's width in its name. None keeps state between calls.
//
// The default wall-type file, "iwalllay.dat" in inch units and "mwalllay.dat" in metric units, lies in the
// program folder. It is read in one of three layouts, chosen by its first line:
//   "Wall Lines" (any case)  first text layout: per type a header line "name;count;main" and count records of
//                            7 numbers "offset;material;weight;style;line colour;fill;fill colour" (offset in
//                            half-fractions, colours as palette indexes, 255 for the drawing layer's colour)
//   "V;2;..."                second text layout: line 2 "Wall Lines", then the same headers and records of
//                            13 numbers: offset, material, weight, style, fill, then the line colour and the
//                            fill colour as the 4 bytes of a ColorInfo record each
//   anything else            binary: int16 magic 6782, int32 version (below 1830), int32 count, count
//                            MaterialLayers records, then one matDesc record per line of every type
// Text lines hold at most 95 characters; CRLF line ends are accepted. A bad text field (missing, not a
// number, negative or outside the member's range), or a header whose line count is above 11 or whose main
// index is not below its line count, is reported with the file's line number and nothing is merged.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ZKCommon/FileUtils/fileString.h"

class Document;
class baseIOStream;
class MaterialLayer;
class MaterialLayers;
class genPlanInfo;

// The program folder's default file of the current unit mode.
fileString getDefaultWallTypesFile();

// Reads the file (none: the default file) and merges the list read, only when the whole file was read. A
// missing or empty file is silently ignored.
void readWallTypesFile(genPlanInfo& info, const std::optional<fileString>& path, bool replace);
// The types of a binary wall-type file; null when they must not be merged (the failure was reported).
std::optional<std::vector<MaterialLayers>> readWallTypesBinaryFile(const fileString& path, genPlanInfo& info);
// Gives every line of the types the document's index of the material record that follows in the stream.
// False when the list must not be merged; a list cut short at the end of the data keeps what was read.
bool readWallTypeMaterials(baseIOStream& stream, genPlanInfo& info, std::vector<MaterialLayers>& types);
// Merges by name, ignoring case: a read type whose name the document has is dropped (with replace set, the
// document's type takes its contents first); the others are appended in order. Empty names are never added.
void mergeWallTypes(genPlanInfo& info, std::vector<MaterialLayers>& readTypes, bool replace);
// The index of a type of `target` equal to `type` (of `source`) including its name, else (unless exactOnly)
// equal except for the name; else a copy with a unique name and its materials moved into `target` is appended.
std::int16_t findOrAddWallType(genPlanInfo& target, const genPlanInfo& source, const MaterialLayers& type,
                               bool samePlan, bool exactOnly);
// The first 64 characters of the text become the name.
void setWallTypeName(MaterialLayers& type, const std::string& text);
// Drops leading and trailing spaces and turns each run of spaces into one.
void collapseSpaces(std::string& text);
// Puts the nominal new width (whole inches, or millimetres) in place of the old one in the name, or appends
// "-" and it.
void putWidthInWallTypeName(MaterialLayers& type, double oldWidth, double newWidth);
// The index of a type like the one at `index` with its main layer changed so that the total width is
// `newWidth`; `index` itself when nothing changes or the main layer would vanish (message 272032334).
std::int16_t setWallTypeMainWidth(genPlanInfo& info, std::int16_t index, double newWidth);
// The standard wall ("Wall-4") or railing ("Deck Railing/Fence") type, not added.
MaterialLayers makeStandardWallType(const genPlanInfo& info, bool railing);

struct LegacyWallTypeRequest
{
    std::int16_t current = 0;
    std::int16_t outerMaterial = 0;
    std::int16_t innerMaterial = 0;
    bool foundation = false;
    bool footing = false;
    bool railing = false;
    bool layerFill = false;
    double width = 0.0;
};
// The type of a wall of an old file (`current` when that is 1 or more), found or added.
std::int16_t makeLegacyWallType(genPlanInfo& info, const LegacyWallTypeRequest& request);
// A one-layer "Footing" (footing set) or "Foundation Wall" type of the width, found or added.
std::int16_t makeFootingWallType(genPlanInfo& info, double width, bool footing);
// A solid fill in the colour of drawing layer -21 when that layer is displayed and not white.
void fillFromLayerColor(const Document* document, MaterialLayer& line);
// The default exterior type for the exterior wall commands, the interior type for the interior ones, else 0.
std::int16_t getDefaultWallTypeForCommand(const genPlanInfo& info, int command);
// The wall types of a new document: the default file's, else the standard wall type alone.
void setupDefaultWallTypes(genPlanInfo& info);
