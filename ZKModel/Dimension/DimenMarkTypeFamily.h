#pragma once
// The mark types of the markable object kinds besides CAD lines and arcs. Each names a part of its object by a
// few numbers that the object kind interprets; here only the numbers, their stream forms and the conversions
// from the legacy form of old files are fixed. Stream forms (little-endian, exactly these fields):
//   WallDimenMarkType (138): nothing.
//   OpeningDimenMarkType (301), CabinetDimenMarkType (302): int32 side, int32 part.
//   RoomDimenMarkType (316): int32 kind.
//   StairDimenMarkType (317): int32 kind, int16 sub1, int16 sub2, int32 edge.

#include <cstdint>
#include <memory>

#include "ZKModel/Dimension/DimenMarkType.h"

class WallDimenMarkType : public DimenMarkType
{
public:
    static constexpr std::int16_t kTypeCode = 138;

    std::int16_t which() const override { return kTypeCode; }
    std::unique_ptr<DimenMarkType> makeCopy() const override;
    bool checkValidity() const override { return true; }
    bool operator==(const DimenMarkType& other) const override;
};

// A side and a part of an object; the part -1 names nothing.
class SidePartDimenMarkType : public DimenMarkType
{
public:
    std::int32_t getSide() const { return mSide; }
    std::int32_t getPart() const { return mPart; }
    bool checkValidity() const override { return mPart != -1; }

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

protected:
    SidePartDimenMarkType(std::int32_t side, std::int32_t part) : mSide(side), mPart(part) {}
    bool sameSidePart(const SidePartDimenMarkType& other) const;

private:
    std::int32_t mSide;
    std::int32_t mPart;
};

class OpeningDimenMarkType : public SidePartDimenMarkType
{
public:
    static constexpr std::int16_t kTypeCode = 301;

    OpeningDimenMarkType() : SidePartDimenMarkType(-1, -1) {}
    explicit OpeningDimenMarkType(const LegacyDimenMarkType& legacy);

    std::int16_t which() const override { return kTypeCode; }
    std::unique_ptr<DimenMarkType> makeCopy() const override;
    bool operator==(const DimenMarkType& other) const override;
};

class CabinetDimenMarkType : public SidePartDimenMarkType
{
public:
    static constexpr std::int16_t kTypeCode = 302;

    CabinetDimenMarkType() : SidePartDimenMarkType(-1, -1) {}
    CabinetDimenMarkType(std::int32_t side, std::int32_t part) : SidePartDimenMarkType(side, part) {}
    explicit CabinetDimenMarkType(const LegacyDimenMarkType& legacy);

    std::int16_t which() const override { return kTypeCode; }
    std::unique_ptr<DimenMarkType> makeCopy() const override;
    bool operator==(const DimenMarkType& other) const override;
};

class RoomDimenMarkType : public DimenMarkType
{
public:
    static constexpr std::int16_t kTypeCode = 316;
    // The kinds are the room's own; 0 names nothing.
    using RoomMarkType = std::int32_t;

    RoomDimenMarkType() = default;
    explicit RoomDimenMarkType(RoomMarkType kind) : mKind(kind) {}

    RoomMarkType getKind() const { return mKind; }
    std::int16_t which() const override { return kTypeCode; }
    std::unique_ptr<DimenMarkType> makeCopy() const override;
    bool checkValidity() const override { return mKind != 0; }
    // Any two room mark types are equal: the kind is not compared.
    bool operator==(const DimenMarkType& other) const override;

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    RoomMarkType mKind = 0;
};

class StairDimenMarkType : public DimenMarkType
{
public:
    static constexpr std::int16_t kTypeCode = 317;

    StairDimenMarkType() = default;
    explicit StairDimenMarkType(const LegacyDimenMarkType& legacy);

    std::int32_t getKind() const { return mKind; }
    std::int16_t getSub1() const { return mSub1; }
    std::int16_t getSub2() const { return mSub2; }
    std::int32_t getEdge() const { return mEdge; }
    std::int16_t which() const override { return kTypeCode; }
    std::unique_ptr<DimenMarkType> makeCopy() const override;
    bool checkValidity() const override { return mKind != 0; }
    bool operator==(const DimenMarkType& other) const override;

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    std::int32_t mKind = 0;
    std::int16_t mSub1 = 4;
    std::int16_t mSub2 = 4;
    std::int32_t mEdge = -1;
};
