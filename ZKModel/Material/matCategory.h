#pragma once
// matCategory (type 58): a material category, a name that material descriptions refer to by their index in
// the plan's category list (matDesc::getCategory).
//
// Stream form: int16 L, then L + 1 bytes (the name and its terminator); L = 0 for no name. Versions below
// 300 stored an int32 instead, nonzero when the name follows as a separate string record.

#include <cstdint>
#include <optional>
#include <string>

#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"

class basePlan;
class pictIO;

class matCategory : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t typeCode = 58;
    static constexpr int firstVersionWithName = 300;

    matCategory() = default;
    // Null keeps the category without a name.
    explicit matCategory(const char* name);

    // The name; empty when there is none.
    std::optional<std::string> getName() const { return mName; }
    bool hasName() const { return mName.has_value(); }
    // True when an old record said that the name follows as a string record.
    bool isNamePending() const { return mNamePending; }

    std::int16_t which() const override { return typeCode; }
    // A name longer than an int16 length can hold throws baseIOStream::writeFailed.
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;

    // One category record of an old record file (and the name record after it, for old versions), handed to
    // the plan. The category the plan took, or null (no plan, no plan information, or refused).
    static matCategory* readCategory(pictIO& io, basePlan* pln);

private:
    std::optional<std::string> mName;
    bool mNamePending = false;
};
