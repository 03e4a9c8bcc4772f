#pragma once
// CadPlanOwner: the mix-in of an owner of CAD plans (the document, each floor plan). It fixes how a CAD plan
// enters and leaves an owner and how an owner's CAD plans are streamed; the container and the id counter are
// the deriving class's.
//
// Stream form: int32 available CAD-plan id (read from version 1483 on), int32 n, then n entries of one
// presence byte followed, when 1, by the CAD plan as an object record with its header. Only plans with their
// save flag set are written, except on undo streams, which keep them all.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class baseIOStream;
class cadPlan;

class CadPlanOwner
{
public:
    static constexpr int kFirstVersionWithAvailableID = 1483;

    // Moves CAD plans into an owner; null is ignored.
    class CadPlanInserter
    {
    public:
        explicit CadPlanInserter(CadPlanOwner& owner) : mOwner(&owner) {}
        void operator()(cadPlan* plan) const;

    private:
        CadPlanOwner* mOwner;
    };

    virtual std::optional<cadPlan*> findCadPlan(std::int32_t id) = 0;
    virtual baseIOStream& read(baseIOStream& stream);
    virtual baseIOStream& write(baseIOStream& stream);
    // Takes over a CAD plan that already names this owner.
    virtual cadPlan& insertCadPlan(std::unique_ptr<cadPlan> plan, bool flag) = 0;
    virtual std::unique_ptr<cadPlan> extractCadPlan(cadPlan& plan) = 0;
    virtual const std::vector<cadPlan*>& getCadPlans() = 0;

    // Throws the null-pointer ArtException for an empty pointer and std::runtime_error for a plan that has
    // an owner already; nothing changes then.
    cadPlan& addCadPlan(std::unique_ptr<cadPlan> plan, bool flag);
    // The plan taken from its owner (and unowned now); empty when it had no owner.
    static std::unique_ptr<cadPlan> removeCadPlanFromOwner(cadPlan& plan);

    std::int32_t getAvailableCadPlanID() const { return mAvailableCadPlanID; }
    void setAvailableCadPlanID(std::int32_t id) { mAvailableCadPlanID = id; }

protected:
    CadPlanOwner() = default;
    CadPlanOwner(const CadPlanOwner&) = default;
    CadPlanOwner& operator=(const CadPlanOwner&) = default;
    ~CadPlanOwner() = default;

    void readAvailableCadPlanID(baseIOStream& stream);

    // For owners that keep (and own) their CAD plans in a vector.
    static std::optional<cadPlan*> findInList(const std::vector<cadPlan*>& plans, std::int32_t id);
    // Appends the plan, which with assignID takes the owner's next identifier. Null throws the null-pointer
    // exception "addItem.get()" reported from `source`; nothing changes then.
    cadPlan& appendToList(std::vector<cadPlan*>& plans, std::unique_ptr<cadPlan> item, bool assignID,
                          const char* source);
    // The plan taken out of the vector without deleting it; empty when it is not there.
    static std::unique_ptr<cadPlan> takeFromList(std::vector<cadPlan*>& plans, cadPlan& item);
    // Empties the vector, then deletes its plans.
    static void deleteList(std::vector<cadPlan*>& plans);

private:
    std::vector<cadPlan*> plansToWrite(bool forUndo);

    std::int32_t mAvailableCadPlanID = 0;
};
