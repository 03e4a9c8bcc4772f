#pragma once
// DeckProperties: the settings of a deck room's planking and framing. The deck framing builder reads them;
// the room only stores, copies and streams them.
//
// Stream form (95 bytes, little-endian): automaticFraming byte, keepFramingOnRebuild byte, plankOverhang,
// plankWidth, plankGap (doubles), borderPlankCount int32, joistWidth, joistSpacing, joistAngle (doubles),
// automaticJoistDirection byte, supportDepth, supportWidth, supportSpacing, plankAngle (doubles),
// automaticPlankDirection, noBorderAgainstWalls, herringbone (bytes), supportKind int16, addSupports,
// addMidspanMembers, midspanMemberFlag (bytes). Records from 1710 to 1796 lack keepFramingOnRebuild, those
// before 1798 the last three flags; older records (inside the legacy room parameters) store lengths as
// fixed-point numbers and angles in degrees.

#include <cstdint>

class baseIOStream;

class DeckProperties
{
public:
    static constexpr std::int16_t kTypeCode = 71;
    static constexpr int kFirstVersionWithRoomRecord = 1710;
    static constexpr int kFirstVersionWithKeepFraming = 1797;
    static constexpr int kFirstVersionWithSupportFlags = 1798;

    // The defaults, in plan units of the current unit mode.
    DeckProperties();
    DeckProperties(const DeckProperties&) = default;
    DeckProperties& operator=(const DeckProperties&) = default;
    virtual ~DeckProperties() = default;

    bool operator==(const DeckProperties& other) const = default;

    // Reads the record of the stream's version (older versions: the layout the legacy room parameters hold).
    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream) const;
    virtual std::int16_t which() const { return kTypeCode; }

    bool automaticFraming = true;
    bool keepFramingOnRebuild = false;
    double plankOverhang;
    double plankWidth;
    double plankGap;
    std::int32_t borderPlankCount = 0;
    double joistWidth;
    double joistSpacing;
    double joistAngle = 0.0;
    bool automaticJoistDirection = true;
    double supportDepth;
    double supportWidth;
    double supportSpacing;
    double plankAngle = 0.0;
    bool automaticPlankDirection = true;
    bool noBorderAgainstWalls = false;
    bool herringbone = false;
    std::int16_t supportKind = 0;
    bool addSupports = true;
    bool addMidspanMembers = true;
    bool midspanMemberFlag = true;
    // Kept for the conversion of older files only; never written.
    double legacyJoistDepth;
    std::int16_t legacyJoistKind = 0;

private:
    // Fixed-point lengths (INT_MAX: the default), angles in degrees.
    baseIOStream& readOldLayout(baseIOStream& stream);
};
