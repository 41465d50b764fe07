// The verbs players type, through whole turns: the words for one deed answer
// alike, an offer made to a creature by name is answered, a thing that is
// here is never denied, and no verb the game knows is called unknown when
// typed alone. Each reply that stands for another draws as that one did.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;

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
        EXPECT_EQ(o.texts, (texts{{STOP_ARG, 2340, 2}})) << verb;
        EXPECT_EQ(o.draws, 0) << verb;
    }
    const outcome alone = turn_at(PLACE_THREE_WAY_CHAMBER, "pay", keeper);
    EXPECT_EQ(alone.texts, (texts{{STOP, 2608, 0}}));
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN));
    const outcome nobody = turn_at(PLACE_THREE_WAY_CHAMBER, "pay");
    EXPECT_EQ(nobody.texts, (texts{{STOP, 2352, 0}}));
    const outcome prowler =
        turn_at(PLACE_THREE_WAY_CHAMBER, "offer prowler", [] { creature_here(OBJ_ATTACKER); });
    EXPECT_EQ(prowler.texts, (texts{{STOP_ARG, 2340, 1}}));
    const outcome lynx = turn_at(PLACE_THREE_WAY_CHAMBER, "pay lynx", [] { creature_here(OBJ_LYNX); });
    EXPECT_EQ(lynx.texts, (texts{{STOP_ARG, 2340, 0}}));
    // The thing given is carried: the keeper's answer as before.
    const outcome coin = turn_at(PLACE_THREE_WAY_CHAMBER, "pay lamp", [] {
        creature_here(OBJ_KEEPER);
        carry(OBJ_LIGHT_SOURCE);
    });
    EXPECT_EQ(coin.texts, (texts{{STOP_ARG, 2340, 2}}));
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
// ways up and down a stream go nowhere from here, the rune door's closing
// word is said to no purpose. The reply stands for the unknown word's, and
// draws once as it did.
TEST_F(PlayersVerbs, AVerbAloneIsNeverUnknown) {
    const outcome knock = turn_at(PLACE_THREE_WAY_CHAMBER, "knock");
    EXPECT_EQ(knock.texts, (texts{{TYPED, 2702, VAR_ARG1}}));
    EXPECT_EQ(knock.draws, 1);
    EXPECT_TRUE(bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_ORPHAN));
    EXPECT_EQ(wording({ARG | SAY_ARGVAR, 2702, VAR_ARG1}), "What do you want to knock?\n");
    EXPECT_EQ(turn_at(PLACE_THREE_WAY_CHAMBER, "upstream").texts, (texts{{STOP, 1424, 0}}));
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
