#pragma once
// Shared pieces of the document tests: the model library's lookups installed, the named material lists of
// the material text file answered by a small table, and a recorder of the messages shown.

#include "ZKModel/MaterialsList/matIO.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "source/DocumentLookups.h"
#include "source/PreferenceRegistry.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace document_test_support {

// Item i of "WALLLAYERS" is "Material i", of "WALLLAYERSM" "Metric material i", of "WALLDXFCODE" "DXF i".
inline std::vector<std::string> materialListItem(const std::string& code, int item)
{
    if (code == "WALLLAYERS")
        return {"Material " + std::to_string(item)};
    if (code == "WALLLAYERSM")
        return {"Metric material " + std::to_string(item)};
    if (code == "WALLDXFCODE")
        return {"DXF " + std::to_string(item)};
    return {};
}

// The identifiers of the internal errors among the messages shown (each is shown as message 272000001 with
// its identifier at the end of its text).
inline std::vector<long> internalErrors(const model_test_support::ShownMessages& shown)
{
    std::vector<long> found;
    for (const error::MessageInformation& message : shown.all()) {
        if (message.mId != 272000001)
            continue;
        const std::size_t digits = message.mMessage.find_last_not_of("0123456789");
        found.push_back(std::stol(message.mMessage.substr(digits == std::string::npos ? 0 : digits + 1)));
    }
    return found;
}

class DocumentTest : public ::testing::Test
{
protected:
    // Documents live in a program whose preferences are registered: floors read with their objects take
    // defaults (the dimension font among them) from them.
    DocumentTest() : mPreviousSource(matIO::getMatIO().setItemSource(materialListItem))
    {
        installDocumentLookups();
        registerPreferences();
    }
    ~DocumentTest() override { matIO::getMatIO().setItemSource(mPreviousSource); }

    // A document with its plan information.
    std::shared_ptr<Document> documentWithInfo()
    {
        std::shared_ptr<Document> document = Document::create();
        document->createGenPlanInfo();
        return document;
    }

    model_test_support::ShownMessages shown;

private:
    matIO::ItemSource mPreviousSource;
};

} // namespace document_test_support
