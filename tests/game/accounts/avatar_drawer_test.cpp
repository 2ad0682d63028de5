/*
 * Runs an avatar drawer in a signed-in game and checks which sprite it shows after reloads, option
 * changes and downloads. The fixture saves a 3 by 2 picture, and a small socket server on its own
 * thread hands out that file, so a shown sprite of that size means the picture got through. The
 * drawer advances only while the test steps frames, so a wait has to give time to both sides.
 */
#include "game/accounts/avatars/avatar_drawer.h"
#include "game/accounts/accounts_prefabs.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "engine/device/device.h"
#include "engine/render/texture.h"
#include "game/accounts/profile/quob_profile_module.h"
#include "game/accounts/profile_config_data.h"
#include "game/backend/core/cache_utils.h"
#include "game/backend/core/config/common_prefabs.h"
#include "game/backend/core/config/icons_data.h"
#include "game/backend/ui/ui_view.h"
#include "support/online_game.h"

namespace vq {
namespace {

/// Answers every request on a port of this machine with the same file.
class PictureHost {
public:
    // The address leaves the port at 0, so bind takes a free one and getsockname reads it back for
    // the url. The socket listens before the thread starts, so an early request waits in the
    // queue.
    explicit PictureHost(const std::string& file) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_FALSE(bind(socket_, generic, size) || listen(socket_, 4) || getsockname(socket_, generic, &size));
        url = fmt::format("http://127.0.0.1:{}/avatar.png", ntohs(address.sin_port));
        thread_ = std::jthread(&PictureHost::Serve, this,
                               fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", file.size(), file));
    }

    // The shutdown makes the blocked accept fail, which ends Serve's loop and lets join return.
    // The socket is closed last, when the thread no longer uses its number.
    ~PictureHost() {
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    std::string url;

private:
    void Serve(const std::string& answer) const {
        for (int peer; (peer = accept(socket_, nullptr, nullptr)) >= 0; close(peer)) {
            char request[2048];
            // One read will do, as the request's content doesn't matter. MSG_NOSIGNAL keeps a peer
            // that has hung up from ending the process with SIGPIPE.
            if (recv(peer, request, sizeof request, 0) > 0) send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    const int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread thread_;
};

class Avatars : public testing::Test {
protected:
    Avatars() { Screenshot{{3, 2}, std::vector<uint32_t>(6, ~0u)}.SavePng(picture); }

    const std::shared_ptr<Sprite>& Shown() const { return drawer.AvatarImage->GetSprite(); }
    bool ShowsDefault() const { return Shown() == config.DefaultAvatar; }
    bool ShowsPicture() const { return Shown()->SizeInPixels() == Vec2(3, 2); }

    /// Steps frames, and leaves the host's thread time to answer.
    bool Downloads(float seconds) {
        return game.PlayUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return ShowsPicture();
            },
            seconds);
    }

    // Declared first, because the drawer below is added to it.
    SignedInGame game;
    const Path picture = Device::DataFolder() / "picture.png";
    ProfileConfigData& config = QuobScriptable::Get<ProfileConfigData>();
    AvatarDrawer& drawer = *game.Add("- {Canvas: , children: [{from: profile/avatar}]}").GetInChildren<AvatarDrawer>();
};

TEST_F(Avatars, ReadsAnotherPlayersSpriteUnlessTheRowHasMovedOn) {
    const std::string other = game.NewPlayer().id;
    drawer.LoadProfileAvatar(other);
    game.Settle();
    EXPECT_EQ(Shown(), QuobScriptable::Get<AvatarIcons>().GetSprite("pony"));

    // Both loads come before any frame, so an answer for the other player finds the drawer already
    // showing "next"; applied late, it would put the pony where the default belongs.
    drawer.LoadProfileAvatar(other);
    drawer.LoadProfileAvatar("next", AvatarInfo{.AvatarID = "no such picture"});
    game.Settle();
    EXPECT_TRUE(ShowsDefault());

    // This option wins even over an ID that has a sprite. The info is passed in, so no frame is
    // needed.
    config.AvatarDisplay = AvatarDisplayOptions::ONLY_DEFAULT;
    drawer.LoadProfileAvatar(other, AvatarInfo{.AvatarID = "pony"});
    EXPECT_TRUE(ShowsDefault());

    drawer.DrawOnlineStatus(std::nullopt);
    EXPECT_EQ(drawer.OnlineImage->GetColor(), Color::Hex(0xff0000));
}

TEST_F(Avatars, AnAddressFromTheFormIsDownloadedAndCached) {
    config.AvatarDisplay = AvatarDisplayOptions::LOAD_AVATAR_URL;
    const PictureHost host(*ReadFile(picture));
    UIView::ShowWindow(QuobScriptable::Get<ProfilePrefabs>().AccountForm);
    game.Step(2);
    game.Click("AVATAR");
    game.TypeInto("Address", host.url);
    game.Snap("profile_avatar_address");
    game.Click("Use picture");
    // The new address has to be saved before the drawer loads the player's own avatar.
    game.Settle();

    const std::string self = game.Self().id;
    drawer.LoadProfileAvatar(self);
    ASSERT_TRUE(Downloads(60));
    EXPECT_TRUE(CacheUtils::IsInCache(host.url));

    // Another row replaces the picture first, so the last check proves that it comes back. It does
    // so without a frame, and although the info passed for the player's own id is empty.
    drawer.LoadProfileAvatar("next", AvatarInfo{});
    EXPECT_TRUE(ShowsDefault());
    drawer.LoadProfileAvatar(self, AvatarInfo{});
    EXPECT_TRUE(ShowsPicture());
}

TEST_F(Avatars, NeitherALocalFileNorALateDownloadIsShown) {
    config.AvatarDisplay = AvatarDisplayOptions::LOAD_AVATAR_URL;
    const PictureHost host(*ReadFile(picture));
    drawer.LoadProfileAvatar("first", AvatarInfo{.AvatarURL = host.url});
    // This path leads to the same 3 by 2 picture, so either the overtaken download or the local
    // file would make Downloads return true.
    drawer.LoadProfileAvatar("second", AvatarInfo{.AvatarURL = "file://" + picture.string()});
    EXPECT_FALSE(Downloads(1));
    EXPECT_TRUE(ShowsDefault());
}

}  // namespace
}  // namespace vq
