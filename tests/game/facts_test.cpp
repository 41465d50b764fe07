// Each thing's facts, read by every reply (game/things.h): where a thing is
// (a thing out of reach is out of reach to every verb), how many (a plural
// typed is never "it"), what it is (a way made by hands is no ground, the
// dunes' ridges rise all round, a smell the look gives is the smell, rock
// that bears writing is read), twins answer alike, a way the look calls
// the guide is followed, and a thing the look says is not there is not
// named. Each row is a case a player met, played through the whole turn
// and read as the player reads it.
#include <regex>

#include "harness.h"

namespace {

using namespace game_test;

struct fact_case {
    const char *what;
    int here;
    std::function<void()> setup;
    const char *command;
    const char *says;      // the reply must say this (a pattern)
    const char *not_says;  // and must not say this (null: no such check)
};

class Facts : public GameTest {
protected:
    // What a whole turn printed for the command, from a fresh world at
    // `here` set up by `setup`.
    std::string played(int here, const std::function<void()> &setup, const std::string &command) {
        fresh_world(here);
        if (setup) setup();
        (void)support::Session::pending();
        turn(command);
        // As one line: the output is folded to the page's width.
        return std::regex_replace(support::Session::pending(), std::regex("\\s+"), " ");
    }
    // The case played: its reply says what it must and not what it must not.
    void expect_reply(const fact_case &c) {
        const std::string out = played(c.here, c.setup, c.command);
        EXPECT_TRUE(std::regex_search(out, std::regex(c.says))) << c.what << ": \"" << c.command << "\": " << out;
        if (c.not_says) {
            EXPECT_FALSE(std::regex_search(out, std::regex(c.not_says))) << c.what << ": \"" << c.command << "\": " << out;
        }
    }
};

TEST_F(Facts, EveryReplyReadsTheThingsFacts) {
    const fact_case cases[] = {
        // Where it is: one verb may not touch what another finds out of reach.
        {"the spire high over the pinnacle", PLACE_PINNACLE, [] { set_location(OBJ_SPIRE, PLACE_PINNACLE); },
         "touch spire", "out of reach|from here", "run your hand"},
        {"the spire pushed", PLACE_PINNACLE, [] { set_location(OBJ_SPIRE, PLACE_PINNACLE); }, "push spire",
         "out of reach|from here|no pushing", "to no effect"},
        {"the cover seen from inside the shrine", PLACE_SHRINE, [] { set_location(OBJ_COVER, PLACE_SHRINE); },
         "touch cover", "out of reach|from here", "run your hand"},
        {"the fronds below the plant rim", PLACE_PLANT_RIM,
         [] {
             set_location(OBJ_PLANT, PLACE_PLANT_RIM);
             set_location(OBJ_FRONDS, PLACE_PLANT_RIM);
         },
         "touch fronds", "out of reach|from here", "run your hand over it"},
        {"the dunes far below the summit", PLACE_SUMMIT, nullptr, "touch dunes", "out of reach|from here",
         "lay a hand"},
        {"the pane high in the shaft", PLACE_SHAFT_BOTTOM, [] { set_location(OBJ_PANE, PLACE_SHAFT_BOTTOM); },
         "look under pane", "out of reach|from where you stand|far off", "find nothing under"},
        {"the formations hanging from the roof", PLACE_UPPER_CHAMBER, nullptr, "take formations",
         "out of reach|nearer|could not reach", "won't come away"},
        // One or many: a plural typed is never "it".
        {"the votives taken", PLACE_GRATE, nullptr, "take votives", "votives", "^\\s*It "},
        {"the hoard doors shut, opened from the hoard", PLACE_HOARD, [] { set_location(OBJ_HOARD_DOORS, PLACE_HOARD); },
         "open doors", "doors", "\\bit\\b"},
        // What it is: the footbridge is planks on ropes, not the ground.
        {"the footbridge knocked", PLACE_FOOTBRIDGE, nullptr, "knock on footbridge", "footbridge",
         "hear only the ground"},
        {"the dunes' ridges climbed", PLACE_DUNES_594, nullptr, "climb dunes", "sand", "no higher than your own feet"},
        {"the den's smell", PLACE_DEN_MOUTH, nullptr, "smell den", "rank", "no smell|nothing but the air"},
        {"the rock over the den bears the inscription", PLACE_DEN_MOUTH, nullptr, "examine rock", "Orrin",
         "only rock"},
        {"the rock at the foot of the fall bears the lettering", PLACE_BOTTOM_OF_FALL, nullptr, "read rock", "Orrin",
         "no letters"},
        // "Under" and "behind" alone ask what.
        {"under alone", PLACE_CLEFT, nullptr, "under", "What do you want to look under\\?", nullptr},
        {"behind alone", PLACE_CLEFT, nullptr, "behind", "What do you want to look behind\\?", nullptr},
        // A way the look calls the guide is followed.
        {"the stream, the gallery's only sure guide", PLACE_STREAM_GALLERY, nullptr, "follow stream",
         "upstream or downstream", "no need"},
        // A thing the look says is not there is not named.
        {"the span gone", PLACE_GULF_EDGE, [] { set_location(OBJ_SPAN, PLACE_GULF_EDGE); }, "cross span",
         "no span|any span", "way to cross the span"},
        // The second readers' finds.
        {"the eel hit", PLACE_FUME_CROSSING,
         [] {
             set_location(OBJ_EEL, PLACE_FUME_CROSSING);
             value[OBJ_EEL] = 2;
         },
         "hit eel", "far too quick", nullptr},
        {"a synonym of open said back", PLACE_GRATE, nullptr, "unscrew votives", "unscrew", "\\bopen"},
        {"a word that needs more, with a thing", PLACE_START, [] { carry(OBJ_LIGHT_SOURCE); }, "tie lamp",
         "\"tie\"", "on its own"},
        // The plant half grown, just below its rim: out of reach to every
        // hand, as the seedling is.
        {"the half-grown plant touched from its rim", PLACE_PLANT_RIM, [] { value[OBJ_PLANT] = 1; }, "touch plant",
         "out of reach", "lay a hand|brush your hand"},
        {"the half-grown plant's fronds touched", PLACE_PLANT_RIM,
         [] {
             value[OBJ_PLANT] = 1;
             set_location(OBJ_FRONDS, PLACE_PLANT_RIM);
         },
         "touch fronds", "out of reach", "run your hand"},
        {"the plant from the seep rim", PLACE_SEEP_RIM, [] { value[OBJ_PLANT] = 1; }, "touch plant",
         "can't reach it", "lay a hand|brush your hand"},
        {"the grown plant's fronds climbed", PLACE_PLANT_RIM, [] { value[OBJ_PLANT] = 2; }, "climb fronds",
         "climb the great plant", "would not bear"},
        // The hoard doors shut but unbarred are not open, and plural.
        {"the unbarred doors knocked on", PLACE_HOARD_DOOR, [] { value[OBJ_HOARD_DOORS] = 2; }, "knock on doors",
         "Nothing answers", "open already"},
        {"the unbarred doors pulled from the hoard", PLACE_HOARD,
         [] {
             set_location(OBJ_HOARD_DOORS, PLACE_HOARD);
             value[OBJ_HOARD_DOORS] = 2;
         },
         "pull doors", "swing open", "open already"},
        {"the unbarred doors pulled from the step", PLACE_HOARD_DOOR, [] { value[OBJ_HOARD_DOORS] = 2; }, "pull doors",
         "holds them shut", "swing together"},
        {"the doors unlocked", PLACE_HOARD_DOOR, nullptr, "unlock doors", "no keyhole anywhere", "\bit\b"},
        {"the open doors pushed from the hoard", PLACE_HOARD,
         [] {
             set_location(OBJ_HOARD_DOORS, PLACE_HOARD);
             value[OBJ_HOARD_DOORS] = 1;
         },
         "push doors", "the doors", "the door\b"},
        {"the hoard doors below the timed stair", PLACE_TIMED_STAIR, nullptr, "knock on doors", "below you",
         "dull knock|nothing answers"},
        // The stepwell's steps, crumbled: gone to every verb.
        {"the crumbled steps climbed", PLACE_STEPWELL,
         [] {
             value[PLACE_NICHE] = 1;
             value[PLACE_STEPWELL] = 1;
         },
         "climb steps", "scar of broken rock", "weight you carry"},
        {"the crumbled steps searched", PLACE_STEPWELL,
         [] {
             value[PLACE_NICHE] = 1;
             value[PLACE_STEPWELL] = 1;
         },
         "search steps", "steps here", "every yard"},
        // Twins and what the look names.
        {"the dunes' ridges touched", PLACE_DUNES_594, nullptr, "touch ridges", "sand", "ground underfoot"},
        {"the waters of the stream gallery", PLACE_STREAM_GALLERY, nullptr, "examine waters", "\\bwater\\b",
         "waters"},
        {"the snag's gap crossed by the fallen tree", PLACE_NEAR_END_OF_SNAG, [] { value[OBJ_SNAG] = 1; },
         "cross gap", "by the tree", "say which way"},
        {"the winch taken", PLACE_BRINK_OF_DROP, nullptr, "take winch", "bolted", "will not turn"},
        {"the winch's drum", PLACE_BRINK_OF_DROP, nullptr, "examine drum", "drum of the winch", "no sign|see no"},
        {"the snag's crack, where the tree grew", PLACE_NEAR_END_OF_SNAG, [] { value[OBJ_SNAG] = 1; },
         "examine crack", "where the dead tree grew", "Nothing moves"},
        {"the den smelled inside", PLACE_LYNX_DEN, nullptr, "smell den", "reeks of animal", "nothing but the air"},
        {"smelling alone at the den's mouth", PLACE_DEN_MOUTH, nullptr, "smell", "rank animal smell", "nothing new"},
        {"smelling alone in the den", PLACE_LYNX_DEN, nullptr, "smell", "reeks of animal", "nothing new"},
        {"the sign beside the toll booth", PLACE_NEAR_BRIDGEHEAD, [] { set_location(OBJ_BOOTH, PLACE_NEAR_BRIDGEHEAD); },
         "read sign", "TOLL", "Orrin"},
        {"no hourglass at the stair bottom", PLACE_STAIR_BOTTOM, nullptr, "examine hourglass", "hourglass here",
         "nothing new"},
    };
    for (const fact_case &c : cases) expect_reply(c);
}

// Twins answer alike: a word's singular or plural typed where the look
// names the other form is the thing the look names, said back as typed.
TEST_F(Facts, TwinsAnswerAlike) {
    const struct {
        int here;
        const char *word, *twin;
    } cases[] = {
        {PLACE_CLEFT, "stone", "stones"},
        {PLACE_NARROWS, "stone", "stones"},
        {PLACE_BURROW, "water", "waters"},
        {PLACE_SQUEEZE, "water", "waters"},
        {PLACE_CROSSWAY, "crossway", "crossways"},
    };
    for (const auto &c : cases)
        for (const char *verb : {"examine", "take", "touch", "smell", "knock"}) {
            const std::string one = played(c.here, nullptr, std::string(verb) + " " + c.word);
            const std::string other = played(c.here, nullptr, std::string(verb) + " " + c.twin);
            EXPECT_EQ(std::regex_replace(other, std::regex(c.twin), c.word), one) << c.here << " " << verb;
        }
}

// A word's singular or plural, where only the other form is printed by
// what is said of a thing at hand (the toll bridge's ropes, examined), is
// the same thing: known, never "no rope here".
TEST_F(Facts, TheOtherFormOfAWordARepliesPrints) {
    const auto bridge = [] { set_location(OBJ_BRIDGE, PLACE_FAR_BRIDGEHEAD); };
    for (const char *verb : {"examine", "touch", "take"})
        for (const char *word : {"rope", "ropes", "plank", "planks"})
            expect_reply({"the toll bridge's ropes and planks", PLACE_FAR_BRIDGEHEAD, bridge,
                          (std::string(verb) + " " + word).c_str(), word, "can't see any|no sign of|I see no"});
}

// Looking at the hourglass that stands running in the timekeeper's room
// describes it and sets it at rest again, a rule of the game's own (it
// stops the count the winder started), whatever the verb of looking;
// looking at nothing of it leaves it running.
TEST_F(Facts, LookingAtTheHourglassSetsItAtRest) {
    for (const char *typed : {"examine hourglass", "look at hourglass", "look under hourglass", "watch hourglass"}) {
        fresh_world(PLACE_TIMEKEEPERS_ROOM);
        set_location(OBJ_HOURGLASS, PLACE_TIMEKEEPERS_ROOM);
        bitmod('s', OBJ_HOURGLASS, OFLAG_SEEN);
        value[OBJ_HOURGLASS] = 20;
        const std::string out = played(PLACE_TIMEKEEPERS_ROOM,
                                       [] {
                                           set_location(OBJ_HOURGLASS, PLACE_TIMEKEEPERS_ROOM);
                                           bitmod('s', OBJ_HOURGLASS, OFLAG_SEEN);
                                           value[OBJ_HOURGLASS] = 20;
                                       },
                                       typed);
        EXPECT_EQ(value[OBJ_HOURGLASS], 1) << typed << ": " << out;
    }
    fresh_world(PLACE_TIMEKEEPERS_ROOM);
    set_location(OBJ_HOURGLASS, PLACE_TIMEKEEPERS_ROOM);
    value[OBJ_HOURGLASS] = 20;
    turn("look");
    EXPECT_EQ(value[OBJ_HOURGLASS], 20);
    // Not yet standing there, a look brings it out of the frame, at rest.
    fresh_world(PLACE_TIMEKEEPERS_ROOM);
    bitmod('s', OBJ_HOURGLASS, OFLAG_SEEN);
    turn(line({WORD_LOOK, OBJ_HOURGLASS}));
    EXPECT_EQ(location[OBJ_HOURGLASS], PLACE_TIMEKEEPERS_ROOM);
    EXPECT_EQ(value[OBJ_HOURGLASS], 1);
}

// The stepwell's look keeps to its steps: crumbled under the ingot, they
// are gone from its description.
TEST_F(Facts, TheStepwellAfterTheIngot) {
    const std::string intact = played(PLACE_STEPWELL, nullptr, "look");
    EXPECT_NE(intact.find("rough steps climbing"), std::string::npos) << intact;
    const std::string crumbled = played(PLACE_STEPWELL,
                                        [] {
                                            value[PLACE_NICHE] = 1;
                                            value[PLACE_STEPWELL] = 1;  // as the arrival leaves it
                                        },
                                        "look");
    EXPECT_EQ(crumbled.find("rough steps climbing"), std::string::npos) << crumbled;
    EXPECT_NE(crumbled.find("broken rock"), std::string::npos) << crumbled;
}

// The mended facts: what one stands at the brink of, what is seen far off,
// what one stands in, and creatures and water said back as the look has
// them, one or many; each as the player meets it.
TEST_F(Facts, RepliesAgreeWithTheLook) {
    const auto no_span = [] { value[OBJ_SPAN] = 0; };
    const fact_case cases[] = {
        // The gulf opens at one's feet: not far off, and nothing spans it.
        {"the gulf touched at its brink", PLACE_GULF_EDGE, no_span, "touch gulf", "at your feet", "from here"},
        {"the gulf crossed", PLACE_GULF_EDGE, no_span, "cross gulf", "Nothing spans the gulf.*too wide to jump",
         "get nowhere near"},
        {"the gulf gone to", PLACE_FAR_GULF_EDGE, no_span, "go to gulf", "brink of the gulf already", "no nearer"},
        {"the gulf smelled", PLACE_GULF_EDGE, no_span, "smell gulf", "Cold air", "reaches you"},
        // The cover out by the grating: out of reach to taking as to touch.
        {"the cover taken from the shrine", PLACE_SHRINE, [] { set_location(OBJ_COVER, PLACE_SHRINE); },
         "take cover", "could not reach|nearer", "cannot be taken|can't take"},
        // No label for a thing out of reach: the refusal names it.
        {"the cover looked under from the shrine", PLACE_SHRINE, [] { set_location(OBJ_COVER, PLACE_SHRINE); },
         "look under cover", "too far off to see beneath the cover", "Far out of reach|look about you"},
        // The place one stands in, one or many, and the verb typed or none.
        {"the stepwell pushed", PLACE_STEPWELL, nullptr, "push stepwell", "standing in the stepwell",
         "where you stand"},
        {"the stepwell kicked", PLACE_STEPWELL,
         [] { bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_BRIEF_VISITED); }, "kick stepwell",
         "stepwell", "\\bbreak\\b"},
        {"the dunes attacked", PLACE_DUNES_594, nullptr, "attack dunes", "sand", "\\bkick"},
        // Water gone, named in the plural.
        {"the drain passage's waters", PLACE_DRAIN_PASSAGE, nullptr, "touch waters", "the smell", "its smell"},
        // A creature that goes nowhere, followed in the plural: named.
        {"the brute's arms followed", PLACE_GUARDED_PASSAGE, [] { set_location(OBJ_BRUTE, PLACE_GUARDED_PASSAGE); },
         "follow arms", "The brute is going nowhere", "arms are"},
        // With the span across the gulf, nothing says that nothing spans it.
        {"the gulf crossed with the span across it", PLACE_GULF_EDGE,
         [] {
             value[OBJ_SPAN] = 1;
             set_location(OBJ_SPAN, PLACE_GULF_EDGE);
         },
         "cross gulf", "gulf", "Nothing spans"},
        // No ledge taken where the look names none, nor one that comes away.
        {"the fork's ledge", PLACE_GULF_FORK, nullptr, "look", "ledge", nullptr},
        {"the fork's ledge taken", PLACE_GULF_FORK, nullptr, "take ledge", "ledge", "come away"},
        {"the colonnade's ledge", PLACE_COLONNADE, nullptr, "look", "ledge", nullptr},
    };
    for (const fact_case &c : cases) expect_reply(c);
}

// A bare "look under" or "look behind" is a look at the place, as "look"
// is: nothing is asked, and a move typed next is a move (the road's end
// from the woodside on "lane"). "Under" alone asks what, and an object
// typed next is looked under (the command reader joins it, as it joins
// any word an orphan asked for); any other word is a command of its own.
TEST_F(Facts, LookUnderAloneIsALook) {
    fresh_world(PLACE_WOODSIDE);
    set_ref(VAR_THERE, PLACE_START);
    const int lane_to = turn("lane").place;
    ASSERT_NE(lane_to, PLACE_WOODSIDE);
    for (const char *bare : {"look under", "look behind"}) {
        fresh_world(PLACE_WOODSIDE);
        set_ref(VAR_THERE, PLACE_START);
        const outcome looked = turn("look");
        fresh_world(PLACE_WOODSIDE);
        set_ref(VAR_THERE, PLACE_START);
        const outcome o = turn(bare);
        EXPECT_EQ(o.texts, looked.texts) << bare;
        EXPECT_EQ(o.draws, looked.draws) << bare;
        value[VAR_TURNS] += 1;  // the reading part counts the next command
        EXPECT_EQ(turn("lane").place, lane_to) << bare;
    }
    fresh_world(PLACE_WOODSIDE);
    set_ref(VAR_THERE, PLACE_START);
    turn("under");
    value[VAR_TURNS] += 1;
    EXPECT_EQ(turn("lane").place, lane_to);
    fresh_world(PLACE_WOODSIDE);
    set_ref(VAR_THERE, PLACE_START);
    set_location(OBJ_LIGHT_SOURCE, PLACE_WOODSIDE);
    turn("under");
    (void)support::Session::pending();
    turn("lamp");
    const std::string out = std::regex_replace(support::Session::pending(), std::regex("\\s+"), " ");
    EXPECT_NE(out.find("under the lamp"), std::string::npos) << "[" << out << "]";
}

// Looked under or behind, a thing a look at which is a rule of the game
// is looked at, as the game has always read it: the imp comes out to a
// look at its chest. Any other thing looked under is what is under it.
TEST_F(Facts, LookingUnderAThingWhoseLookIsARule) {
    for (const char *typed : {"look under chest", "look behind chest", "look chest"}) {
        fresh_world(PLACE_WHISPER_CHAMBER);
        set_location(OBJ_CHEST, PLACE_WHISPER_CHAMBER);
        bitmod('s', OBJ_CHEST, OFLAG_SEEN);
        value[OBJ_CHEST] = 1;
        turn(typed);
        EXPECT_EQ(location[OBJ_IMP], PLACE_WHISPER_CHAMBER) << typed;
    }
    const std::string out = played(PLACE_WHISPER_CHAMBER, [] { carry(OBJ_LIGHT_SOURCE); }, "look under lamp");
    EXPECT_NE(out.find("under the lamp"), std::string::npos) << out;
}

// Going by a way says what the look says of it: the far end of the
// footbridge, come down off the bluff, tells its path north-west and never
// walks back over the planks; a way that is no span is gone along, not
// crossed; "go along" an ordinary thing is following it.
TEST_F(Facts, GoingByAWayReadsTheLook) {
    const auto off_the_bluff = [] { value[VAR_THERE] = PLACE_RIVER_BLUFF; };
    const auto over_the_bridge = [] { value[VAR_THERE] = PLACE_FOOTBRIDGE; };
    const fact_case cases[] = {
        {"the path followed off the bluff", PLACE_FAR_END_OF_FOOTBRIDGE, off_the_bluff, "follow path",
         "go north-west", "say which way|several"},
        {"the path crossed off the bluff", PLACE_FAR_END_OF_FOOTBRIDGE, off_the_bluff, "cross path",
         "go north-west", "say which way|several"},
        {"the bridge at the far end", PLACE_FAR_END_OF_FOOTBRIDGE, over_the_bridge, "climb bridge", "go east",
         "say which direction"},
        {"the ravine crossed with no bridge", PLACE_RAVINE_EDGE, nullptr, "cross ravine", "no way across",
         "say which way"},
        {"the ravine crossed with the bridge of light", PLACE_RAVINE_EDGE, [] { value[OBJ_RAVINE] = 2; },
         "cross ravine", "go north", "say which way"},
        {"a path crossed", PLACE_FAR_END_OF_FOOTBRIDGE, off_the_bluff, "cross path", "nothing to cross|as you would",
         "The way over"},
        {"a rag gone along", PLACE_FAR_END_OF_FOOTBRIDGE, [] { set_location(OBJ_RAG, PLACE_FAR_END_OF_FOOTBRIDGE); },
         "go along rag", "follow.?the rag", "go.?the rag"},
        // A thing a way reaches, crossed: the way to it.
        {"the ravine crossed from the fork", PLACE_RAVINE_FORK, nullptr, "cross ravine", "[Gg]o north",
         "never get across"},
        // The crawl gone along is the place's crawl, not the crawling word.
        {"the crawl gone along", PLACE_PIT_FORK, nullptr, "go along crawl", "go east", "hands and knees"},
        {"the crawl gone", PLACE_PIT_FORK, nullptr, "go crawl", "go east", "hands and knees"},
        // The crossroads' passage and slope, each the one way the look gives
        // it; the passage's word alone still asks which way.
        {"the crossroads' passage followed", PLACE_CROSSROADS, nullptr, "follow passage", "go north-east",
         "Several ways"},
        {"the crossroads' passage gone along", PLACE_CROSSROADS, nullptr, "go along passage", "go north-east",
         "Several ways"},
        {"the crossroads' passage alone", PLACE_CROSSROADS, nullptr, "passage", "Several ways", "north-east"},
        // A way the look gives one direction, named "way".
        {"the cove's way out followed", PLACE_COVE, nullptr, "follow way", "go west", "follow the way\\.|cannot"},
        {"the den mouth's way followed", PLACE_DEN_MOUTH, nullptr, "follow way", "go west", "no good"},
        {"the rim followed from the pit fork", PLACE_PIT_FORK, nullptr, "follow rim", "go west", "say which"},
        {"the crossroads' slope followed", PLACE_CROSSROADS, nullptr, "follow slope", "go south-east",
         "say which direction"},
    };
    for (const fact_case &c : cases) {
        expect_reply(c);
        EXPECT_EQ(value[VAR_HERE], c.here) << c.what;
    }
}

// A thing only another thing's examine reply names keeps the facts the reply
// gives it: far off or under the falls, never at hand or a way underfoot.
TEST_F(Facts, WhatAnExamineReplyNamesIsWhereItSays) {
    const fact_case cases[] = {
        {"the falls' ledges", PLACE_MIDDLE_OF_FALLS, nullptr, "touch ledges", "out of the question|reach",
         "firm going"},
        {"the falls' ledges taken", PLACE_MIDDLE_OF_FALLS, nullptr, "take ledges", "nearer|reach", "a way stays"},
        {"the stream below the shrine landing", PLACE_SHRINE_LANDING, nullptr, "touch stream",
         "out of the question|reach", "trail a hand"},
        {"the haze over the dunes", PLACE_SUMMIT, nullptr, "take haze", "nearer|reach", "in your hand"},
        {"the marker stone's ledge", PLACE_CAIRN_FIELD, nullptr, "touch ledge", "reach", "firm going"},
        {"the colonnade's pillars from the steps", PLACE_GALLERY_STEPS, nullptr, "touch pillars", "reach",
         "run your hand|old hands"},
        // The sky the look makes a strip between the gorge's walls.
        {"the sky over the falls", PLACE_MIDDLE_OF_FALLS, nullptr, "examine sky", "bright strip", "wide and pale"},
        {"the sky over the falls' foot", PLACE_FOOT_OF_FALLS, nullptr, "examine strip", "bright strip", "wide and pale"},
        // The lake's water is black, as the shore's look says.
        {"the lake's water", PLACE_NEAR_SHORE, nullptr, "examine water", "black", "clear"},
        // The summit's look is all dunes below it.
        {"the dunes below the summit", PLACE_SUMMIT, nullptr, "examine dunes", "ridge after ridge", "nothing more"},
        {"the shelf from the shrine landing", PLACE_SHRINE_LANDING, nullptr, "examine shelf", "far end of the snag",
         "under your feet"},
        // The reader's own body, as a look prints it ("your shoulders"), is
        // no thing lying there.
        {"the rock on your shoulders", PLACE_FUME_CRAWL, nullptr, "examine shoulders", "no shoulders|no sign|any shoulders",
         "catches your eye|nothing more"},
    };
    for (const fact_case &c : cases) expect_reply(c);
}

}  // namespace
