/*
 * Connects gallery objects to named GUI commands and values, and runs a gate's context button.
 * GalleryRegistry registers its names once, in OnCreate, and GalleryGate offers Open through the
 * button that SetNear shows or hides.
 */
#include "game/samples/gallery/gallery_registry.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/shell/navigation/d_button.h"
#include "game/shell/registry/game_gui.h"
#include "game/shell/registry/ggui.h"

namespace vq {
namespace {

constexpr float kLoweredFlag = 0.25f;  ///< The share of the mast that a lowered flag covers.

}  // namespace

void GalleryRegistry::OnCreate() {
    GameGUI::RegisterP("gallerylamp", {this, [this](GUIArguments arguments) {
                                           // No argument counts as off; a first argument that is
                                           // not a bool makes std::get throw.
                                           const bool lit = !arguments.empty() && std::get<bool>(arguments[0]);
                                           if (lamp) lamp->SetActive(lit);
                                       }});
    GameGUI::RegisterP("galleryhoist", {this, [this] { Hoist(true); }});
    GameGUI::RegisterP("gallerylower", {this, [this] { Hoist(false); }});
    // Gets no handler, as this name is for reading: its value comes from the function set below,
    // which keeps its own copy of `opened` and drops fractions, so 7.9 seconds read as 7.
    GameGUI::RegisterP("galleryclock", {});
    const double opened = Time::UnscaledNow();
    GameGUI::GetVal2("galleryclock")->SetObj({this, [opened] { return GUIValue(int(Time::UnscaledNow() - opened)); }});
}

void GalleryRegistry::Hoist(bool up) {
    if (flag) flag->SetFillAmount(up ? 1 : kLoweredFlag);
    if (GGUI* label = GameGUI::GetGGUI("galleryflag")) label->Set(up ? "Flag up" : "Flag down");
}

void GalleryGate::SetNear(bool near) {
    DButton* button = DButton::Get(panel);
    if (!button) return;
    if (near) {
        button->Show("Open the gate", {this, &GalleryGate::Open});
    } else {
        button->Hide();
    }
}

void GalleryGate::Open() {
    // Counts even when there is no text to show it.
    ++opened_;
    if (Text* text = tally ? tally->GetComponent<Text>() : nullptr) {
        text->SetText(opened_ == 1 ? "Opened once" : fmt::format("Opened {} times", opened_));
    }
}

}  // namespace vq
