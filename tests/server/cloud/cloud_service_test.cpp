/*
 * Drives a cloud service through calls that fail, collide or run out of room, then compares
 * database dumps or stored values to see what remained. Two calls registered through the feature
 * hook share one handler that writes before it fails, so a missing rollback shows as a changed
 * counter. The other tests bring bad tickets and bodies, concurrent callers, a held database lock,
 * a capped file size, a growing write-ahead log and schema migrations. Each test builds its own
 * service and data, so none depends on the order in which they run.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include <thread>

#include "protocol/accounts/profile_data.h"
#include "server/cloud/accounts/profile_data.h"
#include "support/test_cloud.h"

namespace vq::server {
namespace {

using namespace ServerFunctions;
using namespace std::chrono_literals;

/// Adds one to a counter, and then does what `Key` says.
void CountThen(Call& call, const FunctionKeyRequest& request) {
    const int count = std::stoi(ReadProfileData(call, call.profile, "count").value_or("0"));
    // The write has to come before the failures below. A handler that failed first would leave the
    // data unchanged even without a rollback.
    WriteProfileData(call, call.profile, "count", std::to_string(count + 1));
    if (request.Key == "refuse") Refuse(ErrorCode::ACTION_BLOCKED, "No");
    if (request.Key == "crash") throw std::logic_error("an inner secret");
}

constexpr ServerCall<FunctionKeyRequest, FunctionEmptyResult> kCountThen{"CountThen"};
constexpr ServerCall<FunctionKeyRequest, FunctionEmptyResult> kCountInARead{"CountInARead"};
// No feature registers this one, so calling it reaches the service's answer to an unknown path.
constexpr ServerCall<FunctionBaseRequest, FunctionEmptyResult> kNoSuchFunction{"NoSuchFunction"};

void AddCounter(Features& features) {
    features.Write(kCountThen, Right::Owner, CountThen);
    // The same writing handler registered as a read, where its write must make the call fail.
    features.Read(kCountInARead, Right::Owner, CountThen);
}

std::string ValueOf(const TestPlayer& player, const std::string& key) {
    // An absent key yields a default entry's value instead of a failure. Use this only where the
    // call itself is expected to succeed.
    return player.Call(GetProfilesDataMethod)->Data.ValueOr(key, {}).Value;
}

TEST(CloudService, EachKindOfFailureHasItsChannelAndChangesNothing) {
    TestCloud cloud(AddCounter);
    const TestPlayer ann = cloud.NewPlayer();
    // Taken once the player exists, so that any difference at the end comes from the calls below.
    const std::string before = cloud.Dump();

    // A refusal is read with Rule(), as a rule of the game; the failures after it are read with
    // Code(), as codes of the service.
    const auto refused = ann.Call(kCountThen, FunctionKeyRequest{{}, "refuse"});
    EXPECT_EQ(refused.Rule(), ErrorCode::ACTION_BLOCKED);
    const auto crashed = ann.Call(kCountThen, FunctionKeyRequest{{}, "crash"});
    ASSERT_EQ(crashed.Code(), ServiceCode::ExecutionError);
    EXPECT_EQ(crashed.error->Message.find("secret"), std::string::npos);
    // The empty key asks for neither failure, so only the forbidden write can make this call fail.
    EXPECT_EQ(ann.Call(kCountInARead, FunctionKeyRequest{}).Code(), ServiceCode::ExecutionError);
    EXPECT_EQ(ann.Call(kNoSuchFunction).Code(), ServiceCode::UnknownCall);
    EXPECT_EQ(cloud.Dump(), before);
}

TEST(CloudService, RefusesBadTicketsAndBodies) {
    TestCloud cloud;
    const TestPlayer expired = cloud.NewPlayer();
    // The first player's ticket ages by eight days, while the second player's is issued after the
    // jump and is still valid.
    cloud.clock.Advance(24h * 8);
    const std::string ticket = cloud.NewPlayer().ticket;
    const std::string good = R"({"Key": "a", "Value": "b"})";
    // Each row spoils one thing: the bad tickets come with a good body and the bad bodies with a
    // good ticket, so a code has one possible cause. The large body is a valid one followed by
    // kMaxBodyBytes spaces, so nothing but its size is wrong.
    const struct {
        const char* what;
        std::string ticket;
        std::string body;
        ServiceCode code;
    } cases[] = {
        {"no ticket", "", good, ServiceCode::InvalidAuthToken},
        {"a forged ticket", std::string(64, 'a'), good, ServiceCode::InvalidAuthToken},
        {"an expired ticket", expired.ticket, good, ServiceCode::InvalidAuthToken},
        {"malformed", ticket, R"({"Key": )", ServiceCode::InvalidParams},
        {"no object", ticket, "[1]", ServiceCode::InvalidParams},
        {"too deep", ticket, R"({"Key": )" + std::string(50'000, '['), ServiceCode::InvalidParams},
        {"too large", ticket, good + std::string(CloudService::kMaxBodyBytes, ' '), ServiceCode::InvalidParams},
        {"a wrong type", ticket, R"({"Key": 7})", ServiceCode::InvalidParams},
    };
    const Endpoint endpoint = SetProfilesDataMethod;
    const std::string before = cloud.Dump();
    for (const auto& c : cases) {
        // The request goes to the service as raw text, because a typed call could not send bodies
        // like these.
        const auto error =
            FunctionUtils::Decode(endpoint, cloud.service.Handle({endpoint.Path(), c.ticket, c.body})).error;
        // A row that succeeds by mistake is compared by a default error's code, so the test
        // reports it instead of reading an empty optional.
        EXPECT_EQ(error.value_or(QuobError()).FabCode, c.code) << c.what;
    }
    EXPECT_EQ(cloud.Dump(), before);
    EXPECT_EQ(before.find(ticket), std::string::npos) << "tickets are stored hashed";
    // The good ticket and the good body work together, so each row above failed by its own flaw.
    EXPECT_FALSE(FunctionUtils::Decode(endpoint, cloud.service.Handle({endpoint.Path(), ticket, good})).error);
}

TEST(CloudService, CallsThatShareACommitSucceedAndFailAlone) {
    TestCloud cloud(AddCounter);
    const TestPlayer ann = cloud.NewPlayer();
    {
        // The threads join when this block ends, so the count below is read after the last call.
        std::vector<std::jthread> clients;
        for (const std::string key : {"keep", "refuse", "keep", "refuse", "keep", "refuse", "keep", "refuse"}) {
            // The key is copied, because the loop's variable is gone before the thread is done
            // with it.
            clients.emplace_back([&, key] {
                for (int i = 0; i < 50; ++i)
                    EXPECT_EQ(bool(ann.Call(kCountThen, FunctionKeyRequest{{}, key})), key == "keep");
            });
        }
    }
    // Four "keep" clients at 50 calls make 200. A lost update would give less, and a refused call
    // that left its write behind would give more.
    EXPECT_EQ(ValueOf(ann, "count"), "200");
}

TEST(CloudService, ALockedDatabaseFailsWritesAndStillReads) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer();
    const auto set = [&](const char* value) {
        return ann.Call(SetProfilesDataMethod, FunctionKeyPairRequest{{}, "pet", value}).Code();
    };
    ASSERT_EQ(set("owl"), ServiceCode::None);
    {
        SQLite::Database intruder(cloud.service.DatabaseFile().string(), SQLite::OPEN_READWRITE);
        // This takes SQLite's single write lock and leaves readers alone. Nothing commits it; the
        // transaction ends when the connection closes at the end of the block.
        intruder.exec("BEGIN IMMEDIATE");
        EXPECT_EQ(set("bee"), ServiceCode::ServiceUnavailable);
        EXPECT_EQ(ValueOf(ann, "pet"), "owl");
    }
    EXPECT_EQ(set("bee"), ServiceCode::None);
}

TEST(CloudService, AFullDiskLosesNothingThatWasAcknowledged) {
    TestCloud cloud;
    const TestPlayer ann = cloud.NewPlayer();
    const std::string page(4000, 'x');
    const auto set = [&](size_t key) {
        return ann.Call(SetProfilesDataMethod, FunctionKeyPairRequest{{}, std::to_string(key), page}).Code();
    };
    ASSERT_EQ(set(0), ServiceCode::None);

    // A limit below the file's size holds it at that size.
    cloud.service.Administer([](Call& call) { call.db.RunScript("PRAGMA max_page_count = 1"); });
    // Key 0 is stored already, so counting starts at 1. After the loop this is also the first key
    // that was refused; the bound of 50 ends the loop if the limit never takes hold.
    size_t acknowledged = 1;
    while (acknowledged < 50 && set(acknowledged) == ServiceCode::None) ++acknowledged;
    EXPECT_EQ(set(acknowledged), ServiceCode::ServiceUnavailable);
    // The refused key is checked too: with 3 acknowledged, keys 0 to 2 must hold the page and key
    // 3 must not.
    for (size_t key = 0; key <= acknowledged; ++key)
        EXPECT_EQ(ValueOf(ann, std::to_string(key)) == page, key < acknowledged);

    cloud.service.Administer([](Call& call) { call.db.RunScript("PRAGMA max_page_count = 1000000"); });
    // The key that was refused can be written on the same running service, without a restart.
    EXPECT_EQ(set(acknowledged), ServiceCode::None);
}

TEST(CloudService, TheLogStaysSmallWhileWritesGoOn) {
    TestCloud cloud;
    Path log = cloud.service.DatabaseFile();
    // Appended to the file's name without a separator, which is how SQLite names its write-ahead
    // log.
    log += "-wal";
    std::atomic<uintmax_t> largest = 0;
    {
        std::vector<std::jthread> clients;
        // Eight clients at 500 calls make 4000 writes, while the limit below is 2000 pages of 4096
        // bytes, or 8,192,000 bytes. A log that never started again would pass it.
        for (int client = 0; client < 8; ++client) {
            clients.emplace_back([&, player = cloud.NewPlayer()] {
                const std::string page(4000, 'x');
                for (int call = 0; call < 500; ++call) {
                    // Only four keys are written over and over, so the stored data stays small and
                    // growth shows in the log alone.
                    const FunctionKeyPairRequest set{{}, std::to_string(call % 4), page};
                    ASSERT_TRUE(player.Call(SetProfilesDataMethod, set));
                    largest = std::max<uintmax_t>(largest, std::filesystem::file_size(log));
                }
            });
        }
    }
    // Each call adds a page to it; a checkpoint lets it start again from its beginning.
    EXPECT_LT(largest, 2000 * 4096);
}

TEST(CloudService, MigratesEachStepOnceAndRefusesANewerDatabase) {
    const TemporaryFolder folder;
    // Every start uses the same folder and ends its service before returning, so the next start
    // finds the database that the last one left.
    const auto rowsAfterStart = [&](std::vector<Sql> steps) {
        CloudService service(
            {.dataFolder = folder.Get(), .extend = [&](Features& features) { features.Migrate("apples", steps); }});
        int rows = 0;
        service.Administer([&](Call& call) { rows = *call.db.One<int>("SELECT count(*) FROM apples"); });
        return rows;
    };
    constexpr Sql kCreate = "CREATE TABLE apples (n INTEGER)";
    constexpr Sql kInsert = "INSERT INTO apples VALUES (1)";
    EXPECT_EQ(rowsAfterStart({kCreate}), 0);
    EXPECT_ANY_THROW(rowsAfterStart({kCreate, kInsert, "not a statement"}));
    // One row, whether or not the failed start kept its insert; two would mean that the step ran
    // twice.
    EXPECT_EQ(rowsAfterStart({kCreate, kInsert}), 1);
    EXPECT_EQ(rowsAfterStart({kCreate, kInsert}), 1);
    // The list is now shorter than the steps already applied, which marks the database as newer
    // than the program.
    EXPECT_THROW(rowsAfterStart({kCreate}), InputError);
}

}  // namespace
}  // namespace vq::server
