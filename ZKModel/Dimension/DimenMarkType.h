#pragma once
// DimenMarkType: which part of a marked object a dimension mark means. Every kind of markable object has its
// own class; a mark shares its type object with its copies.
//
// LegacyDimenMarkType (type code 300) is the form of every mark of old files and the type that lines, arcs
// and walls still create: a kind number that the marked object interprets, two flags, an index and a value.
// For CAD lines and arcs the first flag marks a centre (centre line) and the second flag a circle point.
// Stream form: int32 kind, bool flag1, bool flag2, int32 index, int32 value.

#include <cstdint>
#include <memory>

#include "ZKCommon/IO/Streamable.h"

// The kind of a marked object as old files numbered it (-1: none); the numbers belong to the object kinds.
using LegacyDimensionType = std::int32_t;

class DimenMarkType : public Streamable
{
public:
    ~DimenMarkType() override;

    virtual std::unique_ptr<DimenMarkType> makeCopy() const = 0;
    // Adjusts the type when the dimension line is reversed.
    virtual void reverse();
    // Whether the type names a part.
    virtual bool checkValidity() const = 0;
    // False unless the other is of the same class.
    virtual bool operator==(const DimenMarkType& other) const = 0;
    bool operator!=(const DimenMarkType& other) const { return !(*this == other); }

    // The base type transfers nothing.
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
};

class LegacyDimenMarkType : public DimenMarkType
{
public:
    static constexpr std::int16_t kTypeCode = 300;
    static constexpr std::int32_t kNoKind = -1;

    LegacyDimenMarkType() = default;
    explicit LegacyDimenMarkType(std::int32_t kind) : mKind(kind) {}

    std::int16_t which() const override { return kTypeCode; }
    std::unique_ptr<DimenMarkType> makeCopy() const override;
    // Swaps the kinds 4 and 5, and 6 and 7.
    void reverse() override;
    bool checkValidity() const override { return mKind != kNoKind; }
    bool operator==(const DimenMarkType& other) const override;

    std::int32_t getKind() const { return mKind; }
    void setKind(std::int32_t kind) { mKind = kind; }
    bool getFlag1() const { return mFlag1; }
    void setFlag1(bool flag) { mFlag1 = flag; }
    bool getFlag2() const { return mFlag2; }
    void setFlag2(bool flag) { mFlag2 = flag; }
    std::int32_t getIndex() const { return mIndex; }
    void setIndex(std::int32_t index) { mIndex = index; }
    std::int32_t getValue() const { return mValue; }
    void setValue(std::int32_t value) { mValue = value; }

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    std::int32_t mKind = kNoKind;
    bool mFlag1 = false;
    bool mFlag2 = false;
    std::int32_t mIndex = 0;
    std::int32_t mValue = 1;
};
