#include "ZKCommon/FileUtils/FileOperations.h"
#include "ZKCommon/FileUtils/fileString.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace file_path_test {

struct SplitCase
{
    const char* path;
    const char* drive;
    const char* dir;
    const char* name;
    const char* ext;
};

TEST(FilePath, SplitsIntoDriveFolderNameAndExtension)
{
    const SplitCase cases[] = {
        {"C:\\Plans\\House.2024.plan", "C:", "\\Plans\\", "House.2024", ".plan"},
        {"C:/Plans/House.2024.plan", "C:", "/Plans/", "House.2024", ".plan"},
        {"C:\\Plans/mixed\\House.plan", "C:", "\\Plans/mixed\\", "House", ".plan"},
        {"C:\\x.y\\file", "C:", "\\x.y\\", "file", ""},
        {"C:\\x\\.plan", "C:", "\\x\\", "", ".plan"},
        {"/home/user/Plans/House.plan", "", "/home/user/Plans/", "House", ".plan"},
        {"\\\\server\\share\\a.txt", "", "\\\\server\\share\\", "a", ".txt"},
        {"C:name", "C:", "", "name", ""},
        {"House", "", "", "House", ""},
        {"", "", "", "", ""},
    };
    for (const SplitCase& c : cases) {
        const fileString path(c.path);
        EXPECT_EQ(path.drive(), c.drive) << c.path;
        EXPECT_EQ(path.dir(), c.dir) << c.path;
        EXPECT_EQ(path.name(), c.name) << c.path;
        EXPECT_EQ(path.ext(), c.ext) << c.path;
    }
}

TEST(FilePath, JoinsParts)
{
    const fileString path("C:\\Plans\\House.2024.plan");
    EXPECT_EQ(path.path(), "C:\\Plans\\");
    EXPECT_EQ(path.fullName(), "House.2024.plan");
    EXPECT_EQ(path.pathAndName(), "C:\\Plans\\House.2024");
    EXPECT_EQ(fileString("/home/u/a.txt").path(), "/home/u/");
}

TEST(FilePath, Tests)
{
    struct Case
    {
        const char* path;
        bool relative;
        bool folder;
    };
    const Case cases[] = {
        {"Plans\\House.plan", true, false}, {"\\Plans\\House.plan", true, false},
        {"C:name", false, false},           {"\\\\server\\share\\x", false, false},
        {"//server/share/x", false, false}, {"/home/user/x", false, false},
        {"", true, true},                   {"C:\\x\\", false, true},
        {"C:", false, true},                {"C:\\x", false, false},
        {"/home/user/", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileString(c.path).isRelative(), c.relative) << "isRelative " << c.path;
        EXPECT_EQ(fileString(c.path).isFolder(), c.folder) << "isFolder " << c.path;
    }
}

TEST(FilePath, TruncatesMiddleFolders)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\a\\b\\c\\d.txt", "C:\\a\\...\\c\\d.txt"},
        {"C:\\a\\b\\c.txt", "C:\\a\\b\\c.txt"},
        {"C:\\a.txt", "C:\\a.txt"},
        {"nofolder.txt", "nofolder.txt"},
        {"/home/user/plans/x/House.plan", "/home/.../x/House.plan"},
    };
    for (const auto& [path, expected] : cases) {
        std::string out = "old";
        fileString(path).truncatePath(out);
        EXPECT_EQ(out, expected) << path;
    }
}

TEST(FilePath, ThumbnailNames)
{
    const std::pair<const char*, const char*> current[] = {
        {"C:\\x\\House.plan", "C:\\x\\House_P.jpg"}, {"C:\\x\\Sheet.layout", "C:\\x\\Sheet_L.jpg"},
        {"C:\\x\\Old.pl1", "C:\\x\\Old.pl1.jpg"},    {"C:\\x\\X.PL1", "C:\\x\\X_P.jpg"},
        {"C:\\x\\Old.la1", "C:\\x\\Old.la1.jpg"},    {"/p/pic.png", "/p/pic.png"},
    };
    for (const auto& [document, expected] : current) {
        fileString out;
        getThumbnailFileName(document, out);
        EXPECT_EQ(out, expected) << document;
    }
    const std::pair<const char*, const char*> older[] = {
        {"C:\\x\\House.plan", "C:\\x\\House.pl1.JPG"},
        {"C:\\x\\Sheet.la1", "C:\\x\\Sheet.la1.jpg"},
        {"C:\\x\\pic.png", "unchanged"},
    };
    for (const auto& [document, expected] : older) {
        fileString out = "unchanged";
        getThumbnailFileNameV95(document, out);
        EXPECT_EQ(out, expected) << document;
    }
}

TEST(FilePath, SeparatorEditing)
{
    const std::pair<const char*, const char*> appended[] = {
        {"", "/"}, {"/home/x", "/home/x/"}, {"/home/x/", "/home/x/"}, {"C:\\x\\", "C:\\x\\"},
    };
    for (const auto& [path, expected] : appended) {
        fileString edited(path);
        edited.appendBackslash();
        EXPECT_EQ(edited, expected) << path;
    }
    const std::pair<const char*, const char*> removed[] = {
        {"C:\\x\\/\\", "C:\\x"}, {"\\", ""}, {"/home/x", "/home/x"},
    };
    for (const auto& [path, expected] : removed) {
        fileString edited(path);
        edited.removeTrailingBackslash();
        EXPECT_EQ(edited, expected) << path;
    }
}

TEST(FilePath, CaseInsensitiveSearchAndComparison)
{
    const fileString path("C:\\Plans\\House.PLAN");
    EXPECT_EQ(path.findi(".plan"), 14u);
    EXPECT_EQ(path.findi("PLANS", 4), fileString::npos);
    EXPECT_TRUE(equal("abc.JPG", "ABC.jpg"));
    EXPECT_FALSE(equal("abc.jpg", "abc.jpg "));
    EXPECT_TRUE(fileString("apple").lessNoCase("Banana"));
    EXPECT_FALSE(fileString("Banana").lessNoCase("apple"));
    EXPECT_TRUE(fileString("ab").lessNoCase("AB1"));
    EXPECT_FALSE(fileString("AB").lessNoCase("ab"));
}

TEST(FilePath, SetsKeepPlainCaseSensitiveOrder)
{
    const std::set<fileString> extensions = {".JPG", ".png"};
    EXPECT_EQ(extensions.count(".jpg"), 0u);
    EXPECT_EQ(extensions.count(".JPG"), 1u);
    // Plain byte order puts every capital first; the case-insensitive order goes by letter.
    EXPECT_EQ(*std::set<fileString>({"a.txt", "B.txt"}).begin(), "B.txt");
    const std::set<fileString, fileStringLessNoCase> noCase = {"a.txt", "B.txt", ".JPG"};
    EXPECT_EQ(noCase.count(".jpg"), 1u);
    EXPECT_EQ(*std::next(noCase.begin()), "a.txt");
}

TEST(FilePath, ValidLengthIsAtMost260)
{
    EXPECT_TRUE(fileString(std::string(260, 'a')).isValidFileNameLength());
    EXPECT_FALSE(fileString(std::string(261, 'a')).isValidFileNameLength());
}

// A stream over a byte vector, enough to store and read one value.
class VectorStream : public baseIOStream
{
public:
    VectorStream() : baseIOStream(currentStreamVersion, inout) {}
    explicit VectorStream(std::vector<std::uint8_t> bytes) : baseIOStream(currentStreamVersion, in), mBytes(std::move(bytes)) {}

    unsigned skip(unsigned count) override
    {
        mPosition += count;
        return count;
    }
    unsigned size() override { return static_cast<unsigned>(mBytes.size()); }
    void setPosition(unsigned position) override { mPosition = position; }
    unsigned getPosition() override { return mPosition; }
    unsigned readBytes(void* destination, unsigned count) override
    {
        if (mPosition + count > mBytes.size())
            throw endOfData;
        std::memcpy(destination, mBytes.data() + mPosition, count);
        mPosition += count;
        return count;
    }
    unsigned writeBytes(const void* source, unsigned count) override
    {
        const auto* bytes = static_cast<const std::uint8_t*>(source);
        mBytes.insert(mBytes.end(), bytes, bytes + count);
        mPosition += count;
        return count;
    }

    const std::vector<std::uint8_t>& bytes() const { return mBytes; }

private:
    std::vector<std::uint8_t> mBytes;
    unsigned mPosition = 0;
};

TEST(FilePath, StoredAsStreamString)
{
    VectorStream written;
    fileString("C:\\a.jpg").write(written);
    EXPECT_EQ(written.bytes(), testsupport::ByteBuilder().str("C:\\a.jpg").bytes());

    VectorStream reading(testsupport::ByteBuilder().str("/p/b.png").bytes());
    fileString read("old");
    read.read(reading);
    EXPECT_EQ(read, "/p/b.png");
}

} // namespace file_path_test
