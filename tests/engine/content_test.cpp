/*
 * Loads small YAML trees and the game's own content through the real loaders. Two types registered
 * by the fixture, an asset and a component, stand for game types: their fields hold references, a
 * nested record, a shared asset and an event, and their operations leave traces that can be
 * counted. The tests cover copying such a tree, the message for a faulty one, and the loading of
 * the listed content files.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "engine/content/content_files.h"
#include "engine/content/registry.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/content/tree_builder.h"
#include "support/game.h"

namespace vq {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Chime : Asset {
    int pitch = 0;
    RECORD(Chime, pitch);
};

struct Bell : Component {
    struct Rope {
        Ref<SceneObject> end;
        RECORD(Rope, end);
    };

    // Left out of COMPONENT below, so content cannot set it and it counts calls alone.
    int rung = 0;
    Ref<Bell> twin;
    std::vector<Rope> ropes;
    std::shared_ptr<Chime> chime;
    SceneEvent<int> onRing;
    COMPONENT(Bell, twin, ropes, chime, onRing);

    void Ring(int times) { rung += times; }
    void Tap() { ++rung; }
    void Pair(Bell* other) { twin = other; }
    OPERATIONS(Ring, Tap, Pair);
};

struct Content : testing::Test {
    Content() { RegisterTypes<Bell, Chime>(); }
    Game game;
};

TEST_F(Content, ACopysReferencesAndBindingsPointIntoTheCopy) {
    SceneObject& tower = game.Add(R"(
- name: Tower
  Bell:
    twin: Small
    ropes: [{end: Small}, {end: Ground}]
    chime: {pitch: 3}
    onRing: [Small/Bell.Ring, Small/Bell.Ring: 100, Small/Bell.Pair: ., Small/Object.SetActive: false]
  children: [{name: Small, Bell: {chime: {Chime: {pitch: 3}}}}]
- {name: Ground, children: [{name: Small, Bell: }]}
)");
    // Two objects are called Small; the one beneath Tower is meant. References into the copied
    // tree move to the copy, while the rope to Ground, which lies outside it, keeps its target.
    Bell& copy = Instantiate(tower.Require<Bell>());
    Bell& small = copy.Object().Child(0).Require<Bell>();
    EXPECT_EQ(copy.twin, &small);
    EXPECT_EQ(copy.ropes[0].end, &small.Object());
    EXPECT_EQ(copy.ropes[1].end, FindObject("Ground"));
    // Two inline descriptions with equal content, one naming its type and one not, give the same
    // shared asset.
    EXPECT_EQ(copy.chime, small.chime);

    // The bare Ring binding takes the raised 2 and the other its fixed 100. The last binding
    // switches Small off, yet Tap still arrives: 2 + 100 + 1 = 103.
    copy.onRing.Raise(2);
    small.Object().Send("Tap");
    EXPECT_EQ(small.rung, 103);
    EXPECT_EQ(small.twin, &copy);
    EXPECT_FALSE(small.Object().IsActive());
    EXPECT_EQ(tower.Child(0).Require<Bell>().rung, 0);
}

TEST_F(Content, AMistakeIsNamedWithItsLineAndAddsNothing) {
    // Each mistake is put on the second line of the text, hence the "test.yaml:2:" expected before
    // each message.
    const std::pair<const char*, const char*> cases[] = {
        {"Gong: {}", "'Gong' is no component"},
        {"Bell: {size: 2}", "Bell has no field 'size'"},
        {"Bell: {twin: Nobody}", "there is no object 'Nobody'"},
        {"Bell: {twin: $no/such}", "there is no template 'no/such'"},
        {"Bell: {chime: no/such}", "'no/such' is no asset"},
        {"Bell: {onRing: Bell.Crack}", "Bell has no operation 'Crack'"},
        {"Bell: {onRing: Bell.Pair}", "the event does not pass"},
        {"from: ../project", "there is no template"},
        {"layer: Attic", "'Attic' is none of the layers"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { game.Add(fmt::format("- name: Tower\n  {}", line)); },
                    ThrowsMessage<InputError>(HasSubstr(fmt::format("test.yaml:2: {}", message))));
    }
    // Removal takes effect during a frame, so one has to pass before looking for leftovers.
    game.Step();
    EXPECT_FALSE(FindObject("Tower"));
    EXPECT_EQ(SceneObject::Backstage().ChildCount(), 0);
}

TEST_F(Content, EveryFileLoads) {
    // Turns an InputError into a failure and goes on, so one run reports each file that has such
    // an error.
    const auto expectLoads = [](const std::string& path, const auto& load) {
        try {
            load();
        } catch (const InputError& error) {
            ADD_FAILURE() << path << ": " << error.what();
        }
    };
    for (const std::string& path : Assets::AllPaths()) expectLoads(path, [&] { LoadAsset<Asset>(path); });
    for (const std::string& path : ContentFiles::ListYaml("templates")) expectLoads(path, [&] { LoadTemplate(path); });
    for (const std::string& path : ContentFiles::ListYaml("scenes")) {
        // The path comes from ListYaml, so the lookup is expected to find it. The scene's fields
        // are read without switching to the scene.
        expectLoads(path, [&] { TreeBuilder(*ContentFiles::FindYaml("scenes", path), path).ReadFields(); });
    }
}

}  // namespace
}  // namespace vq
