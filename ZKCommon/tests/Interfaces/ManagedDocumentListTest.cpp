// The process-wide list of live documents.

#include "ZKCommon/Interfaces/CommonDocumentInterface.h"

#include "ZKCommon/tests/support/IDManagerTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace managed_document_list_test {

using id_test_support::TestDocument;

std::vector<const CommonDocumentInterface*> liveDocuments()
{
    std::vector<const CommonDocumentInterface*> documents;
    for (const CommonDocumentInterface* document = CommonDocumentInterface::getHead(); document;
         document = document->getNext())
        documents.push_back(document);
    return documents;
}

TEST(ManagedDocumentListTest, ListsLiveDocumentsNewestFirst)
{
    const auto before = liveDocuments();
    auto first = std::make_unique<TestDocument>();
    auto second = std::make_unique<TestDocument>();
    auto third = std::make_unique<TestDocument>();

    std::vector<const CommonDocumentInterface*> expected{third.get(), second.get(), first.get()};
    expected.insert(expected.end(), before.begin(), before.end());
    EXPECT_EQ(liveDocuments(), expected);

    second.reset();
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(liveDocuments(), expected);

    third.reset();
    first.reset();
    EXPECT_EQ(liveDocuments(), before);
}

} // namespace managed_document_list_test
