/*
 * Exercises the field lists that RECORD declares, through both readers. JSON is lenient about
 * unknown fields and writes enumerators as numbers; content is strict, uses enumerator names and
 * reports the file and line. Foal gathers the awkward cases: a renamed field, an inherited one, a
 * private one, optionals and a list of its own type.
 */
#include "base/fields.h"

#include <gmock/gmock.h>

#include "base/error.h"
#include "base/yaml.h"

namespace vq {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap at 1 makes value and position differ, so writing Trot by its position would show.
enum class Gait { Walk, Trot = 2 };

struct Named {
    std::string Name = "nobody";
    RECORD(Named, Name);
};

// Declares no fields itself, so Foal has to reach Name through it.
struct Unlisted : Named {};

class Foal : public Unlisted {
public:
    Gait gait = Gait::Walk;
    float Height = 0;
    uint8_t Age = 0;
    std::optional<std::vector<int>> Wins;
    TextMap<int> Oats;
    std::vector<Foal> Friends;
    std::optional<Date> Born;
    // Copy the key of gait instead of retyping it: its second letter is a Cyrillic а. The private
    // field is written as secret, without its underscore.
    RECORD(Foal, (gait, "Gаit"), Height, Age, Wins, Oats, Friends, Born, secret_);

private:
    int secret_ = 7;
};

TEST(Fields, RoundTripKeepsOrderAbsenceAndEmptiness) {
    // Pip has an empty Wins while Bo has none, and Oats lists z before a; both differences must
    // survive. Bo's secret is the default 7.
    const char* text = R"({"Name":"Pip","Gаit":2,"Height":0.1,"Age":3,"Wins":[],"Oats":{"z":1,"a":2},"Friends":[)"
                       R"({"Name":"Bo","Gаit":0,"Height":0.0,"Age":0,"Oats":{},"Friends":[],"secret":7}],)"
                       R"("Born":"2024-02-29T23:59:01.250Z","secret":9})";
    const Foal foal = FromJson<Foal>(Json::Parse(text));
    EXPECT_TRUE(foal.Wins && !foal.Friends.at(0).Wins);
    EXPECT_EQ(ToJson(foal).Text(), text);
}

TEST(Fields, MissingAndNullFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    const Foal foal = FromJson<Foal>(Json::Parse(R"({"Name":null,"Wings":2,"Born":"2024-03-01T03:00:00+03:00"})"));
    EXPECT_EQ(foal.Name, "nobody");
    // Three in the morning at +03:00 is midnight in UTC.
    EXPECT_EQ(FormatDate(*foal.Born), "2024-03-01T00:00:00.000Z");
}

TEST(Fields, BadJsonSaysWhatIsWrong) {
    // Each place is appended on the way out, so the innermost field comes first in the message.
    // 256 is one too many for uint8_t, and 2023 had no 29 February.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Age":256})", "from 0 to 255 (in Foal.Age)"},
        {R"({"Age":1.5})", "whole number"},
        {R"({"Friends":[{"Name":4}]})", "expected a text (in Foal.Name) (in Foal.Friends)"},
        {R"({"Born":"2023-02-29T00:00:00Z"})", "expected a date"},
        {R"({"Age":1,"Age":2})", "twice"},
        {R"({"Age":)", "malformed"},
        {std::string(100000, '['), "nested deeper"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Foal>(Json::Parse(text)); }, ThrowsMessage<InputError>(HasSubstr(message)));
    }
}

TEST(Fields, ContentNamesEnumeratorsAndIsToldItsLine) {
    EXPECT_EQ(FromContent<Foal>(ParseYaml("Gаit: Trot", "foal.yaml")).gait, Gait::Trot);
    const std::pair<const char*, const char*> cases[] = {
        {"Name: Pip\nWings: 2", "foal.yaml:2: Foal has no field 'Wings'; it has: Name, "},
        {"\n\nGаit: Amble", "foal.yaml:3: 'Amble' is none of: Walk, Trot"},
        {"Age: 1\nName: [", "foal.yaml:"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromContent<Foal>(ParseYaml(text, "foal.yaml")); },
                    ThrowsMessage<InputError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace vq
