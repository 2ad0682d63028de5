/*
 * Lets the player edit a clan avatar, either as one icon or as three coloured layers, depending on
 * the display mode in `ClanIcons`. `ClanAvatarSelector` shows the selector that fits and loads it.
 * Each selector keeps its own copy of the avatar and works with list indices while the player
 * browses; only `GetAvatarInfo` turns those back into ids. In the layered selector the active tab
 * decides which layer the arrows and colour buttons change.
 */
#include "game/community/clans/clan_avatar_selector.h"

#include "engine/ui/toggle.h"
#include "game/community/clans/clan_icons.h"
#include "game/community/community_prefabs.h"

namespace vq {
namespace {

const ClanIcons& Icons() {
    return QuobScriptable::Get<ClanIcons>();
}

/// The list index of the first icon with `id`, or 0.
int IndexOf(const std::vector<IconData>& icons, std::string_view id) {
    const auto found = std::ranges::find(icons, id, &IconData::ID);
    // An empty list gives 0 as well, which is no valid index there, so callers test for emptiness
    // before they use the result.
    return found == icons.end() ? 0 : static_cast<int>(found - icons.begin());
}

}  // namespace

void SimpleAvatarSelector::Load(const std::vector<IconData>& icons, const ClanAvatarInfo& avatarInfo) {
    // The whole avatar is kept, so that the parts this selector does not edit come back unchanged
    // from `GetAvatarInfo`.
    avatarInfo_ = avatarInfo;
    icons_ = icons;
    selectIndex_ = IndexOf(icons_, avatarInfo_.SimpleIconID);
    if (!icons_.empty()) ShowSelected();
}

void SimpleAvatarSelector::SelectRightHandler() {
    // Stops at the last icon without wrapping: with 3 icons and index 2, 3 >= 3 returns. An empty
    // list returns too, as 1 >= 0.
    if (selectIndex_ + 1 >= std::ssize(icons_)) return;
    ++selectIndex_;
    ShowSelected();
}

void SimpleAvatarSelector::SelectLeftHandler() {
    if (selectIndex_ <= 0 || icons_.empty()) return;
    --selectIndex_;
    ShowSelected();
}

const ClanAvatarInfo& SimpleAvatarSelector::GetAvatarInfo() {
    // An empty icon list clears the stored id, unlike the layered selector, which keeps it.
    avatarInfo_.SimpleIconID = icons_.empty() ? "" : icons_[selectIndex_].ID;
    return avatarInfo_;
}

void SimpleAvatarSelector::ShowSelected() {
    // Indexes without a check: callers make sure that the list has icons.
    if (AvatarHolder) AvatarHolder->SetSprite(icons_[selectIndex_].Sprite);
}

void ComplexAvatarTabListener::OnCreate() {
    for (const Ref<ComplexAvatarTab>& tab : AllTabs)
        if (tab) tab->Require<Toggle>().onChanged.Add(this, &ComplexAvatarTabListener::OnToggle);
}

void ComplexAvatarTabListener::OnToggle(bool on) {
    // Moving to another tab can also switch the old one off; only the switch to on counts.
    if (!on) return;
    for (const Ref<ComplexAvatarTab>& tab : AllTabs) {
        // The event says on or off but not which toggle raised it, so the tab that is on has to be
        // searched for.
        if (!tab || !tab->Require<Toggle>().IsOn()) continue;
        // Set before the event is raised, because the layered selector's listener reads
        // `ActiveTab` again when it marks the choices.
        ActiveTab = tab->GetTabType();
        OnTabSelected.Raise(ActiveTab);
        return;
    }
}

void ComplexAvatarSelector::OnCreate() {
    const std::vector<Color>& colors = Icons().ColorsToSet;
    const Ref<SceneObject>& swatch = QuobScriptable::Get<ClanPrefabs>().ColorButton;
    if (ColorButtonsRoot && swatch) {
        // Buttons are made in the order of the colour table, so a button's position in
        // `colorButtons_` is also its colour index. `MarkChoices` relies on that.
        for (int index = 0; index < std::ssize(colors); ++index) {
            SceneObject& made = Instantiate(*swatch, ColorButtonsRoot.Get());
            // Names count from 1 while indices count from 0: index 0 is "Color1".
            made.name = fmt::format("Color{}", index + 1);
            Button& button = made.Require<Button>();
            made.Require<Image>().SetColor(colors[index]);
            // `index` is captured by value; each button needs its own number after the loop has
            // moved on.
            button.onClick.Add(this, [this, index] { PickColor(index); });
            colorButtons_.emplace_back(&button);
        }
    }
    if (TabListener) {
        TabListener->OnTabSelected.Add(this, [this](AvatarComplexPart part) {
            // `ShowPart` reads the list by index, so a layer without icons must not reach it.
            if (!iconsPreset_[int(part)].empty()) ShowPart(part);
            MarkChoices();
        });
    }
    MarkChoices();
}

void ComplexAvatarSelector::Load(const std::vector<IconData>& backgrounds, const std::vector<IconData>& foregrounds,
                                 const std::vector<IconData>& emblems, const ClanAvatarInfo& avatarInfo) {
    avatarInfo_ = avatarInfo;
    // The order must match the integer values of `AvatarComplexPart`, which index this array and
    // the two index arrays.
    iconsPreset_ = {backgrounds, foregrounds, emblems};
    for (const AvatarComplexPart part :
         {AvatarComplexPart::BACKGROUND, AvatarComplexPart::FOREGROUND, AvatarComplexPart::EMBLEM}) {
        const ColorAvatar& loaded = PartOf(avatarInfo_, part);
        // An id that the list lacks selects the first icon, which `GetAvatarInfo` then returns in
        // its place.
        iconsIndex_[int(part)] = IndexOf(iconsPreset_[int(part)], loaded.AvatarID);
        // Kept as stored, even past the table: only the drawing keeps to the table.
        colorsIndex_[int(part)] = loaded.ColorID;
        // Every layer, not just the active tab's: the preview must not keep a shape from an earlier avatar.
        if (!iconsPreset_[int(part)].empty()) ShowPart(part);
        // `ShowPart` has already coloured a layer that has icons; this call covers the one whose
        // list is empty.
        DrawColor(part);
    }
    MarkChoices();
}

// Writes the indices of all three layers back into the kept copy and returns a reference to it, so
// a later `Load` changes what the reference shows.
const ClanAvatarInfo& ComplexAvatarSelector::GetAvatarInfo() {
    for (const AvatarComplexPart part :
         {AvatarComplexPart::BACKGROUND, AvatarComplexPart::FOREGROUND, AvatarComplexPart::EMBLEM}) {
        ColorAvatar& edited = PartOf(avatarInfo_, part);
        const std::vector<IconData>& icons = iconsPreset_[int(part)];
        // With no icons to choose from, the loaded id stays as it was.
        if (!icons.empty()) edited.AvatarID = icons[iconsIndex_[int(part)]].ID;
        // Returned as loaded unless a colour was picked: with 8 colours, a stored 12 is drawn as 7
        // but still comes back as 12.
        edited.ColorID = colorsIndex_[int(part)];
    }
    return avatarInfo_;
}

void ComplexAvatarSelector::PickColor(int index) {
    // Without a tab listener, the background is the layer being edited.
    const AvatarComplexPart part = TabListener ? TabListener->ActiveTab : AvatarComplexPart::BACKGROUND;
    colorsIndex_[int(part)] = index;
    DrawColor(part);
    MarkChoices();
}

void ComplexAvatarSelector::Step(int by) {
    const AvatarComplexPart part = TabListener ? TabListener->ActiveTab : AvatarComplexPart::BACKGROUND;
    const int count = static_cast<int>(iconsPreset_[int(part)].size());
    int& index = iconsIndex_[int(part)];
    // A step beyond either end is ignored: with 4 icons and index 3, a step of 1 gives 4 >= 4 and
    // returns.
    if (count == 0 || index + by < 0 || index + by >= count) return;
    // `index` is a reference into `iconsIndex_`, so this changes the stored choice that `ShowPart`
    // and `MarkChoices` read next.
    index += by;
    ShowPart(part);
    MarkChoices();
}

// Needs a non-empty icon list for the part; tab changes, `Load` and `Step` each test that first.
void ComplexAvatarSelector::ShowPart(AvatarComplexPart part) {
    if (Image* holder = Holder(part)) holder->SetSprite(iconsPreset_[int(part)][iconsIndex_[int(part)]].Sprite);
    DrawColor(part);
}

void ComplexAvatarSelector::DrawColor(AvatarComplexPart part) {
    const std::vector<Color>& colors = Icons().ColorsToSet;
    Image* holder = Holder(part);
    if (!holder) return;
    // The empty table is handled apart because `std::clamp` needs its upper bound to be no less
    // than its lower, and size - 1 would be -1. With 10 colours, a stored 14 draws as 9 and a
    // stored -1 as 0.
    holder->SetColor(colors.empty() ? Color{1, 1, 1, 1}
                                    : colors[std::clamp(colorsIndex_[int(part)], 0, int(colors.size()) - 1)]);
}

// Redraws the marks for the active layer from the stored indices, so it runs after every change of
// tab, colour or shape.
void ComplexAvatarSelector::MarkChoices() {
    const AvatarComplexPart part = TabListener ? TabListener->ActiveTab : AvatarComplexPart::BACKGROUND;
    // The inner `max` keeps the upper bound at 0 when no buttons were made. The clamp matches that
    // of `DrawColor`, so a colour stored past the table marks the button of the colour actually
    // drawn.
    const int chosenColor = std::clamp(colorsIndex_[int(part)], 0, std::max(int(colorButtons_.size()) - 1, 0));
    for (int index = 0; index < std::ssize(colorButtons_); ++index) {
        if (!colorButtons_[index]) continue;
        if (SceneObject* chosen = colorButtons_[index]->Object().FindChild("Chosen"))
            chosen->SetActive(index == chosenColor);
    }
    // The first child is the template for further marks, so without one there is nothing to copy.
    if (!ShapeMarks || ShapeMarks->Children().empty()) return;
    const size_t shapes = iconsPreset_[int(part)].size();
    // Refers to the object itself, not to its slot in the child list, so it stays usable while the
    // loop below adds children.
    SceneObject& first = *ShapeMarks->Children().front();
    while (ShapeMarks->Children().size() < shapes) Instantiate(first, ShapeMarks.Get());
    for (size_t index = 0; index < ShapeMarks->Children().size(); ++index) {
        SceneObject& mark = *ShapeMarks->Children()[index];
        // Marks are added but not destroyed. After a layer with 5 shapes, one with 3 shows marks 0
        // to 2 and hides 3 and 4 for later use.
        mark.SetActive(index < shapes);
        if (SceneObject* chosen = mark.FindChild("Chosen"))
            chosen->SetActive(static_cast<int>(index) == iconsIndex_[int(part)]);
    }
}

// May return null when a holder is not set; callers test for that.
Image* ComplexAvatarSelector::Holder(AvatarComplexPart part) const {
    switch (part) {
        case AvatarComplexPart::BACKGROUND: return BackgroundHolder.Get();
        case AvatarComplexPart::FOREGROUND: return ForegroundHolder.Get();
        default: return EmblemHolder.Get();
    }
}

// Returns a reference into the avatar passed in, so that `GetAvatarInfo` can write through it.
ColorAvatar& ComplexAvatarSelector::PartOf(ClanAvatarInfo& avatar, AvatarComplexPart part) {
    switch (part) {
        case AvatarComplexPart::BACKGROUND: return avatar.ComplexBackground;
        case AvatarComplexPart::FOREGROUND: return avatar.ComplexForeground;
        default: return avatar.ComplexEmblem;
    }
}

void ClanAvatarSelector::Load(const ClanAvatarInfo& avatarInfo) {
    const ClanIcons& icons = Icons();
    const bool simple = icons.DisplayMode == ClanAvatarViewMode::SIMPLE;
    // Both selectors are switched before either loads, so the one for the other mode is hidden
    // even if it was showing.
    if (SimpleSelector) SimpleSelector->Object().SetActive(simple);
    if (ComplexSelector) ComplexSelector->Object().SetActive(!simple);
    if (simple && SimpleSelector) SimpleSelector->Load(icons.AllSprites, avatarInfo);
    if (!simple && ComplexSelector)
        ComplexSelector->Load(icons.Backgrounds, icons.Foregrounds, icons.Emblems, avatarInfo);
}

// Returns a copy, which stays as it is when the player goes on editing. If the selector for the
// current mode is not set, the result is an empty avatar.
ClanAvatarInfo ClanAvatarSelector::GetAvatarInfo() {
    if (Icons().DisplayMode == ClanAvatarViewMode::SIMPLE)
        return SimpleSelector ? SimpleSelector->GetAvatarInfo() : ClanAvatarInfo{};
    return ComplexSelector ? ComplexSelector->GetAvatarInfo() : ClanAvatarInfo{};
}

}  // namespace vq
