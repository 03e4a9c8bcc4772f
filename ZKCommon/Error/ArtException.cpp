#include "ZKCommon/Error/ArtException.h"

#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"

namespace art_exception_detail {

std::string dumpFor(ExceptionType type, const FaultRecord* fault)
{
    if (type == ExceptionUserCancelled)
        return {};
    const auto& writeCrashDump = error::messagingHooks().writeCrashDump;
    return writeCrashDump ? writeCrashDump(fault) : std::string();
}

} // namespace art_exception_detail

ArtException::ArtException(const char* file, int line, ExceptionType type, const std::string& text,
                           const FaultRecord* fault)
    : mText(text), mFile(file ? file : ""), mLine(line), mType(type),
      mDumpFile(art_exception_detail::dumpFor(type, fault))
{
}

ArtException::ArtException(const ArtException& other) = default;
ArtException& ArtException::operator=(const ArtException& other) = default;
ArtException::~ArtException() = default;

const char* ArtException::what() const noexcept
{
    return mText.c_str();
}

ExceptionType ArtException::getExceptionType() const
{
    return mType;
}

void ArtException::displayWarning() const
{
    error::MessagingSystem::control().notifySafelyFormatted(mFile, mLine, error::errorTrait, mType, mDumpFile,
                                                            mText);
}

const char* ArtException::getFile() const
{
    return mFile;
}

int ArtException::getLine() const
{
    return mLine;
}

const std::string& ArtException::getDumpFile() const
{
    return mDumpFile;
}
