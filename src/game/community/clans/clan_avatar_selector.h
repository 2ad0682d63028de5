#pragma once

#include <array>

#include "base/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/backend/core/config/icons_data.h"
#include "protocol/community/clan_entity.h"

namespace vq {

/// A layer of a complex clan avatar, and the editor's tab that changes it.
enum class AvatarComplexPart { BACKGROUND, FOREGROUND, EMBLEM };

/// Steps through the simple icons one at a time; the ends do not wrap.
class SimpleAvatarSelector : public Component {
public:
    Ref<Image> AvatarHolder;
    COMPONENT(SimpleAvatarSelector, AvatarHolder);

    /// Starts at the avatar's icon, or at the first when it names none of `icons`.
    void Load(const std::vector<IconData>& icons, const ClanAvatarInfo& avatarInfo);
    void SelectRightHandler();
    void SelectLeftHandler();
    OPERATIONS(SelectRightHandler, SelectLeftHandler);

    /// The loaded avatar with the chosen icon's id, or an empty id when there are no icons.
    const ClanAvatarInfo& GetAvatarInfo();

private:
    void ShowSelected();

    std::vector<IconData> icons_;  ///< In the table's order; the table holds no id twice.
    int selectIndex_ = 0;
    ClanAvatarInfo avatarInfo_;
};

/// A tab of the complex editor, on an object with its `Toggle`.
class ComplexAvatarTab : public Component {
public:
    AvatarComplexPart TabType{};
    COMPONENT(ComplexAvatarTab, TabType);

    AvatarComplexPart GetTabType() const { return TabType; }
};

/// Says which layer's tab went on.
class ComplexAvatarTabListener : public Component {
public:
    std::vector<Ref<ComplexAvatarTab>> AllTabs;
    COMPONENT(ComplexAvatarTabListener, AllTabs);

    Event<AvatarComplexPart> OnTabSelected;
    AvatarComplexPart ActiveTab = AvatarComplexPart::BACKGROUND;

private:
    void OnCreate() override;
    void OnToggle(bool on);
};

/// Edits the three tinted layers: the arrows step the active tab's shape, and a swatch of each of the table's colours
/// colours it. The holders, stacked, are the live preview.
class ComplexAvatarSelector : public Component {
public:
    Ref<Image> BackgroundHolder, ForegroundHolder, EmblemHolder;
    Ref<ComplexAvatarTabListener> TabListener;
    Ref<SceneObject> ColorButtonsRoot;  ///< Takes a `ClanPrefabs.ColorButton` for each colour.
    /// Holds a mark for each shape of the active tab, made from its first child; the chosen one shows its `Chosen`.
    Ref<SceneObject> ShapeMarks;
    COMPONENT(ComplexAvatarSelector, BackgroundHolder, ForegroundHolder, EmblemHolder, TabListener, ColorButtonsRoot,
              ShapeMarks);

    /// A part starts at its shape, or at the first when the list lacks it, and at its colour; a colour below 0 counts
    /// as 0, and one past the table as the last.
    void Load(const std::vector<IconData>& backgrounds, const std::vector<IconData>& foregrounds,
              const std::vector<IconData>& emblems, const ClanAvatarInfo& avatarInfo);
    void SelectRightHandler() { Step(1); }
    void SelectLeftHandler() { Step(-1); }
    OPERATIONS(SelectRightHandler, SelectLeftHandler);

    /// The loaded avatar with the chosen shapes and colours. A part whose list is empty keeps the id it came with.
    const ClanAvatarInfo& GetAvatarInfo();

    /// For the colour buttons: the active tab's part takes the colour at `index` of the table.
    void PickColor(int index);

private:
    void OnCreate() override;
    void Step(int by);
    void ShowPart(AvatarComplexPart part);
    void DrawColor(AvatarComplexPart part);
    /// Marks the active part's shape and colour.
    void MarkChoices();
    Image* Holder(AvatarComplexPart part) const;
    static ColorAvatar& PartOf(ClanAvatarInfo& avatar, AvatarComplexPart part);

    ClanAvatarInfo avatarInfo_;
    std::array<std::vector<IconData>, 3> iconsPreset_;
    std::array<int, 3> iconsIndex_{};
    std::array<int, 3> colorsIndex_{};
    std::vector<Ref<Button>> colorButtons_;
};

/// Edits a clan's avatar with the simple or the complex editor, as the clan icon table's `DisplayMode` says. It edits a
/// copy: the caller takes `GetAvatarInfo()` when it saves.
class ClanAvatarSelector : public Component {
public:
    Ref<SimpleAvatarSelector> SimpleSelector;
    Ref<ComplexAvatarSelector> ComplexSelector;
    COMPONENT(ClanAvatarSelector, SimpleSelector, ComplexSelector);

    void Load(const ClanAvatarInfo& avatarInfo);
    /// The active editor's avatar.
    ClanAvatarInfo GetAvatarInfo();
};

}  // namespace vq
