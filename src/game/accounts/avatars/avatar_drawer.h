#pragma once

#include "engine/ui/image.h"

namespace vq {

class Texture;
struct AvatarInfo;
struct OnlineStatusData;

/// Draws any profile's avatar in the way that `ProfileConfigData::AvatarDisplay` chooses. It keeps nothing between
/// uses: switched on, it shows the default picture, and switched off it forgets whose card a click opens.
class AvatarDrawer : public Component {
public:
    Ref<Image> AvatarImage;
    Ref<Image> OnlineImage;  ///< May be absent.
    COMPONENT(AvatarDrawer, AvatarImage, OnlineImage);

    /// Both drop whatever is still on its way for an earlier profile. The second asks the server.
    void LoadProfileAvatar(const std::string& profileID, const std::optional<AvatarInfo>& info);
    void LoadProfileAvatar(const std::string& profileID);
    /// Does nothing unless avatars are shown by address.
    void LoadAvatarFromUrl(const std::string& url, const std::string& profileID);

    virtual void DisplayDefaultAvatar();
    virtual void DisplaySpriteAvatar(const std::string& avatarID);
    /// Red when there is no status.
    void DrawOnlineStatus(const std::optional<OnlineStatusData>& info);

    /// Whose card `ClickAvatar` opens; empty for none.
    void SetClickable(const std::string& profileID) { profileID_ = profileID; }
    const std::string& ProfileID() const { return profileID_; }
    virtual void ClickAvatar();
    OPERATIONS(ClickAvatar);
    /// Opens a player's card. The community, above the accounts, fills it in when its types are registered.
    static inline void (*OpenCard)(const std::string& profileID) = [](const std::string&) {};

private:
    void OnCreate() override;
    void OnEnable() override { DisplayDefaultAvatar(); }
    void OnDisable() override {
        profileID_.clear();
        StopLoading();
    }

    Routine DisplayFromUrl(std::string url, std::string profile);
    /// False when the cache is off or holds no picture under that key.
    bool DisplayCached(std::string_view key);
    void DisplayTexture(std::shared_ptr<Texture> texture);
    void StopLoading();

    Tracked reads_;  ///< Owns the calls to the server.
    std::string profileID_;
};

}  // namespace vq
