#include "ZKCommon/IO/pictIO.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/NativePath.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pict_io_detail {

constexpr mode_t createdFilePermissions = 0666; // read and write, as the user's umask allows

// The open flags of the modes 0 to 5; -1 for any other mode.
int openFlags(short mode)
{
    switch (mode) {
    case 0:
    case 3:
    case 5:
        return O_RDONLY;
    case 1:
        return O_WRONLY;
    case 2:
        return O_RDWR;
    case 4:
        return O_RDWR | O_CREAT | O_TRUNC;
    default:
        return -1;
    }
}

bool existsButIsNotWritable(const char* path)
{
    return ::access(path, F_OK) == 0 && ::access(path, W_OK) != 0;
}

std::int32_t checkedBufferSize(short bufferSize)
{
    if (bufferSize > 0)
        return bufferSize;
    error::assertionFailed(__FILE__, __LINE__, "size > 0");
    return pictIO::defaultBufferSize;
}

// The stream fault reported for a record that could not be read as its length says.
constexpr long damagedRecordId = 272030113;

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r' || c == '\0';
}

char* skipBlanks(char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

void cutComment(char* text)
{
    if (char* comment = std::strchr(text, ';'))
        *comment = '\0';
}

// Runs of two or more spaces become one ';'; a single space at the end is dropped and the line ends with
// one ';'. Never makes the text longer than it was plus the final ';'.
void rewriteFields(char* text)
{
    char* out = text;
    for (const char* in = text; *in != '\0';) {
        if (*in != ' ') {
            *out++ = *in++;
            continue;
        }
        const std::size_t run = std::strspn(in, " ");
        *out++ = run >= 2 ? ';' : ' ';
        in += run;
    }
    if (out > text && out[-1] == ' ')
        --out;
    if (out == text || out[-1] != ';')
        *out++ = ';';
    *out = '\0';
}

bool isBackupMarker(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) || c == 'a' || c == 'b' || c == 'A' || c == 'B';
}

} // namespace pict_io_detail

pictIO::pictIO() : pictIO(defaultBufferSize)
{
}

pictIO::pictIO(short bufferSize) : mBufferSize(pict_io_detail::checkedBufferSize(bufferSize))
{
    mBuffer.assign(static_cast<std::size_t>(mBufferSize), 0);
}

pictIO::~pictIO()
{
    close();
}

void pictIO::forgetReadState()
{
    mTextLength = 0;
    mNextLine = 0;
    mLineStart = 0;
    mPushedBack = 0;
    mByteCount = 0;
    mSkipLeadingLineFeed = true;
}

int pictIO::open(const fileString& name, short mode, short selector)
{
    close();
    mFileName = name;
    forgetReadState();
    int flags = pict_io_detail::openFlags(mode);
    if (flags < 0 || (selector != 0 && selector != 1))
        return -1;
    std::string const native = toNativePath(name).string();
    if (pict_io_detail::existsButIsNotWritable(native.c_str()))
        flags = O_RDONLY;
    mDescriptor = ::open(native.c_str(), flags | O_CLOEXEC, pict_io_detail::createdFilePermissions);
    return mDescriptor;
}

void pictIO::close()
{
    if (mDescriptor < 0)
        return;
    ::close(mDescriptor);
    mDescriptor = -1;
}

std::int32_t pictIO::lseek(std::int32_t offset, short origin)
{
    forgetReadState();
    int const whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : -1;
    if (mDescriptor < 0 || whence < 0)
        return -1;
    off_t const position = ::lseek(mDescriptor, offset, whence);
    return position < 0 || position > INT32_MAX ? -1 : static_cast<std::int32_t>(position);
}

// ---- Transfers

int pictIO::readFromFile(char* destination, int count)
{
    int total = 0;
    while (total < count) {
        ssize_t const got = ::read(mDescriptor, destination + total, static_cast<std::size_t>(count - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        total += static_cast<int>(got);
    }
    mByteCount += total;
    return total;
}

int pictIO::read(int count)
{
    if (count > mBufferSize) {
        error::assertionFailed(__FILE__, __LINE__, "nbytes <= piBufferSize");
        count = mBufferSize;
    }
    return readFromFile(mBuffer.data(), std::max(count, 0));
}

std::int32_t pictIO::unreadBytes() const
{
    struct stat status {};
    if (mDescriptor < 0 || ::fstat(mDescriptor, &status) != 0)
        return 0;
    off_t const position = ::lseek(mDescriptor, 0, SEEK_CUR);
    off_t const pushedBack = mPushedBack != 0 ? std::max<off_t>(bufferedRecordLength(), 0) : 0;
    off_t const unread = position < 0 ? 0 : std::max<off_t>(status.st_size - position, 0) + pushedBack;
    return static_cast<std::int32_t>(std::min<off_t>(unread, std::numeric_limits<std::int32_t>::max()));
}

int pictIO::read(char* destination, int count)
{
    int const got = readFromFile(destination, std::max(count, 0));
    if (got < 0)
        throw readError;
    return got;
}

int pictIO::write(const char* text)
{
    std::size_t const length = std::strlen(text);
    if (length > static_cast<std::size_t>(mBufferSize))
        error::assertionFailed(__FILE__, __LINE__, "strlen(buf) <= numeric_cast<unsigned int>(piBufferSize)");
    std::size_t total = 0;
    while (total < length) {
        ssize_t const written = ::write(mDescriptor, text + total, length - total);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return -1;
        total += static_cast<std::size_t>(written);
    }
    mByteCount += static_cast<std::int32_t>(total);
    return static_cast<int>(total);
}

int pictIO::writeBuffer(int count)
{
    if (count < 0) {
        error::assertionFailed(__FILE__, __LINE__, "nbytes >= 0");
        return -1;
    }
    if (count > mBufferSize) {
        error::assertionFailed(__FILE__, __LINE__, "nbytesToCompare <= numeric_cast<unsigned int>(piBufferSize)");
        return -1;
    }
    int total = 0;
    while (total < count) {
        ssize_t const written = ::write(mDescriptor, mBuffer.data() + total, static_cast<std::size_t>(count - total));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return -1;
        total += static_cast<int>(written);
    }
    mByteCount += total;
    return total;
}

// ---- Records

std::int16_t pictIO::bufferedRecordLength() const
{
    std::int16_t length = 0;
    std::memcpy(&length, mBuffer.data(), sizeof(length));
    return length;
}

void pictIO::clearBuffer()
{
    std::fill(mBuffer.begin(), mBuffer.end(), 0);
}

void pictIO::growBuffer(int recordLength)
{
    mBufferSize = recordLength + recordLength / 10;
    mBuffer.assign(static_cast<std::size_t>(mBufferSize), 0);
}

const objectHeader* pictIO::noRecord(bool required) const
{
    if (required)
        throw badRecord;
    return nullptr;
}

const objectHeader* pictIO::readnext(short& length, bool required)
{
    mLineStart = 0;
    if (mPushedBack != 0) {
        mPushedBack = 0;
        length = bufferedRecordLength();
        return length > 0 ? reinterpret_cast<const objectHeader*>(mBuffer.data()) : noRecord(required);
    }

    std::int16_t recordLength = 0;
    if (readFromFile(reinterpret_cast<char*>(&recordLength), sizeof(recordLength)) != sizeof(recordLength)) {
        length = 0;
        clearBuffer();
        return noRecord(required);
    }
    length = recordLength;
    if (recordLength == 0) {
        clearBuffer();
        return noRecord(required);
    }
    // A record holds at least its own header; anything shorter is damage, like a negative length.
    if (recordLength < static_cast<std::int16_t>(sizeof(objectHeader))) {
        clearBuffer();
        throw badRecord;
    }
    if (recordLength > mBufferSize)
        growBuffer(recordLength);

    clearBuffer();
    std::memcpy(mBuffer.data(), &recordLength, sizeof(recordLength));
    int const rest = recordLength - static_cast<int>(sizeof(recordLength));
    if (readFromFile(mBuffer.data() + sizeof(recordLength), rest) != rest) {
        reportDamagedRecord();
        clearBuffer();
        length = 0;
        return noRecord(required);
    }
    return reinterpret_cast<const objectHeader*>(mBuffer.data());
}

const char* pictIO::readStringConst()
{
    static char text[stringConstSize];

    short length = 0;
    const objectHeader* header = readnext(length, false);
    if (header == nullptr)
        return nullptr;
    if (header->type != stringConstType) {
        pushBack();
        return nullptr;
    }
    std::fill(std::begin(text), std::end(text), '\0');
    buffIOStream body(mBuffer.data() + sizeof(objectHeader), static_cast<unsigned>(length) - sizeof(objectHeader),
                      mVersion, baseIOStream::in);
    try {
        // The last byte stays zero, so the text is terminated however the record ends.
        body.readNullTermString(text, stringConstSize - 1);
    } catch (baseIOStream::exception fault) {
        if (fault == baseIOStream::aborted)
            throw;
        reportDamagedRecord();
    }
    return text;
}

void pictIO::reportDamagedRecord()
{
    error::MessagingSystem::control().notifyAssert(__FILE__, __LINE__, pict_io_detail::damagedRecordId);
}

// ---- Text

bool pictIO::fillText()
{
    std::int32_t kept = std::max(mTextLength - mNextLine, 0);
    if (kept >= mBufferSize)
        kept = 0; // a line longer than the whole buffer loses what filled it
    std::memmove(mBuffer.data(), mBuffer.data() + mNextLine, static_cast<std::size_t>(kept));
    mNextLine = 0;
    mTextLength = kept;

    int const wanted = mBufferSize - kept;
    int const got = std::max(readFromFile(mBuffer.data() + kept, wanted), 0);
    mTextLength += got;
    if (got > 0 && mSkipLeadingLineFeed && mBuffer[static_cast<std::size_t>(kept)] == '\n')
        mNextLine = kept + 1;
    mSkipLeadingLineFeed = false;
    // At the end of the file the last line ends there, with or without a line end of its own.
    if (got < wanted && mTextLength > mNextLine && !pict_io_detail::isLineEnd(mBuffer[mTextLength - 1]))
        mBuffer[static_cast<std::size_t>(mTextLength++)] = '\r';
    return mTextLength > kept;
}

std::int32_t pictIO::findLineEnd() const
{
    for (std::int32_t position = mNextLine; position < mTextLength; ++position)
        if (pict_io_detail::isLineEnd(mBuffer[static_cast<std::size_t>(position)]))
            return position;
    return -1;
}

void pictIO::copyLine(char* line, short lineSize, std::int32_t end) const
{
    if (lineSize < 1)
        return;
    std::int32_t length = std::min<std::int32_t>(end - mNextLine, lineSize - 1);
    while (length > 0 && mBuffer[static_cast<std::size_t>(mNextLine + length - 1)] == ' ')
        --length;
    std::memcpy(line, mBuffer.data() + mNextLine, static_cast<std::size_t>(length));
    line[length] = '\0';
}

std::int32_t pictIO::pastLineEnd(std::int32_t end)
{
    char const ending = mBuffer[static_cast<std::size_t>(end)];
    std::int32_t next = end + 1;
    if (ending == '\n')
        return next;
    if (next == mTextLength)
        mSkipLeadingLineFeed = true; // its line feed, if any, starts the next block
    else if (mBuffer[static_cast<std::size_t>(next)] == '\n')
        ++next;
    return next;
}

const char* pictIO::readText(char* line, short lineSize)
{
    if (mPushedBack != 0) {
        mPushedBack = 0;
        if (mLineStart == endOfText)
            return nullptr;
        mNextLine = mLineStart;
    }
    if (mNextLine >= mTextLength && !fillText()) {
        mLineStart = endOfText;
        return nullptr;
    }
    std::int32_t end = findLineEnd();
    while (end < 0) {
        if (!fillText()) {
            mLineStart = endOfText;
            return nullptr;
        }
        end = findLineEnd();
    }
    copyLine(line, lineSize, end);
    mLineStart = mNextLine;
    mNextLine = pastLineEnd(end);
    return mBuffer.data() + mLineStart;
}

const char* pictIO::getRLine(char* line, short lineSize, short& lineCount)
{
    if (lineSize < 2) {
        error::assertionFailed(__FILE__, __LINE__, "lineSize > 1");
        return nullptr;
    }
    for (;;) {
        // One place is kept free for the ';' that ends the rewritten line.
        if (readText(line, static_cast<short>(lineSize - 1)) == nullptr)
            return nullptr;
        ++lineCount;
        char* start = pict_io_detail::skipBlanks(line);
        pict_io_detail::cutComment(start);
        if (*start != '\0') {
            pict_io_detail::rewriteFields(start);
            return start;
        }
    }
}

// ---- Backups

fileString pictIO::getBackupName(const fileString& name)
{
    std::string extension = name.ext();
    if (extension.size() > 3 && pict_io_detail::isBackupMarker(extension[3]))
        extension[2] = 'B';
    else
        extension = ".PBK";
    return fileString(name.path() + name.name() + extension);
}

bool pictIO::makePBK() const
{
    fileString const backup = getBackupName(mFileName);
    removeFile(backup);
    return moveFile(mFileName, backup);
}
