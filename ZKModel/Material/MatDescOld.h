#pragma once
// The oldest material records (stream version 190 and below): one fixed record, read field by field and then
// converted into a matDesc. Layout (little-endian, offsets within the record):
//    0  32 bytes  name, NUL-terminated         52  6 bytes   DXF code, NUL-terminated
//   32  int16     material number              58  int32     texture name follows as a record
//   34  int16     (unused)                     62  float32   texture X scale
//   36  uint8     (unused)                     66  float32   texture Y scale
//   37  uint8     old colour number            70  4 bytes   (unused)             } versions above 160
//   38  uint8     pattern colour + 1, 0 = none 74  int32     pattern follows      }
//   39  uint8     pattern kind                 78  float32   pattern scale        }
//   40  3 x int16 pattern length, height, frame thickness
//   46  int16     gap                          82  6 x uint8 diffuse a, diffuse b, specular, shininess,
//   48  uint8     divisions                              emissive, transparency percent (versions above 186)
//   49  uint8     (unused)
//   50  int16     angle
//
// Old colour numbers are translated by the legacy-reading state of the plan being read (the plan of the
// stream's reading context), which the plan reader makes findable with setLegacyStateFinder.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class baseIOStream;
class legacyPlanIOInfo;
class matDesc;
class plan;

// Fills the description from an old record at the stream's position. A null description or a stream newer
// than the old record is reported as an assertion and nothing is read.
void readLegacyMaterial(matDesc* desc, baseIOStream& stream);

// Converts an old material number in place: below version 144 the numbers 46 to 199 move up by 19; below
// version 200 the old "no material" 255 becomes -32768.
void convMat(short& material, int version);

// The legacy-reading state of a plan being read; null when the plan has none.
using LegacyStateFinder = std::function<const legacyPlanIOInfo*(plan&)>;
// An empty finder means no plan has legacy-reading state.
void setLegacyStateFinder(LegacyStateFinder finder);
// The legacy-reading state of the plan through the installed finder; null without plan, finder or state.
const legacyPlanIOInfo* findLegacyState(plan* pln);

// A fixed text field of `width` bytes: the text up to the first zero byte, at most width - 1 characters
// (a field without a terminator is cut). All `width` bytes are consumed.
std::string readFixedText(baseIOStream& stream, std::size_t width);
