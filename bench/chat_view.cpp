/*
 * Scrolls a chat view of 100 messages and one of 1,000, and reports the long chat's frame time and
 * how allocations grow from one to the other. A run spawns the messages, warms up and measures
 * wheel turns, each with a game step and the canvas's batches. The figures are medians over five
 * rounds in the same game.
 */
#include "game/community/chat/chat_view.h"
#include "bench.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/community/chat/chat_prefabs.h"
#include "support/game.h"

namespace vq {
namespace {

struct FrameCost {
    double ms;
    double allocations;
};

/// A text-mode chat of `count` messages, its wheel turned to and fro, a frame at a time with its batches.
FrameCost ScrollingChat(Game& game, int count) {
    constexpr int kWarmUp = 100;
    constexpr int kFrames = 1200;
    SceneObject& canvas = game.Add(R"(
- Canvas: {}
  children:
    - {name: Chat, from: chat/view, RectTransform: {size: [820, 560]}}
)");
    ChatView& view = *canvas.GetInChildren<ChatView>();
    std::vector<ChatMessage> messages;
    for (int i = 0; i < count; ++i) {
        // Ids are distinct but senders repeat every seven messages: index 8 is from Rider 1.
        messages.push_back({.MessageID = std::to_string(i + 1),
                            .ChatID = "QuobGlobalChat",
                            .Sender = {fmt::format("{:016x}", i % 7), fmt::format("Rider {}", i % 7)},
                            .CreationDateUTC = Date(std::chrono::seconds(1'800'000'000 + i)),
                            .ContentRawData = fmt::format("Message {} about the race at the windmill", i)});
    }
    view.Scroller->Spawn(QuobScriptable::Get<ChatPrefabs>().SimpleChatMessage, std::move(messages));
    game.WheelOn("Chat/Messages", 0);
    Canvas& drawn = *canvas.GetComponent<Canvas>();
    const auto turn = [&](int frame) {
        // The wheel reverses every 200 frames, so the measured frames make three trips there and
        // back.
        Input::Send(WheelEvent{frame / 200 % 2 == 0 ? -0.3f : 0.3f});
        game.Step();
        drawn.Batches();
    };
    for (int frame = 0; frame < kWarmUp; ++frame) turn(frame);

    const size_t allocations = AllocationCount();
    const double start = ThreadMilliseconds();
    for (int frame = 0; frame < kFrames; ++frame) turn(frame);
    const FrameCost cost{(ThreadMilliseconds() - start) / kFrames, double(AllocationCount() - allocations) / kFrames};
    // Removed outside the measured span, so that this canvas is not there to burden the next run.
    Destroy(&canvas);
    game.Step();
    return cost;
}

const Bench chatView({"chat_frame_ms", "chat_alloc_growth"}, [] {
    Game game;
    std::vector<double> frames, growth;
    for (int round = 0; round < 5; ++round) {
        const FrameCost few = ScrollingChat(game, 100);
        const FrameCost many = ScrollingChat(game, 1000);
        frames.push_back(many.ms);
        // Averages of 3 and 1 give 4 / 2 = 2, and a short chat that allocates nothing does not
        // divide by zero.
        growth.push_back((many.allocations + 1) / (few.allocations + 1));
    }
    Report("chat_frame_ms", Percentile(frames, 0.5));
    // One is added to each, so that a frame that allocates nothing counts as no growth.
    Report("chat_alloc_growth", Percentile(growth, 0.5));
});

}  // namespace
}  // namespace vq
