// The rune door, the galleries behind it, the rope, the threshold and the
// long corridor: every place's ways out, the door that opens only to Keln
// speech, the first step into the corridor, the deaths, the look rows and
// where a thrown thing lands, through the real command reader and dispatch
// up to the place procedure.
#include "place_sweeps.h"

namespace {

using namespace game_test;

// Adds nothing to PlacesTest; it only groups these tests under one name, so each test starts from
// whatever that fixture provides.
class RuneDoor : public PlacesTest {};

// The texts of a death in phase 3 after the place's own text.
std::vector<said> dies_with(said first) { return {first, {0, LINE_BREAK, 0}, {STOP, 1379, 0}}; }

// A typed line as the player types it while speaking Keln: every letter one
// step on, which the reader turns back.
std::string keln(std::string typed) {
    // Only lowercase letters move, and 'z' wraps to 'a', so "go" becomes "hp" and "zap" becomes
    // "abq"; spaces, digits and capitals pass unchanged.
    for (char &c : typed)
        if (c >= 'a' && c <= 'z') c = c == 'z' ? 'a' : char(c + 1);
    // The string was taken by value, so the caller's line is left as it was.
    return typed;
}

// Builds a setup for a row or a loop: the door place's value is set to 1 and VAR_DWARVISH follows
// the flag, so rows can test an open door in either speech.
auto open_door(bool keln_speech) {
    // The flag is captured by value, so the lambda stays valid after open_door returns and can be
    // run later by check_place.
    return [keln_speech] {
        value[PLACE_RUNE_DOOR] = 1;
        value[VAR_DWARVISH] = keln_speech ? 1 : 0;
    };
}
// The same setup, but on the place behind the door, for rows that start on its far side with the
// way back open.
auto way_back_open(bool keln_speech) {
    return [keln_speech] {
        value[PLACE_BEYOND_RUNE_DOOR] = 1;
        value[VAR_DWARVISH] = keln_speech ? 1 : 0;
    };
}
// Marks the first corridor place as visited; the threshold rows use this to unlock the direct step
// east without the question.
void corridor_seen() { bitmod('s', PLACE_LONG_CORRIDOR_642, PFLAG_VISITED); }

const exit_map NOTHING;

// Each check_sweeps row gives a place, an optional setup and two expected exit maps; here the two
// maps are the same in every row, so the ways out do not depend on whatever the second sweep
// varies.
TEST_F(RuneDoor, WaysOut) {
    // Ways out of the fork shared by both arrival sides; the words that depend on where the player
    // came from are added to copies below.
    const exit_map fork = {{WORD_NORTH, PLACE_DEAD_GALLERY}, {WORD_DOWN, PLACE_BEYOND_RUNE_DOOR},
                           {WORD_SOUTHEAST, PLACE_BEYOND_RUNE_DOOR}, {WORD_UP, PLACE_GALLERY_SPLIT},
                           {WORD_WEST, PLACE_GALLERY_SPLIT}};
    // Keys mix WORD_ and PLACE_ ids, because a place's name typed as a command moves the player
    // too; here PLACE_CORRIDOR leads north into the carved cell.
    const exit_map bend = {{WORD_NORTH, PLACE_CARVED_CELL}, {PLACE_CORRIDOR, PLACE_CARVED_CELL},
                           {WORD_UP, PLACE_CHUTE_HEAD}, {WORD_SOUTHWEST, PLACE_CHUTE_HEAD},
                           {WORD_DOWN, PLACE_GALLERY_SPLIT}, {WORD_NORTHEAST, PLACE_GALLERY_SPLIT}};
    // Copies are changed, so fork and bend stay unchanged as the common part of each variant.
    exit_map fork_from_door = fork, fork_from_split = fork, bend_from_chute = bend;
    // Tunnel, passage and corridor lead on and away from the arrival side: from the door they go
    // to the split, from the split they go to 576.
    for (int w : {WORD_TUNNEL, WORD_PASSAGE, PLACE_CORRIDOR}) {
        fork_from_door[w] = PLACE_GALLERY_SPLIT;
        fork_from_split[w] = 576;
    }
    // The bend is swept only as reached from the chute; from there tunnel and passage lead to 579,
    // while corridor keeps its common entry to the carved cell.
    for (int w : {WORD_TUNNEL, WORD_PASSAGE}) bend_from_chute[w] = 579;
    const exit_map door = {{WORD_SOUTHEAST, PLACE_DOOR_APPROACH}, {WORD_OUT, PLACE_DOOR_APPROACH}};
    const exit_map beyond = {{WORD_NORTHWEST, PLACE_GALLERY_FORK}, {WORD_UP, PLACE_GALLERY_FORK},
                             {WORD_TUNNEL, PLACE_GALLERY_FORK}, {WORD_PASSAGE, PLACE_GALLERY_FORK},
                             {PLACE_BEYOND_RUNE_DOOR, PLACE_GALLERY_FORK}};
    const exit_map dead = {{WORD_OUT, PLACE_GALLERY_FORK}, {WORD_SOUTHWEST, PLACE_GALLERY_FORK},
                           {PLACE_CORRIDOR, PLACE_GALLERY_FORK}, {WORD_TUNNEL, PLACE_GALLERY_FORK},
                           {WORD_PASSAGE, PLACE_GALLERY_FORK}};
    const exit_map split = {{WORD_EAST, PLACE_GALLERY_FORK}, {WORD_SOUTHWEST, PLACE_UPPER_BEND},
                            {WORD_UP, PLACE_UPPER_BEND}, {WORD_DOWN, PLACE_ROPE_TOP}, {WORD_NORTH, PLACE_ROPE_TOP}};
    const exit_map cell = {{WORD_OUT, PLACE_UPPER_BEND}, {WORD_TUNNEL, PLACE_UPPER_BEND},
                           {WORD_PASSAGE, PLACE_UPPER_BEND}, {PLACE_CORRIDOR, PLACE_UPPER_BEND},
                           {WORD_SOUTHEAST, PLACE_UPPER_BEND}};
    const exit_map chute = {{WORD_OUT, PLACE_SEALED_CHAMBER}, {WORD_DOWN, PLACE_SEALED_CHAMBER},
                            {WORD_SOUTH, PLACE_SEALED_CHAMBER}, {WORD_OPENING, PLACE_SEALED_CHAMBER},
                            {WORD_RAMP, PLACE_SEALED_CHAMBER}, {WORD_MIST, PLACE_SEALED_CHAMBER},
                            {WORD_CRAWL, PLACE_SEALED_CHAMBER},
                            {PLACE_PATH, PLACE_SEALED_CHAMBER}, {PLACE_ROAD, PLACE_SEALED_CHAMBER},
                            {WORD_NORTHEAST, PLACE_UPPER_BEND}, {WORD_TUNNEL, PLACE_UPPER_BEND},
                            {WORD_PASSAGE, PLACE_UPPER_BEND}, {PLACE_CORRIDOR, PLACE_UPPER_BEND},
                            {WORD_IN, PLACE_UPPER_BEND},
                            {PLACE_BEYOND_RUNE_DOOR, PLACE_UPPER_BEND}};
    const exit_map rope_top = {{WORD_DOWN, PLACE_ROPE_FOOT}, {WORD_CLIMB, PLACE_ROPE_FOOT},
                               {WORD_HOLE, PLACE_ROPE_FOOT}, {WORD_STAIRWELL, PLACE_ROPE_FOOT},
                               {WORD_OPENING, PLACE_ROPE_FOOT},
                               {WORD_SOUTHWEST, PLACE_GALLERY_SPLIT}, {WORD_PASSAGE, PLACE_GALLERY_SPLIT},
                               {WORD_TUNNEL, PLACE_GALLERY_SPLIT}, {PLACE_CORRIDOR, PLACE_GALLERY_SPLIT}};
    const exit_map rope_foot = {{WORD_UP, PLACE_ROPE_TOP}, {WORD_CLIMB, PLACE_ROPE_TOP},
                                {WORD_STAIRWELL, PLACE_ROPE_TOP}, {WORD_HOLE, PLACE_ROPE_TOP},
                                {WORD_OPENING, PLACE_ROPE_TOP},
                                {WORD_EAST, PLACE_THRESHOLD}, {WORD_TUNNEL, PLACE_THRESHOLD},
                                {WORD_PASSAGE, PLACE_THRESHOLD}, {PLACE_CORRIDOR, PLACE_THRESHOLD}};
    const exit_map threshold = {{WORD_WEST, PLACE_ROPE_FOOT}, {WORD_TUNNEL, PLACE_ROPE_FOOT},
                                {WORD_PASSAGE, PLACE_ROPE_FOOT}, {PLACE_CORRIDOR, PLACE_ROPE_FOOT},
                                {WORD_JUMP, PLACE_GONE}};
    // Once the corridor has been seen, east, the threshold's own word and pebbles all lead
    // straight into its first place instead of asking first.
    exit_map threshold_seen = threshold;
    for (int w : {WORD_EAST, PLACE_THRESHOLD, WORD_PEBBLES}) threshold_seen[w] = PLACE_LONG_CORRIDOR_642;
    // The fork appears twice and the threshold twice, because their ways out change with the
    // arrival side or with the corridor having been visited.
    check_sweeps({
        {PLACE_RUNE_DOOR, nullptr, door, door},
        {PLACE_BEYOND_RUNE_DOOR, nullptr, beyond, beyond},
        {PLACE_GALLERY_FORK, came_from(PLACE_BEYOND_RUNE_DOOR), fork_from_door, fork_from_door},
        {PLACE_GALLERY_FORK, came_from(PLACE_GALLERY_SPLIT), fork_from_split, fork_from_split},
        {PLACE_DEAD_GALLERY, nullptr, dead, dead},
        {PLACE_GALLERY_SPLIT, nullptr, split, split},
        {PLACE_UPPER_BEND, came_from(PLACE_CHUTE_HEAD), bend_from_chute, bend_from_chute},
        {PLACE_CARVED_CELL, nullptr, cell, cell},
        {PLACE_CHUTE_HEAD, nullptr, chute, chute},
        {PLACE_ROPE_TOP, nullptr, rope_top, rope_top},
        {PLACE_ROPE_FOOT, nullptr, rope_foot, rope_foot},
        {PLACE_THRESHOLD, nullptr, threshold, threshold},
        {PLACE_THRESHOLD, corridor_seen, threshold_seen, threshold_seen},
    });
}

// Treats the nine corridor places as numbered one after another; east is the next number and west
// the one before.
TEST_F(RuneDoor, CorridorWaysOut) {
    for (int place = PLACE_LONG_CORRIDOR_642; place <= PLACE_LONG_CORRIDOR_650; place++) {
        // For example the first stretch leads east to the next number, while the last stretch
        // leads east to the precipice instead; jumping anywhere along it is death.
        exit_map want = {{WORD_EAST, place == PLACE_LONG_CORRIDOR_650 ? PLACE_PRECIPICE : place + 1},
                         {WORD_WEST, place - 1}, {WORD_JUMP, PLACE_GONE}};
        // The low opening beside the honeycomb leads into it, south-west.
        if (place == PLACE_LONG_CORRIDOR_647) want[WORD_SOUTHWEST] = PLACE_HONEYCOMB_651;
        // The exits helper is asked with its last flag false and then true; both must give the
        // same map, and the place is streamed to show which stretch failed.
        EXPECT_EQ(exits(place, nullptr, false), want) << place;
        EXPECT_EQ(exits(place, nullptr, true), want) << place;
    }
}

// The door opens only to a command in Keln; in plain speech it shuts at the
// first step through it, and so does the way back at the first word said
// behind it.
TEST_F(RuneDoor, TheDoorAndKelnSpeech) {
    // What an open door shows when it shuts: a line break, then text 2500.
    const std::vector<said> shuts = {{0, LINE_BREAK, 0}, {0, 2500, 0}};
    // Rows with no setup see the door shut, so moving through it answers 2503 with northwest as
    // its argument; the rows after that open it in plain speech or in Keln.
    check_place(PLACE_RUNE_DOOR, {
        {nullptr, line({WORD_IN}), PLACE_RUNE_DOOR, {{STOP_ARG, 2503, WORD_NORTHWEST}}, 1, 1},
        {nullptr, line({WORD_NORTHWEST}), PLACE_RUNE_DOOR, {{STOP_ARG, 2503, WORD_NORTHWEST}}, 1, 1},
        {open_door(false), line({WORD_IN}), PLACE_RUNE_DOOR, shuts},
        {open_door(false), line({WORD_SOUTHEAST}), PLACE_DOOR_APPROACH, {}},
        {open_door(true), keln(line({WORD_IN})), PLACE_BEYOND_RUNE_DOOR, {}},
        {open_door(true), keln(line({WORD_GO, PLACE_CORRIDOR})), PLACE_BEYOND_RUNE_DOOR, {}},
        // A movement word that leads nowhere still opens the way back.
        {open_door(true), keln(line({WORD_EAST})), PLACE_RUNE_DOOR, {}, 0},
    });
    // Traces east at an open door in both speeches: in Keln the door stays 1, the way back becomes
    // 1 and the hint flag is cleared; in plain speech the door drops to 0, the way back stays 0
    // and the hint flag stays set.
    for (bool keln_speech : {false, true}) {
        fresh_world(PLACE_RUNE_DOOR);
        open_door(keln_speech)();
        // The hint flag is set beforehand so that clearing it can be seen at all.
        bitmod('s', PLACE_RUNE_DOOR, PFLAG_HINT_AVAILABLE);
        at_place(keln_speech ? keln(line({WORD_EAST})) : line({WORD_EAST}));
        EXPECT_EQ(value[PLACE_RUNE_DOOR], keln_speech ? 1 : 0);
        EXPECT_EQ(value[PLACE_BEYOND_RUNE_DOOR], keln_speech ? 1 : 0);
        EXPECT_EQ(bitest(PLACE_RUNE_DOOR, PFLAG_HINT_AVAILABLE), keln_speech ? 0 : 1);
    }
    // The first row has the way back shut, so leaving answers 2503 with northwest, just as at the
    // door's near side.
    check_place(PLACE_BEYOND_RUNE_DOOR, {
        {nullptr, line({WORD_OUT}), PLACE_BEYOND_RUNE_DOOR, {{STOP_ARG, 2503, WORD_NORTHWEST}}, 1, 1},
        {way_back_open(true), keln(line({WORD_OUT})), PLACE_RUNE_DOOR, {}},
        // Out is the way back through the door; the door's own word goes
        // nowhere, open or shut.
        {way_back_open(true), keln("go through door"), PLACE_BEYOND_RUNE_DOOR, {}, 0},
        {way_back_open(true), keln("enter door"), PLACE_BEYOND_RUNE_DOOR, {}, 0},
        {nullptr, "go through door", PLACE_BEYOND_RUNE_DOOR, {}, 0},
        {way_back_open(false), line({WORD_LOOK, OBJ_LETTERING}), PLACE_BEYOND_RUNE_DOOR, {{STOP, 1880, 0}}},
        {way_back_open(true), keln(line({WORD_LOOK, OBJ_LETTERING})), PLACE_BEYOND_RUNE_DOOR, {{STOP, 1880, 0}}},
        // Behind a shut door there is nothing to read.
        {nullptr, line({WORD_LOOK, OBJ_LETTERING}), PLACE_BEYOND_RUNE_DOOR,
         {{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG2}}, 1, 1},
    });
    // Behind the door, whatever is said in plain speech shuts it (and its
    // light goes out); the lettering's word is marked first.
    for (const std::string &typed : {line({WORD_OUT}), line({WORD_LOOK, WORD_WALL}), line({OBJ_LETTERING})}) {
        // Each line starts from a fresh world behind the door with the way back open but plain
        // speech, so the line itself is what shuts it.
        fresh_world(PLACE_BEYOND_RUNE_DOOR);
        way_back_open(false)();
        outcome o = at_place(typed);
        // The shut text only has to appear somewhere among the texts, because other replies to the
        // same line may come with it.
        EXPECT_NE(std::find(o.texts.begin(), o.texts.end(), said{0, 2500, 0}), o.texts.end()) << typed;
        EXPECT_EQ(o.place, PLACE_BEYOND_RUNE_DOOR) << typed;
        EXPECT_EQ(o.loop, 1) << typed;
        EXPECT_EQ(value[PLACE_BEYOND_RUNE_DOOR], 0) << typed;
        // Of the three lines, only the bare lettering word marks the question as replied.
        EXPECT_EQ(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED), typed == line({OBJ_LETTERING}) ? 1 : 0) << typed;
    }
}

// "Door" is the slab at both sides of it; the slab reads 1 behind the door
// while the way back is shut.
TEST_F(RuneDoor, DoorWordIsTheSlab) {
    // One case per side and state: where the look is typed, an optional setup, and the slab value
    // expected afterwards.
    struct slab_case {
        int place;
        std::function<void()> setup;
        int slab_state;
    };
    for (const slab_case &c : {slab_case{PLACE_RUNE_DOOR, nullptr, 0}, {PLACE_BEYOND_RUNE_DOOR, nullptr, 1},
                               {PLACE_BEYOND_RUNE_DOOR, way_back_open(true), 0}}) {
        fresh_world(c.place);
        if (c.setup) c.setup();
        // The slab is set to 7 first, so the test shows that the place procedure writes 0 or 1
        // itself rather than leaving an old value.
        value[OBJ_RUNE_SLAB] = 7;
        const std::string typed = line({WORD_LOOK, OBJ_DOOR});
        // Cases with a setup open the way back with Keln speech on, so the line must be typed in
        // Keln; plain speech there would shut the way back first.
        at_place(c.setup ? keln(typed) : typed);
        // Whichever side the player is on, the door word is resolved to the slab as the second
        // argument.
        EXPECT_EQ(value[VAR_ARG2], OBJ_RUNE_SLAB) << c.place;
        EXPECT_EQ(value[OBJ_RUNE_SLAB], c.slab_state) << c.place;
    }
    // Reading the door from behind gives text 1560 with the typed door object as its argument, not
    // the lettering rows.
    check_place(PLACE_BEYOND_RUNE_DOOR,
                {{nullptr, line({WORD_READ, OBJ_DOOR}), PLACE_BEYOND_RUNE_DOOR, {{TYPED, 1560, OBJ_DOOR}}}});
}

// The near side of the door: reading, the lettering and the sign share text 1880, while the door
// place's word and the echo share 2490 with argument 1.
TEST_F(RuneDoor, DoorLooks) {
    check_place(PLACE_RUNE_DOOR, {
        {nullptr, line({WORD_READ}), PLACE_RUNE_DOOR, {{STOP, 1880, 0}}},
        {nullptr, line({WORD_READ, OBJ_SIGN}), PLACE_RUNE_DOOR, {{STOP, 1880, 0}}},
        {nullptr, line({WORD_LOOK, OBJ_LETTERING}), PLACE_RUNE_DOOR, {{STOP, 1880, 0}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_RUNE_DOOR, {{STOP, 3378, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_RUNE_DOOR}), PLACE_RUNE_DOOR, {{STOP_ARG, 2490, 1}}},
        {nullptr, line({WORD_LOOK, WORD_ECHO}), PLACE_RUNE_DOOR, {{STOP_ARG, 2490, 1}}},
        {nullptr, line({WORD_LOOK, PLACE_CARVINGS}), PLACE_RUNE_DOOR, {{TYPED, REPLY_NOTHING_ODD, PLACE_CARVINGS}}},
        {nullptr, line({WORD_TAKE, PLACE_CARVINGS}), PLACE_RUNE_DOOR, {{TYPED, REPLY_NOTHING_ODD, PLACE_CARVINGS}}},
        {nullptr, line({WORD_LOOK, PLACE_CEILING}), PLACE_RUNE_DOOR, {{STOP, 2996, 0}}},
        // The way through is seen only while the door is open.
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_RUNE_DOOR, {}, 0},
        {open_door(false), line({WORD_LOOK, WORD_PASSAGE}), PLACE_RUNE_DOOR, {{STOP, 2981, 0}}},
    });
    // Behind the door, the tunnel gives the general reply that nothing is in view, with the second
    // argument as the thing looked at.
    check_place(PLACE_BEYOND_RUNE_DOOR,
                {{nullptr, line({WORD_LOOK, WORD_TUNNEL}), PLACE_BEYOND_RUNE_DOOR,
                  {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1,
                  1}});
}

// Look and movement rows for the galleries between the door and the rope.
TEST_F(RuneDoor, GalleryRows) {
    // Naming the fork while standing at it says the player is already there; a bare passage asks
    // which way, since neither end is marked as the way back.
    check_place(PLACE_GALLERY_FORK, {
        {nullptr, line({PLACE_CROSSROADS}), PLACE_GALLERY_FORK, {{STOP, REPLY_THERE_ALREADY, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_GALLERY_FORK, {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1, 1},
        // Neither end of the passage is where the player came from.
        {nullptr, line({WORD_PASSAGE}), PLACE_GALLERY_FORK, {{STOP, REPLY_WHICH_WAY, 0}}},
    });
    check_place(PLACE_DEAD_GALLERY, {
        {nullptr, line({WORD_LOOK, WORD_INCLINE}), PLACE_DEAD_GALLERY, {{STOP, 3050, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PASSAGE}), PLACE_DEAD_GALLERY,
         {{TYPED, REPLY_NOTHING_IN_VIEW, VAR_ARG2}}, 1, 1},
    });
    check_place(PLACE_GALLERY_SPLIT,
                {{nullptr, line({WORD_LOOK, PLACE_CORRIDOR}), PLACE_GALLERY_SPLIT,
                  {{TYPED, REPLY_WAY_LEADS_ON, VAR_ARG2}}, 1,
                  1}});
    // Taking the idol gives no text and ends with loop 0; the loop further down shows it marks the
    // question as replied.
    check_place(PLACE_CARVED_CELL, {
        {nullptr, line({WORD_LOOK, OBJ_IDOL}), PLACE_CARVED_CELL, {{STOP, 2538, 0}}},
        {nullptr, line({WORD_CLIMB, PLACE_CROSSWAY}), PLACE_CARVED_CELL, {{STOP, 1541, 0}}},
        {nullptr, line({WORD_LOOK, WORD_FRIEZE}), PLACE_CARVED_CELL, {{STOP, 3052, 0}}},
        {nullptr, line({WORD_TAKE, OBJ_IDOL}), PLACE_CARVED_CELL, {}, 0},
    });
    // The last row both moves into the sealed chamber and shows 2539 on the way.
    check_place(PLACE_CHUTE_HEAD, {
        {nullptr, line({WORD_LOOK, WORD_MIST}), PLACE_CHUTE_HEAD, {{STOP, 3042, 0}}},
        {nullptr, line({WORD_LOOK, WORD_CRAWL}), PLACE_CHUTE_HEAD, {{STOP, 3043, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_ROAD}), PLACE_CHUTE_HEAD, {{STOP, 3044, 0}}},
        {nullptr, line({WORD_OUT, WORD_CRAWL}), PLACE_SEALED_CHAMBER, {{0, 2539, 0}}},
    });
    // A look naming the crossroads or the chamber is the place's own
    // description; a look at the idol is marked at the carved cell.
    for (auto [place, word] : {std::pair{PLACE_GALLERY_FORK, PLACE_CROSSROADS}, {PLACE_GALLERY_SPLIT, PLACE_CROSSROADS},
                               {PLACE_UPPER_BEND, PLACE_CROSSROADS}, {PLACE_CARVED_CELL, PLACE_LAKESIDE_CHAMBER}}) {
        // Each case starts fresh at its place, and the look must leave loop 0 with
        // VAR_COMMAND_STATUS at 1.
        fresh_world(place);
        outcome o = at_place(line({WORD_LOOK, word}));
        EXPECT_EQ(o.loop, 0) << place;
        EXPECT_EQ(value[VAR_COMMAND_STATUS], 1) << place;
    }
    // A separate fresh world, so the replied flag can only come from taking the idol.
    fresh_world(PLACE_CARVED_CELL);
    at_place(line({WORD_TAKE, OBJ_IDOL}));
    EXPECT_TRUE(bitest(VAR_QUESTION, VFLAG_QUESTION_REPLIED));
}

// The rope top's value is the side the player came from; it picks the
// variant of its description.
TEST_F(RuneDoor, TheRope) {
    // Each case gives the place left, the line typed and the rope top's value expected on arrival:
    // 0 from the split going down, 1 from the foot going up or climbing the stairwell.
    for (auto [from, typed, value_after] :
         {std::tuple{PLACE_GALLERY_SPLIT, line({WORD_DOWN}), 0}, {PLACE_ROPE_FOOT, line({WORD_UP}), 1},
          {PLACE_ROPE_FOOT, line({WORD_CLIMB, WORD_STAIRWELL}), 1}}) {
        fresh_world(from);
        // The value is set to the opposite of what is expected, so each case shows that arrival
        // overwrites it.
        value[PLACE_ROPE_TOP] = 1 - value_after;
        outcome o = at_place(typed);
        EXPECT_EQ(o.place, PLACE_ROPE_TOP) << from << typed;
        EXPECT_EQ(value[PLACE_ROPE_TOP], value_after) << from << typed;
    }
    // Climbing down moves to the rope foot and shows 2537 on the way.
    check_place(PLACE_ROPE_TOP, {
        {nullptr, line({WORD_CLIMB, WORD_DOWN}), PLACE_ROPE_FOOT, {{0, 2537, 0}}},
        // The walls' scratches answer before the look rows.
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_ROPE_TOP, {{STOP, 2653, 0}}},
        {nullptr, line({WORD_READ}), PLACE_ROPE_TOP, {{STOP, 2653, 0}}},
        {nullptr, line({WORD_POLISH, OBJ_LETTERING}), PLACE_ROPE_TOP, {{STOP, REPLY_NOTHING_COMES, 0}}},
        {nullptr, line({WORD_LOOK, WORD_STAIRWELL}), PLACE_ROPE_TOP, {{STOP_ARG, REPLY_LOOK_DOWN, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_CORRIDOR}), PLACE_ROPE_TOP,
         {{TYPED, REPLY_NOTHING_IN_VIEW, PLACE_CORRIDOR}}, 1, 1},
        {nullptr, line({WORD_LOOK, WORD_ROPE}), PLACE_ROPE_TOP, {{STOP_ARG, 3051, WORD_ROPE}}},
    });
    // At the foot, a look at the wall is answered as the rope, with the rope word as argument.
    check_place(PLACE_ROPE_FOOT, {
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_ROPE_FOOT, {{STOP, 2479, 0}}},
        {nullptr, line({WORD_LOOK, WORD_ROPE}), PLACE_ROPE_FOOT, {{TYPED, 3051, VAR_ARG2}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_ROPE_FOOT, {{STOP_ARG, 3051, WORD_ROPE}}},
    });
    // "Use the rope" is climbing it.
    fresh_world(PLACE_ROPE_TOP);
    // The place procedure rewrites the first argument to climb, so later handling treats the line
    // as climbing the rope.
    at_place(line({WORD_USE, WORD_ROPE}));
    EXPECT_EQ(value[VAR_ARG1], WORD_CLIMB);
}

// The first step into the corridor asks first, until the corridor has been
// seen; an accepting answer takes it.
TEST_F(RuneDoor, Threshold) {
    // Before the corridor is seen, east only asks (2554) and leaves the player on the threshold;
    // after it is seen, the threshold's own word goes straight in and shows 2426.
    check_place(PLACE_THRESHOLD, {
        {nullptr, line({WORD_EAST}), PLACE_THRESHOLD, {{STOP, 2554, 0}}},
        {corridor_seen, line({PLACE_THRESHOLD}), PLACE_LONG_CORRIDOR_642, {{0, 2426, 0}}},
        {nullptr, line({WORD_JUMP}), PLACE_GONE, dies_with({ARG, 2447, 0}), 1, 1},
        {nullptr, line({WORD_JUMP, WORD_DOWN}), PLACE_GONE, dies_with({ARG, 2447, 0}), 1, 1},
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_THRESHOLD, {{STOP_ARG, REPLY_CEILING, 19}}},
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_THRESHOLD, {{STOP, 3429, 0}}},
        {nullptr, line({WORD_LOOK, WORD_PEBBLES}), PLACE_THRESHOLD, {{STOP, 3053, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_PRECIPICE}), PLACE_THRESHOLD, {{STOP, 3054, 0}}},
    });
    // A fresh threshold: the pebbles line sets Q_PLACE_641 as the open question, and an empty line
    // read next answers it and moves the player to the first corridor place.
    fresh_world(PLACE_THRESHOLD);
    at_place(line({WORD_PEBBLES}));
    EXPECT_EQ(value[VAR_QUESTION], Q_PLACE_641);
    EXPECT_EQ(read("").place, PLACE_LONG_CORRIDOR_642);
}

// Look rows for the corridor stretches and the deaths in them.
TEST_F(RuneDoor, CorridorRows) {
    // Naming the threshold from inside the corridor makes no sense to the reader; it is not a way
    // back.
    check_place(PLACE_LONG_CORRIDOR_642, {
        {nullptr, line({WORD_LOOK, WORD_WALL}), PLACE_LONG_CORRIDOR_642, {{STOP, 3429, 0}}},
        {nullptr, line({WORD_LOOK, WORD_BUTTRESSES}), PLACE_LONG_CORRIDOR_642, {{STOP, 3039, 0}}},
        {nullptr, line({WORD_LOOK, PLACE_THRESHOLD}), PLACE_LONG_CORRIDOR_642, {{STOP, 3034, 0}}},
        {nullptr, line({PLACE_THRESHOLD}), PLACE_LONG_CORRIDOR_642, {{STOP, REPLY_NO_SENSE, 0}}, 1, 1},
        {nullptr, line({WORD_JUMP}), PLACE_GONE, dies_with({ARG, 2447, 0}), 1, 1},
    });
    // Taking the columns and looking at them give different texts, 3035 and 3036.
    check_place(PLACE_LONG_CORRIDOR_645, {
        {nullptr, line({WORD_LOOK, WORD_TILES}), PLACE_LONG_CORRIDOR_645, {{STOP, 3033, 0}}},
        {nullptr, line({WORD_TAKE, WORD_COLUMNS}), PLACE_LONG_CORRIDOR_645, {{STOP, 3035, 0}}},
        {nullptr, line({WORD_LOOK, WORD_COLUMNS}), PLACE_LONG_CORRIDOR_645, {{STOP, 3036, 0}}},
    });
    // Every stretch shows its tiles; only some have columns.
    check_place(PLACE_LONG_CORRIDOR_643, {
        {nullptr, line({WORD_LOOK, WORD_TILES}), PLACE_LONG_CORRIDOR_643, {{STOP, 3033, 0}}},
        {nullptr, line({WORD_LOOK, WORD_COLUMNS}), PLACE_LONG_CORRIDOR_643, {}, 0},
    });
    // Looking up here is answered as the ceiling seen from afar; a jump dies with argument 2.
    check_place(PLACE_LONG_CORRIDOR_649, {
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_LONG_CORRIDOR_649, {{TYPED, REPLY_SEEN_FROM_AFAR, PLACE_CEILING}}},
        {nullptr, line({WORD_LOOK, OBJ_GLIMMER}), PLACE_LONG_CORRIDOR_649, {{STOP, 3041, 0}}},
        {nullptr, line({WORD_JUMP}), PLACE_GONE, dies_with({ARG, 2447, 2}), 1, 1},
    });
    // The last stretch looks over the ravine; jumping down dies with argument 3.
    check_place(PLACE_LONG_CORRIDOR_650, {
        {nullptr, line({WORD_LOOK, WORD_UP}), PLACE_LONG_CORRIDOR_650, {{STOP_ARG, REPLY_CEILING, 20}}},
        {nullptr, line({WORD_LOOK, OBJ_RAVINE}), PLACE_LONG_CORRIDOR_650, {{STOP, 2046, 0}}},
        {nullptr, line({WORD_LOOK, WORD_STREAM}), PLACE_LONG_CORRIDOR_650, {{STOP, 2047, 0}}},
        {nullptr, line({WORD_LOOK, WORD_OVERHANG}), PLACE_LONG_CORRIDOR_650, {{STOP, 2048, 0}}},
        {nullptr, line({WORD_LISTEN, OBJ_RAVINE}), PLACE_LONG_CORRIDOR_650, {{STOP, 1446, 0}}},
        {nullptr, line({WORD_JUMP, WORD_DOWN}), PLACE_GONE, dies_with({ARG, 2447, 3}), 1, 1},
        // The ravine is answered before a jump into it is a movement.
        {nullptr, line({WORD_JUMP, OBJ_RAVINE}), PLACE_LONG_CORRIDOR_650, {}, 0},
    });
    // The first place remembers that it has been seen, for its description.
    fresh_world(PLACE_LONG_CORRIDOR_642);
    // A plain look is enough to set the first stretch's value to 1.
    at_place(line({WORD_LOOK}));
    EXPECT_EQ(value[PLACE_LONG_CORRIDOR_642], 1);
}

// Where a thing thrown or put down lands, left for the word procedures.
TEST_F(RuneDoor, Landings) {
    // One case per place: the place and text where a thrown thing lands, then the place and text
    // where a thing put down goes.
    struct landing {
        int place, land, land_text, drop, drop_text;
    };
    // At the chute a thrown thing lands in the sealed chamber (2566), and at the threshold it is
    // gone (2427); in both a thing put down stays put with no text, while from the corridor
    // stretches it is gone too, with 2428.
    for (const landing &c : {landing{PLACE_CHUTE_HEAD, PLACE_SEALED_CHAMBER, 2566, PLACE_CHUTE_HEAD, 0},
                             {PLACE_THRESHOLD, PLACE_GONE, 2427, PLACE_THRESHOLD, 0},
                             {PLACE_LONG_CORRIDOR_646, PLACE_GONE, 2427, PLACE_GONE, 2428},
                             {PLACE_LONG_CORRIDOR_649, PLACE_GONE, 2427, PLACE_GONE, 2428},
                             {PLACE_LONG_CORRIDOR_650, PLACE_GONE, 2427, PLACE_GONE, 2428}}) {
        fresh_world(c.place);
        // The light source is carried first, so the throw names something the player holds.
        carry(OBJ_LIGHT_SOURCE);
        outcome o = at_place(line({WORD_THROW, OBJ_LIGHT_SOURCE}));
        // Loop 0 means the place procedure does not finish the throw; it only fills in the four
        // landing values for the word procedures to use.
        EXPECT_EQ(o.loop, 0) << c.place;
        EXPECT_EQ(value[VAR_LANDING_PLACE], c.land) << c.place;
        EXPECT_EQ(value[VAR_LANDING_TEXT], c.land_text) << c.place;
        EXPECT_EQ(value[VAR_DROP_PLACE], c.drop) << c.place;
        EXPECT_EQ(value[VAR_DROP_TEXT], c.drop_text) << c.place;
    }
}

}  // namespace
