#pragma once
// Suppressors keep messages of given numbers from the user: while one is in force, every message it names is
// dropped before it is logged or shown. Suppressors nest and overlap freely, on any thread.

#include <memory>

namespace error {

class MessageSuppressor
{
public:
    MessageSuppressor() = default;
    virtual ~MessageSuppressor();
    MessageSuppressor(const MessageSuppressor&) = delete;
    MessageSuppressor& operator=(const MessageSuppressor&) = delete;

    // True when this suppressor drops messages with the number. Must not make or destroy suppressors.
    virtual bool shouldSuppressMessage(long id) const = 0;

    // True when any live suppressor drops messages with the number.
    static bool isMessageSuppressed(long id);

protected:
    // Puts the suppressor in force; a derived class calls it last in its constructor, so that no other thread
    // asks an object that is not complete yet.
    void enforce();
    // Takes the suppressor out of force; a derived class calls it first in its destructor, so that no other
    // thread asks an object whose state is being destroyed. Calls on a withdrawn suppressor do nothing.
    void withdraw();
};

// Drops the messages of one number while it lives.
class SpecificMessageSuppressor final : public MessageSuppressor
{
public:
    explicit SpecificMessageSuppressor(long id);
    ~SpecificMessageSuppressor() override;

    bool shouldSuppressMessage(long id) const override;

private:
    long mId;
};

// Drops the messages of one number only when asked to at construction.
class SuppressErrorOptional
{
public:
    SuppressErrorOptional(long id, bool enable);

private:
    std::unique_ptr<SpecificMessageSuppressor> mSuppressor;
};

} // namespace error
