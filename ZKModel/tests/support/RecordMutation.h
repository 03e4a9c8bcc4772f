#pragma once
// Damaged records for the readers: a record that a writer made is changed in a few thousand seeded ways (bit
// flips, truncation, counts and lengths set huge or negative, stray bytes, an older version) and read each
// time. Every read must end cleanly - a read or the stream's own error - within a bounded time and without a
// single allocation larger than a few times the record. The mutations depend only on the seed and the case
// number, so a failure names a case that can be replayed.

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKModel/tests/support/AllocationGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace record_mutation {

using Bytes = std::vector<unsigned char>;

// The record the object's writer makes at the current version, with the document given to the stream.
template <class Object>
Bytes writtenRecord(Object& object, managedDocument* document = nullptr)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    if (document != nullptr)
        stream.setManagedDocumentPtr(document, false);
    object.write(stream);
    return bytes;
}

struct Mutation
{
    Bytes bytes;
    int version;
    std::string what;
};

// Values that stored counts, lengths and indices are set to.
inline constexpr std::uint32_t kWideValues[] = {0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x0FFFFFFF, 0x00100000, 0x7FFFFFF0};
inline constexpr std::uint16_t kNarrowValues[] = {0x7FFF, 0x8000, 0xFFFF, 0x4000};

template <class Value>
void store(Bytes& bytes, std::size_t at, Value value)
{
    std::memcpy(bytes.data() + at, &value, std::min(sizeof value, bytes.size() - at));
}

// The index-th mutation of the record, read at `version` unless the mutation picks an older one.
inline Mutation mutate(const Bytes& original, int version, std::uint32_t seed, int index)
{
    std::mt19937 random(seed * 7919u + static_cast<std::uint32_t>(index));
    Mutation result{original, version, ""};
    Bytes& bytes = result.bytes;
    if (bytes.empty())
        return result;
    auto offset = [&] { return std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random); };
    switch (index % 6) {
    case 0: {
        std::size_t const at = offset();
        int const bit = static_cast<int>(random() % 8);
        bytes[at] ^= static_cast<unsigned char>(1 << bit);
        result.what = "bit " + std::to_string(bit) + " of byte " + std::to_string(at) + " flipped";
        break;
    }
    case 1: {
        std::size_t const length = offset();
        bytes.resize(length);
        result.what = "cut to " + std::to_string(length) + " bytes";
        break;
    }
    case 2: {
        std::size_t const at = offset();
        std::uint32_t const value = kWideValues[random() % std::size(kWideValues)];
        store(bytes, at, value);
        result.what = "int32 " + std::to_string(value) + " at " + std::to_string(at);
        break;
    }
    case 3: {
        std::size_t const at = offset();
        std::uint16_t const value = kNarrowValues[random() % std::size(kNarrowValues)];
        store(bytes, at, value);
        result.what = "int16 " + std::to_string(value) + " at " + std::to_string(at);
        break;
    }
    case 4: {
        result.version = static_cast<int>(random() % static_cast<std::uint32_t>(version + 1));
        result.what = "read at version " + std::to_string(result.version);
        break;
    }
    default: {
        std::size_t const at = offset();
        std::size_t const count = 1 + random() % 8;
        for (std::size_t k = at; k < std::min(bytes.size(), at + count); ++k)
            bytes[k] = static_cast<unsigned char>(random());
        result.what = std::to_string(count) + " random bytes at " + std::to_string(at);
        break;
    }
    }
    return result;
}

struct Limits
{
    std::chrono::milliseconds longestRead{2000};
    std::size_t allocationFactor = 8;
    std::size_t smallestAllocationLimit = 256 * 1024;
};

// Reads `count` mutations of the record with `read`, which may end with the stream's error or the record
// file's; anything else, a slow read or an oversized allocation is a failure (the first few are listed).
inline void expectCleanReads(const Bytes& original, int version, std::uint32_t seed, int count,
                             const std::function<void(Mutation&)>& read, const Limits& limits = Limits())
{
    constexpr int kFailuresListed = 10;
    int failures = 0;
    auto fail = [&](int index, const Mutation& mutation, const std::string& how) {
        if (++failures <= kFailuresListed)
            ADD_FAILURE() << "case " << index << " (" << mutation.what << "): " << how;
    };
    for (int index = 0; index < count; ++index) {
        Mutation mutation = mutate(original, version, seed, index);
        std::size_t const limit =
            std::max(limits.smallestAllocationLimit, limits.allocationFactor * original.size());
        allocation_guard::Guard guard(limit);
        auto const start = std::chrono::steady_clock::now();
        try {
            read(mutation);
        } catch (baseIOStream::exception) {
        } catch (pictIO::exception) {
        } catch (const std::bad_alloc&) {
            fail(index, mutation, "allocation failed");
        } catch (const std::exception& error) {
            fail(index, mutation, std::string("exception: ") + error.what());
        } catch (...) {
            fail(index, mutation, "unknown exception");
        }
        auto const took = std::chrono::steady_clock::now() - start;
        if (took > limits.longestRead)
            fail(index, mutation,
                 "took " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) + " ms");
        if (guard.refused() != 0)
            fail(index, mutation, "asked for " + std::to_string(guard.refused()) + " bytes at once");
    }
    EXPECT_EQ(failures, 0) << "of " << count << " damaged records";
}

} // namespace record_mutation
