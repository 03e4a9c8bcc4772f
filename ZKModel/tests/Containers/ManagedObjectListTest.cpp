#include <stdexcept>

#include <gtest/gtest.h>

#include "ZKModel/Containers/ManagedObjectList.h"
#include "ZKModel/OtherObjects/ModelObject.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace managed_object_list_test {

class ListedObject : public ModelObject
{
public:
    ListedObject() = default;
    explicit ListedObject(managedDocument& document) : ModelObject(document) {}
    ListedObject(const ListedObject&) = default;
    lobject* makeCopy() const override { return new ListedObject(*this); }
    std::int16_t which() const override { return 701; }
};

TEST(ManagedObjectListTest, AccessBeyondTheEndThrows)
{
    model_test_support::TestDocument document;
    ListedObject first(document);
    ListedObject second(document);
    ManagedObjectList list;
    EXPECT_TRUE(list.empty());
    list.push_back(ProxySmartID(static_cast<const lobject*>(&first)));
    list.push_back(ProxySmartID(static_cast<const lobject*>(&second)));
    EXPECT_EQ(list.at(list.size() - 1).resolve(), static_cast<ManagedObject*>(&second));
    for (unsigned index : {2u, 7u}) {
        try {
            list.at(index);
            FAIL() << index;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Reading beyond end of list.");
        }
        EXPECT_THROW(list[index], std::out_of_range);
    }
    EXPECT_EQ(list.size(), 2u);

    const ManagedObjectList& constant = list;
    EXPECT_EQ(constant.end() - constant.begin(), 2);
    EXPECT_EQ(std::next(list.begin())->resolve(), static_cast<ManagedObject*>(&second));
}

TEST(ProxySmartIDTest, ReferencesCompareByTheObjectTheyResolveTo)
{
    model_test_support::TestDocument document;
    ListedObject kept(document);
    ProxySmartID first;
    ProxySmartID second;
    {
        ListedObject gone(document);
        first = ProxySmartID(static_cast<const lobject*>(&gone));
        second = ProxySmartID(static_cast<const ManagedObject*>(&gone));
        EXPECT_TRUE(first == second);
        EXPECT_EQ(first.resolve(), static_cast<ManagedObject*>(&gone));
        EXPECT_FALSE(first == ProxySmartID(static_cast<const lobject*>(&kept)));
    }
    EXPECT_EQ(first.resolve(), nullptr);
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(ProxySmartID() == first);
    EXPECT_FALSE(ProxySmartID() == ProxySmartID(static_cast<const lobject*>(&kept)));
}

TEST(ProxySmartIDTest, ObjectsWithoutIdentityGiveEmptyReferences)
{
    ListedObject unmanaged;
    const ProxySmartID fromUnmanaged(static_cast<const lobject*>(&unmanaged));
    EXPECT_FALSE(fromUnmanaged.isManaged());
    EXPECT_EQ(fromUnmanaged.resolve(), nullptr);
    const ProxySmartID fromNull(static_cast<const lobject*>(nullptr));
    EXPECT_FALSE(fromNull.isManaged());
    EXPECT_EQ(fromUnmanaged.getCachedPointer(), static_cast<const ManagedObject*>(&unmanaged));
}

} // namespace managed_object_list_test
