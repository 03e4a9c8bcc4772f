#pragma once
// The acyclic visitor of the object hierarchies.
//
// A visitor derives from BaseVisitor and from one Visitor<T> per kind it handles (Visitor<const T> for const
// objects). A visitable kind overrides accept: it asks the guest, by a run-time type check, whether it is a
// Visitor of that kind (visitAs); if so the guest visits the object as that kind. Otherwise the guest's
// catch-all is asked, and when it answers true the object is offered as its base kind (the base's accept), so
// a visitor of a base kind also sees every derived kind that nobody handled more precisely. A root kind has
// no base: its accept answers the catch-all's answer (acceptAsRoot).
//
// accept answers true when the object was visited, or when the catch-all let the dispatch go on to a root.
// The run-time checks cross the shared libraries: these classes keep default visibility.

class BaseVisitor
{
public:
    virtual ~BaseVisitor();
    // Asked when the visitor has no Visitor part for the visited kind: true offers the object to the visitor
    // as its base kind. The base answers true.
    virtual bool catchAll();
};

template <class T, typename R = void>
class Visitor
{
public:
    virtual ~Visitor() = default;
    virtual R visit(T& visited) = 0;
};

template <typename R = void>
class BaseVisitable
{
public:
    BaseVisitable() = default;
    BaseVisitable(const BaseVisitable&) = default;
    BaseVisitable& operator=(const BaseVisitable&) = default;
    virtual ~BaseVisitable() = default;

    virtual bool accept(BaseVisitor& guest) = 0;
    virtual bool accept(BaseVisitor& guest) const = 0;

protected:
    // Visits `visited` as a T (const T for a const object) when the guest is a Visitor of it; true then.
    template <class T>
    static bool visitAs(T& visited, BaseVisitor& guest)
    {
        auto* visitor = dynamic_cast<Visitor<T, R>*>(&guest);
        if (visitor == nullptr)
            return false;
        visitor->visit(visited);
        return true;
    }

    // The accept of a root kind: the visit as a T, else the guest's catch-all answer.
    template <class T>
    static bool acceptAsRoot(T& visited, BaseVisitor& guest)
    {
        return visitAs(visited, guest) || guest.catchAll();
    }
};
