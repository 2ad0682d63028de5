/*
 * Hands the shell's component types to the content registry, through a single function that
 * consists of template calls. Each call names one family: tweens, visual effects, timed texts and
 * fades, panel navigation, settings controls, level selection, and a last mixed group of loaders,
 * minimaps and localization. The types are template arguments, so a renamed or deleted component
 * fails here when the program is built and not when a scene is loaded.
 */
#include "engine/content/registry.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/shell/assets/asset_loaders.h"
#include "game/shell/effects/animated_texts.h"
#include "game/shell/effects/gradients.h"
#include "game/shell/effects/portrait_image.h"
#include "game/shell/effects/screen_fade.h"
#include "game/shell/effects/scroll_background.h"
#include "game/shell/effects/smooth_mask.h"
#include "game/shell/effects/ui_sprites_animation.h"
#include "game/shell/effects/unscaled_time_particle.h"
#include "game/shell/levels/level_selector.h"
#include "game/shell/levels/load_level_on_down.h"
#include "game/shell/localization/zyv_localization.h"
#include "game/shell/minimap/minimap.h"
#include "game/shell/navigation/n_goto_object.h"
#include "game/shell/navigation/panel_switches.h"
#include "game/shell/settings/button_rows.h"
#include "game/shell/settings/continue.h"
#include "game/shell/settings/pref_widgets.h"
#include "game/shell/settings/ui_scaler.h"
#include "game/shell/tweens/camera_tweens.h"
#include "game/shell/tweens/graphic_tweens.h"
#include "game/shell/tweens/pose_tweens.h"
#include "game/shell/tweens/rect_tweens.h"

namespace vq {

void RegisterMenuTypes() {
    // The calls pass no data from one to the next. To add a component, include its header above
    // and name it in the list that fits.
    RegisterTypes<ZyvTweener, ZyvTweenAlpha, ZyvTweenColor, ZyvTweenBlink, ZyvTweenWidth, ZyvTweenHeight, ZyvTweenSize,
                  ZyvVertTweener, ZyvTweenPosObj, ZyvTweenPosition, ZyvTweenRotation, ZyvTweenScale, ZyvTweenTransform,
                  ZyvTweenFOV, ZyvTweenTransformCamera>();
    RegisterTypes<ZyvHGradient, ZyvGradient, ZyvSkew, UIVertScale, SmoothMask, ScrollBackground, UISpritesAnimation,
                  GlitchEffect, PortraitImage>();
    RegisterTypes<AnimText, CopyUIText, Countdown, ScreenFade, UnscaledTimeParticle>();
    RegisterTypes<NGotoObject, NSetObject, DisableTimer, DisableOnActive>();
    // RenderScale extends QualityButtons, yet both are named, because each can be placed on an
    // object by itself. Their common base ButtonRow is not listed.
    RegisterTypes<PrefSlider, PrefToggle, PrefEvent, PrefHighlight, QualitySlider, QualityButtons, RenderScale,
                  FrameRateBtn, UIScaler, Continue>();
    RegisterTypes<LevelSelector, LevelSelectorHelper, LoadLevelOnDown>();
    RegisterTypes<AnimatorContLoader, SkinnedMeshLoader, Minimap, MinimapStatic, ZyvLocalize>();
}

}  // namespace vq
