#pragma once
// Checks shared by the default sets that hold one model object as their template (callout and marker
// defaults): the stored record and a read back that leaves the template out of every registry.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"

namespace held_defaults_test_support {

// Writes the set in a stream of the document and expects the saveable part followed by the template's own
// record; then reads the bytes into a new set and expects every byte used, the same name, identifier and
// template, and a template without a registered identity. Answers the set read.
template <class Set, class Document, class HeldOf>
std::unique_ptr<Set> expectRecordAndReadBack(Set& set, Document& document, HeldOf heldOf)
{
    const auto written = [&](auto&& writeTo) {
        std::vector<unsigned char> bytes;
        Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
        out.setManagedDocumentPtr(&document, false);
        writeTo(out);
        return bytes;
    };
    const std::vector<unsigned char> stored = written([&](baseIOStream& s) { set.write(s); });
    std::vector<unsigned char> expected = written([&](baseIOStream& s) { set.SaveableDefaultObject::write(s); });
    const std::vector<unsigned char> held = written([&](baseIOStream& s) { heldOf(set).write(s); });
    expected.insert(expected.end(), held.begin(), held.end());
    EXPECT_EQ(stored, expected);

    std::vector<unsigned char> bytes = stored;
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    in.setManagedDocumentPtr(&document, false);
    auto read = std::make_unique<Set>();
    read->read(in);
    EXPECT_EQ(in.getPosition(), in.size());
    EXPECT_EQ(read->getName(), set.getName());
    EXPECT_EQ(read->getId(), set.getId());
    EXPECT_TRUE(heldOf(*read) == heldOf(set));
    EXPECT_FALSE(heldOf(*read).isManaged()) << "the identity read with the template is not registered";
    return read;
}

} // namespace held_defaults_test_support
