// Things with states read as the state they are in, whichever text names
// them: the line where they lie, the line in a list of what is carried and
// the examined description agree (no watcher dozing in the look and wide
// awake when examined, no jewel glowing in one and cool in the other), the
// jar's look names the firefly shut in it, a bridge named at a crossing
// adds no line of its own beside what it spans, and coming back from a
// death fits nothing carried as well as much.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using namespace game_test;

class ObjectStates : public GameTest {
protected:
    // What the object reads as in a state: lying here (0), carried (1),
    // examined (2).
    std::string reads(int obj, int state, int how) {
        value[obj] = state;
        location[obj] = how == 1 ? PLACE_CARRIED : PLACE_DEPOSIT;
        return wording({how == 2 ? SAY_DETAIL : 0, obj, 0});
    }
    // Everything a turn said, as one string.
    static std::string all_said(const outcome &o) {
        std::string s;
        for (const said &t : o.texts) s += wording(t);
        return s;
    }
    // A game as INIT builds it, the player at `here`, with light.
    void started_world(int here) {
        std::memset(&IMAGE, 0, sizeof IMAGE);
        value[VAR_HERE] = value[VAR_THERE] = PLACE_START;
        value[VAR_UNDO_RESULT] = -1;
        rseed = 4242;
        loop = quitting = 0;
        p1();
        value[VAR_PHASE] = PHASE_EXPLORING;
        set_ref(VAR_HERE, here);
        set_ref(VAR_THERE, here);
        bitmod('s', here, PFLAG_LIT);
        bitmod('s', here, PFLAG_VISITED);
        bitmod('s', VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_LIGHT);
    }
};

bool has_text(const std::string &s, const std::string &part) { return s.find(part) != std::string::npos; }

// For each object with states, its states in groups: every group's mark is
// in the line where the object lies and in its examined description in
// each state of the group, and no text of the object in one group (lying,
// carried or examined) carries the mark of another group. An empty mark
// is a group with nothing of its own to show, whose texts carry no other
// group's mark.
TEST_F(ObjectStates, EveryTextOfAThingSaysTheStateItIsIn) {
    struct group {
        std::vector<int> states;
        const char *mark;
    };
    struct row {
        int obj;
        std::vector<group> groups;
        bool long_stateless = false;    // the line where it lies is the same in every state
        bool detail_stateless = false;  // so is its examined description (looked at while lit, a
                                        // burning thing is only warned of)
    };
    const std::vector<row> rows = {
        {OBJ_WATCHER, {{{0, 1}, ""}, {{2, 3}, "doze"}}},
        {OBJ_LIZARD, {{{0}, "watch"}, {{1}, "drows"}}},
        {OBJ_IMP, {{{0}, ""}, {{1}, "hiccup"}, {{2}, "pleased"}}},
        {OBJ_SENTINEL, {{{0}, "as still as the rock"}, {{1, 2, 3}, "living stone"}}},
        {OBJ_LYNX, {{{0}, "snarl"}, {{1}, "quietly"}, {{2}, "free of its chain"}}},
        {OBJ_LIGHT_REFILL, {{{0, 1, 2}, ""}, {{REFILL_USED}, "empty"}}},
        {OBJ_BEACON, {{{0, 1}, ""}, {{2}, "burn"}}},
        {OBJ_FUSE, {{{0, 1}, ""}, {{2, 3, 8, 12, 14, 17, 19}, "smoulder"}}},
        {OBJ_CANDLESTICK, {{{0, 1}, ""}, {{2}, "burning"}}},
        {OBJ_CANDLE, {{{0, 1}, ""}, {{2}, "burn"}}},
        {OBJ_BRAND, {{{0, 1}, ""}, {{2}, "blaz"}}},
        {OBJ_INCENSE, {{{0, 1}, ""}, {{2}, "smoulder"}}, false, true},
        {OBJ_TORCH, {{{0, 1}, ""}, {{2, 4, 5, 6, 7}, "burn"}}, false, true},
        {OBJ_JEWEL, {{{0, 1}, "dark red"}, {{2}, "live coal"}}},
        {OBJ_CLOTH, {{{0}, "roll of"}, {{1}, "rippl"}, {{2}, "dust"}, {{3}, "still"}}},
        {OBJ_WINCH, {{{0}, "seized"}, {{1}, "oil"}}},
        {OBJ_WATERSKIN, {{{0}, "empty"}, {{1}, "leak"}, {{2}, ""}}},
        {OBJ_GRIFFIN, {{{0}, ""}, {{1}, "content"}}},
        {OBJ_WEB, {{{0}, ""}, {{1}, "one corner"}, {{2}, "from the walls"}}},
        {OBJ_WINDER, {{{0}, ""}, {{1}, "ticking"}}},
        {OBJ_SUNSTONE, {{{0}, "golden light"}, {{1}, "faintly warm"}, {{2}, "glowing softly"}, {{3}, "blaz"}}},
        {OBJ_FIREFLY, {{{0}, ""}, {{1}, "jar"}}},
        {OBJ_ROD, {{{0}, "wand"}, {{1}, "rod"}}},
        {OBJ_BREAD, {{{0}, ""}, {{1}, "corner"}}},
        {OBJ_VESSEL_MEDIUM, {{{0, 1}, ""}, {{2}, "empty"}, {{3}, "water"}, {{4}, "oil"}, {{5}, "ale"}}},
        {OBJ_VESSEL_SMALL, {{{0}, "quiet"}, {{1}, "stir"}, {{2}, "empty"}, {{3}, "water"}, {{4}, "oil"}, {{5}, "ale"}}},
        {OBJ_AXE, {{{0, 1}, ""}, {{2}, "web"}}},
        {OBJ_RAG, {{{0, 1}, ""}, {{2}, "grim"}, {{3}, ""}, {{4}, "rinsed"}}},
        {OBJ_VESSEL_LARGE, {{{2}, ""}, {{1}, "sticky"}, {{7}, "mostly full"}}},
        {OBJ_SNAG, {{{0}, "lean"}, {{1}, "fallen across"}}},
        {OBJ_HOARD_DOORS, {{{0}, "shut and barred"}, {{1}, "open"}, {{2}, "no longer barred"}}},
        {OBJ_TRAP, {{{0}, "shut"}, {{1}, "open"}}},
        {OBJ_HOURGLASS, {{{0, 1}, "at rest"}, {{2, 10, 25}, "trickling"}}},
        {OBJ_GIANT, {{{0}, "stirring"}, {{1, 3, 4, 5, 6}, "thirsty"}, {{2}, "statuette"}}},
        {OBJ_PLANT, {{{0}, "seedling"}, {{1}, "young plant"}, {{2}, "rim"}}},
        {OBJ_AUTOMATON, {{{0}, ""}, {{1}, "whirring"}}},
        {OBJ_DOOR, {{{0}, "rusted"}, {{1}, "oil"}}},
        {OBJ_LOCKED_GATE, {{{0}, ""}, {{1}, "open"}}},
        {OBJ_PORTCULLIS, {{{0}, "blocks"}, {{1}, "raised"}}},
        {OBJ_VAULT_DOOR, {{{0}, ""}, {{1}, "open"}, {{2}, "cold"}}},
        {OBJ_RIFT, {{{0}, ""}, {{1}, "bridge"}}},
        {OBJ_GATE, {{{0}, "shut"}, {{1}, "open"}}},
        {OBJ_CREEPER, {{{0}, "withered"}, {{1, 2}, ""}}},
        {OBJ_MEDALLION, {{{0, 1}, "tarnish"}, {{2}, "polish"}}},
        {OBJ_SWORD, {{{0}, "stone"}, {{1}, ""}}},
        {OBJ_LIGHT_SOURCE, {{{0}, ""}, {{1, 2}, "lit"}}},
        {OBJ_VASE, {{{0, 1}, ""}, {{2}, "wet from the river"}, {{3}, "nicked"}}},
        {OBJ_FUNNEL, {{{0, 1}, ""}, {{2}, "dent"}}},
        {OBJ_FLASK, {{{0, 3, 6}, ""}, {{7, 12, 16}, "crackling"}}},
        {OBJ_COLLAR, {{{0}, "wears"}, {{1}, "chain and all"}, {{2}, "hangs empty"}}, false, true},
        {OBJ_BUNDLE, {{{0, 1}, ""}, {{2}, "loose"}}, true},
    };
    for (const row &r : rows) {
        for (size_t g = 0; g < r.groups.size(); g++) {
            for (int state : r.groups[g].states) {
                const std::string lying = reads(r.obj, state, 0), carried = reads(r.obj, state, 1),
                                  examined = reads(r.obj, state, 2);
                const std::string where = std::to_string(r.obj) + " in state " + std::to_string(state);
                const std::string mark = r.groups[g].mark;
                if (!mark.empty()) {
                    if (!r.long_stateless) {
                        EXPECT_TRUE(has_text(lying, mark)) << where << ": " << lying;
                    }
                    if (!r.detail_stateless) {
                        EXPECT_TRUE(has_text(examined, mark)) << where << ": " << examined;
                    }
                }
                for (size_t other = 0; other < r.groups.size(); other++) {
                    const std::string theirs = r.groups[other].mark;
                    if (other == g || theirs.empty()) continue;
                    for (const std::string *text : {&lying, &carried, &examined})
                        EXPECT_FALSE(has_text(*text, theirs)) << where << " reads as \"" << theirs << "\": " << *text;
                }
            }
        }
    }
}

// What a thing's texts say in one state and must not: the state holds
// more than one history (a fuse taken, put out or put back after a death
// is the same whole coil, and burns its full length when lit again; a
// lamp lit since its warning may have been filled up again; the
// waterskin the turn after its filling is leaking its last), so each text
// says what is true of all of them, and a burning fuse reads as far as it
// has burnt.
TEST_F(ObjectStates, EachTextSaysWhatItsStateHoldsAndNothingElse) {
    struct row {
        int obj, state, how;  // lying here (0), carried (1), examined (2)
        const char *says;     // "" for nothing asked
        std::vector<const char *> never;
    };
    const std::vector<row> rows = {
        {OBJ_FUSE, 0, 2, "made it to last", {"black"}},
        {OBJ_FUSE, 1, 2, "made it to last", {"black", "put out"}},
        {OBJ_FUSE, 1, 0, "", {"black", "put out"}},
        {OBJ_FUSE, 1, 1, "", {"black", "put out"}},
        {OBJ_FUSE, 2, 1, "smouldering", {"gone", "stub"}},
        {OBJ_FUSE, 7, 1, "smouldering", {"gone", "stub"}},
        {OBJ_FUSE, 8, 1, "a good part of it gone", {"stub"}},
        {OBJ_FUSE, 12, 1, "half of it gone", {"stub"}},
        {OBJ_FUSE, 14, 1, "most of it gone", {"stub"}},
        {OBJ_FUSE, 17, 1, "stub", {"coil"}},
        {OBJ_FUSE, 19, 0, "stub", {"coil"}},
        {OBJ_WATERSKIN, 1, 2, "little left", {"half"}},
        {OBJ_WATERSKIN, 1, 1, "leaking", {"half"}},
        {OBJ_LIGHT_SOURCE, 2, 1, "lit", {"burning low"}},
        {OBJ_LIGHT_SOURCE, 2, 2, "lit", {"burning low", "dim"}},
        {OBJ_LIGHT_SOURCE, 1, 2, "lit", {"steady", "burning low"}},
        {OBJ_VASE, 1, 2, "", {"nicked"}},
        {OBJ_VASE, 3, 1, "nicked", {}},
        {OBJ_FUNNEL, 1, 2, "polished", {"dent"}},
        {OBJ_PLAQUE, 0, 2, "Orrin letters", {"wall"}},
        {OBJ_BOOTH, 0, 2, "TOLL", {"empty"}},
        {OBJ_FOLLOWER, 1, 0, "hopefully", {"greedily", "snarling"}},
        {OBJ_FOLLOWER, 2, 0, "greedily", {}},
        {OBJ_FOLLOWER, 4, 0, "snarling", {}},
        {OBJ_FOLLOWER, 6, 0, "springs", {"hopefully"}},
        {OBJ_FOLLOWER, 2, 2, "friendly", {"greedily", "snarling"}},
        {OBJ_FOLLOWER, 3, 2, "greedily", {"friendly"}},
        {OBJ_FOLLOWER, 6, 2, "snarling", {"friendly"}},
    };
    for (const row &r : rows) {
        const std::string text = reads(r.obj, r.state, r.how);
        const std::string where = std::to_string(r.obj) + " in state " + std::to_string(r.state) + " (" +
                                  std::to_string(r.how) + "): " + text;
        EXPECT_TRUE(has_text(text, r.says)) << where;
        for (const char *no : r.never) EXPECT_FALSE(has_text(text, no)) << where;
    }
}

// The found cases, played: the look and the examine of the watcher, the
// jewel as the sword becomes it, the jar with the firefly caught in it (its
// look and "look in"), and the firefly seen through the jar.
TEST_F(ObjectStates, TheLookAndTheExamineAgreeInPlay) {
    // The watcher dozing: the look and the examine both say so.
    started_world(PLACE_NARROW_WAY);
    value[OBJ_WATCHER] = 2;
    const std::string look = all_said(turn("look"));
    const std::string examined = all_said(turn(line({WORD_LOOK, OBJ_WATCHER})));
    EXPECT_TRUE(has_text(look, "doze")) << look;
    EXPECT_TRUE(has_text(examined, "doze")) << examined;
    EXPECT_FALSE(has_text(examined, "all of them open")) << examined;

    // The sword turned into the jewel: what lies there and its examine tell
    // the glow sunk inside it, not a cool stone.
    started_world(PLACE_QUIET_POCKET);
    location[OBJ_SWORD] = PLACE_CARRIED;
    value[OBJ_SWORD] = 1;
    turn("alvoth");
    ASSERT_EQ(location[OBJ_JEWEL], PLACE_QUIET_POCKET);
    const std::string jewel = all_said(turn(line({WORD_LOOK, OBJ_JEWEL})));
    EXPECT_TRUE(has_text(jewel, "sunk deep inside")) << jewel;
    EXPECT_FALSE(has_text(jewel, "cool")) << jewel;

    // The firefly in the jar: the jar's examine and "look in" name it, and
    // an empty jar says it is empty.
    started_world(PLACE_BOLTHOLE);
    location[OBJ_JAR] = location[OBJ_FIREFLY] = PLACE_CARRIED;
    value[OBJ_FIREFLY] = 1;
    for (const std::string &typed : {line({WORD_LOOK, OBJ_JAR}), line({WORD_LOOK, WORD_IN, OBJ_JAR})}) {
        const std::string jar = all_said(turn(typed));
        EXPECT_TRUE(has_text(jar, "firefly")) << typed << ": " << jar;
    }
    const std::string firefly = all_said(turn(line({WORD_LOOK, OBJ_FIREFLY})));
    EXPECT_TRUE(has_text(firefly, "jar")) << firefly;
    location[OBJ_FIREFLY] = PLACE_OFFSTAGE;
    value[OBJ_FIREFLY] = 0;
    const std::string empty = all_said(turn(line({WORD_LOOK, OBJ_JAR})));
    EXPECT_TRUE(has_text(empty, "empty")) << empty;
    EXPECT_FALSE(has_text(empty, "firefly")) << empty;

    // The vial with the spirit in it, stirring or grown still by the basin:
    // looked at or into, it holds no liquid but the grey shape the look
    // names.
    for (int state : {1, 0}) {
        started_world(PLACE_VIAL_NICHE);
        location[OBJ_VESSEL_SMALL] = PLACE_CARRIED;
        value[OBJ_VESSEL_SMALL] = state;
        for (const std::string &typed :
             {line({WORD_LOOK, OBJ_VESSEL_SMALL}), line({WORD_LOOK, WORD_IN, OBJ_VESSEL_SMALL})}) {
            const std::string vial = all_said(turn(typed));
            EXPECT_TRUE(has_text(vial, "grey")) << state << " " << typed << ": " << vial;
        }
    }
}

// The states the turn's own events bring, played: a fuse taken reads as
// it did where it lay; one that burns down in the hand kills, and the
// revival puts it back whole where the player fell, out, and it reads so;
// the waterskin examined the turn after its filling is leaking its last
// water, in the reply that ends with it leaked dry; the hound that has
// followed through six places grows hungrier in its look and its examine
// alike, and springs as the seventh is described.
TEST_F(ObjectStates, WhatTheTurnsDoToAThingReadsRight) {
    started_world(PLACE_VAULT);
    location[OBJ_FUSE] = PLACE_VAULT;
    const std::string lying = all_said(turn(line({WORD_LOOK, OBJ_FUSE})));
    turn(line({WORD_TAKE, OBJ_FUSE}));
    ASSERT_EQ(location[OBJ_FUSE], PLACE_CARRIED);
    ASSERT_EQ(value[OBJ_FUSE], 1);
    EXPECT_EQ(all_said(turn(line({WORD_LOOK, OBJ_FUSE}))), lying);

    value[OBJ_FUSE] = 19;
    parse(line({WORD_LISTEN}));
    call(p5);
    ASSERT_EQ(value[VAR_QUESTION], Q_DEATH);
    read("yes");
    ASSERT_EQ(location[OBJ_FUSE], PLACE_VAULT);
    ASSERT_EQ(value[OBJ_FUSE], 1);
    const std::string put_back = reads(OBJ_FUSE, 1, 0) + reads(OBJ_FUSE, 1, 2);
    for (const char *no : {"smoulder", "black", "put out", "stub"}) EXPECT_FALSE(has_text(put_back, no)) << put_back;

    started_world(PLACE_START);
    location[OBJ_WATERSKIN] = PLACE_CARRIED;
    turn(line({WORD_FILL_VESSEL, OBJ_WATERSKIN}));
    ASSERT_EQ(value[OBJ_WATERSKIN], 2);
    call(p5);
    ASSERT_EQ(value[OBJ_WATERSKIN], 1);
    std::string reply = all_said(turn(line({WORD_LOOK, OBJ_WATERSKIN})));
    reply += all_said(call(p5));
    EXPECT_EQ(value[OBJ_WATERSKIN], 0);
    EXPECT_TRUE(has_text(reply, "leaking out")) << reply;
    EXPECT_TRUE(has_text(reply, "leaked itself dry")) << reply;
    EXPECT_FALSE(has_text(reply, "half full")) << reply;

    started_world(PLACE_QUIET_PASSAGE);
    location[OBJ_FOLLOWER] = PLACE_QUIET_PASSAGE;
    value[OBJ_FOLLOWER] = 2;
    // The look says the hound as it is before the step its description
    // brings; the examine after it, as it is then.
    const auto hound_as = [](int state) {
        const int now = value[OBJ_FOLLOWER];
        value[OBJ_FOLLOWER] = state;
        const std::string w = wording({0, OBJ_FOLLOWER, 0});
        value[OBJ_FOLLOWER] = now;
        return w;
    };
    for (const char *hunger : {"greedily", "greedily", "snarling", "snarling"}) {
        const int before = value[OBJ_FOLLOWER];
        const outcome look = turn("look");
        EXPECT_NE(std::find(look.texts.begin(), look.texts.end(), said{0, OBJ_FOLLOWER, 0}), look.texts.end());
        EXPECT_TRUE(has_text(hound_as(before), hunger)) << before << ": " << hound_as(before);
        const std::string examined = all_said(turn("examine hound"));
        EXPECT_TRUE(has_text(examined, hunger)) << value[OBJ_FOLLOWER] << ": " << examined;
    }
    ASSERT_EQ(value[OBJ_FOLLOWER], 6);
    EXPECT_EQ(value[VAR_QUESTION], Q_NONE);
    const std::string springs = all_said(turn("look"));
    EXPECT_TRUE(has_text(springs, "springs at your throat")) << springs;
    EXPECT_EQ(value[VAR_QUESTION], Q_DEATH);
}

// Naming the bridge at a crossing brings the bridge object there (the
// place's own rows do): it adds no line to the look, where the toll bridge
// stands, where it has gone down, or at the rift; the ravine's own line
// names the pale bridge while it stands.
TEST_F(ObjectStates, ABridgeNamedAddsNoLineOfItsOwn) {
    started_world(PLACE_FAR_BRIDGEHEAD);
    const std::string before = all_said(turn("look"));
    turn(line({WORD_LOOK, OBJ_BRIDGE}));
    ASSERT_EQ(location[OBJ_BRIDGE], PLACE_FAR_BRIDGEHEAD);
    const std::string after = all_said(turn("look"));
    EXPECT_EQ(after, before);
    EXPECT_FALSE(has_text(after, "pale")) << after;
    value[OBJ_CHASM] = 1;  // the toll bridge gone down
    const std::string gone = all_said(turn("look"));
    EXPECT_FALSE(has_text(gone, "spans")) << gone;

    started_world(PLACE_RAVINE_EDGE);
    value[OBJ_RAVINE] = 2;
    location[OBJ_BRIDGE] = PLACE_RAVINE_EDGE;
    const std::string ravine = all_said(turn("look"));
    EXPECT_TRUE(has_text(ravine, "bridge of pale light")) << ravine;
}

// Coming back from a death says nothing of what was carried that is not
// so: with nothing carried and the lamp never taken, it still reads right
// (the lamp is moved to the lane all the same).
TEST_F(ObjectStates, ComingBackFitsNothingCarried) {
    started_world(PLACE_RIVER_BLUFF);
    location[OBJ_LIGHT_SOURCE] = PLACE_DEPOSIT;
    value[VAR_LIGHT_POWER] = 300;
    value[VAR_QUESTION] = Q_DEATH;
    const outcome o = read("yes");
    const std::string back = all_said(o);
    EXPECT_FALSE(has_text(back, "Most of what you carried")) << back;
    EXPECT_TRUE(has_text(back, "Whatever you had with you")) << back;
    EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_START);
}

}  // namespace
