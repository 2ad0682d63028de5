/*
 * Follows title data calls to the server and back over both transports, then looks at the parts
 * along the way: decoding, the container of typed values, and the modules with their coroutine
 * runners. A call returns before its answer, which arrives in a later frame; Await hands back what
 * the callback received, while calls made directly need a Step. Modules are made on the first Get,
 * and a logout reaches those registered by then.
 */
#include "engine/content/scenes.h"
#include "engine/scene/guard.h"
#include "game/backend/core/coroutine_runner.h"
#include "game/backend/core/quob_title_data_module.h"
#include "game/backend/core/title_data_container.h"
#include "support/online_game.h"

namespace vq {
namespace {

struct Welcome : TitleCustomData {
    std::string Headline;
    RECORD(Welcome, Headline);
};

/// Fits no answer: these fields are of other types there.
struct Misfit {
    int Headline = 0;
    int Data = 0;
    RECORD(Misfit, Headline, Data);
};

// Makes Execute public, so that a test can send a call with a name and an answer type of its
// choice.
struct AnyGateway : FabExecuter {
    using FabExecuter::Execute;
};

class Road : public testing::TestWithParam<Transport> {
protected:
    template <class T>
    QuobGetTitleDataResult<T> ByKey(const char* key) {
        return game.Await<QuobGetTitleDataResult<T>>([&](auto done) { title.GetTitleDataByKey<T>(key, done); });
    }

    SignedInGame game{GetParam()};
    ITitleModule& title = QuobModule::Get<ITitleModule>();
};

TEST_P(Road, TitleDataArrivesTypedAndIsCachedUntilLogout) {
    EXPECT_EQ(title.GetFromCacheByKey<Welcome>("Welcome")->Headline, "Welcome to Vosqueth");
    // The logout empties the cache but keeps the ticket, so the reads below still succeed. They
    // hand out their data without storing it; UpdateCacheFromServer is what fills the cache.
    QuobModule::LogoutProcces();
    EXPECT_EQ(ByKey<Welcome>("Welcome").Data.Headline, "Welcome to Vosqueth");
    EXPECT_TRUE(game.Await<QuobGetAllTitleDataResult>([&](auto done) { title.GetAllTitleData(done); })
                    .DataDictionary.Contains("Welcome"));
    EXPECT_FALSE(title.GetFromCacheByKey<Welcome>("Welcome"));

    title.UpdateCacheFromServer({});
    game.Step();
    EXPECT_TRUE(title.GetFromCacheByKey<Welcome>("Welcome"));
}

TEST_P(Road, EveryFailureCallsBackOnceWithAnError) {
    // A missing key is reported in QuobCode, while an answer that doesn't fit the type is reported
    // in FabCode.
    EXPECT_EQ(ByKey<Welcome>("Nothing").Error->QuobCode, ErrorCode::TITLE_DATA_NOT_FOUND);
    EXPECT_EQ(ByKey<Misfit>("Welcome").Error->FabCode, ServiceCode::UndecodableAnswer);

    const auto execute = [&](std::string_view name) {
        const ServerCall<FunctionBaseRequest, Misfit> misfit{name};
        return game
            .Await([&](Done<> done) {
                // The answer is bound to the current login, as one from an earlier login would no
                // longer count.
                AnyGateway::Execute(misfit, Reply<Misfit>(Answer(QuobModule::LoginGeneration(), done)));
            })
            .Error->FabCode;
    };
    EXPECT_EQ(execute(ServerFunctions::GetAllTitleDataMethod.name), ServiceCode::UndecodableAnswer);
    EXPECT_EQ(execute("NoSuchFunction"), ServiceCode::UnknownCall);

    // Without a ticket the service refuses the call, and the failed update leaves the earlier
    // contents of the cache in place.
    CloudClient::Current().ForgetTicket();
    const QuobBaseResult update = game.Await([&](auto done) { title.UpdateCacheFromServer(done); });
    EXPECT_FALSE(update.IsSuccess);
    EXPECT_EQ(update.Error->FabCode, ServiceCode::InvalidAuthToken);
    EXPECT_FALSE(title.GetAllFromCache().empty());
}

TEST_P(Road, AnswersComeLaterAndOneBadCallbackSpoilsNoOther) {
    int answers = 0;
    int notices = 0;
    Tracked window;
    Tracked closedWindow;
    CloudClient::called.Add(&window, [&] { ++notices; });
    title.UpdateCacheFromServer([] { throw std::runtime_error("on purpose"); });
    title.UpdateCacheFromServer({&closedWindow, [&] { answers += 100; }});
    title.UpdateCacheFromServer({&window, [&] { ++answers; }});
    // The owner ends while its answer is under way, so that callback must not run; it would add
    // 100.
    closedWindow.EndLifetime();
    EXPECT_EQ(answers, 0);
    // Three calls were sent. Their three answers bring the count to 6, though one callback throws
    // and another is dropped.
    EXPECT_EQ(notices, 3);

    game.Step();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(notices, 6);
    // The exception was caught and counted, and didn't keep the third callback from running.
    EXPECT_EQ(Guard::TakeFailures(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Road, kBothTransports, TransportName);

TEST(Answers, AreErrorsOnlyWithAMessageOrWhenUnreadable) {
    // Packs the text as the service does: compressed, inside the result of a function call.
    const auto wrapped = [](const char* json) {
        return CloudResponse{200, JsonPlugin::ToJson(ExecuteFunctionResult{Compressor::Compress(json)})};
    };
    // An error with an empty message counts as none. With a message it goes before the unreadable
    // "!" next to it. A result that isn't compressed can't be decoded, and the same HTML gives a
    // different code under status 200 than under 502.
    const std::pair<CloudResponse, ServiceCode> cases[] = {
        {{200, "{}"}, ServiceCode::None},
        {wrapped(R"({"Error": {"FabCode": 1047, "Message": ""}})"), ServiceCode::None},
        {wrapped(R"({"Error": {"FabCode": 1047, "Message": "Gone"}})"), ServiceCode::ItemNotFound},
        {{200, R"({"FunctionResult": "!", "Error": {"Message": "Crashed"}})"}, ServiceCode::ExecutionError},
        {{200, R"({"FunctionResult": "{}"})"}, ServiceCode::UndecodableAnswer},
        {wrapped("not JSON"), ServiceCode::UndecodableAnswer},
        {{200, "<html>"}, ServiceCode::UndecodableAnswer},
        {{502, "<html>"}, ServiceCode::UnknownError},
    };
    for (const auto& [response, code] : cases) {
        const QuobError error = FunctionUtils::Decode(Endpoint("Any"), response).error.value_or(QuobError());
        EXPECT_EQ(error.FabCode, code) << response.body;
        EXPECT_EQ(error.Exist(), code != ServiceCode::None) << response.body;
    }
    EXPECT_EQ(FunctionUtils::GetResult<FunctionBadgeResult>({}).Count, 0);
}

TEST(TitleDataContainer, KeepsWhatItCanDecodeUnderTheOuterKey) {
    // "plain" is not compressed and is left out. The other value names itself "inner", but is
    // filed under the key it came with.
    const TitleDataContainer container(
        {{"plain", "{}"}, {"outer", JsonPlugin::ToJsonCompress(QuobTitleData{{}, "inner"})}});
    ASSERT_EQ(container.GetAll().size(), 1u);
    EXPECT_TRUE(container.GetAll().Contains("outer"));
}

std::string logouts;
bool innerFails = true;

struct Inner : QuobModule {
    void Init() override {
        if (innerFails) throw InputError("not yet");
    }
    void OnLogout() override { logouts += "inner "; }
};

struct Outer : QuobModule {
    // Inner is thus registered before Outer, and its failure passes through Outer's Init.
    void Init() override { Get<Inner>(); }
    void OnLogout() override { logouts += "outer "; }
};

TEST(Modules, AreRegisteredOnceAndOnlyAfterTheirInit) {
    // The failed attempt must leave neither module registered, or the second Get would return one
    // whose Init never finished.
    EXPECT_THROW(QuobModule::Get<Outer>(), InputError);
    innerFails = false;
    EXPECT_EQ(&QuobModule::Get<Outer>(), &QuobModule::Get<Outer>());
    QuobModule::LogoutProcces();
    // Each module hears of the logout once, in the order in which their Inits were completed.
    EXPECT_EQ(logouts, "inner outer ");
}

struct Quiet : QuobModule {};
struct Busy : QuobModule {};
struct AlsoBusy : QuobModule {};

TEST(Modules, EachThatRunsRoutinesHasAnObjectOfItsOwnWhichOutlivesTheScene) {
    Game game;
    QuobModule::Get<Quiet>();
    EXPECT_EQ(FindObject("[QuobCorotineRunner]"), nullptr);

    // The reference would turn empty if loading another scene destroyed the runner.
    const Ref<CoroutineRunner> runner = &QuobModule::Get<Busy>().CoroutineRunner();
    EXPECT_EQ(&QuobModule::Get<Busy>().CoroutineRunner(), runner);
    EXPECT_NE(&QuobModule::Get<AlsoBusy>().CoroutineRunner(), runner);
    int frames = 0;
    // The counter is a parameter, not a capture: the lambda is gone after this statement, whereas
    // parameters live on in the coroutine's frame.
    runner->StartCoroutine([](int& count) -> Routine {
        for (;;) {
            ++count;
            co_await NextFrame();
        }
    }(frames));
    Scenes::Load("widgets");
    game.Step(3);
    ASSERT_TRUE(runner);
    EXPECT_EQ(runner->Object().name, "[QuobCorotineRunner]");
    EXPECT_GE(frames, 3);
}

}  // namespace
}  // namespace vq
