#include "base/profanity.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace vq {
namespace {

/// Offensive wherever they stand in a word.
constexpr std::string_view kStems[] = {"asshole", "bastard", "bitch",  "blowjob", "bollock", "dickhead", "dildo",
                                       "faggot",  "fuck",    "hitler", "jizz",    "nigga",   "nigger",   "penis",
                                       "porn",    "pussy",   "shit",   "slut",    "vagina",  "wanker",   "whore"};

/// Offensive only as whole words, because harmless words contain them.
constexpr std::string_view kWords[] = {"anal",   "anus",   "arse", "ass",  "boob", "cock", "crap",  "cum",
                                       "cunt",   "damn",   "dick", "fag",  "nazi", "piss", "prick", "rape",
                                       "rapist", "retard", "sex",  "sexy", "tit",  "twat", "wank"};

char AsLetter(char symbol) {
    constexpr std::string_view kLookalikes = "013457@$!";
    constexpr std::string_view kLetters = "oieastasi";
    if (size_t at = kLookalikes.find(symbol); at != std::string_view::npos) return kLetters[at];
    const auto byte = static_cast<unsigned char>(symbol);
    return byte < 128 && std::isalpha(byte) ? static_cast<char>(std::tolower(byte)) : '\0';
}

/// Splits at everything that is no letter, and joins runs of single letters: "b a d" is one word. A plain number is
/// no word, whatever it looks like.
void AddWords(std::string_view text, bool readLookalikes, std::vector<std::string>& words) {
    std::string word;
    bool hasRealLetter = false;
    bool spelling = false;
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool isReal = i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
        if (const char letter = isReal || (readLookalikes && i < text.size()) ? AsLetter(text[i]) : '\0') {
            word += letter;
            hasRealLetter |= isReal;
        } else if (!word.empty()) {
            const bool single = word.size() == 1;
            if (single && spelling) {
                words.back() += word;
            } else if (single || hasRealLetter) {
                words.push_back(word);
            }
            spelling = single;
            hasRealLetter = false;
            word.clear();
        }
    }
}

/// What is left of `word` after a leading `bad` whose letters may each be repeated; null when it does not lead.
const char* SkipStretched(const char* word, std::string_view bad) {
    for (size_t i = 0; i < bad.size(); ++i) {
        if (*word++ != bad[i]) return nullptr;
        if (i + 1 < bad.size() && bad[i + 1] == bad[i]) continue;
        while (*word == bad[i]) ++word;
    }
    return word;
}

bool IsProfane(const std::string& word) {
    const auto isWhole = [&](std::string_view bad) {
        const char* rest = SkipStretched(word.c_str(), bad);
        return rest && (*rest == '\0' || std::string_view(rest) == "s");
    };
    const auto isInside = [&](std::string_view bad) {
        for (const char* from = word.c_str(); *from; ++from) {
            const bool startsRun = from == word.c_str() || from[-1] != *from;
            if (startsRun && SkipStretched(from, bad)) return true;
        }
        return false;
    };
    return std::ranges::any_of(kWords, isWhole) || std::ranges::any_of(kStems, isInside);
}

}  // namespace

bool ContainsProfanity(std::string_view text) {
    // A digit may stand for a letter or merely follow a word, so the text is read both ways.
    std::vector<std::string> words;
    AddWords(text, true, words);
    AddWords(text, false, words);
    return std::ranges::any_of(words, IsProfane);
}

}  // namespace vq
