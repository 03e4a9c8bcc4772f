#pragma once
// Shared pieces of the identity tests: a document that offers a relative-reference index, objects that count
// their deletions, streams over bytes, and recorders of the messages and debug lines the code reports.

#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/IDManager/Manageable.h"
#include "ZKCommon/IDManager/RelativeReferenceManager.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/tests/support/CommonDocumentTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace id_test_support {

using Bytes = std::vector<std::uint8_t>;

// The program's document as far as the identity code sees it.
using TestDocument = document_test_support::StubDocument;

// A managed object that counts its deletions in a counter its test owns.
class CountedObject : public ManagedObject
{
public:
    explicit CountedObject(int& deletions) : mDeletions(&deletions) {}
    CountedObject(int& deletions, managedDocument& document) : ManagedObject(document), mDeletions(&deletions) {}
    CountedObject(const CountedObject&) = default;
    ~CountedObject() override { ++*mDeletions; }

private:
    int* mDeletions;
};

// The stored bytes of an identifier.
inline Bytes idBytes(const TrelmUUID& id)
{
    const TrelmUUID::Bytes bytes = id.toBytes();
    return Bytes(bytes.begin(), bytes.end());
}

// Writes through `write(stream)` of the value into fresh bytes.
template <class Value>
Bytes writtenBytes(Value& value)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    value.write(stream);
    return Bytes(bytes.begin(), bytes.end());
}

// Reads the value from bytes of the given version into the document (none: null); returns the bytes read.
template <class Value>
unsigned readFromBytes(const Bytes& source, int version, managedDocument* document, Value& value)
{
    std::vector<unsigned char> bytes(source.begin(), source.end());
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    stream.setManagedDocumentPtr(document, false);
    value.read(stream);
    return stream.getPosition();
}

// The messages shown while it lives (assertions and notices alike): every message counts, however close in
// time to an equal one.
class MessageRecorder
{
public:
    MessageRecorder()
    {
        error::messagingHooks().showSystemBox = [this](const error::MessageInformation& message) {
            mMessages.push_back(message);
            return message.mLayout.getButton(0);
        };
        error::messagingHooks().currentTime = [] { return clock += 60; };
    }
    ~MessageRecorder()
    {
        error::messagingHooks().showSystemBox = mSavedHooks.showSystemBox;
        error::messagingHooks().currentTime = mSavedHooks.currentTime;
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<error::MessageInformation>& all() const { return mMessages; }

    std::vector<long> ids() const
    {
        std::vector<long> result;
        for (const auto& message : mMessages)
            result.push_back(message.mId);
        return result;
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const auto& message : mMessages)
            result.push_back(message.mMessage);
        return result;
    }

private:
    const error::MessagingHooks mSavedHooks = error::messagingHooks();
    std::vector<error::MessageInformation> mMessages;
    // One clock for all recorders, so that no message looks like a repeat of an earlier one.
    inline static std::int64_t clock = 1000000;
};

// The assertion text the messaging system shows for a failed expression.
inline std::string assertionText(const std::string& expression)
{
    return "Assertion failed:  " + expression;
}

// The debug output written while it lives.
class DebugLines
{
public:
    DebugLines()
        : mPrevious(setDebugSink([this](const std::string& text) { mText += text; }))
    {
    }
    ~DebugLines() { setDebugSink(mPrevious); }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    const std::string& text() const { return mText; }

private:
    std::string mText;
    DebugSink mPrevious;
};

} // namespace id_test_support
