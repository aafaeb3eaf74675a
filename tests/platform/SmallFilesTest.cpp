// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AtomicFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace zentaro::platform {
namespace {

using zentaro::testing::TemporaryFolder;

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// Every state file is read through this one reader: what is no small regular file is refused at once, never
// read until memory runs out or waited on.
TEST(ReadSmallFile, ReadsOnlyARegularFileOfAtMostTheLimit) {
    TemporaryFolder folder;
    constexpr std::size_t limit = 64;
    std::ofstream(folder / "normal") << "12\n";
    std::ofstream(folder / "at the limit") << std::string(limit, 'x');
    std::ofstream(folder / "one byte more") << std::string(limit + 1, 'x');
    std::ofstream(folder / "empty") << "";
    // A file of 3 GB that takes no room: refused by its size, not read.
    std::ofstream(folder / "huge") << "";
    std::filesystem::resize_file(folder / "huge", 3ULL << 30);
    std::filesystem::create_symlink("/dev/zero", folder / "link to zero");
    std::filesystem::create_symlink(folder / "normal", folder / "link to a file");
    std::filesystem::create_symlink(folder / "nothing", folder / "dangling link");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder");

    using Status = SmallFile::Status;
    struct Row {
        std::filesystem::path path;
        Status status;
        std::string contentOrProblem;
    };
    const Row rows[] = {
        {folder / "normal", Status::read, "12\n"},
        {folder / "at the limit", Status::read, std::string(limit, 'x')},
        {folder / "empty", Status::read, ""},
        {folder / "missing", Status::missing, ""},
        {folder / "one byte more", Status::refused, "it is larger than 64 bytes"},
        {folder / "huge", Status::refused, "it is larger than 64 bytes"},
        {folder / "link to zero", Status::refused, "it is a symbolic link"},
        {folder / "link to a file", Status::refused, "it is a symbolic link"},
        {folder / "dangling link", Status::refused, "it is a symbolic link"},
        {folder / "fifo", Status::refused, "it is a FIFO"},
        {folder / "folder", Status::refused, "it is a folder"},
        {"/dev/zero", Status::refused, "it is a device"},
    };
    for (const Row& row : rows) {
        const SmallFile file = readSmallFile(row.path, limit);
        EXPECT_EQ(file.status, row.status) << row.path;
        EXPECT_EQ(file.status == Status::read ? file.content : file.problem, row.contentOrProblem) << row.path;
    }
    // The limit a caller does not give is far above any state file and far below the memory of a machine.
    EXPECT_EQ(readSmallFile(folder / "one byte more").content, std::string(limit + 1, 'x'));
    EXPECT_EQ(readSmallFile(folder / "huge").status, Status::refused);
}

// A planted link at the temporary name an earlier version used (".NAME.PID") or at the file's own name never
// makes a write land outside: the outside file keeps its content, and nothing is left beside the state file.
TEST(ReplaceFileAtomically, NeverWritesThroughALink) {
    TemporaryFolder outside;
    TemporaryFolder folder;
    const std::filesystem::path victim = outside / "victim";
    std::ofstream(victim) << "the user's own\n";

    std::filesystem::create_symlink(victim, folder / (".placed." + std::to_string(::getpid())));
    EXPECT_TRUE(replaceFileAtomically(folder / "placed", "CWidget\tlarge\n"));
    EXPECT_EQ(contentOf(folder / "placed"), "CWidget\tlarge\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / "placed")));

    std::filesystem::create_symlink(victim, folder / "positions");
    EXPECT_FALSE(replaceFileAtomically(folder / "positions", "large 1\t\t1\t2\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "positions"));

    // A dangling link would have made a file outside.
    std::filesystem::create_symlink(outside / "made", folder / "controls");
    EXPECT_FALSE(replaceFileAtomically(folder / "controls", "placed\n"));
    EXPECT_FALSE(std::filesystem::exists(outside / "made"));

    ASSERT_EQ(::mkfifo((folder / "reloads").c_str(), 0600), 0);
    EXPECT_FALSE(replaceFileAtomically(folder / "reloads", "1\n"));

    EXPECT_EQ(contentOf(victim), "the user's own\n");
    EXPECT_EQ(namesIn(outside.path()), (std::set<std::string>{"victim"}));
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{".placed." + std::to_string(::getpid()), "placed",
                                                             "positions", "controls", "reloads"}));
}

TEST(ReplaceFileAtomically, ReplacesAFileWholeAndPrivately) {
    TemporaryFolder folder;
    std::ofstream(folder / "rendering") << "fullColor\n";
    ASSERT_TRUE(replaceFileAtomically(folder / "rendering", "vibrant\n"));
    EXPECT_EQ(contentOf(folder / "rendering"), "vibrant\n");
    struct stat status {};
    ASSERT_EQ(::stat((folder / "rendering").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"rendering"}));
    EXPECT_FALSE(replaceFileAtomically(folder / "no folder" / "rendering", "vibrant\n"));
}

TEST(FileLock, IsNeverTakenThroughALink) {
    TemporaryFolder outside;
    TemporaryFolder folder;
    std::filesystem::create_symlink(outside / "made", folder / "placed.lock");
    EXPECT_FALSE(FileLock(folder / "placed.lock").held());
    EXPECT_FALSE(std::filesystem::exists(outside / "made"));
    ASSERT_EQ(::mkfifo((folder / "reloads.lock").c_str(), 0600), 0);
    EXPECT_FALSE(FileLock(folder / "reloads.lock").held());
    EXPECT_TRUE(FileLock(folder / "positions.lock").held());
}

}  // namespace
}  // namespace zentaro::platform
