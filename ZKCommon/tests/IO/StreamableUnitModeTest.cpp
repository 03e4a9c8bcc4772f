// Object reading leaves the unit mode as it found it: readers of metric or imperial documents switch the mode
// while they read, and the factory switches it back whatever the read did.
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/Streamable.h"
#include "ZKCommon/IO/StreamableFactory.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace streamable_unit_mode_test {

using testsupport::ByteBuilder;

enum class ReadEnding { normally, badFormat, aborted, otherException };

// Switches the unit mode while it reads one byte, then ends as told.
class ModeSwitchingRecord : public Streamable
{
public:
    ModeSwitchingRecord(bool metric, ReadEnding ending) : mMetric(metric), mEnding(ending) {}

    baseIOStream& read(baseIOStream& stream) override
    {
        Units::changeUnits(mMetric);
        std::uint8_t ignored = 0;
        stream >> ignored;
        switch (mEnding) {
        case ReadEnding::badFormat:
            throw baseIOStream::badFormat;
        case ReadEnding::aborted:
            throw baseIOStream::aborted;
        case ReadEnding::otherException:
            throw 7;
        case ReadEnding::normally:
            break;
        }
        return stream;
    }
    std::int16_t which() const override { return 60; }

private:
    bool mMetric;
    ReadEnding mEnding;
};

// Type 60: a record switching to the mode it is told; type 61: the header itself switches to metric first.
class ModeSwitchingFactory : public StreamableFactory
{
public:
    ModeSwitchingFactory(bool metric, ReadEnding ending) : mMetric(metric), mEnding(ending) { setFactory(this); }
    ~ModeSwitchingFactory() override { setFactory(nullptr); }

    Streamable* createObject(short type, Document*) override
    {
        return type == 60 || type == 61 ? new ModeSwitchingRecord(mMetric, mEnding) : nullptr;
    }
    Streamable* readObjectHeader(baseIOStream& stream, bool marker) override
    {
        std::int16_t const type = readTypeCode(stream, marker);
        if (type == 61)
            Units::changeUnits(true);
        Streamable* const object = createObject(type, nullptr);
        if (object == nullptr)
            throw baseIOStream::badFormat;
        return object;
    }

private:
    bool mMetric;
    ReadEnding mEnding;
};

class StreamableUnitMode : public ::testing::Test
{
protected:
    void TearDown() override { Units::changeUnits(false); }

    // Reads one record of the given type (with one data byte) and returns the mode afterwards.
    static std::int16_t modeAfterReading(std::int16_t type, bool startMetric, bool recordMetric, ReadEnding ending)
    {
        Units::changeUnits(startMetric);
        ModeSwitchingFactory factory(recordMetric, ending);
        ByteBuilder record;
        record.u16(0xABCD).i16(type).u8(1);
        std::vector<unsigned char> bytes(record.bytes().begin(), record.bytes().end());
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
        try {
            std::unique_ptr<Streamable> const object(factory.readObject(stream, true));
        } catch (baseIOStream::exception) {
        }
        return sm_index;
    }
};

TEST_F(StreamableUnitMode, TheModeBeforeReadingComesBackOnEveryEnding)
{
    for (ReadEnding const ending :
         {ReadEnding::normally, ReadEnding::badFormat, ReadEnding::aborted, ReadEnding::otherException}) {
        EXPECT_EQ(modeAfterReading(60, false, true, ending), 0) << static_cast<int>(ending);
        EXPECT_EQ(sm_foot, 12);
        EXPECT_EQ(modeAfterReading(60, true, false, ending), 1) << static_cast<int>(ending);
        EXPECT_EQ(sm_foot, 30);
    }
}

TEST_F(StreamableUnitMode, AHeaderThatSwitchesTheModeIsUndoneToo)
{
    EXPECT_EQ(modeAfterReading(61, false, false, ReadEnding::normally), 0);
    EXPECT_EQ(modeAfterReading(61, false, false, ReadEnding::badFormat), 0);
}

TEST_F(StreamableUnitMode, ReadingTheBodyAloneRestoresTheMode)
{
    ModeSwitchingFactory factory(true, ReadEnding::badFormat);
    std::vector<unsigned char> bytes{1};
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    ModeSwitchingRecord record(true, ReadEnding::badFormat);
    EXPECT_THROW(factory.readObjectBody(stream, &record, false), baseIOStream::exception);
    EXPECT_EQ(sm_index, 0);
}

} // namespace streamable_unit_mode_test
