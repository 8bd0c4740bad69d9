#include "folder_testowy.h"
#include "platform/rtl/pliki.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace rtl;

TEST(Pliki, AtomicWriteReplacesWholeOrNothing) {
    std::string d = nowy_folder_testowy("rtl-pliki-");
    ASSERT_FALSE(d.empty());
    std::string f = d + "dane.inw";
    ASSERT_TRUE(writeFileAtomic(f, "old"));
    std::string got;
    ASSERT_TRUE(readFile(f, got));
    EXPECT_EQ(got, "old");
    ASSERT_TRUE(writeFileAtomic(f, std::string(100000, 'x')));
    ASSERT_TRUE(readFile(f, got));
    EXPECT_EQ(got.size(), 100000u);
    // A folder that cannot be written: the write fails and the old file stays.
    chmod(d.c_str(), 0500);
    if (geteuid() != 0) {
        EXPECT_FALSE(writeFileAtomic(f, "new"));
        ASSERT_TRUE(readFile(f, got));
        EXPECT_EQ(got.size(), 100000u);
    }
    chmod(d.c_str(), 0700);
    EXPECT_FALSE(writeFileAtomic(d + "missing/x.inw", "x"));
    EXPECT_FALSE(readFile(d + "none", got));
    EXPECT_TRUE(deleteFile(f));
    EXPECT_FALSE(fileExists(f));
}

TEST(Pliki, PathPieces) {
    EXPECT_TRUE(isAbsolutePath("/home/x"));
    EXPECT_FALSE(isAbsolutePath("C:/x"));
    EXPECT_FALSE(isAbsolutePath("dane.inw"));
    EXPECT_EQ(extractFileName("/a/b/c.inw"), "c.inw");
    EXPECT_EQ(extractFilePath("/a/b/c.inw"), "/a/b/");
    EXPECT_EQ(extractFileExt("/a.b/c.inw"), ".inw");
    EXPECT_EQ(extractFileExt("/a.b/c"), "");
    EXPECT_EQ(changeFileExt("/a/c.inw", ".kat"), "/a/c.kat");
    EXPECT_EQ(withSlash("/a"), "/a/");
    EXPECT_EQ(withSlash("/a/"), "/a/");
}

TEST(Pliki, KnownFolders) {
    std::string p = programFolder();
    EXPECT_TRUE(isAbsolutePath(p));
    EXPECT_EQ(p.back(), '/');
    std::string t = privateTempFolder();
    ASSERT_FALSE(t.empty());
    struct stat st {};
    ASSERT_EQ(stat(t.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::string home = nowy_folder_testowy("rtl-pliki-");
    ASSERT_FALSE(home.empty());
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "cfg").c_str(), 1);
    EXPECT_EQ(documentsFolder(), "");
    mkdir((home + "Documents").c_str(), 0700);
    EXPECT_EQ(documentsFolder(), home + "Documents/");
}
