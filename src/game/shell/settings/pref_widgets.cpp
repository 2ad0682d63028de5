/*
 * Ties sliders, toggles, events and buttons to stored preferences. The slider and toggle classes
 * load the stored value at scene start and write changes back to the plain store, while
 * `PrefEvent` and `PrefHighlight` read the encrypted store whenever they are enabled.
 */
#include "game/shell/settings/pref_widgets.h"

#include "engine/render/quality.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/shell/settings/zyv_pref_base.h"

namespace vq {

void PrefSlider::OnSceneStart() {
    Slider& slider = Require<Slider>();
    slider.SetValue(Preferences::Plain().GetFloat(pref, defval == -1 ? slider.Value() : defval));
    // Added after the stored value is set, so that loading it does not write it back.
    slider.onChanged.Add(this, [this](float value) { Preferences::Plain().SetFloat(pref, value); });
}

void PrefToggle::OnSceneStart() {
    if (pref.empty()) return Destroy(this);
    Toggle& toggle = Require<Toggle>();
    // Only a stored 1 means on; a stored 2 shows as off.
    toggle.SetOn(Preferences::Plain().GetInt(pref, defval) == 1);
    toggle.onChanged.Add(this, [this](bool on) {
        Preferences::Plain().SetInt(pref, on);
        Preferences::Plain().Save();
    });
}

void PrefEvent::Set(int i) {
    SetN(i);
    OnEnable();
}

void PrefEvent::SetN(int i) {
    ZyvPrefBase::SetInt(pref, i);
    ZyvPrefBase::Save();
}

void PrefEvent::OnEnable() {
    const size_t index = ZyvPrefBase::GetInt(pref, def);
    // As `size_t`, a stored -1 becomes a huge index and so picks the first event.
    if (!valc.empty()) valc[index < valc.size() ? index : 0].Raise();
}

void PrefHighlight::Save(int i) {
    ZyvPrefBase::SetInt(pref, i);
    ZyvPrefBase::Save();
}

void PrefHighlight::OnEnable() {
    const size_t chosen = ZyvPrefBase::GetInt(pref, def);
    for (size_t i = 0; i < obj.size(); ++i) {
        if (obj[i]) obj[i]->SetInteractable(i != chosen);
    }
}

void QualitySlider::OnSceneStart() {
    Slider& slider = Require<Slider>();
    // Listens before the value is set, so that a change made by loading also goes through
    // `ChangeQuality`.
    slider.onChanged.Add(this, [this](float value) { ChangeQuality(value); });
    slider.SetValue(float(Preferences::Plain().GetInt("quality", Quality::Level())));
}

void QualitySlider::ChangeQuality(float value) {
    Quality::SetLevel(int(value));
    Preferences::Plain().SetInt("quality", int(value));
    Preferences::Plain().Save();
    onChange.Raise();
}

}  // namespace vq
