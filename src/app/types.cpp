#include "app/types.h"

#include <utility>

namespace vq {

// Each is defined in the types.cpp of its folder.
#define REGISTER(Folder)            \
    void Register##Folder##Types(); \
    Register##Folder##Types()

void RegisterAllTypes() {
    // Once for the process, which may run several games one after another.
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    // Engine
    REGISTER(Render);
    REGISTER(Animation);
    REGISTER(Audio);
    REGISTER(Particle);
    REGISTER(Physics);
    REGISTER(Ui);
    // Kits
    REGISTER(Spline);
    REGISTER(VirtualCamera);
    REGISTER(Animal);
    // Art
    REGISTER(Creature);
    REGISTER(Terrain);
    // Kits
    REGISTER(Ocean);
    REGISTER(Sky);
    // Art
    REGISTER(Flora);
    REGISTER(Land);
    REGISTER(SkyArt);
    REGISTER(Shape);
    REGISTER(Icon);
    REGISTER(Sound);
    // Services
    REGISTER(DeviceService);
    REGISTER(Realtime);
    // Game
    REGISTER(Platform);
    REGISTER(BackendConfig);
    REGISTER(Account);
    REGISTER(Economy);
    REGISTER(Shell);
    REGISTER(Menu);
    REGISTER(WindowKit);
    REGISTER(PlayerAnimal);
    REGISTER(CameraRig);
    REGISTER(Challenge);
    REGISTER(Rpg);
    REGISTER(World);
    REGISTER(Ambience);
    REGISTER(Garage);
    REGISTER(Appearance);
    REGISTER(Lobby);
    REGISTER(Chat);
    REGISTER(Notification);
    REGISTER(Friends);
    REGISTER(Clan);
    REGISTER(Achievements);
    REGISTER(ProfileTasks);
    REGISTER(Calendar);
    REGISTER(BattlePass);
    REGISTER(Leaderboards);
    REGISTER(Matchmaking);
    REGISTER(Events);
    REGISTER(Multiplayer);
    REGISTER(Sample);
    REGISTER(Debug);
}

}  // namespace vq
