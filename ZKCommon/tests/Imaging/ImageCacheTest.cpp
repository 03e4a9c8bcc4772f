#include "ZKCommon/Imaging/ImageCache.h"
#include "ZKCommon/Imaging/ResourceHandler.h"
#include "ZKCommon/Imaging/imageObj.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>

#include <string>

namespace
{
std::shared_ptr<imageObj> picture()
{
    return std::make_shared<imageObj>();
}

void addKey(ImageCache& cache, const std::string& path, std::shared_ptr<imageObj> image)
{
    cache.add(fileString(path), false, false, 0, RGBColor(), false, std::move(image));
}

std::shared_ptr<imageObj> lookupKey(ImageCache& cache, const std::string& path)
{
    return cache.lookup(fileString(path), false, false, 0, RGBColor(), false);
}
} // namespace

TEST(ImageCache, EmptyCacheFindsNothing)
{
    ImageCache cache;
    EXPECT_EQ(lookupKey(cache, "a.png"), nullptr);
}

TEST(ImageCache, EvictsTheLeastRecentlyUsed)
{
    ImageCache cache;
    for (int i = 0; i < 101; ++i)
        addKey(cache, "p" + std::to_string(i), picture());
    EXPECT_EQ(cache.size(), 100u);
    EXPECT_EQ(lookupKey(cache, "p0"), nullptr);
    EXPECT_NE(lookupKey(cache, "p1"), nullptr);
}

TEST(ImageCache, LookupSavesAnEntryFromEviction)
{
    ImageCache cache;
    for (int i = 0; i < 100; ++i)
        addKey(cache, "p" + std::to_string(i), picture());
    ASSERT_NE(lookupKey(cache, "p0"), nullptr);
    addKey(cache, "p100", picture());
    EXPECT_NE(lookupKey(cache, "p0"), nullptr);
    EXPECT_EQ(lookupKey(cache, "p1"), nullptr);
}

TEST(ImageCache, AddingAnExistingKeyReplacesItsImage)
{
    ImageCache cache;
    addKey(cache, "a.png", picture());
    addKey(cache, "b.png", picture());
    const auto replacement = picture();
    addKey(cache, "a.png", replacement);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(lookupKey(cache, "a.png"), replacement);
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
}

TEST(ImageCache, EveryPartOfTheKeyCounts)
{
    ImageCache cache;
    const RGBColor red(255, 0, 0);
    cache.add(fileString("a.png"), true, false, 3, red, true, picture());
    EXPECT_NE(cache.lookup(fileString("a.png"), true, false, 3, red, true), nullptr);
    EXPECT_EQ(cache.lookup(fileString("A.png"), true, false, 3, red, true), nullptr);
    EXPECT_EQ(cache.lookup(fileString("a.png"), false, false, 3, red, true), nullptr);
    EXPECT_EQ(cache.lookup(fileString("a.png"), true, true, 3, red, true), nullptr);
    EXPECT_EQ(cache.lookup(fileString("a.png"), true, false, 4, red, true), nullptr);
    EXPECT_EQ(cache.lookup(fileString("a.png"), true, false, 3, RGBColor(255, 0, 1), true), nullptr);
    EXPECT_EQ(cache.lookup(fileString("a.png"), true, false, 3, red, false), nullptr);
}

TEST(ResourceHandler, MissingButtonImages)
{
    SKIP_WITHOUT_DISPLAY();
    ResourceHandler& handler = ResourceHandler::getHandler();
    EXPECT_EQ(&handler, &ResourceHandler::getHandler());
    EXPECT_FALSE(handler.getButtonImage("no such button.png").IsOk());
    const wxBitmap scaled = handler.getButtonImageScaled("no such button.png", wxSize(24, 16));
    ASSERT_TRUE(scaled.IsOk());
    EXPECT_EQ(scaled.GetWidth(), 24);
    EXPECT_EQ(scaled.GetHeight(), 16);
}

TEST(ResourceHandler, MemoryFilesAreUnderstoodOnceTheHandlerExists)
{
    SKIP_WITHOUT_DISPLAY();
    ResourceHandler::getHandler();
    wxMemoryFSHandler::AddFile("resource-handler-test.txt", wxString("in memory"));
    wxFileSystem fileSystem;
    std::unique_ptr<wxFSFile> file(fileSystem.OpenFile("memory:resource-handler-test.txt"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetStream()->GetSize(), 9u);
    wxMemoryFSHandler::RemoveFile("resource-handler-test.txt");
}
