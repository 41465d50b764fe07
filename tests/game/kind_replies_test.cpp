// The replies of the verbs to a thing by its kind (game/shared/kind_replies.cpp
// and the texts of game/text/shared-things.fab): each verb's text has the
// pairs its table gives and no more, a plain reply takes the first phrasing
// and a drawn one draws once within its pair, a thing out of reach is
// answered as such whatever its kind, the kinds the world is mostly made of
// have replies of their own, and every phrasing reads right with the thing
// typed as one or as many.
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using namespace game_test;

class KindReplies : public GameTest {};

constexpr int TYPED_TEXT = SAY_STOP | SAY_ARG | SAY_ARGVAR;

int count_of(int t) { return text_info[(t - FIRST_TEXT) * 2 + 1]; }
int kind_of(int t) { return text_info[(t - FIRST_TEXT) * 2]; }

// What one call of kind_reply said: the text and its variant (0 text when
// the verb has no reply for the thing), and the draws it made.
struct reply {
    int text = 0, variant = -1;
    long draws = 0;
    bool answered = false;  // kind_reply said it answered
};

reply reply_to(verb_group verb, thing_kind kind, bool far, bool plain, bool rising = false) {
    said_log.clear();
    const long before = irand_draws;
    thing_here t;
    t.kind = kind;
    t.far = far;
    t.rising = rising;
    reply r;
    if (kind_reply(verb, t, plain)) {
        r.answered = true;
        r.text = said_log.empty() ? -1 : said_log.back().text;
        r.variant = r.text > 0 ? value[r.text] : -1;
    }
    r.draws = irand_draws - before;
    return r;
}

// Every verb has one text; each kind (and a thing out of reach, and land
// that rises all round) it answers
// says a pair of that text's variants; the plain reply is the pair's first
// phrasing, without a draw; the other draws once and says one of the two;
// and every pair of the text answers some kind, so that a text and its
// table cannot drift apart.
TEST_F(KindReplies, EachTextHoldsThePairsOfItsTable) {
    for (int v = 0; v < VERB_COUNT; v++) {
        const verb_group verb = verb_group(v);
        int text = 0;
        std::set<int> reached;
        // Each kind, out of reach or not, and land that rises all round.
        struct case_of {
            int k;
            bool far, rising;
        };
        std::vector<case_of> cases;
        for (int k = KIND_THING; k < KIND_COUNT; k++)
            for (bool far : {false, true}) cases.push_back({k, far, false});
        cases.push_back({KIND_LAND, false, true});
        for (const case_of &c : cases) {
            const int k = c.k;
            const bool far = c.far;
            {
                const std::string what = "verb " + std::to_string(v) + " kind " + std::to_string(k) +
                                         (far ? " out of reach" : "") + (c.rising ? " rising" : "");
                fresh_world(PLACE_DEPOSIT);
                const reply plain = reply_to(verb, thing_kind(k), far, true, c.rising);
                EXPECT_EQ(plain.draws, 0) << what;
                // A kind the table gives no pair is not answered at all:
                // never an empty reply that ends the turn.
                EXPECT_EQ(plain.answered, plain.text > 0) << what;
                if (plain.text == 0) {
                    EXPECT_EQ(reply_to(verb, thing_kind(k), far, false, c.rising).text, 0) << what;
                    continue;
                }
                if (text == 0) text = plain.text;
                EXPECT_EQ(plain.text, text) << what << ": one text for the verb";
                EXPECT_EQ(plain.variant % 2, 0) << what << ": the plain reply is a pair's first phrasing";
                reached.insert(plain.variant);
                for (int32_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
                    rseed = seed;
                    const reply drawn = reply_to(verb, thing_kind(k), far, false, c.rising);
                    EXPECT_EQ(drawn.draws, 1) << what;
                    EXPECT_EQ(drawn.text, text) << what;
                    EXPECT_EQ(drawn.variant / 2, plain.variant / 2) << what << ": the draw stays in the pair";
                    reached.insert(drawn.variant);
                }
            }
        }
        if (text == 0) continue;
        // A verb of going on a way its word alone does not take: the way
        // the look gives it, told for a way, an opening and a thing a way
        // leads to (its pairs past the kinds'), plain or drawn once.
        for (const auto &[kind, far] : {std::pair{KIND_WAY, false}, std::pair{KIND_OPENING, false},
                                        std::pair{KIND_WALL, false}, std::pair{KIND_WAY, true}}) {
            thing_here t;
            t.kind = kind;
            t.far = far;
            t.lead = {WORD_NORTHEAST, 0};
            for (bool plain : {true, false}) {
                for (int32_t seed : {1, 2, 3, 4, 5, 6}) {
                    fresh_world(PLACE_DEPOSIT);
                    rseed = seed;
                    said_log.clear();
                    const long before = irand_draws;
                    if (!way_told(verb, t, plain)) break;
                    ASSERT_FALSE(said_log.empty());
                    EXPECT_EQ(said_log.back().text, text) << "verb " << v << " told its way";
                    EXPECT_EQ(irand_draws - before, plain ? 0 : 1) << "verb " << v << " told its way";
                    reached.insert(value[text]);
                    if (plain) break;
                }
            }
        }
        const std::string what = "text " + std::to_string(text);
        EXPECT_EQ(kind_of(text), TKIND_ASSIGNED) << what;
        EXPECT_EQ(count_of(text) % 2, 0) << what << ": its variants come in pairs";
        std::set<int> all;
        for (int i = 0; i < count_of(text); i++) all.insert(i);
        EXPECT_EQ(reached, all) << what << ": every variant is some kind's reply, and no kind's reply is missing";
    }
}

// What the issue asks of the verbs at the least: a thing out of reach is
// answered as out of reach by the verbs that would need to reach it,
// water by the verbs one turns on water, and the kinds most things are met
// as (ways, openings, walls, stone, ground, the land, the place itself)
// have a reply of their own from every verb that handles a thing. A
// thing out of reach answers the same whatever its kind.
TEST_F(KindReplies, TheKindsMostThingsAreHaveRepliesOfTheirOwn) {
    const auto answers = [](verb_group verb, thing_kind kind, bool far) {
        return reply_to(verb, kind, far, true).text != 0;
    };
    for (verb_group verb : {VERB_TAKE, VERB_TOUCH, VERB_SEARCH, VERB_CLIMB, VERB_KNOCK, VERB_PUSH, VERB_PULL,
                            VERB_BREAK, VERB_EAT}) {
        EXPECT_TRUE(answers(verb, KIND_SKY, true)) << "verb " << verb << " out of reach";
        const reply sky = reply_to(verb, KIND_SKY, true, true);
        for (thing_kind k : {KIND_WALL, KIND_STONE, KIND_WATER, KIND_BUILT, KIND_THING})
            EXPECT_EQ(reply_to(verb, k, true, true).variant, sky.variant) << "verb " << verb << " kind " << k;
    }
    for (verb_group verb :
         {VERB_LISTEN, VERB_TAKE, VERB_DRINK, VERB_SMELL, VERB_TOUCH, VERB_SEARCH, VERB_UNDER})
        EXPECT_TRUE(answers(verb, KIND_WATER, false)) << "verb " << verb << " on water";
    for (verb_group verb :
         {VERB_TAKE, VERB_CLIMB, VERB_ENTER, VERB_OPEN, VERB_READ, VERB_TOUCH, VERB_SEARCH, VERB_UNDER,
          VERB_BEHIND, VERB_FOLLOW, VERB_CROSS, VERB_TURN, VERB_PUSH, VERB_PULL, VERB_KNOCK, VERB_BREAK, VERB_EAT,
          VERB_DRINK, VERB_WAVE, VERB_THROW, VERB_WEAR})
        for (thing_kind k : {KIND_WAY, KIND_OPENING, KIND_WALL, KIND_STONE, KIND_GROUND, KIND_LAND, KIND_ROOM})
            EXPECT_TRUE(answers(verb, k, false)) << "verb " << verb << " kind " << k;
    // A thing of no known kind keeps the verb's own stock reply; but going
    // to it, whose own reply would deny it is there, has one for it.
    for (int v = 0; v < VERB_COUNT; v++)
        EXPECT_EQ(answers(verb_group(v), KIND_THING, false), v == VERB_GO) << "verb " << v;
}

// The verbs' texts with the thing typed as one and as many: every phrasing
// names the thing as typed, none makes it the subject of a verb that
// agrees with it ("the passages is", "the passage are"; "the passages" after
// a preposition or a verb in -ing is no subject: "what you catch of the
// passages runs out", "from the passages comes"), and no markup is left
// over.
TEST_F(KindReplies, EveryPhrasingReadsWithOneThingOrMany) {
    const std::vector<int> texts = {REPLY_TAKE_BY_KIND, REPLY_CLIMB_BY_KIND, 3273, 3275, 3277, REPLY_TOUCH_BY_KIND,
                                    3279, 3280, 3281, 3282, 3284, 3285, 3286, 3287, 3291, 3292, 3293, 3294, 3296,
                                    3407, 3408, 3414, 3459};
    const std::string agreeing_one =
        "is|was|has|does|goes|lies|stands|runs|leads|seems|looks|gives|offers|keeps|stays|holds|bends|closes|"
        "shows|hides|takes|makes|feels|sounds|smells|tastes|comes|gets|opens|tells|lets|means";
    const std::string agreeing_many = "are|were|have|do";
    const std::set<std::string> not_before_a_subject = {"of", "about", "in", "on", "under", "beneath", "below",
                                                        "beyond", "from", "into", "behind", "over", "through",
                                                        "along", "across", "to", "at", "with", "near", "past",
                                                        "round", "by", "for", "up", "down", "off"};
    // The faults of agreement in w, the thing typed as `word` and agreeing
    // with `verbs` where it should not.
    const auto disagreements = [&](const std::string &w, const std::string &word, const std::string &verbs) {
        std::vector<std::string> found;
        const std::regex subject("(?:^|(\\w+) )[Tt]he " + word + " (" + verbs + ")\\b");
        for (auto it = std::sregex_iterator(w.begin(), w.end(), subject); it != std::sregex_iterator(); ++it) {
            std::string before = (*it)[1].str();
            for (char &c : before) c = char(std::tolower(static_cast<unsigned char>(c)));
            const bool gerund = before.size() > 3 && before.compare(before.size() - 3, 3, "ing") == 0;
            if (!not_before_a_subject.count(before) && !gerund) found.push_back((*it)[0].str());
        }
        return found;
    };
    fresh_world(PLACE_DEPOSIT);
    for (const char *typed : {"take passage", "take passages"}) {
        parse(typed);
        const std::string word = std::string(typed).substr(5);
        const bool many = word.back() == 's';
        for (int t : texts) {
            ASSERT_GT(count_of(t), 0) << "text " << t << " is written";
            for (int v = 0; v < count_of(t); v++) {
                set_variant(t, v);
                // The wording as one line, however the output wrapped it.
                const std::string w =
                    std::regex_replace(wording({TYPED_TEXT, t, VAR_ARG2}), std::regex("\\s+"), " ");
                const std::string where = "text " + std::to_string(t) + " variant " + std::to_string(v) + ": " + w;
                EXPECT_NE(w.find(word), std::string::npos) << where << " (names the thing as typed)";
                EXPECT_EQ(disagreements(w, word, many ? agreeing_one : agreeing_many), std::vector<std::string>{})
                    << where;
                EXPECT_EQ(w.find("{"), std::string::npos) << where;
            }
        }
    }
}

// Through the whole turn at real places: the wind, a cliff and the river far
// below the river bluff are three different refusals to take them; the
// stream in the valley, the cottage's room and floor, the lane's sky each
// answer by their kind.
TEST_F(KindReplies, TheWorldAnswersByKind) {
    struct kind_case {
        int here;
        const char *command;
        int text, pair;
    };
    const std::vector<kind_case> cases = {
        {PLACE_VALLEY, "take stream", REPLY_TAKE_BY_KIND, 2},      // water
        {PLACE_RIVER_BLUFF, "take wind", REPLY_TAKE_BY_KIND, 9},   // the air
        {PLACE_RIVER_BLUFF, "take cliff", REPLY_TAKE_BY_KIND, 3},  // a wall of rock
        {PLACE_RIVER_BLUFF, "take river", REPLY_TAKE_BY_KIND, 16}, // out of reach, far below
        {PLACE_DEPOSIT, "take floor", REPLY_TAKE_BY_KIND, 4},      // the ground
        {PLACE_DEPOSIT, "take room", REPLY_TAKE_BY_KIND, 11},      // the place itself
        {PLACE_START, "touch sky", REPLY_TOUCH_BY_KIND, 14},       // out of reach
        {PLACE_START, "knock lane", 3293, 2},                      // a way
        // A roof low enough to reach is standing rock to the hands; one
        // overhead is out of reach.
        {PLACE_CRAWL, "touch roof", REPLY_TOUCH_BY_KIND, 3},
        {PLACE_CRAWL, "take roof", REPLY_TAKE_BY_KIND, 3},
        {PLACE_THREE_WAY_CHAMBER, "touch roof", REPLY_TOUCH_BY_KIND, 14},
    };
    std::set<int> take_pairs;
    for (const kind_case &c : cases) {
        fresh_world(c.here);
        const outcome o = turn(c.command);
        const std::string where = std::string(c.command) + " at " + std::to_string(c.here);
        ASSERT_FALSE(o.texts.empty()) << where;
        EXPECT_EQ(o.texts.front(), (said{TYPED_TEXT, c.text, VAR_ARG2})) << where;
        EXPECT_EQ(value[c.text] / 2, c.pair) << where;
        EXPECT_EQ(o.place, c.here) << where;
        EXPECT_EQ(o.loop, 1) << where;
        if (c.here == PLACE_RIVER_BLUFF) take_pairs.insert(value[c.text] / 2);
    }
    EXPECT_EQ(take_pairs.size(), 3u);
}

}  // namespace
