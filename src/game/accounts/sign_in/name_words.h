#pragma once

#include <string_view>

namespace vq {

/// The first words of the name picker. Some come more than once.
inline constexpr std::string_view horseNames[] = {
    "Thunder",        "Blaze",      "Shadow",      "Spirit",       "Star",          "Dusty",    "Sparrow",
    "Cinnamon",       "Storm",      "Rusty",       "Frost",        "Echo",          "Whisper",  "Copper",
    "Midnight",       "Dusk",       "Sunny",       "Flame",        "Mystic",        "Champ",    "Poppy",
    "Jasper",         "Ginger",     "Silver",      "Raven",        "Nova",          "Scout",    "Pebble",
    "Comet",          "Flicker",    "Willow",      "Breeze",       "Sable",         "Dewdrop",  "Crimson",
    "Nimbus",         "Pine",       "Horizon",     "Falcon",       "Clover",        "Jet",      "Mocha",
    "Starlight",      "Onyx",       "Galaxy",      "Zephyr",       "Echo",          "Maple",    "Bramble",
    "Twilight",       "Peanut",     "Copperfield", "Magic",        "Starburst",     "Skye",     "Cypress",
    "Hazel",          "Dapple",     "Astra",       "Cinder",       "River",         "Misty",    "Falstaff",
    "Hickory",        "Galaxy",     "Truffle",     "Breeze",       "Dust",          "Violet",   "Sapphire",
    "Raspberry",      "Obsidian",   "Comet",       "Frostbite",    "Canyon",        "Echo",     "Silvermoon",
    "Twinkling",      "Sunnybrook", "Glimmer",     "Cypress",      "Honey",         "Sundance", "Pinecone",
    "Zephyrine",      "Meadow",     "Luna",        "Spark",        "Hickory",       "Goldleaf", "Marble",
    "Applejack",      "Copperline", "Cinderblock", "Midnight Sun", "Twilight Mist", "Spring",   "Fern",
    "Cinnamon Twist", "Moonshadow"};

/// Its second words.
inline constexpr std::string_view surnames[] = {
    "Swift",        "Windrunner",    "Stormchaser", "Moonlight",    "Fireheart",   "Nightshade",    "Frostwhisper",
    "Silverwind",   "Dewdrop",       "Sunflower",   "Starfire",     "Whisperwind", "Ironclaw",      "Riversong",
    "Cloudstrider", "Thunderfoot",   "Brightmoon",  "Blackthorn",   "Redtail",     "Bluefeather",   "Softmane",
    "Ironheart",    "Goldenleaf",    "Silentpaws",  "Jadeclaw",     "Dawnfire",    "Sunset",        "Fallenleaf",
    "Starstream",   "Bramblethorn",  "Cloudberry",  "Sablewing",    "Steelheart",  "Autumnleaf",    "Crystalbrook",
    "Lightfeather", "Ravenclaw",     "Wildflower",  "Brightstar",   "Shadowfax",   "Cloverleaf",    "Heartstring",
    "Goldenwind",   "Mistyvale",     "Snowdrop",    "Firefly",      "Echoing",     "Crystalstream", "Brightwing",
    "Silvershadow", "Oakenshield",   "Frostfang",   "Moonshadow",   "Seawind",     "Woodland",      "Gentleheart",
    "Brightshine",  "Nightbreeze",   "Earthwalker", "Flamekeeper",  "Bluebell",    "Tanglewood",    "Firestorm",
    "Leafdancer",   "Stonebrook",    "Skyheart",    "Brightmoon",   "Ashenwood",   "Tidalwave",     "Forestwhisper",
    "Goldenwing",   "Sparklehooves", "Meadowlark",  "Windwhisper",  "Tawnywind",   "Briskwind",     "Frostfire",
    "Hollowbrook",  "Silverstream",  "Windstorm",   "Cinderbrook",  "Brightvale",  "Morningshadow", "Starrynight",
    "Sundancer",    "Pinewood",      "Shadowglade", "Honeydew",     "Rainfall",    "Twilightglow",  "Dewmist",
    "Glimmering",   "Cloudwalker",   "Eveningstar", "Crescentmoon", "Silentbrook"};

}  // namespace vq
