/*
 * Runs a character's progress, movement, melee and dealings with enemies and companions.
 * `RegisterEvents` turns one character into the user's own by setting `ui`, which opens the way to
 * stored experience and the game-over display. A kill leads from `OnDead` of the victim to
 * `AddExperience` of the killer and, past the threshold, to `LevelUp`. `AttracktEnemy` hands this
 * character to nearby controllers as a target and keeps the offer in `tomate`, which the command
 * `mate` uses up.
 */
#include "game/gameplay/rpg/player.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/device/preferences.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/ui/text.h"
#include "game/gameplay/rpg/char_panel.h"
#include "game/gameplay/rpg/mate_controller.h"
#include "game/shell/assets/asset_manager.h"
#include "game/shell/navigation/navigation_manager.h"
#include "services/device/device_services.h"

namespace vq {
namespace {

constexpr float kMoveSpeed = 5;       ///< Units per second at full forward input.
constexpr float kTurnSpeed = 60;      ///< Degrees per second at full turn input.
constexpr float kStrikeReach = 2;     ///< Of the melee strike.
constexpr float kWidestStrike = 100;  ///< Degrees off ahead at which a creature beside the character is still struck.
constexpr float kAttractReach = 30;   ///< Half the side of the box in which enemies are drawn.
constexpr float kTameReach = 10;      ///< Half the side of the box in which companions are offered.
constexpr size_t kMostMates = 2;
constexpr float kLevelUpEffectSeconds = 3;

Preferences& Store() {
    return Preferences::Plain();
}

void Increase(std::string_view key, int by) {
    Store().SetInt(key, Store().GetInt(key) + by);
}

void PlayFlat(std::string_view sound) {
    AssetManager::playSound(sound, {}, false, 0, 1);
}

}  // namespace

void Player::OnCreate() {
    // The names are folded into the mask once, at creation, so later changes to `attractlayers`
    // have no effect on it.
    for (const std::string& name : attractlayers) attracktlayer = attracktlayer | LayerMask::Of(name);
}

void Player::RegisterEvents() {
    ui = true;
    level = Store().GetInt("level", 1);
    experience = Store().GetInt("EXP", 0);
    for (auto& [key, value] : stats) value = Store().GetInt(key, 0);
    // The order matters: the maxima are derived from the level and stats just loaded, and HP and
    // MP are then filled from the maxima.
    UpdateStats();
    HP = float(maxhp);
    MP = float(maxmp);
    const NavigationObject* button = NavigationManager::Get("btnmate");
    btnmate = button ? &button->Object() : nullptr;
    GameGUI::RegisterP("mate", {this, &Player::mate});
}

void Player::UpdateStats() {
    // In single precision, as the stored levels of old players were reached with it.
    const float growth = std::pow(1.03f, float(level - 1));
    const int hp = stats.ValueOr("hp", 0), mp = stats.ValueOr("mp", 0), agility = stats.ValueOr("agility", 0);
    // At level 1 the growth is 1, so an "hp" of 0 gives 200 and each further point adds 10. Each
    // level multiplies the result by 1.03.
    maxhp = int(growth * float(hp + 20) * 10);
    maxmp = int(growth * float(mp + 20) * 10);
    // The bonus stops at 2, which an "mp" of 20 reaches, so regeneration lies between 5 and 7 for
    // stats from 0 up.
    MPRegenerate = std::min(float(mp) * 0.1f, 2.0f) + 5;
    // The fraction is cut off, so points count in fives: an agility of 4 still gives 1, and 5
    // gives 2.
    speed = int(1 + float(agility) * 0.2f);
    if (CharPanel::instance) CharPanel::instance->UpdateSliders();
}

void Player::OnFrame() {
    if (MP < float(maxmp)) MP += MPRegenerate * Time::Delta();
    Move();
}

void Player::Move() {
    if (Dead) return;
    SceneObject& self = Object();
    self.SetPosition(self.Position() + self.Forward() * (v * kMoveSpeed * Time::Delta()));
    self.Rotate(AngleAxis(h * kTurnSpeed * Time::Delta(), kUp));
}

Hitable* Player::StrikeTarget() const {
    const SceneObject& self = Object();
    const auto hit = Physics::Raycast({self.Position(), self.Forward()}, kStrikeReach, {.layers = attracktlayer});
    // An object ahead without a `Hitable` does not end the search, which goes on to the sphere
    // below.
    if (hit && hit->collider) {
        if (auto* victim = hit->collider->Object().GetComponent<Hitable>()) return victim;
    }
    // Missed dead ahead: the living one within the same reach that lies most nearly in front, but not behind.
    Hitable* nearest = nullptr;
    float best = kWidestStrike;
    for (Collider* collider : Physics::OverlapSphere(self.Position(), kStrikeReach, attracktlayer)) {
        auto* victim = collider->Object().GetComponent<Hitable>();
        if (!victim || victim->Dead || victim == this) continue;
        const Vec3 way = Flat(collider->Object().Position() - self.Position());
        // A creature on the very same spot has no direction to measure, so it counts as dead
        // ahead.
        const float angle = Length(way) > 0 ? Angle(self.Forward(), way) : 0;
        if (angle <= best) {
            best = angle;
            nearest = victim;
        }
    }
    return nearest;
}

void Player::Attack() {
    // The damage is rolled here, while the field `attack` is what `MobController` uses for its
    // strikes.
    if (Hitable* victim = StrikeTarget()) victim->Hit(float(Random::Shared().Range(3, 5)), &Object());
}

void Player::Hit(float val, SceneObject* attacker) {
    Hitable::Hit(val, attacker);
    Hitable* enemy = attacker ? attacker->GetComponent<Hitable>() : nullptr;
    for (MateController* companion : mates) {
        // An attacker that is null or has no `Hitable` makes `enemy` null, so such a hit clears
        // the companions' enemy.
        if (companion) companion->enemy = enemy;
    }
}

void Player::AddExperience(int e) {
    if (!ui) return;
    experience += e;
    // The threshold itself is not enough: at level 1, 148 stays and 149 levels up with 1 left
    // over. A gain to 500 also raises only one level, leaving 352, and the next gain is tested
    // against level 2.
    if (experience > level * kExperiencePerLevel) {
        LevelUp();
    } else {
        Store().SetInt("EXP", experience);
    }
    Store().Save();
}

void Player::LevelUp() {
    levelup();
    // This has to come before `level` is raised, because the cost is that of the level being left.
    experience -= level * kExperiencePerLevel;
    Store().SetInt("EXP", experience);
    Increase("stats", 2);
    Increase("skill", 3);
    ++level;
    Store().SetInt("level", level);
    if (CharPanel::instance) CharPanel::instance->ShowLevel();
    Destroy(AssetManager::createAsset("levelup", Object().Position()), kLevelUpEffectSeconds);
    DeviceServices::GetAnalytics().LogEvent("levelup", {{"level", int64_t(level)}});
    PlayFlat("levelup");
    NavigationManager::SetActive("blnk", true);
    HP = float(maxhp);
    MP = float(maxmp);
}

void Player::OnDead(SceneObject* attacker) {
    if (Player* killer = attacker ? attacker->GetComponent<Player>() : nullptr) {
        // A victim with an experience of 100 is worth 100 to 150. `AddExperience` ignores the
        // reward unless the killer is the user's own character.
        const float reward = Random::Shared().Range(float(experience), float(experience) * 1.5f);
        killer->AddExperience(int(reward));
    }
    if (auto* animator = GetInChildren<Animator>()) animator->SetTrigger("Die");
    if (!ui) return;
    NavigationManager::SetActive("gover", true);
    PlayFlat("dead");
}

void Player::AttracktEnemy() {
    const Vec3 centre = Object().Position();
    // The reach is half a box's side, so toward a corner a creature is found as far as about 52
    // units away.
    for (Collider* collider : Physics::OverlapBox(centre, Vec3(kAttractReach), kIdentity, attracktlayer)) {
        if (auto* controller = collider->Object().GetComponent<PlayerController>()) controller->SetTarget(this);
    }
    // With both places taken nothing more is offered, and neither the button nor `tomate` is
    // touched.
    if (mates.size() >= kMostMates) return;
    const auto near = Physics::OverlapBox(centre, Vec3(kTameReach), kIdentity, LayerMask::Of("Mate"));
    if (near.empty()) {
        if (btnmate) btnmate->SetActive(false);
        tomate = nullptr;
        return;
    }
    // An offer stands until it is accepted or no object on the "Mate" layer is near, even if
    // another companion comes closer.
    if (tomate) return;
    for (Collider* collider : near) {
        auto* companion = collider->Object().GetComponent<MateController>();
        if (!companion || companion->didmate) continue;
        tomate = companion;
        if (btnmate) {
            btnmate->SetActive(true);
            if (btnmate->ChildCount() > 1) {
                if (auto* label = btnmate->Child(1).GetInChildren<Text>())
                    label->SetText("Requires Level " + std::to_string(companion->player->level));
            }
        }
        return;
    }
}

void Player::mate(GUIArguments) {
    if (!tomate) return;
    if (btnmate) btnmate->SetActive(false);
    // `makemate` runs before the offer is cleared. A repeated command then finds none and does
    // nothing until `AttracktEnemy` makes another.
    tomate->makemate();
    tomate = nullptr;
}

}  // namespace vq
