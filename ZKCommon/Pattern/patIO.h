#pragma once
// patIO: reads fill patterns from pattern definition files (".PAT" text: a header line "*NAME, description"
// per pattern, then one data line per line family "angle, x, y, delta-x, delta-y [, dash list]"; lines
// starting with ';' are comments). Each drawn dash of a data line becomes a family of its own with one dash
// and one gap, its origin moved along the line to where the dash starts.
//
// Limits: at most the first 20 values of a line are taken (then made an odd count), a line contributes at
// most 8 dashes, and a pattern at most 8192 families (warning 272001051 names the pattern when it has more).

#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/IO/pictIO.h"
#include "ZKCommon/Pattern/PatternParameterizer.h"

class pattern;
class patternName;

class patIO : public pictIO, public PatternParameterizer
{
public:
    static constexpr int maxValuesPerLine = 20;
    static constexpr int maxDashesPerLine = 8;
    static constexpr long tooManyFamiliesMessage = 272001051;

    patIO() = default;
    ~patIO() override;

    // Adds the name of every pattern from the current position to the end of the file; returns how many.
    std::int16_t loadAllNames();
    const std::string& getName(long index) const { return mNames[static_cast<std::size_t>(index)]; }
    std::size_t getNameCount() const { return mNames.size(); }

    // The pattern described by the name, read from its file; when that file cannot be opened, from the file
    // of the same name in the pattern folder, else from the default definition file there. No families
    // when the pattern is not found.
    static std::unique_ptr<pattern> loadCustomPat(const patternName& name);

    // The families of the first pattern whose header line holds the description.
    int parameterize(const std::string& description, PatternFamilyArrays& families) override;

    // Converts one data line into families appended at `base`; the number produced, or -1 when they would
    // take the pattern to 8192 families (nothing is stored then).
    static int convertLine(const std::string& line, PatternFamilyArrays& families, int base);

private:
    // Opens the stored file, else the file of its name in the pattern folder, else the default file there.
    bool openDefinitionFile(const fileString& stored);
    // The next text line; false at the end of the text.
    bool nextLine(std::string& line);

    std::vector<std::string> mNames;
};
