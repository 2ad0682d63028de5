/*
 * Registers the components of the role-playing game with the content registry, as template
 * arguments of RegisterTypes. The calls group them into characters with their skills, controllers,
 * abilities with the region, and panels. A new component of this kind needs its header included
 * here and its name in one of the lists.
 */
#include "engine/content/registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/gameplay/rpg/ability_controller.h"
#include "game/gameplay/rpg/char_panel.h"
#include "game/gameplay/rpg/mate_controller.h"
#include "game/gameplay/rpg/mob_controller.h"
#include "game/gameplay/rpg/move_ability.h"
#include "game/gameplay/rpg/player_skills.h"
#include "game/gameplay/rpg/region_controller.h"
#include "game/gameplay/rpg/skills.h"
#include "game/gameplay/rpg/stride_animation.h"
#include "game/gameplay/rpg/upgrade_panels.h"

namespace vq {

void RegisterRpgTypes() {
    RegisterTypes<Hitable, Player, PlayerSkills, GSkill, SkillFire, SkillGrab, StrideAnimation>();
    RegisterTypes<PlayerController, BasicPlayerController, BasicEnemyController, MobController, MateController>();
    RegisterTypes<AbilityController, MoveAbility, AttackRay, RegionController>();
    RegisterTypes<CharPanel, DamageText, SkillPanel, StatPanel, StatButton>();
}

}  // namespace vq
