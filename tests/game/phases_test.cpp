// The phases and their scheduler, and the paid help: what the scheduler does
// by phase (nothing but the event mark at the timeless chamber or with the
// fuse lit, phase 5 from phase 4, the one postponement of phase 6, phase 6
// and the eyrie), the carry-off test's draw made whatever decides it, the
// prowler following, the phantom's sweep; the offer -> price -> hint cycle,
// its decline and its unclear answers, the offers' rows, and the quirks the
// paid help keeps.
#include <functional>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using namespace game_test;
using texts = std::vector<said>;

constexpr said OFFER{SAY_REFVAR | SAY_STOP, VAR_PROMPT_TEXT, 0};
constexpr said HINT{SAY_REFVAR, VAR_PROMPT_TEXT, 0};
constexpr said PRICE{SAY_ARG, 1473, 10};
constexpr said STILL_WANT{SAY_STOP, 1474, 0};

class Phases : public GameTest {
protected:
    static int event_told() { return bitest(VAR_COMMAND_STATUS, VFLAG_COMMAND_STATUS_EVENT); }
    // The stepwell visited and the lizard gone, at a place not lit of
    // itself: the scheduler's world events may happen.
    static void events_open() {
        bitmod('s', PLACE_STEPWELL, PFLAG_VISITED);
        set_location(OBJ_LIZARD, PLACE_GONE);
        bitmod('c', here(), PFLAG_LIT);
    }
    // A place where help is offered.
    void help_world(int place) {
        fresh_world(place);
        bitmod('s', place, PFLAG_HINT_AVAILABLE);
    }
};

// ---------------------------------------------------------------------------
// The scheduler.

TEST_F(Phases, SchedulerByPhase) {
    struct phase_case {
        const char *what;
        std::function<void()> setup;
        int phase, timer, place;
        texts said;
    };
    const std::vector<phase_case> cases = {
        {"at the timeless chamber", [] { set_ref(VAR_HERE, PLACE_INTRO); }, 3, 0, PLACE_INTRO, {}},
        {"with the fuse burning", [] { value[OBJ_FUSE] = 2; }, 3, 0, PLACE_LAKESIDE_CHAMBER, {}},
        {"phase 4 starts phase 5",
         [] {
             value[VAR_PHASE] = PHASE_DELIVERED;
             set_location(OBJ_ATTACKER, PLACE_LAKESIDE_CHAMBER);
             value[OBJ_ATTACKER] = 3;
         },
         5, 30, PLACE_LAKESIDE_CHAMBER, {{0, 1420, 0}, {SAY_ARG | SAY_ARGVAR, 1526, OBJ_ATTACKER}}},
        {"phase 5 postponed once",
         [] {
             value[VAR_PHASE] = PHASE_HOURGLASS;
             bitmod('s', VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_END_POSTPONED);
         },
         5, 15, PLACE_LAKESIDE_CHAMBER, {}},
        {"phase 5 runs out", [] { value[VAR_PHASE] = PHASE_HOURGLASS; }, 6, 999, PLACE_EYRIE, {{0, 1423, 0}}},
    };
    for (const phase_case &c : cases) {
        SCOPED_TRACE(c.what);
        fresh_world(PLACE_LAKESIDE_CHAMBER);
        c.setup();
        const outcome o = call(p272);
        EXPECT_EQ(value[VAR_PHASE], c.phase);
        EXPECT_EQ(value[VAR_PHASE_TIMER], c.timer);
        EXPECT_EQ(o.place, c.place);
        EXPECT_EQ(o.texts, c.said);
        EXPECT_EQ(o.draws, 0);
        EXPECT_TRUE(event_told());
        EXPECT_FALSE(bitest(VAR_GAME_FLAGS, VFLAG_GAME_FLAGS_END_POSTPONED));
    }
}

TEST_F(Phases, PhasesFiveAndSixResetTheWorld) {
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    value[VAR_PHASE] = PHASE_DELIVERED;
    value[VAR_THEFT_SCALE] = 6;
    set_location(OBJ_ATTACKER, PLACE_WARREN_250);
    call(p272);
    EXPECT_EQ(value[VAR_PHASE_PERIOD], 30);
    EXPECT_EQ(location[OBJ_ATTACKER], PLACE_OFFSTAGE);
    EXPECT_EQ(value[VAR_THEFT_SCALE], 0);
    EXPECT_EQ(value[OBJ_HOURGLASS], 1000);

    // Phase 6: what is carried and portable is put down, the lamp is spent,
    // the theft candidates' marks are gone, and the player is at the eyrie.
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    value[VAR_PHASE] = PHASE_HOURGLASS;
    carry(OBJ_LIGHT_SOURCE);
    bitmod('s', OBJ_LIGHT_SOURCE, OFLAG_PORTABLE);
    value[VAR_LIGHT_POWER] = 200;
    carry(OBJ_WANDERER);  // not portable: kept
    bitmod('s', OBJ_NECKLACE, OFLAG_THEFT_CANDIDATE);
    bitmod('s', PLACE_START, PFLAG_OPEN_AIR);
    bitmod('s', PLACE_START, PFLAG_VISITED);
    call(p272);
    EXPECT_EQ(location[OBJ_LIGHT_SOURCE], PLACE_LAKESIDE_CHAMBER);
    EXPECT_EQ(location[OBJ_WANDERER], PLACE_CARRIED);
    EXPECT_EQ(value[VAR_LIGHT_POWER], 0);
    EXPECT_FALSE(bitest(OBJ_NECKLACE, OFLAG_THEFT_CANDIDATE));
    EXPECT_FALSE(is_visited(PLACE_START));
    EXPECT_EQ(here(), PLACE_EYRIE);
    // The previous place is cleared and then set again by the move itself.
    EXPECT_EQ(value[VAR_THERE], PLACE_LAKESIDE_CHAMBER);
}

// The carry-off test draws its 10 % chance every time it is made, also when
// the phantom's mark already decides it: the timer's draw, that chance, and
// the new timer of the sweep that found nothing.
TEST_F(Phases, CarryOffDrawsWhateverDecides) {
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    events_open();
    bitmod('s', OBJ_PHANTOM, OFLAG_PHANTOM_LURKING);
    const outcome o = call(p272);
    EXPECT_EQ(o.texts, (texts{{0, 1418, 0}}));
    EXPECT_EQ(o.draws, 3);
    EXPECT_TRUE(bitest(OBJ_PHANTOM, OFLAG_PHANTOM_LURKING));
}

// The prowler near: no carry-off, and he follows (his first coming told).
TEST_F(Phases, ProwlerFollows) {
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    events_open();
    value[VAR_THEFT_SCALE] = 4;
    bitmod('s', OBJ_AXE, OFLAG_SEEN);
    set_location(OBJ_ATTACKER, PLACE_LAKESIDE_CHAMBER);
    bitmod('s', OBJ_ATTACKER, OFLAG_ATTACKER_ROUSED);
    const outcome o = call(p272);
    EXPECT_EQ(o.texts, (texts{{0, OBJ_ATTACKER, 0}}));
    EXPECT_EQ(value[OBJ_ATTACKER], 1);
    EXPECT_TRUE(bitest(OBJ_ATTACKER, OFLAG_ATTACKER_MISSES_NEXT));
    EXPECT_FALSE(bitest(OBJ_ATTACKER, OFLAG_ATTACKER_ROUSED));
    EXPECT_EQ(value[VAR_PHASE_PERIOD], value[VAR_PHASE_TIMER]);

    // Before the axe is found, the axe turns up instead.
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    events_open();
    value[VAR_THEFT_SCALE] = 4;
    set_location(OBJ_ATTACKER, PLACE_LAKESIDE_CHAMBER);
    bitmod('s', PLACE_DRUM_CHAMBER, PFLAG_VISITED);
    EXPECT_EQ(call(p272).texts, (texts{{0, 1285, 0}}));
    EXPECT_EQ(location[OBJ_AXE], PLACE_LAKESIDE_CHAMBER);
    EXPECT_EQ(value[OBJ_ATTACKER], 0);
}

// The phantom's sweep: the treasures near go to the warren's dead end, but
// not the sunstone, nor a lit candle in the hand.
TEST_F(Phases, PhantomSweepsTreasures) {
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    for (int obj : {OBJ_INGOT, OBJ_LOCKET, OBJ_CANDLE, OBJ_SUNSTONE}) bitmod('s', obj, OFLAG_SCORING);
    carry(OBJ_INGOT);
    set_location(OBJ_LOCKET, PLACE_LAKESIDE_CHAMBER);
    carry(OBJ_CANDLE);
    bitmod('s', OBJ_CANDLE, OFLAG_LIGHTABLE);
    value[OBJ_CANDLE] = 2;
    carry(OBJ_SUNSTONE);
    const outcome o = call(+[] { return p671(num(1)); });
    EXPECT_EQ(o.texts, (texts{{0, 1419, 0}}));
    EXPECT_EQ(location[OBJ_INGOT], PLACE_WARREN_251);
    EXPECT_EQ(location[OBJ_LOCKET], PLACE_WARREN_251);
    EXPECT_EQ(location[OBJ_CANDLE], PLACE_CARRIED);
    EXPECT_EQ(location[OBJ_SUNSTONE], PLACE_CARRIED);
    EXPECT_TRUE(bitest(OBJ_SUNSTONE, OFLAG_SCORING));
    EXPECT_TRUE(is_seen(OBJ_PHANTOM));
    EXPECT_EQ(location[OBJ_STRONGBOX], PLACE_WARREN_251);
}

// ---------------------------------------------------------------------------
// The paid help.

// The offer, the price, the hint: ten points, and the place's offers put
// away; the hint is the text after the offer.
TEST_F(Phases, HelpOfferPriceAndHint) {
    help_world(PLACE_DELL);
    outcome o = call(p405);
    EXPECT_EQ(o.texts, (texts{{0, LINE_BREAK, 0}, OFFER}));
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 1353);
    EXPECT_EQ(*bitword(VAR_PROMPT_TEXT), ref_mark);
    EXPECT_EQ(value[VAR_QUESTION], Q_HELP_OFFER);

    o = read("lamp");  // not an answer: asked again
    EXPECT_EQ(o.texts, (texts{{0, 1268, 0}, OFFER}));
    EXPECT_EQ(value[VAR_QUESTION], Q_HELP_OFFER);

    o = read("yes");
    EXPECT_EQ(o.texts, (texts{PRICE, STILL_WANT}));
    EXPECT_EQ(value[VAR_QUESTION], Q_HELP_CONFIRM);

    o = read("lamp");
    EXPECT_EQ(o.texts, (texts{{0, 1268, 0}, STILL_WANT}));
    EXPECT_EQ(value[VAR_QUESTION], Q_HELP_CONFIRM);

    o = read("");  // a blank answer accepts
    EXPECT_EQ(o.texts, (texts{HINT}));
    EXPECT_EQ(o.loop, 1);
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 1353);
    EXPECT_EQ(value[VAR_PENALTY_POINTS], 10);
    EXPECT_EQ(value[VAR_QUESTION], Q_NONE);
    EXPECT_FALSE(bitest(PLACE_DELL, PFLAG_HINT_AVAILABLE));
    EXPECT_FALSE(wording({0, 1354, 0}).empty());
}

// Declined: the place (and its maze) is marked, and only the help word
// brings another offer there.
TEST_F(Phases, HelpDeclined) {
    for (const char *answer : {"no", "quit"}) {
        help_world(PLACE_WARREN_230);
        for (int p = PLACE_WARREN_227; p <= PLACE_WARREN_CHUTE; p++) bitmod('s', p, PFLAG_HINT_AVAILABLE);
        call(p405);
        if (std::string(answer) == "quit") read("yes");  // declined at the price
        const outcome o = read(answer);
        EXPECT_EQ(o.texts, (texts{{SAY_STOP, 1871, 0}})) << answer;
        EXPECT_EQ(value[VAR_QUESTION], Q_NONE);
        EXPECT_TRUE(bitest(PLACE_WARREN_230, PFLAG_HINT_DECLINED));
        EXPECT_TRUE(bitest(PLACE_WARREN_251, PFLAG_HINT_DECLINED));
        EXPECT_EQ(value[VAR_PENALTY_POINTS], 0);
    }
    EXPECT_TRUE(call(p405).texts.empty());
    EXPECT_EQ(call(p405, "help").texts, (texts{{0, LINE_BREAK, 0}, OFFER}));
}

// Which offer each situation gets; 0 is no offer (and no question).
TEST_F(Phases, OffersByPlace) {
    struct offer_case {
        const char *what;
        int place;
        std::function<void()> setup;
        std::string command;
        int offer;
    };
    const auto firefly = [] { set_location(OBJ_FIREFLY, PLACE_UPPER_CHAMBER); };
    const auto lizard = [] { set_location(OBJ_LIZARD, PLACE_HALL_OF_WAYS); };
    const std::vector<offer_case> cases = {
        {"the hatch, the key in the pack", PLACE_DELL, [] { carry(OBJ_OPENER); }, "", 0},
        {"the firefly, the wand carried", PLACE_UPPER_CHAMBER, [=] { firefly(), carry(OBJ_WAND); }, "", 1304},
        {"the firefly", PLACE_UPPER_CHAMBER, firefly, "", 1306},
        {"the firefly, baited", PLACE_UPPER_CHAMBER, [=] { firefly(), bitmod('s', VAR_GAME_FLAGS_3, VFLAG_GAME_FLAGS_3_FIREFLY_TAME); }, "", 0},
        {"the lizard", PLACE_HALL_OF_WAYS, lizard, "", 1308},
        {"the lizard, fed", PLACE_HALL_OF_WAYS, [=] { lizard(), set_location(OBJ_FIREFLY, PLACE_GONE); }, "", 1310},
        {"the lizard again", PLACE_HALL_OF_WAYS, [=] { lizard(), bitmod('s', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_HALL_HINT_GIVEN); }, "", 2071},
        {"the lizard again, asked", PLACE_HALL_OF_WAYS, [=] { lizard(), bitmod('s', VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_HALL_HINT_GIVEN); }, "help", 0},
        {"the turning gallery", PLACE_TURNING_GALLERY_340, nullptr, "", 1800},
        {"the turning gallery, asked", PLACE_TURNING_GALLERY_340, nullptr, "help", 0},
        {"the basin", PLACE_BASIN, nullptr, "", 0},
        {"the basin, asked", PLACE_BASIN, nullptr, "help", 1926},
        {"the griffin anywhere", PLACE_LAKESIDE_CHAMBER, [] { set_location(OBJ_GRIFFIN, PLACE_LAKESIDE_CHAMBER); }, "",
         2404},
        {"the timeless chamber, before play", PLACE_INTRO, [] { value[VAR_PHASE] = PHASE_INTRODUCTION; }, "", 1277},
        {"the timeless chamber, at the end", PLACE_INTRO, [] { value[VAR_PHASE] = PHASE_CHAMBER_AGAIN; }, "", 2664},
        {"the timeless chamber, words said", PLACE_INTRO, [] { value[VAR_LITANY_COUNT] = 3; }, "", 0},
        {"the dunes", PLACE_DUNES_600, [] { bitmod('s', PLACE_DUNES_600, PFLAG_SHIFTING_EXITS); }, "", 2649},
        {"the sluice", PLACE_SLUICE, nullptr, "", 2398},
        {"the sluice, open, the giant away", PLACE_SLUICE, [] { value[PLACE_SLUICE] = 1; }, "", 2400},
        {"the sluice, open, the giant busy", PLACE_SLUICE, [] { value[PLACE_SLUICE] = 1, value[OBJ_GIANT] = 2; }, "",
         0},
    };
    for (const offer_case &c : cases) {
        SCOPED_TRACE(c.what);
        help_world(c.place);
        if (c.setup) c.setup();
        if (c.command.empty())
            call(p405);
        else
            call(p405, c.command);
        EXPECT_EQ(value[VAR_PROMPT_TEXT], c.offer);
        EXPECT_EQ(value[VAR_QUESTION], c.offer ? Q_HELP_OFFER : Q_NONE);
        if (c.offer) {
            EXPECT_FALSE(wording({0, c.offer, 0}).empty()) << "offer " << c.offer;
            EXPECT_FALSE(wording({0, c.offer + 1, 0}).empty()) << "hint " << c.offer + 1;
        }
    }
    // No offer where help is not available, even when asked.
    fresh_world(PLACE_DELL);
    EXPECT_TRUE(call(p405, "help").texts.empty());
    // Help asked at the sword: a free word of advice, no question.
    help_world(PLACE_QUIET_POCKET);
    const outcome o = call(p405, "help");
    EXPECT_EQ(o.texts, (texts{{SAY_STOP, 2666, 0}}));
    EXPECT_EQ(value[VAR_QUESTION], Q_NONE);
}

// Offers that choose the variant of their hint: the giant's and the
// creeper's.
TEST_F(Phases, OffersSetTheirHintsVariant) {
    help_world(PLACE_FAR_END_OF_FOOTBRIDGE);
    value[OBJ_GIANT] = 5;
    call(p405);
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 2402);
    EXPECT_EQ(value[2403], 1);
    help_world(PLACE_FAR_END_OF_FOOTBRIDGE);
    value[OBJ_GIANT] = 5;
    bitmod('s', OBJ_INCENSE, OFLAG_SEEN);
    call(p405);
    EXPECT_EQ(value[2403], 0);

    help_world(PLACE_CREEPER_HALL);
    value[OBJ_CREEPER] = 1;
    call(p405);
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 2395);
    EXPECT_EQ(value[2396], 1);
}

// The griffin's hint in the end game is the one after the usual one.
TEST_F(Phases, GriffinsHintInTheEndGame) {
    help_world(PLACE_WATCHPOST);
    value[VAR_PHASE] = PHASE_END_GAME;
    set_location(OBJ_GRIFFIN, PLACE_WATCHPOST);
    call(p405);
    read("yes");
    read("yes");
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 2405);  // it names the offer again, one on
    EXPECT_FALSE(wording({0, 2406, 0}).empty());
}

// The hint offered by the help word's own procedure ends the exchange with
// no question left waiting (and its mark set).
TEST_F(Phases, HelpWordsHintLeavesNoQuestion) {
    fresh_world(PLACE_LAKESIDE_CHAMBER);
    set_ref(VAR_PROMPT_TEXT, 3386);
    value[VAR_QUESTION] = Q_HELP_CONFIRM;
    const outcome o = read("yes");
    EXPECT_EQ(o.texts, (texts{HINT}));
    EXPECT_EQ(o.loop, 1);
    EXPECT_EQ(value[VAR_QUESTION], Q_NONE);
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_BAUBLE_PAID));
    EXPECT_EQ(value[VAR_PENALTY_POINTS], 10);
    EXPECT_FALSE(wording({0, 3387, 0}).empty());
}

// At the three-way chamber the hint never clears its own mark: the offer
// there is always 1912, never 2003, so the place's flag is set again after
// each hint; but a hint bought is not offered again.
TEST_F(Phases, ThreeWayChambersHintStaysOnOffer) {
    help_world(PLACE_THREE_WAY_CHAMBER);
    call(p405);
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 1912);
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_CHAMBER_HINT_OFFERED));
    read("yes");
    read("yes");
    EXPECT_TRUE(bitest(PLACE_THREE_WAY_CHAMBER, PFLAG_HINT_AVAILABLE));
    EXPECT_TRUE(bitest(VAR_GAME_FLAGS_2, VFLAG_GAME_FLAGS_2_CHAMBER_HINT_OFFERED));
    for (const char *command : {"look", "help"}) {
        const outcome o = call(p405, command);
        EXPECT_TRUE(o.texts.empty()) << command;
        EXPECT_EQ(value[VAR_PROMPT_TEXT], 0) << command;
        EXPECT_EQ(value[VAR_QUESTION], Q_NONE) << command;
    }
}

// A hint once bought is never offered, nor charged, again: the upper
// chamber offers its hint whenever the firefly is about (its procedure
// sets the place's flag anew each turn), by the help word or unasked. The
// next hint of a place (the lizard's second) is offered still; the
// griffin's in the end game is another hint than before it.
TEST_F(Phases, AHintBoughtIsNotSoldAgain) {
    help_world(PLACE_UPPER_CHAMBER);
    set_location(OBJ_FIREFLY, PLACE_UPPER_CHAMBER);
    call(p405, "help");
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 1306);
    read("yes");
    read("yes");
    EXPECT_EQ(value[VAR_PENALTY_POINTS], 10);
    EXPECT_FALSE(bitest(PLACE_UPPER_CHAMBER, PFLAG_HINT_AVAILABLE));
    call(p59, "listen");  // the firefly about: the flag set again
    ASSERT_TRUE(bitest(PLACE_UPPER_CHAMBER, PFLAG_HINT_AVAILABLE));
    for (const char *command : {"look", "help"}) {
        EXPECT_TRUE(call(p405, command).texts.empty()) << command;
        EXPECT_EQ(value[VAR_QUESTION], Q_NONE) << command;
    }
    // The wand carried: the other hint about the firefly is for sale.
    carry(OBJ_WAND);
    call(p405);
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 1304);
    EXPECT_EQ(value[VAR_QUESTION], Q_HELP_OFFER);

    // The lizard: its first hint bought, its second is offered.
    help_world(PLACE_HALL_OF_WAYS);
    set_location(OBJ_LIZARD, PLACE_HALL_OF_WAYS);
    call(p405);
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 1308);
    read("yes");
    read("yes");
    call(p405);
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 2071);
    read("yes");
    read("yes");
    EXPECT_EQ(value[VAR_PENALTY_POINTS], 20);
    // Its first offer comes round again (the mark of the first hint is
    // cleared by the second), but it is bought already.
    EXPECT_TRUE(call(p405).texts.empty());

    // The griffin: bought before the end game, its end-game hint is new.
    help_world(PLACE_DEPOSIT);
    set_location(OBJ_GRIFFIN, PLACE_DEPOSIT);
    call(p405);
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 2404);
    read("yes");
    const outcome hint = read("yes");
    EXPECT_EQ(hint.texts, (texts{HINT}));
    EXPECT_TRUE(call(p405).texts.empty());
    value[VAR_PHASE] = PHASE_END_GAME;
    bitmod('s', PLACE_DEPOSIT, PFLAG_HINT_AVAILABLE);
    call(p405);
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 2404);
    read("yes");
    read("yes");
    EXPECT_EQ(value[VAR_PROMPT_TEXT], 2405);
    bitmod('s', PLACE_DEPOSIT, PFLAG_HINT_AVAILABLE);
    EXPECT_TRUE(call(p405).texts.empty());
}

}  // namespace
