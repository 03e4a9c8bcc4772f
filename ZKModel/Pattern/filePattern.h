#pragma once
// filePattern (type 224): one entry of a plan's table of fill patterns loaded from pattern files. A fill
// pattern number of 20 and above names table entry number - 20. An entry with a null name is a free slot;
// the table (FilePatternTable) is kept by the plan's general information and grows ten entries at a time.
//
// Stored form (current version): int16 sequence, the name (patternName form), uint8 1 and the definition as
// an object record with marker, or uint8 0 when there is none, then the scale as a double. An entry is
// written either with both a name and a definition or with neither.

#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/Pattern/pattern.h"

class filePattern;
class genPlanInfo;
class pictIO;

// The plan's table of file patterns; its count is stored as int16, so it never holds more than 32767 entries.
using FilePatternTable = std::vector<filePattern>;

class filePattern : public Streamable
{
public:
    static constexpr std::int16_t typeCode = 224;
    static constexpr std::size_t maximumTableSize = 32767;
    static constexpr std::int16_t tableGrowth = 10;

    filePattern() = default;
    // Copies the definition into a new pattern; the copy never carries the legacy flag.
    filePattern(const filePattern& other);
    filePattern& operator=(const filePattern& other);
    filePattern(filePattern&& other) noexcept = default;
    filePattern& operator=(filePattern&& other) noexcept = default;
    ~filePattern() override;

    std::unique_ptr<filePattern> makeCopy() const { return std::make_unique<filePattern>(*this); }

    // Frees the slot: the definition and the name go, sequence and scale stay.
    void clear();

    std::int16_t getFilePatternSequence() const { return mSequence; }
    void setFilePatternSequence(std::int16_t sequence) { mSequence = sequence; }
    const patternName& getName() const { return mName; }
    void setName(const patternName& name) { mName = name; }
    pattern* getPattern() const { return mDefinition.get(); }
    void setPattern(std::unique_ptr<pattern> definition) { mDefinition = std::move(definition); }
    double getScale() const { return mScale; }
    void setScale(double scale) { mScale = scale; }
    // Set when an old plan file announced that the definition follows in a record of its own.
    bool hasLegacyDefinition() const { return mLegacyDefinition; }
    bool isFree() const { return mName.isNULL(); }

    // Equal names, scales and sequences.
    bool operator==(const filePattern& other) const;
    bool operator!=(const filePattern& other) const { return !(*this == other); }
    // Equal names and scales.
    bool sameExceptSequence(const filePattern& other) const;

    // Streamable
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    std::int16_t which() const override { return typeCode; }

    // The table ten entries longer, the old entries moved into the same positions and the new ones free.
    // A table that would pass 32767 entries is reported as an internal error and returned unchanged.
    static FilePatternTable expandList(FilePatternTable& table);
    // Puts a newly loaded definition into the first free slot (growing the table when it is full) and
    // returns the slot's index; -1 when the table cannot grow.
    static int loadNew(const patternName& name, std::unique_ptr<pattern> definition, FilePatternTable& table);
    // Reads the table of a plan file older than version 939 from the record just read (a list record), then
    // the definitions that follow in records of their own, into the table of the plan's general information.
    // An entry whose definition cannot be read is left without one; the rest are still read.
    static void legacyReadFilePattern(pictIO& io, genPlanInfo* information);

private:
    void readDefinition(baseIOStream& stream);

    std::int16_t mSequence = -1;
    patternName mName;
    std::unique_ptr<pattern> mDefinition;
    bool mLegacyDefinition = false;
    double mScale = 1.0;
};
