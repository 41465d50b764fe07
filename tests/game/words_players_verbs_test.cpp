// The verbs players type, through whole turns: the words for one deed answer
// alike, an offer made to a creature by name is answered, a thing that is
// here is never denied, and no verb the game knows is called unknown when
// typed alone. Each reply that stands for another draws as that one did.
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;

// A creature's answer to an offer: one text, its variant the answer.
const said OFFER_ANSWER = {TYPED, 2340, VAR_ARG2};

// Replies that call a word unknown, misspelt or not to be used.
const std::set<int> UNKNOWN_WORD = {1349, 1351, 1493, 1934, 2536};

class PlayersVerbs : public GameTest {
protected:
    // A creature that can be spoken to, here.
    static void creature_here(int obj) {
        location[obj] = value[VAR_HERE];
        bitmod('s', obj, OFLAG_ADDRESSABLE);
        bitmod('s', obj, OFLAG_SEEN);
    }
    outcome turn_at(int place, const std::string &typed, void (*setup)() = nullptr) {
        fresh_world(place);
        if (setup) setup();
        return turn(typed);
    }
};

// Attacking, hitting, striking, beating a thing the look names: one reply,
// by the thing's kind, drawn once as the refusal it stands for. Twisting
// and spinning it are turning it.
TEST_F(PlayersVerbs, SynonymsAnswerAlike) {
    const outcome attack = turn_at(PLACE_SLUICE, "attack floodgate");
    ASSERT_EQ(attack.texts.size(), 1u);
    EXPECT_EQ(attack.texts[0].text, 3294);  // breaking a built thing
    EXPECT_EQ(attack.draws, 1);
    for (const char *verb : {"kill", "fight", "wrestle", "hit", "strike", "whack", "beat", "bash", "punch"}) {
        const outcome o = turn_at(PLACE_SLUICE, std::string(verb) + " floodgate");
        EXPECT_EQ(o.texts, attack.texts) << verb;
        EXPECT_EQ(o.draws, attack.draws) << verb;
        EXPECT_EQ(o.loop, 1) << verb;
    }
    const outcome turn_it = turn_at(PLACE_SLUICE, "turn floodgate");
    ASSERT_EQ(turn_it.texts.size(), 1u);
    EXPECT_EQ(turn_it.texts[0].text, 3287);  // turning a built thing
    for (const char *verb : {"twist", "rotate", "spin"}) {
        const outcome o = turn_at(PLACE_SLUICE, std::string(verb) + " floodgate");
        EXPECT_EQ(o.texts, turn_it.texts) << verb;
        EXPECT_EQ(o.draws, 1) << verb;
    }
    // The cave's walls, hit by any of the words: said back as typed.
    for (const char *verb : {"attack", "hit", "whack", "kick"}) {
        const outcome o = turn_at(PLACE_THREE_WAY_CHAMBER, std::string(verb) + " walls");
        EXPECT_EQ(o.texts, (texts{{TYPED, 3455, VAR_ARG2}})) << verb;
    }
    EXPECT_EQ(wording({ARG | SAY_ARGVAR, 3455, VAR_ARG2}), "Hitting the walls would only bruise your hands.\n");
    // What the striking word keeps for itself: the gong still calls the ferry.
    const outcome gong = turn_at(PLACE_THREE_WAY_CHAMBER, "hit gong", [] { location[OBJ_GONG] = value[VAR_HERE]; });
    EXPECT_EQ(gong.texts, (texts{{STOP, 1643, 0}}));
    EXPECT_EQ(getloc(OBJ_FERRY), PLACE_THREE_WAY_CHAMBER);
    // A thing neither near nor named here: the refusal, as before.
    const outcome nothing = turn_at(PLACE_THREE_WAY_CHAMBER, "hit floodgate");
    EXPECT_EQ(nothing.texts, (texts{{STOP, REPLY_NO_SENSE, 0}}));
}

// Paying, offering, giving, bribing the keeper who stands with his hand out:
// his answer to any offer (whatever is paid must be tossed to him), never
// that he is not here. Alone, the word asks what.
TEST_F(PlayersVerbs, AnOfferMadeToACreature) {
    const auto keeper = [] { creature_here(OBJ_KEEPER); };
    for (const char *verb : {"pay", "offer", "give", "bribe", "donate", "hand"}) {
        const outcome o = turn_at(PLACE_THREE_WAY_CHAMBER, std::string(verb) + " keeper", keeper);
        EXPECT_EQ(o.texts, (texts{OFFER_ANSWER})) << verb;
        EXPECT_EQ(value[2340], 2) << verb;
        EXPECT_EQ(o.draws, 0) << verb;
    }
    const outcome alone = turn_at(PLACE_THREE_WAY_CHAMBER, "pay", keeper);
    EXPECT_EQ(alone.texts, (texts{{TYPED, 2702, VAR_ARG1}}));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN));
    const outcome nobody = turn_at(PLACE_THREE_WAY_CHAMBER, "pay");
    EXPECT_EQ(nobody.texts, (texts{{STOP, 2352, 0}}));
    const outcome prowler =
        turn_at(PLACE_THREE_WAY_CHAMBER, "offer prowler", [] { creature_here(OBJ_ATTACKER); });
    EXPECT_EQ(prowler.texts, (texts{OFFER_ANSWER}));
    EXPECT_EQ(value[2340], 1);
    // Any other creature, named with nothing to give, is asked what.
    const outcome lynx = turn_at(PLACE_THREE_WAY_CHAMBER, "pay lynx", [] { creature_here(OBJ_LYNX); });
    EXPECT_EQ(lynx.texts, (texts{OFFER_ANSWER}));
    EXPECT_EQ(wording(lynx.texts[0]), "Say what you would give the lynx.\n");
    // The thing given is carried: the keeper's answer as before.
    const outcome coin = turn_at(PLACE_THREE_WAY_CHAMBER, "pay lamp", [] {
        creature_here(OBJ_KEEPER);
        carry(OBJ_LIGHT_SOURCE);
    });
    EXPECT_EQ(coin.texts, (texts{OFFER_ANSWER}));
    EXPECT_EQ(value[2340], 2);
}

// A thing that is here is never denied by a verb's reply: a thing lying here
// and offered is not carried; a feature of the place offered gets the verb's
// own reply; the cairns of the cairn field are shaken as what they are, the
// cairn object being elsewhere; a place in view is not said to be out of
// sight; a crack the look names is mended as a crack when no waterskin is at
// hand.
TEST_F(PlayersVerbs, AThingHereIsNotDenied) {
    const auto keeper = [] { creature_here(OBJ_KEEPER); };
    const outcome lamp = turn_at(PLACE_THREE_WAY_CHAMBER, "give lamp", [] {
        creature_here(OBJ_KEEPER);
        location[OBJ_LIGHT_SOURCE] = value[VAR_HERE];
    });
    EXPECT_EQ(lamp.texts, (texts{{TYPED, 1318, VAR_ARG2}}));
    const outcome keystone = turn_at(PLACE_SLUICE, "offer floodgate", keeper);
    EXPECT_EQ(keystone.texts, (texts{{ARG | SAY_ARGVAR, 2269, VAR_ARG1}, {TYPED, 1998, VAR_ARG2}}));
    EXPECT_EQ(keystone.draws, 0);

    const outcome cairns = turn_at(PLACE_CAIRN_FIELD, "shake cairns");
    for (const said &s : cairns.texts) EXPECT_NE(s.text, 1513) << "shake cairns";
    EXPECT_EQ(cairns.draws, 0);

    const outcome crack = turn_at(PLACE_ANTECHAMBER, "mend crack", [] { bitmod('s', OBJ_WATERSKIN, OFLAG_SEEN); });
    for (const said &s : crack.texts) EXPECT_NE(s.text, REPLY_NOT_SEEN_HERE) << "mend crack";
    EXPECT_EQ(crack.draws, 1);  // as the denial it stands for
    // A place named after a verb no place took: the place here is where the
    // player is already, one in view no straight way (each drawn once, as
    // the denial it stands for).
    const outcome at_gate = turn_at(PLACE_GATEWAY, "crawl gateway");
    EXPECT_EQ(at_gate.texts, (texts{{STOP, REPLY_THERE_ALREADY, 0}}));
    EXPECT_EQ(at_gate.draws, 1);
    EXPECT_EQ(turn_at(PLACE_UNDERCROFT, "crawl gateway").texts, (texts{{STOP, 1424, 0}}));

    // With the waterskin in hand the crack is the waterskin's, as before.
    const outcome skin = turn_at(PLACE_ANTECHAMBER, "mend crack", [] { carry(OBJ_WATERSKIN); });
    EXPECT_EQ(skin.texts, (texts{{TYPED, 1435, VAR_ARG2}}));
}

// Every verb the game knows, typed alone where nothing answers it, is asked
// about or answered, never called unknown: "knock" asks what to knock, the
// ways up and down a stream find no stream to follow, the rune door's
// closing word is said to no purpose. The reply stands for the unknown word's, and
// draws once as it did.
TEST_F(PlayersVerbs, AVerbAloneIsNeverUnknown) {
    const outcome knock = turn_at(PLACE_THREE_WAY_CHAMBER, "knock");
    EXPECT_EQ(knock.texts, (texts{{TYPED, 2702, VAR_ARG1}}));
    EXPECT_EQ(knock.draws, 1);
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN));
    EXPECT_EQ(wording({ARG | SAY_ARGVAR, 2702, VAR_ARG1}), "What do you want to knock?\n");
    // Where the look names no stream, there is none to follow.
    const outcome upstream = turn_at(PLACE_THREE_WAY_CHAMBER, "upstream");
    EXPECT_EQ(upstream.texts, (texts{{TYPED, 3567, VAR_ARG1}}));
    EXPECT_EQ(upstream.draws, 1);
    EXPECT_EQ(wording(upstream.texts[0]), "There is no stream here to follow.\n");
    EXPECT_EQ(turn_at(PLACE_THREE_WAY_CHAMBER, "dubrel").texts, (texts{{TYPED, 1350, VAR_ARG1}}));
    EXPECT_EQ(turn_at(PLACE_THREE_WAY_CHAMBER, "reflection").texts, (texts{{TYPED, REPLY_NOT_SEEN_HERE, VAR_ARG1}}));

    // Every word of the verbs' runs in the vocabulary, at a few places. The
    // session's own words (saving, the transcript, the author's dump) are
    // left out: they reach outside the game.
    std::ifstream in(std::string(SOURCE_DIR) + "/game/text/vocabulary.voc");
    std::string text_line;
    int tried = 0;
    while (std::getline(in, text_line)) {
        if (text_line.empty() || text_line[0] == '#') continue;
        std::istringstream fields(text_line);
        std::string matched, shown, type;
        int r = 0;
        if (!(fields >> matched >> shown >> r >> type) || type != "word" || matched[0] == '|') continue;
        if (matched[0] == '!') matched.erase(0, 1);
        if (!is_verb(r) || is_literal_verb(r) || r == WORD_TRANSCRIPT || r == WORD_NOTRANSCRIPT ||
            r == WORD_DUMPDATA)
            continue;
        for (int place : {PLACE_THREE_WAY_CHAMBER, PLACE_SLUICE, PLACE_CAIRN_FIELD}) {
            const outcome o = turn_at(place, matched);
            for (const said &s : o.texts)
                EXPECT_FALSE(UNKNOWN_WORD.count(s.text)) << '"' << matched << "\" at " << place << " says " << s.text;
            tried++;
        }
    }
    EXPECT_GT(tried, 600);
}

}  // namespace

namespace {

// What a turn said, whole, as the player reads it.
std::string said_whole(const outcome &o) {
    std::string all;
    for (const said &s : o.texts) {
        // A sentence said in pieces joins at a hard space.
        if (!all.empty() && all.back() != '\n') all += ' ';
        all += wording(s);
    }
    std::string plain;
    for (char c : all) {
        if (c != '\n' && static_cast<unsigned char>(c) < 0x20) c = ' ';
        if (c == ' ' && !plain.empty() && plain.back() == ' ') continue;
        plain += c;
    }
    return plain;
}

// A command at a place, the world set up: what its reply must say, what it
// must never say, and where the player must be after it (0: where he was).
struct read_case {
    const char *why;
    int here;
    std::function<void()> setup;
    const char *command;
    std::vector<const char *> says, never;
    int then = 0;
};

}  // namespace

// The second reading of the players' verbs, each case a reply that read
// wrong: a creature here is answered as one (never "nobody", never "it"), a
// creature gone is not here, a thing that is here is answered as what it is,
// a synonym does what the player meant or nothing, and a verb alone asks
// what it acts on, as typed.
TEST_F(PlayersVerbs, WhatTheSecondReadingFound) {
    const auto put = [](int obj) { return [obj] { location[obj] = value[VAR_HERE]; }; };
    const auto creature = [](int obj, int state = 0) {
        return [obj, state] {
            creature_here(obj);
            value[obj] = state;
        };
    };
    const auto keeper_gone = [] {
        bitmod('s', OBJ_KEEPER, OFLAG_ADDRESSABLE);
        bitmod('s', OBJ_KEEPER, OFLAG_SEEN);
        location[OBJ_KEEPER] = PLACE_OFFSTAGE;
    };
    const read_case cases[] = {
        // Creatures that take no part in an offer to whoever is here.
        {"the trader", PLACE_EXCHANGE_GROTTO, put(OBJ_TRADER), "pay trader", {"trader only smiles"}, {"nobody"}},
        {"the sprite", PLACE_THREE_WAY_CHAMBER, put(OBJ_SPRITE), "pay sprite", {"sprite"}, {"nobody"}},
        {"the automaton", PLACE_THREE_WAY_CHAMBER, put(OBJ_AUTOMATON), "pay automaton", {"slot in its chest"},
         {"nobody"}},
        // Named with nothing to give, a watching creature is asked what.
        {"the lynx watching", PLACE_LYNX_DEN, creature(OBJ_LYNX, 1), "pay lynx",
         {"Say what you would give the lynx."}, {"unnoticed"}},
        {"the hound", PLACE_THREE_WAY_CHAMBER, creature(OBJ_FOLLOWER), "pay hound", {"wags its tail"},
         {"brushed aside"}},
        {"the hound, the ball", PLACE_THREE_WAY_CHAMBER, [] { creature_here(OBJ_FOLLOWER); carry(OBJ_BALL); },
         "give ball", {"wags its tail"}, {"brushed aside"}},
        {"the imp", PLACE_THREE_WAY_CHAMBER, creature(OBJ_IMP), "pay imp", {"licks its lips"},
         {"notice of the imp"}},
        {"yourself", PLACE_THREE_WAY_CHAMBER, creature(OBJ_KEEPER), "give me", {"leave yourself out"}, {"I see no"}},
        // Things here that are no things to give.
        {"the walls", PLACE_ANTECHAMBER, creature(OBJ_KEEPER), "give walls", {"You can't give the walls."}, {}},
        {"the floor", PLACE_THREE_WAY_CHAMBER, nullptr, "give floor", {"You can't give the floor."}, {}},
        {"the booth", PLACE_THREE_WAY_CHAMBER, [] { creature_here(OBJ_KEEPER); location[OBJ_BOOTH] = value[VAR_HERE]; },
         "give booth", {"You can't give the booth."}, {"carrying"}},
        {"the chasm", PLACE_THREE_WAY_CHAMBER, [] { creature_here(OBJ_KEEPER); location[OBJ_CHASM] = value[VAR_HERE]; },
         "give chasm", {"You can't give the chasm."}, {"carrying"}},
        {"the stream, nobody here", PLACE_VALLEY, nullptr, "give stream", {"You can't give the stream."}, {"nobody"}},
        {"the roof", PLACE_ANTECHAMBER, nullptr, "hit ceiling", {"ceiling"}, {"I see no", "no sign"}},
        // The prowler keeps his sack.
        {"hit sack", PLACE_THREE_WAY_CHAMBER, creature(OBJ_ATTACKER), "hit sack", {"tight hold on his sack"}, {}},
        {"spin sack", PLACE_THREE_WAY_CHAMBER, creature(OBJ_ATTACKER), "spin sack", {"tight hold on his sack"}, {}},
        {"shake sack", PLACE_THREE_WAY_CHAMBER, creature(OBJ_ATTACKER), "shake sack", {"tight hold on his sack"}, {}},
        {"give sack", PLACE_THREE_WAY_CHAMBER, creature(OBJ_ATTACKER), "give sack", {"tight hold on his sack"}, {}},
        {"give cudgel", PLACE_THREE_WAY_CHAMBER, creature(OBJ_ATTACKER), "give cudgel", {"grip on his cudgel"},
         {"brushed aside"}},
        // The keeper gone is not here.
        {"the keeper gone", PLACE_NEAR_BRIDGEHEAD, keeper_gone, "pay keeper", {"You see no keeper here."}, {"nobody", "with you"}},
        {"the keeper gone, hit", PLACE_NEAR_BRIDGEHEAD, keeper_gone, "whack keeper", {"keeper here"},
         {"whack the keeper"}},
        // The place itself, or one in view, struck.
        {"a place in view", PLACE_GATEWAY, nullptr, "hit undercroft", {"undercroft"}, {"stand in"}},
        {"the place here", PLACE_CROSSROADS, nullptr, "wrestle crossroads", {"as a whole"}, {"break"}},
        {"the gateway from below", PLACE_UNDERCROFT, nullptr, "hit gateway", {"gateway"}, {"bruise"}},
        {"a crack far overhead", PLACE_ANTECHAMBER, nullptr, "mend crack", {"reach"}, {"mend the crack"}},
        {"the pane's reflection", PLACE_THREE_WAY_CHAMBER, put(OBJ_PANE), "reflection", {"reflection"}, {"I see no"}},
        // Chasing a chained lynx, removing its collar once it is calm.
        {"the lynx chained", PLACE_LYNX_DEN, creature(OBJ_LYNX), "chase lynx", {"not going anywhere"}, {"purrs"}},
        {"remove collar", PLACE_LYNX_DEN, [] { creature_here(OBJ_LYNX); value[OBJ_LYNX] = 1;
             location[OBJ_COLLAR] = value[VAR_HERE]; carry(OBJ_OPENER); }, "remove collar", {"The lynx is free."},
         {"no mood"}},
        // Synonyms that do what the player means, or nothing.
        {"attach rope", PLACE_ROPE_TOP, nullptr, "attach rope", {"attach"}, {"climb"}},
        {"flee a place", PLACE_DEN_MOUTH, [] { hold_ref(VAR_THERE, PLACE_LYNX_DEN); }, "flee den",
         {"Say which way"}, {}},
        {"bang gong", PLACE_THREE_WAY_CHAMBER, put(OBJ_GONG), "bang gong", {"gong booms"}, {}},
        {"pound gong", PLACE_THREE_WAY_CHAMBER, put(OBJ_GONG), "pound gong", {"gong booms"}, {}},
        {"dismantle", PLACE_VALLEY, nullptr, "dismantle valley", {}, {"strike"}},
        {"crush", PLACE_THREE_WAY_CHAMBER, [] { carry(OBJ_BREAD); }, "crush bread", {}, {"temper", "Violence",
         "hurt you", "Hitting", "fighting", "Lashing", "Calm down", "think better"}},
        {"doff", PLACE_THREE_WAY_CHAMBER, [] { carry(OBJ_OPENER); }, "doff key", {"wearing nothing"}, {}},
        {"remove", PLACE_THREE_WAY_CHAMBER, [] { location[OBJ_OPENER] = value[VAR_HERE];
             bitmod('s', OBJ_OPENER, OFLAG_PORTABLE); value[VAR_CARRY_LIMIT] = 7; }, "remove key", {"You take the key."}, {"remove"}},
        {"unfasten", PLACE_THREE_WAY_CHAMBER, [] { carry(OBJ_FLASK); }, "unfasten",
         {"What do you want to unfasten?"}, {"bang"}},
        {"upstream", PLACE_THREE_WAY_CHAMBER, nullptr, "upstream", {"no stream here to follow"}, {"there"}},
        {"chase", PLACE_START, nullptr, "chase", {"What do you want to chase?"}, {"stream"}},
        // Creatures and things shaken; kissed; screamed at.
        {"shake keeper", PLACE_THREE_WAY_CHAMBER, creature(OBJ_KEEPER), "shake keeper", {"leave well alone"},
         {"where it is"}},
        {"shake tendrils", PLACE_THREE_WAY_CHAMBER, [] { location[OBJ_TENDRILS] = value[VAR_HERE];
             bitmod('s', OBJ_TENDRILS, OFLAG_FIXTURE); }, "shake tendrils", {"shake the tendrils"}, {"where it is"}},
        {"kiss keeper", PLACE_THREE_WAY_CHAMBER, creature(OBJ_KEEPER), "kiss keeper", {"move closer"}, {"hand"}},
        {"hug giant", PLACE_THREE_WAY_CHAMBER, creature(OBJ_GIANT), "hug giant", {"move closer"}, {}},
        {"scream gateway", PLACE_GATEWAY, nullptr, "scream gateway", {"Nothing comes of that."}, {"scream the"}},
    };
    for (const read_case &c : cases) {
        fresh_world(c.here);
        if (c.setup) c.setup();
        const outcome o = turn(c.command);
        const std::string reply = said_whole(o);
        const std::string where = std::string(c.why) + ": \"" + c.command + "\" says \"" + reply + "\"";
        EXPECT_FALSE(reply.empty()) << where;
        for (const char *s : c.says) EXPECT_NE(reply.find(s), std::string::npos) << where;
        for (const char *s : c.never) EXPECT_EQ(reply.find(s), std::string::npos) << where;
        EXPECT_EQ(o.place, c.then ? c.then : c.here) << where;
    }
}
