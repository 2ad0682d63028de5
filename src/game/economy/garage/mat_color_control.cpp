/*
 * Restores a model's stored paint when it is created, sells swatches, and lights the model from
 * the probes. A click on a swatch pays if it must, records the purchase, and then sends a slot and
 * a colour, the two arguments that `setcol` paints with and stores. Separately, `ProbeSetter`
 * passes the light at its position to the renderers and the painted materials in each frame.
 */
#include "game/economy/garage/mat_color_control.h"

#include "base/log.h"
#include "engine/device/preferences.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/economy/garage/light_probe_utility.h"
#include "game/economy/local/g_item.h"
#include "game/economy/local/game_data.h"
#include "game/economy/local/money.h"
#include "game/shell/navigation/navigation_manager.h"
#include "game/shell/utility.h"

namespace vq {
namespace {

constexpr int kSwatchPrice = 2;

}  // namespace

void MatColorControl::OnCreate() {
    nn = Require<GItem>().ia;
    Collect(Inactive::Skip);
    GameGUI::RegisterP("matcolor", {this, &MatColorControl::setcol});
    for (MatColor* paint : colors) {
        // Stored colours are keyed by slot and then model id: slot "carcolor" on model "7" gives
        // "carcolor7". This is why `nn` is read first, and `setcol` must build the same key.
        if (GameData::CheckCarSpec(paint->c + nn)) {
            paint->Set(Utility::Parsecolor({}, GameData::GetCarSpec(paint->c + nn, "0,0.7,0.4")));
        } else {
            paint->SetDefault();
        }
    }
}

void MatColorControl::Collect(Inactive inactive) {
    const std::vector<MatColor*> found = Object().GetAllInChildren<MatColor>(inactive);
    colors.assign(found.begin(), found.end());
}

const std::vector<Ref<MatColor>>& MatColorControl::Living() {
    std::erase(colors, nullptr);
    return colors;
}

void MatColorControl::setcol(GUIArguments arguments) {
    // A command without both a slot and a colour is ignored.
    if (arguments.size() < 2) return;
    const auto& slot = std::get<std::string>(arguments[0]);
    const auto color = std::get<Color>(arguments[1]);
    for (MatColor* paint : Living()) paint->Set(slot, color);
    if (arguments.size() > 2) return;
    GameData::AddCarSpec(slot + nn, color);
    Preferences::Plain().Save();
}

Color MatColorControl::getcol2(std::string_view slot) const {
    // Being const, this cannot prune the list as `Living` does, so it passes over parts that are
    // gone.
    const auto found = std::ranges::find_if(colors, [&](MatColor* paint) { return paint && paint->c == slot; });
    return found == colors.end() ? notav : (*found)->currcolor;
}

void MatColorControl::setfrom(MatColorControl* other) {
    if (!other) return Log::Error("mtc nulllll");
    // Hidden parts are painted too. `Set` runs the set-up itself, so this works even for one whose
    // `OnCreate` has not run.
    Collect(Inactive::Include);
    for (MatColor* paint : colors) {
        // Only alpha is compared: 0.5 means that the other model has no such slot, and this part
        // keeps its colour.
        if (const Color color = other->getcol2(paint->c); color.a != notav.a) paint->Set(color);
    }
}

void MatColorControl::RegisterMatcolor() {
    const auto isBody = [](const auto& material) {
        return ToLower(material->assetPath).find("body") != std::string::npos;
    };
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>()) {
        if (std::ranges::any_of(renderer->materials, isBody)) renderer->Object().AddComponent<MatColor>();
    }
}

void MatColorControl::SetRandom() {
    Random& random = Random::Shared();
    const Color color{random.Value(), random.Value(), random.Value()};
    for (MatColor* paint : Living()) paint->Set(color);
}

void MatColorControl::SetSH(const SphericalHarmonics& lighting) {
    for (MatColor* paint : Living()) paint->SetSH(lighting);
}

void MatColorButton::OnSceneStart() {
    currcolor = Require<Image>().GetColor();
}

void MatColorButton::OnPointerClick(const UiPointer&) {
    const auto [r, g, b, a] = currcolor;
    // The record of a purchase names slot, id and colour, such as "ccarcolor7RGBA(1.000, 0.000,
    // 0.000, 1.000)". Colours that agree to three decimals share one.
    const std::string bought = fmt::format("c{}{}RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", TargetKey, nn, r, g, b, a);
    Preferences& preferences = Preferences::Plain();
    // The record is checked first, so a swatch already bought takes no coins. If the payment
    // fails, nothing is recorded or painted.
    if (preferences.GetInt(bought) != 1 && !Money::RemMoney(kSwatchPrice))
        return NavigationManager::SetActive("insufficent", true);
    preferences.SetInt(bought, 1);
    preferences.Save();
    GameGUI::Call("matcolor" + nn, {TargetKey, currcolor});
}

void ProbeSetter::OnSceneStart() {
    const std::vector<MeshRenderer*> found = Object().Root().GetAllInChildren<MeshRenderer>();
    renderers.assign(found.begin(), found.end());
    cont = GetInChildren<MatColorControl>();
}

void ProbeSetter::OnFrame() {
    // Once a renderer has gone, the list can no longer be used as it stands, and the component
    // removes itself.
    if (std::ranges::count(renderers, nullptr) > 0) return Destroy(this);
    const SphericalHarmonics lighting = LightProbe::Interpolate(Object().Position());
    // Painted materials have property blocks of their own by index, so they are given the light as
    // well as the renderers.
    if (cont) cont->SetSH(lighting);
    for (Renderer* renderer : renderers) LightProbeUtility::SetSHCoefficients(lighting, renderer->Properties());
}

}  // namespace vq
