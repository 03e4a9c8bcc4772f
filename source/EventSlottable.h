#pragma once
// EventSlottable: the base of windows that connect their handlers to wxWidgets events. Every connection
// made through connect is recorded and undone when the object is destroyed, so no event can reach a
// handler of an object that is gone. The sources of the connections must outlive this object (the window
// itself, or its child controls, which wxWidgets destroys after the window's bases).

#include <wx/event.h>

#include <functional>
#include <vector>

class EventSlottable
{
public:
    EventSlottable() = default;
    virtual ~EventSlottable();
    EventSlottable(const EventSlottable&) = delete;
    EventSlottable& operator=(const EventSlottable&) = delete;

    // Connects the handler's method to the event type of `source` for the window identifiers from `id` to
    // `lastId` (wxID_ANY: every identifier).
    template <class EventTag, class Class, class EventArg, class Handler>
    void connect(wxEvtHandler& source, const EventTag& eventType, void (Class::*method)(EventArg&), Handler* handler,
                 int id = wxID_ANY, int lastId = wxID_ANY)
    {
        source.Bind(eventType, method, handler, id, lastId);
        mDisconnections.push_back([&source, eventType, method, handler, id, lastId] {
            source.Unbind(eventType, method, handler, id, lastId);
        });
    }

    // Undoes every recorded connection now.
    void disconnectAll();
    std::size_t connectionCount() const { return mDisconnections.size(); }

private:
    std::vector<std::function<void()>> mDisconnections;
};
