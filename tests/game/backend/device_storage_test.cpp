/*
 * Checks that files written by name survive a failed write and stay inside the data folder, and
 * that the picture cache, built on the same storage, accepts keys that would be refused as paths.
 */
#include "game/backend/core/device_storage.h"

#include <sys/resource.h>

#include <csignal>

#include "base/error.h"
#include "engine/render/texture.h"
#include "game/backend/core/cache_utils.h"
#include "support/game.h"

namespace vq {
namespace {

TEST(DeviceStorage, AFailedWriteKeepsTheOldFile) {
    const Game game;
    EXPECT_EQ(DeviceStorage::ReadText("note"), "");
    DeviceStorage::WriteText("note", "old");

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 8 bytes, so it can be raised again below. With SIGXFSZ
    // ignored, the longer write fails with an error instead of ending the process.
    const rlimit full{8, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(DeviceStorage::WriteText("note", "much more than the disk holds"), InputError);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(DeviceStorage::ReadText("note"), "old");
}

TEST(DeviceStorage, NoNameLeadsOutOfTheDataFolder) {
    const Game game;
    for (const char* path : {"../escaped", "a/../../escaped", "/tmp/escaped", "", "."})
        EXPECT_THROW(DeviceStorage::WriteText(path, "x"), InputError) << path;

    CacheUtils::Save("../abc", "no picture");
    EXPECT_EQ(CacheUtils::Get("../abc"), "no picture");
    EXPECT_EQ(CacheUtils::GetTexture("../abc"), nullptr);
    CacheUtils::Save("abc", "x");
    // The file's name is derived from the key, so a key with "../" doesn't act as a path.
    EXPECT_TRUE(DeviceStorage::FileExists("900150983cd24fb0d6963f7d28e17f72"));
}

}  // namespace
}  // namespace vq
