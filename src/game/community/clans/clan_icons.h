#pragma once

#include "engine/math/color.h"
#include "game/backend/core/config/icons_data.h"

namespace vq {

/// Whether a clan's avatar is one icon, or three tinted layers.
enum class ClanAvatarViewMode { SIMPLE, COMPLEX };

/// The pieces of clans' avatars. `AllSprites` holds the simple icons, and no list may have an id twice.
struct ClanIcons : IconsData {
    static constexpr std::string_view ResourcePath = "ClanIcons";

    std::shared_ptr<Sprite> DefaultAvatar;
    ClanAvatarViewMode DisplayMode{};
    std::vector<IconData> Backgrounds;
    std::vector<IconData> Foregrounds;
    std::vector<IconData> Emblems;
    std::vector<Color> ColorsToSet;
    RECORD(ClanIcons, DefaultAvatar, DisplayMode, Backgrounds, Foregrounds, Emblems, ColorsToSet);

    void Initialize() override;

    /// The simple icon.
    std::shared_ptr<Sprite> GetSimpeIcon(std::string_view id) const { return GetSprite(id); }
    std::shared_ptr<Sprite> GetBackgroundIcon(std::string_view id) const { return SpriteIn(Backgrounds, id); }
    std::shared_ptr<Sprite> GetForegroundIcon(std::string_view id) const { return SpriteIn(Foregrounds, id); }
    std::shared_ptr<Sprite> GetEmblemIcon(std::string_view id) const { return SpriteIn(Emblems, id); }
    /// White for an index outside the list.
    Color GetColorByIndex(int index) const;

    bool SimpleIconsExist() const { return !AllSprites.empty(); }
    bool ComplexIconsExist() const { return !Backgrounds.empty() || !Foregrounds.empty() || !Emblems.empty(); }

    void RemoveBackground(std::string_view id) { Remove(Backgrounds, id); }
    void RemoveForeground(std::string_view id) { Remove(Foregrounds, id); }
    void RemoveEmblems(std::string_view id) { Remove(Emblems, id); }

private:
    static void Remove(std::vector<IconData>& rows, std::string_view id);
};

}  // namespace vq
