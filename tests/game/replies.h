// The replies that many of the game's tests expect, each by one name, so
// that a reply the game says under another number is changed here once.
// The rest of the texts stay numbers, as in the game (`make refno N=1319`
// tells a text's words and where it is written).
#pragma once

namespace game_test {

constexpr int LINE_BREAK = 1266;              // ends a line between the texts of one turn
constexpr int REPLY_VERY_WELL = 1267;         // "Very well."
constexpr int REPLY_WHICH_WAY = 1297;         // "Which way? Name a direction."
constexpr int REPLY_NOT_SEEN_HERE = 1319;     // "I see no {word} here.", of a word for nothing here
constexpr int REPLY_NOTHING_COMES = 1329;     // "Nothing comes of it."
constexpr int REPLY_NO_SENSE = 1403;          // "I don't see how to do that.", of a command that makes no sense
constexpr int REPLY_THERE_ALREADY = 1425;     // "You are there already.", of the place here named
constexpr int REPLY_STANDING_IN = 1453;       // "You are standing in it.", of the place here looked at
constexpr int REPLY_NOTHING_ODD = 1849;       // "There is nothing out of the ordinary about the {word}."
constexpr int REPLY_NOT_FROM_THE_ROCK = 1885; // "There is no prising the {word} out of the rock."
constexpr int REPLY_CEILING = 2019;           // the ceiling or what is overhead, by region
constexpr int REPLY_PART_OF_THE_PLACE = 2037; // "There is not much you can do with the {word}: ..."
constexpr int REPLY_CANNOT_DO_THAT = 2464;    // "You can't do that."
constexpr int REPLY_LOOK_DOWN = 2478;         // looking down: nothing more, or a deep drop
constexpr int REPLY_SEEN_FROM_AFAR = 2593;    // "You can make out the {name} from here, but no more than that."
constexpr int REPLY_WAY_LEADS_ON = 2902;      // "The way along the {word} leads on into the dark."
constexpr int REPLY_NOTHING_IN_VIEW = 2903;   // "There is nothing in the {word} to catch your eye."
constexpr int REPLY_TAKE_SCENERY = 3065;      // "You can't take the {word}.", of a feature of the place
constexpr int REPLY_STANDING_ON = 3245;       // "You are standing on it.", of what the player stands on
constexpr int REPLY_TAKE_BY_KIND = 3270;      // taking a thing the look names, by its kind
constexpr int REPLY_CLIMB_BY_KIND = 3271;     // climbing it
constexpr int REPLY_TOUCH_BY_KIND = 3278;     // touching it

}  // namespace game_test
