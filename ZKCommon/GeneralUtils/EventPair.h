#pragma once
// A scoped pair of actions: the start action runs when the pair is made, the end action when it is destroyed.

#include <functional>

class EventPair
{
public:
    using Action = std::function<void()>;

    // Runs start at once when it is not empty; keeps end for the destructor.
    EventPair(const Action& start, Action end);
    // Runs the end action (when not empty) exactly once. An exception thrown by it is reported, never passed on.
    ~EventPair();

    EventPair(const EventPair&) = delete;
    EventPair& operator=(const EventPair&) = delete;

private:
    Action mEnd;
};
