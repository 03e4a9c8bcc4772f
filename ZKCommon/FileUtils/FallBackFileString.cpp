#include "ZKCommon/FileUtils/FallBackFileString.h"

#include "ZKCommon/Error/MessagingSystem.h"

#include <utility>

FallBackFileString::FallBackFileString(std::vector<fileString> fallBackPaths, const fileString& file)
    : mFallBackPaths(std::move(fallBackPaths)), mFileName(file)
{
}

fileString FallBackFileString::candidateIn(const fileString& folder) const
{
    return folder.path() + mFileName.fullName();
}

bool FallBackFileString::hasFolders(int line) const
{
    if (mFallBackPaths.empty())
        error::assertionFailed(__FILE__, line, "!mFallBackPaths.empty()");
    return !mFallBackPaths.empty();
}

fileString FallBackFileString::getReadFileString() const
{
    if (!hasFolders(__LINE__))
        return {};
    for (const fileString& folder : mFallBackPaths) {
        fileString candidate = candidateIn(folder);
        if (candidate.fileExists())
            return candidate;
    }
    return candidateIn(mFallBackPaths.back());
}

fileString FallBackFileString::getWriteFileString() const
{
    if (!hasFolders(__LINE__))
        return {};
    return candidateIn(mFallBackPaths.front());
}
