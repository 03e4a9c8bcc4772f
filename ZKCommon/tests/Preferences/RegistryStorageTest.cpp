#include "ZKCommon/tests/support/PreferencesTestSupport.h"

#include "ZKCommon/Preferences/PersistentRepository.h"
#include "ZKCommon/Preferences/SettingsStore.h"
#include "ZKCommon/Preferences/regKeyStream.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace registry_storage_test {

using preferences_test_support::ReportScene;
using preferences_test_support::storeBytes;
using preferences_test_support::storedBytes;
using preferences_test_support::uniqueKeyPath;
using testsupport::ByteBuilder;
using Bytes = std::vector<std::uint8_t>;

constexpr long invalidRegistryStream = 314002874;

class RegistryStorageTest : public ::testing::Test
{
protected:
    RegistryStorageTest() : mPath(uniqueKeyPath("Registry")) { mRepository.open(mPath); }

    std::vector<std::string> mPath;
    PersistentRepository mRepository;
    ReportScene mReports;
};

TEST_F(RegistryStorageTest, WrittenValueIsTheVersionFollowedByTheData)
{
    mRepository.getWriteStream("Answer").reset(); // nothing but the version
    *mRepository.getWriteStream("Value") << std::int32_t{0x01020304};
    EXPECT_EQ(storedBytes(mPath, "Answer"), (Bytes{0x25, 0x07, 0x00, 0x00}));
    EXPECT_EQ(storedBytes(mPath, "Value"), (Bytes{0x25, 0x07, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(mReports.internalErrors(invalidRegistryStream), 0);
}

TEST_F(RegistryStorageTest, ReadStreamStartsAfterTheVersionItRead)
{
    storeBytes(mPath, "Old", ByteBuilder().i32(1500).i32(77).bytes());
    const std::shared_ptr<regKeyStream> stream = mRepository.getReadStream("Old");
    ASSERT_TRUE(stream->isReadGood());
    EXPECT_EQ(stream->getVersion(), 1500);
    std::int32_t value = 0;
    *stream >> value;
    EXPECT_EQ(value, 77);
    EXPECT_THROW(*stream >> value, baseIOStream::exception);
}

TEST_F(RegistryStorageTest, ValueFromANewerVersionOrMissingOrTooLargeIsNotReadGood)
{
    storeBytes(mPath, "Current", ByteBuilder().i32(1829).u8(1).bytes());
    storeBytes(mPath, "Newer", ByteBuilder().i32(1830).u8(1).bytes());
    storeBytes(mPath, "Largest", ByteBuilder().i32(1829).raw(Bytes(regKeyStream::bufferSize - 4, 0x01)).bytes());
    storeBytes(mPath, "TooLarge", ByteBuilder().i32(1829).raw(Bytes(regKeyStream::bufferSize - 3, 0x01)).bytes());
    EXPECT_TRUE(mRepository.getReadStream("Current")->isReadGood());
    EXPECT_FALSE(mRepository.getReadStream("Newer")->isReadGood());
    EXPECT_TRUE(mRepository.getReadStream("Largest")->isReadGood());
    EXPECT_FALSE(mRepository.getReadStream("TooLarge")->isReadGood());

    const std::shared_ptr<regKeyStream> missing = mRepository.getReadStream("Missing");
    EXPECT_FALSE(missing->isReadGood());
    EXPECT_EQ(missing->size(), 0u);
    std::uint8_t byte = 0;
    EXPECT_THROW(*missing >> byte, baseIOStream::exception);
}

TEST_F(RegistryStorageTest, ValueShorterThanTheVersionThrowsEndOfDataWhenOpened)
{
    for (const Bytes& stored : {Bytes{}, Bytes{0x25, 0x07, 0x00}}) {
        storeBytes(mPath, "Short", stored);
        try {
            mRepository.getReadStream("Short");
            ADD_FAILURE() << "no exception for " << stored.size() << " bytes";
        } catch (baseIOStream::exception thrown) {
            EXPECT_EQ(thrown, baseIOStream::endOfData);
        }
    }
}

TEST_F(RegistryStorageTest, OverflowingWriteStoresNothingAndIsReported)
{
    storeBytes(mPath, "Big", ByteBuilder().i32(1829).i32(5).bytes());
    {
        const std::shared_ptr<regKeyStream> stream = mRepository.getWriteStream("Big");
        const Bytes block(regKeyStream::bufferSize - 4, 0xAB);
        EXPECT_EQ(stream->writeBytes(block.data(), static_cast<unsigned>(block.size())), block.size());
        const std::uint8_t one = 1;
        EXPECT_EQ(stream->writeBytes(&one, 1), 0u); // the buffer is full: no throw
        stream->setPosition(4);
        EXPECT_EQ(stream->writeBytes(&one, 1), 0u); // the stream stays failed, so no value with a gap is stored
    }
    EXPECT_EQ(storedBytes(mPath, "Big"), ByteBuilder().i32(1829).i32(5).bytes());
    EXPECT_EQ(mReports.internalErrors(invalidRegistryStream), 1);
}

TEST_F(RegistryStorageTest, InOutStreamWithoutAWriteStoresNothingAndIsReported)
{
    const std::unique_ptr<SettingsKey> key = preferences_test_support::openKey(mPath);
    storeBytes(mPath, "Both", ByteBuilder().i32(1829).i32(9).bytes());
    regKeyStream(key.get(), "Both", baseIOStream::inout);
    EXPECT_EQ(mReports.internalErrors(invalidRegistryStream), 1);
    {
        regKeyStream both(key.get(), "Both", baseIOStream::inout);
        EXPECT_TRUE(both.isReadGood());
        both << std::int32_t{10};
    }
    EXPECT_EQ(storedBytes(mPath, "Both"), ByteBuilder().i32(1829).i32(10).bytes());
    EXPECT_EQ(mReports.internalErrors(invalidRegistryStream), 1);
}

TEST_F(RegistryStorageTest, StreamWithoutAKeyIsReported)
{
    {
        regKeyStream reading(nullptr, "Any", baseIOStream::in);
        EXPECT_FALSE(reading.isReadGood());
    }
    EXPECT_EQ(mReports.internalErrors(invalidRegistryStream), 1);
    regKeyStream(nullptr, "Any", baseIOStream::out);
    EXPECT_EQ(mReports.internalErrors(invalidRegistryStream), 3); // made and destroyed without a key
}

TEST_F(RegistryStorageTest, AskingAWritingStreamWhetherItReadWellIsAnAssertion)
{
    EXPECT_FALSE(mRepository.getWriteStream("Written")->isReadGood());
    const std::vector<std::string> assertions = mReports.messagesOf(-1);
    ASSERT_EQ(assertions.size(), 1u);
    EXPECT_NE(assertions[0].find("getDirection() == in || getDirection() == inout"), std::string::npos);
}

TEST_F(RegistryStorageTest, OpenMakesTheNestedKeysAndKeepsTheInnermost)
{
    PersistentRepository repository;
    const std::vector<std::string> path{"Software", "Maker", "Product" + mPath[2]};
    repository.open(path);
    ASSERT_TRUE(repository.isOpen());
    const std::unique_ptr<SettingsKey> root = SettingsKey::openUserRoot();
    ASSERT_TRUE(root->hasSubKey("Software"));
    const std::unique_ptr<SettingsKey> software = root->createSubKey("Software");
    ASSERT_TRUE(software->hasSubKey("Maker"));
    EXPECT_TRUE(software->createSubKey("Maker")->hasSubKey(path[2]));

    *repository.getWriteStream("Inner") << std::uint8_t{1};
    EXPECT_TRUE(storedBytes(path, "Inner").has_value());
    EXPECT_FALSE(storedBytes({"Software", "Maker"}, "Inner").has_value());

    repository.open({"Software", "Elsewhere"}); // already open: nothing changes
    EXPECT_EQ(repository.getPath(), path);
}

TEST_F(RegistryStorageTest, UnopenedRepositoryThrowsOnEveryValueOperation)
{
    PersistentRepository repository;
    repository.open({}); // an empty path opens nothing
    for (int operation = 0; operation < 3; ++operation) {
        try {
            if (operation == 0)
                repository.getReadStream("Value");
            else if (operation == 1)
                repository.getWriteStream("Value");
            else
                repository.deleteValue("Value");
            ADD_FAILURE() << "no exception from operation " << operation;
        } catch (const std::runtime_error& thrown) {
            EXPECT_EQ(std::string(thrown.what()).rfind("Expression mRegistryKey != NULL failed", 0), 0u)
                << thrown.what();
        }
    }
}

TEST_F(RegistryStorageTest, DeleteValueRemovesOnlyThatValue)
{
    storeBytes(mPath, "Gone", ByteBuilder().i32(1829).bytes());
    storeBytes(mPath, "Kept", ByteBuilder().i32(1829).bytes());
    mRepository.deleteValue("Gone");
    mRepository.deleteValue("Never There");
    EXPECT_FALSE(storedBytes(mPath, "Gone").has_value());
    EXPECT_TRUE(storedBytes(mPath, "Kept").has_value());
}

TEST_F(RegistryStorageTest, ValuesReachTheSettingsFileAsBase64)
{
    *mRepository.getWriteStream("In The File") << std::int32_t{0};
    std::ifstream file(settings_store::getUserSettingsFilePath());
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("[Software/Maker/" + mPath[2] + "/10]"), std::string::npos) << text;
    EXPECT_NE(text.find("=JQcAAAAAAAA="), std::string::npos) << text;
}

TEST(RegistrySettingsStoreTest, AwkwardNamesAreKeptApartAndReadBack)
{
    const std::string path = (std::filesystem::temp_directory_path() / "awkward-names.conf").string();
    const std::vector<std::string> names{"a/b", "a%2Fb", "!bang", " padded ", "",
                                         "=[#;]\\\"", "caf\xE9", "..", "tab\t"};
    {
        const std::unique_ptr<SettingsKey> key = SettingsKey::openRoot(path)->createSubKey("Group/With Slash");
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto tag = static_cast<std::uint8_t>(i);
            EXPECT_TRUE(key->writeBinary(names[i], &tag, 1)) << names[i];
        }
    }
    const std::unique_ptr<SettingsKey> root = SettingsKey::openRoot(path); // read again from the file
    ASSERT_TRUE(root->hasSubKey("Group/With Slash"));
    const std::unique_ptr<SettingsKey> key = root->createSubKey("Group/With Slash");
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::uint8_t tag = 0xFF;
        EXPECT_EQ(key->readBinary(names[i], &tag, 1), std::optional<unsigned>(1)) << names[i];
        EXPECT_EQ(tag, i) << names[i];
    }
    EXPECT_EQ(settings_store::encodeName(" a/b! "), "%20a%2Fb%21%20");
}

TEST(RegistrySettingsStoreTest, TextThatIsNotBinaryDataReadsAsMissing)
{
    const std::string path = (std::filesystem::temp_directory_path() / "not-binary.conf").string();
    std::ofstream(path) << "[G]\nValue=not base64!\n";
    std::uint8_t byte = 0;
    EXPECT_FALSE(SettingsKey::openRoot(path)->createSubKey("G")->readBinary("Value", &byte, 1).has_value());
}

TEST(RegistrySettingsStoreTest, DamagedFileIsRefusedAndLeftAsItIs)
{
    const std::string path = (std::filesystem::temp_directory_path() / "damaged.conf").string();
    const std::string damaged = "[G]\nValue=AQI=\n\x01\x02 garbage without an equals sign\n";
    std::ofstream(path, std::ios::binary) << damaged;
    EXPECT_EQ(SettingsKey::openRoot(path), nullptr);
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), damaged);
}

TEST(RegistrySettingsStoreTest, ABatchWritesTheFileOnceAtItsOutermostEnd)
{
    const std::string path = (std::filesystem::temp_directory_path() / "batched.conf").string();
    std::filesystem::remove(path);
    const std::unique_ptr<SettingsKey> key = SettingsKey::openRoot(path)->createSubKey("G");
    const std::uint8_t byte = 7;
    key->beginBatch();
    key->beginBatch();
    EXPECT_TRUE(key->writeBinary("First", &byte, 1));
    EXPECT_TRUE(key->writeBinary("Second", &byte, 1));
    EXPECT_TRUE(key->endBatch());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(key->endBatch());
    std::ifstream file(path);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("First="), std::string::npos);
    EXPECT_NE(text.find("Second="), std::string::npos);
}

TEST(RegistrySettingsStoreTest, RepositoryStaysClosedWhenTheConfigFolderCannotBeMade)
{
    const std::filesystem::path blocker = std::filesystem::temp_directory_path() / "config-is-a-file";
    std::ofstream(blocker) << "x";
    const std::string saved = std::getenv("XDG_CONFIG_HOME");
    setenv("XDG_CONFIG_HOME", blocker.c_str(), 1);
    PersistentRepository repository;
    repository.open({"Software", "Maker"});
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    EXPECT_FALSE(repository.isOpen());
    EXPECT_THROW(repository.getReadStream("Value"), std::runtime_error);
}

} // namespace registry_storage_test
