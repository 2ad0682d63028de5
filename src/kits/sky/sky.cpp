/*
 * Works out the look of the sky in every frame: it blends the authored colours by the hour, dulls
 * them by the weather, and passes them to the sun, the atmosphere and its own material. The
 * blending is done on a copy, so `colors` is never altered. `OnCreate` has to find the clock, the
 * weather and the atmosphere before `OnAfterFrame` does anything, and `Collect` draws with the
 * properties set there.
 */
#include "kits/sky/sky.h"

#include "base/error.h"

namespace vq {
namespace {

// `ColorsAt` and `Overcast` loop over this list, so a colour added to `SkyColors` must be added
// here too, or it keeps its default in the blend.
constexpr Color SkyColors::*kEveryColor[] = {&SkyColors::zenith, &SkyColors::horizon,   &SkyColors::glow,
                                             &SkyColors::light,  &SkyColors::ambient,   &SkyColors::bounce,
                                             &SkyColors::cloud,  &SkyColors::cloudShade};

/// The light never comes from lower than this (a sine), or shadows would outgrow their map.
constexpr float kLowestLight = 0.25f;

// Blends from the last key that has begun to the one after it. With keys for 9 to 15 and 18 to 20,
// the hour 16.5 lies 7.5 hours after 9, between 6 and 9, so the share is 0.5. `day` must be in
// order and not empty, as the remainders divide by its size.
SkyColors ColorsAt(const std::vector<SkyColors>& day, float hour) {
    const size_t later =
        std::ranges::find_if(day, [&](const SkyColors& key) { return key.hours.x > hour; }) - day.begin();
    // Before the first key begins, `from` is the last one of the evening; after the last has
    // begun, `to` is the first of the morning.
    const SkyColors &from = day[(later + day.size() - 1) % day.size()], &to = day[later % day.size()];
    // Counting from the start of `from` keeps the moments in order across midnight.
    const auto since = [&](float moment) { return Repeat(moment - from.hours.x, 24); };
    const float share = InverseLerp(since(from.hours.y), since(to.hours.x), since(hour));
    SkyColors blend;
    for (auto color : kEveryColor) blend.*color = Lerp(from.*color, to.*color, share);
    return blend;
}

/// Cloud drains the colours, and spreads some of the light that it takes from the sun over the whole sky.
void Overcast(SkyColors& colors, float gloom) {
    colors.zenith = Lerp(colors.zenith, colors.cloudShade, gloom);
    colors.cloud = Lerp(colors.cloud, colors.cloudShade, gloom * 0.5f);
    // Must come before the light is dimmed in the next step, or a full overcast would have nothing
    // left to spread.
    colors.ambient = Color::From(colors.ambient.Rgba() + colors.light.Rgba() * gloom * 0.4f);
    colors.light = colors.light * (1 - gloom);
    colors.glow = colors.glow * (1 - gloom);
    for (auto member : kEveryColor) {
        Color& color = colors.*member;
        // The weights add up to 0.9, so grey is also a little darker: at full gloom, white falls
        // to 0.935 in red and green, and less in blue.
        const float grey = Dot(color.Rgb(), Vec3(0.3f, 0.45f, 0.15f));
        color = Lerp(color, Color{grey, grey, grey * 1.08f}, gloom * 0.65f);
    }
}

}  // namespace

Vec3 Sky::ToSun() const {
    // 0 at sunrise, 90 halfway and 180 at sunset; at night it lies outside that range, which puts
    // the sun below the horizon.
    const float arc = 180 * (clock_->TimeOfDay() - SkyClock::kSunrise) / (SkyClock::kSunset - SkyClock::kSunrise);
    return AngleAxis(-tilt, kRight) * AngleAxis(arc, kForward) * kRight;
}

void Sky::OnCreate() {
    if (colors.empty() || !sun) throw InputError("{}: a Sky needs its colors and its sun", Object().FullName());
    clock_ = &Require<SkyClock>();
    weather_ = &Require<Weather>();
    atmosphere_ = &Require<Atmosphere>();
    castShadows = ShadowCasting::Off;
}

void Sky::OnAfterFrame() {
    // `OnCreate` sets `atmosphere_` last, so when it is there the clock and the weather have been
    // found too.
    if (!atmosphere_ || !sun) return;
    const WeatherConditions& weather = weather_->Conditions();
    SkyColors now = ColorsAt(colors, clock_->TimeOfDay());
    Overcast(now, weather.gloom);

    const Vec3 toSun = ToSun();
    Vec3 toLight = clock_->IsNight() ? -toSun : toSun;
    // Only the light is lifted; the material gets the true direction in "_ToSun".
    toLight.y = std::max(toLight.y, kLowestLight);
    sun->Object().SetRotation(LookRotation(-toLight));
    sun->color = now.light;
    sun->intensity = 1;

    atmosphere_->skyColor = now.ambient;
    atmosphere_->groundColor = now.bounce;
    atmosphere_->fogColor = now.horizon;
    atmosphere_->fogEnd = weather.visibility;

    PropertyBlock& properties = Properties();
    properties.Set("_ToSun", toSun);
    properties.Set("_Zenith", now.zenith);
    properties.Set("_Glow", now.glow);
    properties.Set("_CloudLight", now.cloud);
    properties.Set("_CloudShade", now.cloudShade);
    properties.Set("_CloudCover", weather.clouds);
    properties.Set("_Clearness", 1 - weather.gloom);
}

void Sky::Collect(const View& view, const Bounds& bounds, DrawList& list) {
    // Another atmosphere, such as that under water, hides the sky.
    if (view.orthographic || &Atmosphere::Current() != atmosphere_) return;
    AddSubmeshes({.mesh = mesh.get(), .bounds = bounds}, list);
}

}  // namespace vq
