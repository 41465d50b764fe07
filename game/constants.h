#pragma once

// Names of the game's entities, flags and questions.

// Dropped aliases:
//   VAR_ATTACK_HIT_CHANCE is variable 1210, named VAR_ATTACK_ESCAPE_CHANCE here.
//   WORD_FILL is word 790, named WORD_CONSUME_LIQUID here (WORD_FILL_VESSEL is 796).

// Built-in flags of every refno up to the last word.
constexpr int FLAG_IS_OBJECT = 0;                       // set exactly on objects 3..194
constexpr int FLAG_IS_PLACE = 1;                        // set exactly on places 195..703
constexpr int FLAG_IS_WORD = 2;                         // set exactly on words 704..1143

// Objects.
constexpr int OBJ_ALL = 3;                              // the word for every object
constexpr int OBJ_CHEST = 4;                            // the chest
constexpr int OBJ_IMP = 5;                              // the imp
constexpr int OBJ_LOCKED_GATE = 6;                      // the gate below the surface; state 1 open
constexpr int OBJ_DOOR = 8;                             // the door
constexpr int OBJ_LIZARD = 9;                           // the lizard
constexpr int OBJ_PANE = 12;                            // the pane
constexpr int OBJ_PLANT = 13;                           // the plant
constexpr int OBJ_GLIMMER = 16;                         // the glimmer
constexpr int OBJ_RUNE_SLAB = 19;                       // the rune slab
constexpr int OBJ_WATCHER = 26;                         // the watcher
constexpr int OBJ_SPIRIT = 28;                          // the spirit
constexpr int OBJ_FERRY = 29;                           // the ferry
constexpr int OBJ_AUTOMATON = 35;                       // the automaton
constexpr int OBJ_VAULT_DOOR = 36;                      // the vault door
constexpr int OBJ_LYNX = 39;                            // the lynx
constexpr int OBJ_LIGHT_REFILL = 40;                    // gives the light source new power; state 1 ready, 3 used up
constexpr int OBJ_DAGGER = 54;                          // the dagger
constexpr int OBJ_URN = 56;                             // the urn
constexpr int OBJ_SHARDS = 57;                          // the shards
constexpr int OBJ_CLOTH = 63;                           // the cloth
constexpr int OBJ_COLLAR = 66;                          // the collar
constexpr int OBJ_JEWEL = 67;                           // the jewel
constexpr int OBJ_LADDER = 78;                          // the ladder
constexpr int OBJ_WATERSKIN = 84;                       // the waterskin
constexpr int OBJ_GRIFFIN = 85;                         // the griffin
constexpr int OBJ_LIQUID_4 = 87;                        // liquid held in a vessel whose state equals this object's value
constexpr int OBJ_WANDERER = 88;                        // character that moves on its own and keeps away from light
constexpr int OBJ_SPRITE = 91;                          // the sprite
constexpr int OBJ_WINDER = 92;                          // the winder
constexpr int OBJ_EEL = 94;                             // the eel
constexpr int OBJ_GRILLE = 98;                          // the grille
constexpr int OBJ_HEADING = 102;                        // object whose state is a compass heading 1..8
constexpr int OBJ_OPENER = 106;                         // must be carried to open the locked gate
constexpr int OBJ_LIGHT_SOURCE = 107;                   // the player's light
constexpr int OBJ_FIREFLY = 109;                        // the firefly
constexpr int OBJ_WAND = 110;                           // the wand
constexpr int OBJ_ROD = 112;                            // the rod
constexpr int OBJ_BREAD = 118;                          // the bread
constexpr int OBJ_VESSEL_MEDIUM = 119;                  // the medium vessel
constexpr int OBJ_LIQUID_1 = 120;                       // liquid held in a vessel in state 3
constexpr int OBJ_LIQUID_2 = 121;                       // liquid held in a vessel in state 4
constexpr int OBJ_LIQUID_3 = 122;                       // liquid held in a vessel in state 5
constexpr int OBJ_VESSEL_SMALL = 123;                   // the small vessel
constexpr int OBJ_AXE = 124;                            // the axe
constexpr int OBJ_SWORD = 125;                          // the sword
constexpr int OBJ_FLASK = 127;                          // the flask
constexpr int OBJ_HONEYCAKE = 128;                      // the honeycake
constexpr int OBJ_FOLLOWER = 130;                       // character that follows the player
constexpr int OBJ_RAG = 132;                            // the rag
constexpr int OBJ_VESSEL_LARGE = 136;                   // the large vessel
constexpr int OBJ_BAIT = 138;                           // the bait
constexpr int OBJ_CREEPER = 139;                        // the creeper
constexpr int OBJ_TENDRILS = 140;                       // the tendrils
constexpr int OBJ_FRUIT = 141;                          // the fruit
constexpr int OBJ_VASE = 144;                           // the vase
constexpr int OBJ_TORCH = 145;                          // the torch
constexpr int OBJ_FUNNEL = 148;                         // the funnel
constexpr int OBJ_BUNDLE = 151;                         // the bundle
constexpr int OBJ_SNAG = 153;                           // the snag
constexpr int OBJ_HOARD_DOORS = 161;                    // the doors of the hoard
constexpr int OBJ_TRAP = 162;                           // the trap
constexpr int OBJ_HOURGLASS = 163;                      // the hourglass
constexpr int OBJ_GATE = 164;                           // gate shared with places 478 and 479; 1 open, 0 closed
constexpr int OBJ_PRONOUN = 166;                        // its value is the object a pronoun stands for
constexpr int OBJ_ALL_SCORING = 168;                    // the word for every scoring object
constexpr int OBJ_ATTACKER = 193;                       // character that attacks the player and carries things off
constexpr int OBJ_GIANT = 194;                          // the giant

// Places.
constexpr int PLACE_START = 195;                        // the start place
constexpr int PLACE_DEPOSIT = 200;                      // where scoring objects are delivered
constexpr int PLACE_INTRO = 302;                        // the introduction place
constexpr int PLACE_HOARD_DOOR = 472;                   // the doors of the hoard
constexpr int PLACE_HOARD = 473;                        // where the attacker keeps what it takes
constexpr int PLACE_HOARD_GALLERY = 474;                // the hoard gallery
constexpr int PLACE_WELL_HEAD = 475;                    // the well head
constexpr int PLACE_GATEHOUSE = 478;                    // the gatehouse
constexpr int PLACE_YARD = 479;                         // the yard beyond the gate
constexpr int PLACE_RUNE_DOOR = 575;                    // the rune door; its value is 1 while the door stands open
constexpr int PLACE_BEYOND_RUNE_DOOR = 576;             // beyond the rune door; its value is 1 while the way back is open
constexpr int PLACE_HOLDING = 700;                      // objects parked for a while
constexpr int PLACE_OFFSTAGE = 701;                     // objects out of play; the player before the first turn
constexpr int PLACE_GONE = 702;                         // destroyed objects and the dead player
constexpr int PLACE_CARRIED = 703;                      // objects carried by the player

// Words.
constexpr int WORD_LITANY_FIRST = 705;                  // first word of the Litany; its words run 705..721 in order
constexpr int WORD_MAGIC_TRAVEL_1 = 706;                // first magic travel word
constexpr int WORD_MAGIC_TRAVEL_3 = 707;                // third magic travel word
constexpr int WORD_MAGIC_TRAVEL_2 = 710;                // second magic travel word
constexpr int WORD_SEQ_4 = 716;                         // fourth word of the magic sequence
constexpr int WORD_SEQ_3 = 717;                         // third word of the magic sequence
constexpr int WORD_SEQ_2 = 718;                         // second word of the magic sequence
constexpr int WORD_SEQ_1 = 719;                         // first word of the magic sequence
constexpr int WORD_LITANY_LAST = 721;                   // last word of the Litany
constexpr int WORD_AGAIN = 724;                         // repeat the last command
constexpr int WORD_SAVE = 725;                          // save the game
constexpr int WORD_RESTORE = 726;                       // restore a saved game
constexpr int WORD_SAY = 730;                           // speak the literal rest of the line
constexpr int WORD_LINE_WIDTH = 732;                    // console line length setting
constexpr int WORD_PAGE_LENGTH = 733;                   // console page length setting
constexpr int WORD_MARGIN = 734;                        // console margin setting
constexpr int WORD_UNDO = 738;                          // undo commands
constexpr int WORD_REDO = 739;                          // redo undone commands
constexpr int WORD_NORTH = 745;                         // north; the compass words run 745..752 clockwise from here
constexpr int WORD_NORTHEAST = 746;                     // north-east
constexpr int WORD_EAST = 747;                          // east
constexpr int WORD_SOUTHEAST = 748;                     // south-east
constexpr int WORD_SOUTH = 749;                         // south
constexpr int WORD_SOUTHWEST = 750;                     // south-west
constexpr int WORD_WEST = 751;                          // west
constexpr int WORD_NORTHWEST = 752;                     // north-west; the last compass word
constexpr int WORD_UP = 754;                            // up
constexpr int WORD_DOWN = 755;                          // down
constexpr int WORD_IN = 757;                            // in, enter
constexpr int WORD_OUT = 758;                           // out, exit
constexpr int WORD_GO = 759;                            // go
constexpr int WORD_BACK = 761;                          // go back
constexpr int WORD_CROSS = 763;                         // cross, follow
constexpr int WORD_TAKE = 765;                          // take
constexpr int WORD_DROP = 766;                          // drop
constexpr int WORD_OPEN = 767;                          // open
constexpr int WORD_CLOSE = 769;                         // close
constexpr int WORD_ON = 777;                            // switch on
constexpr int WORD_OFF = 778;                           // switch off
constexpr int WORD_LIGHT = 779;                         // light
constexpr int WORD_EXTINGUISH = 780;                    // put out
constexpr int WORD_CONSUME_LIQUID = 790;                // take a liquid in, from a source or a vessel
constexpr int WORD_FILL_VESSEL = 796;                   // fill a carried vessel at a liquid source
constexpr int WORD_RECHARGE = 799;                      // give the light source new power
constexpr int WORD_LOOK = 822;                          // look
constexpr int WORD_QUIT = 823;                          // quit; also declines an answer
constexpr int WORD_MODE_BRIEF_ALL = 824;                // brief descriptions everywhere
constexpr int WORD_MODE_BRIEF_VISITED = 825;            // brief descriptions of visited places
constexpr int WORD_MODE_LONG_ALL = 826;                 // long descriptions everywhere
constexpr int WORD_HELP = 832;                          // ask for a paid hint
constexpr int WORD_INVENTORY = 844;                     // list what is carried
constexpr int WORD_SCORE = 845;                         // report the score
constexpr int WORD_CLIMB = 848;                         // climb
constexpr int WORD_ACCEPT = 856;                        // accepts an answer
constexpr int WORD_DECLINE = 857;                       // declines an answer
constexpr int WORD_DWARVISH_ON = 866;                   // turn the alternate wording on
constexpr int WORD_DWARVISH_OFF = 867;                  // turn the alternate wording off
constexpr int WORD_JUSTIFY = 870;                       // console justification setting
constexpr int WORD_CRACK = 888;                         // crack
constexpr int WORD_LOOKOUT = 891;                       // lookout
constexpr int WORD_HOLE = 893;                          // hole
constexpr int WORD_PASSAGE = 897;                       // passage: with 898, the onward words
constexpr int WORD_TUNNEL = 898;                        // tunnel: with 897, the onward words
constexpr int WORD_STREAM = 899;                        // stream, river
constexpr int WORD_CRAWL = 900;                         // crawl
constexpr int WORD_OPENING = 902;                       // opening
constexpr int WORD_CLIFF = 921;                         // cliff
constexpr int WORD_WALL = 936;                          // wall
constexpr int WORD_ECHO = 937;                          // echo
constexpr int WORD_TOGGLE_LIGHT = 938;                  // toggle the light source
constexpr int WORD_WATERS = 950;                        // waters
constexpr int WORD_RAMP = 1001;                         // ramp
constexpr int WORD_ROCK = 1130;                         // rock, boulder
constexpr int WORD_FLOOR = 1137;                        // floor, ground
constexpr int WORD_EXCEPT = 1139;                       // starts the except list of an all-command
constexpr int WORD_LIST_SEPARATOR = 1140;               // makes the next separator a comma
constexpr int WORD_COMMAND_SEPARATOR = 1142;            // makes the next separator a semicolon

// Variables.
constexpr int VAR_STATUS_WORD = 0;                      // scratch slot every condition is computed into
constexpr int VAR_ARG1 = 1144;                          // the command's first word
constexpr int VAR_ARG2 = 1145;                          // the command's second word
constexpr int VAR_HERE = 1146;                          // the player's place
constexpr int VAR_THERE = 1147;                         // the player's previous place
constexpr int VAR_DROP_PLACE = 1148;                    // where a put-down object lands
constexpr int VAR_DROP_TEXT = 1149;                     // text said when an object is put down
constexpr int VAR_LANDING_PLACE = 1150;                 // where a thrown or sent object lands
constexpr int VAR_LANDING_TEXT = 1151;                  // text said when an object lands
constexpr int VAR_DROP_TEXT_MODE = 1152;                // how the drop texts are said
constexpr int VAR_WORK_VALUE = 1153;                    // the grid place's state (519..543); the creature that answers
constexpr int VAR_LOOP_OBJECT = 1154;                   // loop variable over objects
constexpr int VAR_WORK_PLACE = 1155;                    // loop variable over places
constexpr int VAR_PROMPT_TEXT = 1156;                   // prompt of the pending question
constexpr int VAR_WORK_WORD = 1157;                     // a word a text names (marked): push, pull, the summit word
constexpr int VAR_HOLD_CHANCE = 1158;  // percent chance that a direction word at place 295 keeps the player there
constexpr int VAR_RETURN_PLACE = 1159;                  // where the closet's exit leads back to
constexpr int VAR_HUB_ORIGIN = 1160;                    // place the player came from when last arriving at the hub
constexpr int VAR_MORE_TEXT_NEXT = 1161;                // next text of a run of texts shown in parts
constexpr int VAR_MORE_TEXT_LAST = 1162;                // last text of that run
constexpr int VAR_WANDERER_FALLBACK = 1163;             // where the wanderer falls back to, and came from last
constexpr int VAR_SPELL_WORD = 1164;                    // word a spell object reacts to
constexpr int VAR_PASSAGE_TEXT = 1165;                  // message of the magic-travel moves
constexpr int VAR_HOARD_PICK = 1166;                    // object reserved at the hoard; 0 none
constexpr int VAR_GIANT_TRADE_INCENSE = 1167;           // the incense test at the giant's first trade; -1 none, 2 after
constexpr int VAR_ENTRY_REMARK = 1168;                  // set on entering the first region from the surface
constexpr int VAR_HERE_COPY = 1169;                     // place the player lingers in
constexpr int VAR_SCORE_DEDUCTION = 1170;               // points deducted from the score
constexpr int VAR_SCORE_NET = 1171;                     // score after deductions
constexpr int VAR_EXCHANGE_STATE = 1172;                // state of the exchange; 2 suspends deductions, 3 gives a bonus
constexpr int VAR_CALLED_OBJECT = 1173;                 // the object that came to the call in the end game; 0 none
constexpr int VAR_HINTS_BOUGHT = 1174;                  // the paid hints bought, a bit each (p405's record)
constexpr int VAR_HINTS_BOUGHT_2 = 1175;                // the rest of them
constexpr int VAR_COMMAND_STATUS = 1178;                // word count of the command, or a parser code
constexpr int VAR_GAME_FLAGS = 1179;                    // game event flags
constexpr int VAR_QUESTION = 1180;                      // number of the pending question; 0 none
constexpr int VAR_LIGHT_POWER = 1181;                   // remaining power of the light source
constexpr int VAR_CARRIED_COUNT = 1187;                 // number of objects carried
constexpr int VAR_DEATHS = 1188;                        // deaths so far
constexpr int VAR_PENALTY_POINTS = 1189;                // points charged for help
constexpr int VAR_SCORE = 1190;                         // gross score
constexpr int VAR_SCORE_MAX = 1191;                     // attainable maximum score
constexpr int VAR_UNDO_RESULT = 1192;                   // result of undo or redo; negative: undo off
constexpr int VAR_TURNS = 1193;                         // turns played
constexpr int VAR_ARRIVALS = 1194;                      // arrivals counted
constexpr int VAR_MAGIC_STEP = 1195;                    // step of the magic-word sequence
constexpr int VAR_THEFT_SCALE = 1196;                   // how often the attacker follows
constexpr int VAR_PHASE_TIMER = 1197;                   // turns until the scheduler next runs
constexpr int VAR_PHASE = 1198;                         // game phase 0..9
constexpr int VAR_SEQUENCE_TEXT = 1199;                 // what the magic-word sequence says next (a text, marked)
constexpr int VAR_SPELL_ACK = 1200;  // what a word of the magic sequence says when it is in step (a text, marked)
constexpr int VAR_TURNS_AT_ONE_PLACE = 1201;            // turns at one place; help sets it to 1 at least, an offer to 0
constexpr int VAR_CARRY_LIMIT = 1202;                   // how many objects may be carried
constexpr int VAR_STRENGTH_TURN = 1203;                 // the turn the honeycake's strength wears off (object 128's return)
constexpr int VAR_SENTINEL_COUNTDOWN = 1204;            // counts down the sentinel's move through its states 1..3
constexpr int VAR_INCENSE_WAIT = 1205;                  // countdown of the lit incense while it is carried
constexpr int VAR_PHASE_PERIOD = 1206;                  // the scheduler's last period: a copy of VAR_PHASE_TIMER
constexpr int VAR_LITANY_COUNT = 1207;                  // words of the Litany said in order at place 302 so far
constexpr int VAR_ATTACK_CHANCE = 1209;                 // percent chance of the attacker striking when no move was made
constexpr int VAR_ATTACK_ESCAPE_CHANCE = 1210;          // percent chance of escaping the attacker
constexpr int VAR_GO_WEST_COUNT = 1211;                 // commands holding both word 751 and WORD_GO
constexpr int VAR_REFUSED_WAY = 1212;                   // the last way refused by a closed exit
constexpr int VAR_WAY_LET_THROUGH = 1213;               // a way let through once without the test
constexpr int VAR_HAZARD_LEVEL = 1214;                  // hazard level; the player dies at 7
constexpr int VAR_ATTACKER_FELLED = 1215;               // an aim felled the attacker; lasts to the second turn start
constexpr int VAR_LAST_PROGRESS_HINT = 1216;            // the progress hint given last
constexpr int VAR_GAME_FLAGS_2 = 1217;                  // more game event flags
constexpr int VAR_GAME_FLAGS_3 = 1218;                  // more game event flags
constexpr int VAR_RING_REMARKS = 1219;                  // its flags 0..2: the ring walk's remarks 2414..2416 made
constexpr int VAR_LOOK_COUNTER = 1220;                  // one-word looks made right after a move, up to 25
constexpr int VAR_GALLERY_TURNS = 1221;                 // turns added to every way on in the turning gallery, 0..7
constexpr int VAR_GALLERY_BACK_WAY = 1222;              // the way on of place 335 when the player turned back there
constexpr int VAR_GALLERY_SIDE_WAY = 1223;              // the side way out of place 347; 0 not yet fixed
constexpr int VAR_DIRECTION_WORD = 1224;                // compass word of the move being made; 0 none
constexpr int VAR_FUSE_BURN_CHANCE = 1241;              // percent more chance that the lit fuse in hand burns on
constexpr int VAR_HINT_NUMBER = 1242;                   // unsolicited hint chosen; its flags mark hints given
constexpr int VAR_HINT_TIMER = 1243;                    // turns until the next unsolicited hint
constexpr int VAR_GIANT_COUNTDOWN = 1244;               // turns until the giant's next change of state
constexpr int VAR_OUTLET_COUNTDOWN = 1245;              // turns until the outlet at the sluice shows; -1 done
constexpr int VAR_RESERVE = 1246;                       // the player's reserve, raised by taking liquid in
constexpr int VAR_WORLD_BUILT = 1247;                   // 1 from the start of a game; nothing reads it
constexpr int VAR_THEFT_TIMER = 1248;                   // turns to the next theft event
constexpr int VAR_REFUSED_DIRECTION = 1249;             // compass word refused at place 544; -1 none
constexpr int VAR_STAY_CHANCE = 1250;                   // percent chance that a compass move stays put
constexpr int VAR_VESSEL = 1251;                        // vessel in use for the command; 0 none
constexpr int VAR_SIPS = 1252;                          // tastes of the ale
constexpr int VAR_RESULT = 1253;                        // result returned by a procedure
constexpr int VAR_PRONOUN_BEFORE = 1254;                // the pronoun's object before this command
constexpr int VAR_QUIET_EMPTY = 1255;                   // silences the next emptying of a vessel
constexpr int VAR_VESSEL_STATE = 1256;                  // work copy of the state of a vessel emptied or a thing drunk
constexpr int VAR_REMEMBERED_PLACE = 1257;              // put back into VAR_THERE after a bounce
constexpr int VAR_WORK_SET = 1258;                      // the previous place's closed set, masked
constexpr int VAR_WORK_BIT = 1259;                      // the bit of the way taken
constexpr int VAR_TURNS_SINCE_SHUFFLE = 1260;           // turns since the shifting exits were last drawn, 0..7
constexpr int VAR_SCORING_CARRIED = 1261;               // scoring objects carried, counted once
constexpr int VAR_DWARVISH = 1262;                      // alternate wording on
constexpr int VAR_ARG3 = 1263;                          // code that ended an except list

// Texts that the code of several places, or a text's own value or variant,
// ties to a role. Other texts are written as numbers (`make refno N=2903`).
constexpr int TEXT_NOTHING = 1264;                      // a text that says nothing
constexpr int TEXT_GRILLE_SIDE = 1740;                  // which way the player goes past the grille: 0 out, 1 in
constexpr int TEXT_LAMP_IN_NARROW_WAY = 2461;           // its value: the lamp was carried through
constexpr int TEXT_DOOR_SHUTS = 2499;                   // its variant: shut while being opened
constexpr int TEXT_SQUEEZE = 2633;  // trying to squeeze past the grille; its counter counts the tries
constexpr int TEXT_CLOSED_WAY = 3207;                   // one closed way in a list of them, named by its bit
constexpr int TEXT_WAY_LEADS_TWO_WAYS = 3483;           // a way that leads two ways: 0 names it, 1 joins the two
constexpr int TEXT_WHICH_WAY = 3502;                    // ... and asks which
constexpr int TEXT_WORN_PAST_READING = 3498;            // a writing too worn to read
constexpr int TEXT_NOTHING_UNDER_OR_BEHIND = 3503;      // looking under (0) or behind (1) a thing of no kind
constexpr int TEXT_LOOK_UNDER_WHAT = 3500;              // "under" or "behind" alone: variant 0 under, 1 behind

// Object flags.
constexpr int OFLAG_PORTABLE = 3;                       // can be carried
constexpr int OFLAG_SEEN = 4;                           // the player has seen it
constexpr int OFLAG_SCORING = 5;                        // counts for the score
constexpr int OFLAG_TWO_PLACES = 6;                     // present at two places
constexpr int OFLAG_TAKEN_REACTS = 7;                   // reacts when it is next taken
constexpr int OFLAG_ADDRESSABLE = 8;                    // can be spoken to
constexpr int OFLAG_OPENABLE = 9;                       // can be opened
constexpr int OFLAG_FIXTURE = 10;                       // fixed in place
constexpr int OFLAG_SECOND_WORDING = 11;                // a text of its fall, landing or loss takes its second wording
constexpr int OFLAG_NOT_COUNTED = 12;                   // not counted against the carry limit
constexpr int OFLAG_BLOCKS_PASSAGE = 15;                // blocks some passages
constexpr int OFLAG_LIGHTABLE = 16;                     // can be lit
constexpr int OFLAG_NO_TRANSPORT = 17;                  // not to be transported
constexpr int OFLAG_THEFT_CANDIDATE = 18;               // before the end game: the theft being drawn may take it
constexpr int OFLAG_CAME_TO_CALL = 18;                  // in the end game: it has come to the player once
// Flags 13, 14 and 15 of single objects: a flag number means what each object
// makes of it; the objects are named in the comment.
// Of the imp (5): in the chest when the player came; it may peer out once.
constexpr int OFLAG_IMP_MAY_PEER = 13;
constexpr int OFLAG_HATCH_REFUSED_TOLD = 13;            // of the locked gate (6): why it will not open has been told
constexpr int OFLAG_RIFT_REMEMBERED = 13;               // of the rift (10): lets the idly waved wand shower sparks
constexpr int OFLAG_MIRROR_WAVED_AT = 13;               // of the mirror (17): waved at; its remark comes in two turns
constexpr int OFLAG_MIRROR_REMARK_DUE = 14;             // of the mirror (17): its remark is due this turn
constexpr int OFLAG_PHANTOM_LURKING = 13;               // of the phantom (20): it found nothing to take and lurks
constexpr int OFLAG_KEEPER_CHEATED = 13;                // of the keeper (23): the statuette he took was fetched back
constexpr int OFLAG_SPIRIT_FREED = 13;                  // of the spirit (28): it has been let out of the vial
// Of the spirit (28): its thanks have come, or it heard its word.
constexpr int OFLAG_SPIRIT_HEARD = 14;
constexpr int OFLAG_VAULT_DOOR_SPOKEN_RIGHT = 13;       // of the vault door (36): its word was said
constexpr int OFLAG_BEACON_LIGHTING_TOLD = 13;          // of the beacon (45): its first lighting has been told
constexpr int OFLAG_FUSE_BURNED_ON = 13;                // of the fuse (46): it burned on this turn in the hand
constexpr int OFLAG_FUSE_LIGHTING_TOLD = 14;            // of the fuse (46): its first lighting has been told
constexpr int OFLAG_STATUETTE_PAID = 13;                // of the statuette (53): it paid the toll keeper
constexpr int OFLAG_STATUETTE_KEPT = 14;                // of the statuette (53): the keeper keeps it for good
constexpr int OFLAG_CLOTH_BEATEN = 13;                  // of the cloth (63): it has been beaten
constexpr int OFLAG_CLOTH_AWAKE = 14;                   // of the cloth (63): it has woken
constexpr int OFLAG_GRIFFIN_WAITS = 13;                 // of the griffin (85): its patience, first flag
constexpr int OFLAG_GRIFFIN_RESTLESS = 14;              // of the griffin (85): its patience, second flag
// Of the winder (92): its maker's mark was read, or it was put down.
constexpr int OFLAG_WINDER_READ = 13;
constexpr int OFLAG_EEL_BY_THE_EDGE = 13;               // of the eel (94): "down" from the pool stair reaches the edge
constexpr int OFLAG_EEL_STIRRED = 14;                   // of the eel (94): the upstream pool is churned up
constexpr int OFLAG_INCENSE_SEEN_LIT = 13;              // of the incense (95): it was seen burning
constexpr int OFLAG_GRILLE_PASSED = 13;                 // of the grille (98): the funnel took the player past it
constexpr int OFLAG_SUNSTONE_SET_DOWN = 13;             // of the sunstone (100): seen resting where it was set down
constexpr int OFLAG_HEADING_SWING_TOLD = 13;            // of the heading (102): its swing to the north-west was told
// Of the heading (102): carried in the leap from the lower slope.
constexpr int OFLAG_HEADING_LEAPT = 14;
// Of the wick, the winder, the waterskin, the urn and the medallion (55, 92,
// 84, 56, 111): it was tried with the nectar.
constexpr int OFLAG_TRIED_WITH_NECTAR = 14;
// Of the water (120), which keeps the reserve's warnings: a move since the last
// drain makes the next count the load.
constexpr int OFLAG_LIQUID_1_MOVED = 13;
constexpr int OFLAG_BAIT_CRUMBLED = 13;                 // of the bait (138): it crumbled here since the last move
constexpr int OFLAG_ATTACKER_MISSES_NEXT = 13;          // of the prowler (193): his next blow misses
// Of the prowler (193): he was splashed, fed or called by the horn; his blows
// are harder to escape.
constexpr int OFLAG_ATTACKER_ROUSED = 14;
constexpr int OFLAG_ATTACKER_BARRED_WAY = 15;           // of the prowler (193): he has just put the player back
constexpr int OFLAG_GIANT_WARNED = 13;                  // of the giant (194): his warning has been given
// Of the giant (194): set on each arrival and when the cask is offered; the
// exchange at the bluff acts once.
constexpr int OFLAG_GIANT_TRADE_DUE = 15;
// Of the casket (115), in the end game: its reading has been paid for.
constexpr int OFLAG_CASKET_PAID_FOR = 15;
// In the end game, of the vessel, the plant, the creeper, the casket, the wand,
// the lamp and the prowler (119, 13, 139, 115, 110, 107, 193): it comes when
// called at the eyrie.
constexpr int OFLAG_COMES_TO_EYRIE = 13;
// In the end game, of the rod, the lizard, the jar, the firefly and the cushion
// (112, 9, 108, 109, 113): it comes when called at the watchpost.
constexpr int OFLAG_COMES_TO_WATCHPOST = 14;

// Place flags.
constexpr int PFLAG_LIT = 3;                            // lit without a light source
constexpr int PFLAG_VISITED = 4;                        // the player has been here
constexpr int PFLAG_CREATURE_FREE = 5;                  // characters keep away from here
constexpr int PFLAG_NO_BACK = 6;                        // no way back to the previous place
constexpr int PFLAG_OPEN_AIR = 7;                       // under the open sky (headings checked, falls only stumbles)
constexpr int PFLAG_HINT_AVAILABLE = 8;                 // a hint may be offered here
constexpr int PFLAG_HINT_DECLINED = 9;                  // a hint offer was declined here
constexpr int PFLAG_MAZE = 10;                          // part of a maze
// A dead end: a maze keeps its way back, and the prowler standing in it bars
// the way out.
constexpr int PFLAG_DEAD_END = 11;
constexpr int PFLAG_HAZARD = 12;                        // hazardous place
constexpr int PFLAG_EXTRA_REMARK = 13;                  // description followed by text 1375 (a liquid poured out here)
// Too cramped to spread the cloth out; the word for a chamber asks which one.
constexpr int PFLAG_CRAMPED = 14;
// The place's value holds its closed-exit set; nothing can be put down here.
constexpr int PFLAG_SHIFTING_EXITS = 15;
constexpr int PFLAG_LIQUID_SOURCE = 17;                 // a liquid can be taken here
// Under a roof among the open-air places: no sky, no heading, and a freed
// firefly stays.
constexpr int PFLAG_ROOFED = 18;
// Flag 16 of single places, as each of them uses it; the places are named in
// the comment.
// Of the introduction place (302): the nudge to begin was given.
constexpr int PFLAG_INTRO_NUDGED = 16;
// Of the changing room and the lookout point (318, 627): the wand has carried
// the player from here before.
constexpr int PFLAG_WAND_LEFT_FROM = 16;
// Of the well head and the south thicket (475, 486): the narrow way has been
// crossed from here.
constexpr int PFLAG_CROSSED = 16;
constexpr int PFLAG_MIRE_TOLD = 16;                     // of the mire (544): its first remark has been made
constexpr int PFLAG_CLIFF_TOP_DESCENT_SEEN = 16;        // of the cliff top (569): the way down was looked at
// Of the summit (593): its first climb, told in full, is to come.
constexpr int PFLAG_SUMMIT_UNCLIMBED = 16;
constexpr int PFLAG_STREAM_RUN_REMARK_DUE = 16;         // of the stream runs (636, 637): the water's remark is due

// Flags of variables, by the variable they belong to.
// VAR_COMMAND_STATUS:
constexpr int VFLAG_COMMAND_STATUS_MOVED = 0;           // the player moved since the last command
constexpr int VFLAG_COMMAND_STATUS_BRIEF_VISITED = 1;   // brief descriptions of visited places
constexpr int VFLAG_COMMAND_STATUS_BRIEF_ALL = 2;       // brief descriptions everywhere
constexpr int VFLAG_COMMAND_STATUS_ORPHAN = 5;          // the command lacked its partner word
constexpr int VFLAG_COMMAND_STATUS_CARRIED_CHANGED = 6; // the set of carried objects changed
constexpr int VFLAG_COMMAND_STATUS_EVENT = 7;           // a world event was told this turn
constexpr int VFLAG_COMMAND_STATUS_LIGHT = 8;           // there is light here
constexpr int VFLAG_COMMAND_STATUS_NOVICE_HINT = 10;    // give the novice hint on an unknown word
// VAR_QUESTION:
constexpr int VFLAG_QUESTION_REPLIED = 1;               // a reply list has handed on the command
constexpr int VFLAG_QUESTION_REPLIED_2 = 2;             // a reply list has handed on the command, second marker
constexpr int VFLAG_QUESTION_ARRIVED = 3;               // the player arrived at this place this turn
constexpr int VFLAG_QUESTION_FRESH_LINE = 4;            // a new input line was read
// VAR_UNDO_RESULT:
constexpr int VFLAG_UNDO_RESULT_ON = 4;                 // the player has switched undo on
constexpr int VFLAG_UNDO_RESULT_SHORT = 5;              // fewer commands undone or redone than asked
constexpr int VFLAG_UNDO_RESULT_INVENTORY = 6;          // the carried objects changed
constexpr int VFLAG_UNDO_RESULT_BAD_COUNT = 7;          // the count given was not a number
// VAR_COMMAND_STATUS, set by the wand's trip to the changing room:
constexpr int VFLAG_COMMAND_STATUS_TERRACE_REMARK_DUE = 12; // the terraces' remark on the vessels is due
// VAR_QUESTION, at the introduction:
constexpr int VFLAG_QUESTION_BEGUN = 0;                 // the player chose to begin; declining then wishes luck
// VAR_ATTACKER_FELLED:
constexpr int VFLAG_ATTACKER_FELLED_AGED = 0;           // a turn start has passed since the prowler was felled
// VAR_HINT_NUMBER: the unsolicited hints given by other means than the offer.
constexpr int VFLAG_HINT_NUMBER_ORB = 4;                // hint 4: the orb has told it
constexpr int VFLAG_HINT_NUMBER_LAMP_WORD = 8;          // hint 8: the lamp word's hint is given
constexpr int VFLAG_HINT_NUMBER_FUSE = 10;              // hint 10: the burning fuse has told it
// VAR_LITANY_COUNT: the two interjections of the Litany at the timeless
// chamber (302), beside the count of its words said in order.
constexpr int VFLAG_LITANY_COUNT_REFLECT_JUST_SAID = 0; // "reflect" was said on the command just before
constexpr int VFLAG_LITANY_COUNT_WIRRETH_JUST_SAID = 1; // the far end's word was said on the command just before
constexpr int VFLAG_LITANY_COUNT_REFLECT_SAID = 5;      // "reflect" has been said once in its place
constexpr int VFLAG_LITANY_COUNT_WIRRETH_SAID = 6;      // the far end's word has been said once in its place
// VAR_GAME_FLAGS:
// The wraith's countdown runs (p848 each turn); a death clears it.
constexpr int VFLAG_GAME_FLAGS_WRAITH_COUNTING = 0;
constexpr int VFLAG_GAME_FLAGS_ONE_TIME_EVENT_USED = 1; // the one-time event (p220) is used up
// The vault door's wrong word roused the wraith: magic travel and the hatch
// refuse; a death clears it.
constexpr int VFLAG_GAME_FLAGS_WRAITH_ROUSED = 2;
constexpr int VFLAG_GAME_FLAGS_END_POSTPONED = 3;       // refused magic puts the end game off once
constexpr int VFLAG_GAME_FLAGS_LIGHT_RAN_OUT = 5;       // the light has run out
constexpr int VFLAG_GAME_FLAGS_COUNTDOWN_WARNED = 7;    // the hourglass running low has been warned of
constexpr int VFLAG_GAME_FLAGS_LAMP_WORD_ARMED = 8;     // the lamp word is armed
// The waterskin's draught has carried the cry once; the sword's word has one
// text more.
constexpr int VFLAG_GAME_FLAGS_CRY_HEARD = 9;
constexpr int VFLAG_GAME_FLAGS_GRIFFIN_CALLED = 10;     // the player called back and the griffin came
constexpr int VFLAG_GAME_FLAGS_FLIGHT_TAKEN = 12;       // the flight offered at the river bluff was taken
// VAR_GAME_FLAGS_2:
// The first hint at the hall of ways (214) was given; the next offer there is
// the second.
constexpr int VFLAG_GAME_FLAGS_2_HALL_HINT_GIVEN = 0;
constexpr int VFLAG_GAME_FLAGS_2_CHAMBER_HINT_OFFERED = 1; // the hint at the three-way chamber (313) was offered
constexpr int VFLAG_GAME_FLAGS_2_HELP_READ = 3;         // the help pages have been shown
constexpr int VFLAG_GAME_FLAGS_2_LITANY_CHAIN_TOLD = 4; // the broken chain of the Litany has been explained
constexpr int VFLAG_GAME_FLAGS_2_RESTED = 5;            // the player has lain down and rested
constexpr int VFLAG_GAME_FLAGS_2_STREAM_HINT_OFFERED = 6; // the stream's first hint was offered
constexpr int VFLAG_GAME_FLAGS_2_POOL_CHURNED = 7;      // the upstream pool was churned: the stream's last hint
constexpr int VFLAG_GAME_FLAGS_2_WARREN_MAP_TOLD = 8;   // the map of the warren has shown the unvisited dead end
constexpr int VFLAG_GAME_FLAGS_2_FUSE_NEAR_OUT = 9;     // the fuse in hand is near its end
constexpr int VFLAG_GAME_FLAGS_2_BAUBLE_PAID = 10;      // the hint about the unseen treasure was bought
// VAR_GAME_FLAGS_3:
constexpr int VFLAG_GAME_FLAGS_3_POOL_LISTENED = 0;     // the ring's water has been listened to
constexpr int VFLAG_GAME_FLAGS_3_CLOTH_GROUNDED = 1;    // the cloth has been grounded on the summit
constexpr int VFLAG_GAME_FLAGS_3_TORCH_TOLD = 2;        // the torch's first lighting was told
constexpr int VFLAG_GAME_FLAGS_3_FIREFLY_TAME = 3;      // the firefly is tame: it stays by the wand left for it
constexpr int VFLAG_GAME_FLAGS_3_SHOWER_SEEN = 4;       // the wand's shower of sparks, once
constexpr int VFLAG_GAME_FLAGS_3_SHRINE_READ = 5;       // the writing at the shrine has been read
constexpr int VFLAG_GAME_FLAGS_3_HEADING_EXAMINED = 6;  // the heading has been examined once
constexpr int VFLAG_GAME_FLAGS_3_RING_WALK_REMARK_DUE = 7; // the ring walk's remark is still to come
constexpr int VFLAG_GAME_FLAGS_3_PROWLER_DOWNED = 8;    // an aim has felled the prowler once, for good
constexpr int VFLAG_GAME_FLAGS_3_IMP_WAVED_AT = 9;      // the figurine has been waved at the imp
constexpr int VFLAG_GAME_FLAGS_3_TERRACE_REMARK_MADE = 10; // the terraces' remark on the vessels was made
constexpr int VFLAG_GAME_FLAGS_3_MARKED_BEFORE = 11;    // the mark word has been explained
constexpr int VFLAG_GAME_FLAGS_3_POD_GONE = 12;         // the pod's event is over: it has gone or taken root

// The game's phases (VAR_PHASE), in the order they come.
constexpr int PHASE_UNSET = 0;                          // before the world is built
constexpr int PHASE_BUILT = 1;                          // the world is built; play has not begun
constexpr int PHASE_INTRODUCTION = 2;                   // the introduction at the timeless chamber
constexpr int PHASE_EXPLORING = 3;                      // the game proper
constexpr int PHASE_DELIVERED = 4;                      // every scoring object is delivered
constexpr int PHASE_HOURGLASS = 5;                      // the hourglass runs (p149)
constexpr int PHASE_END_GAME = 6;                       // the end game at the eyrie (p148)
constexpr int PHASE_CHAMBER_AGAIN = 7;                  // back in the timeless chamber, empty-handed (p602)
constexpr int PHASE_TURNED_ABOUT = 8;                   // the world turned about: directions swap (p528)
constexpr int PHASE_FAREWELL = 9;                       // the last question (p224)

// States of the vessels (119, 123, 136): what each holds.
constexpr int VESSEL_EMPTY = 2;                         // empty
constexpr int VESSEL_WATER = 3;                         // water (object 120)
constexpr int VESSEL_OIL = 4;                           // oil (object 121)
constexpr int VESSEL_ALE = 5;                           // ale (object 122)
constexpr int VESSEL_NECTAR = 6;                        // nectar (object 87)

// The light source's states and power.
constexpr int LIGHT_OFF = 0;                            // state of OBJ_LIGHT_SOURCE: off
constexpr int LIGHT_LIT = 1;                            // state of OBJ_LIGHT_SOURCE: alight, using up power
constexpr int REFILL_READY = 1;                         // state of OBJ_LIGHT_REFILL: not used yet
constexpr int REFILL_USED = 3;                          // state of OBJ_LIGHT_REFILL: used up
constexpr int LIGHT_POWER_LOW = 40;                     // VAR_LIGHT_POWER at which the light warns; a refill is taken below it
constexpr int LIGHT_POWER_REFILL = 400;                 // VAR_LIGHT_POWER that a refill gives

// Questions.
constexpr int Q_NONE = 0;                               // no question pending
constexpr int Q_RESTORED = 2;                           // asked after the start-up restore
constexpr int Q_AFTER_SCORE = 3;                        // makes the turn after a score report uncounted
constexpr int Q_START = 4;                              // first turn: start play or restore a game
constexpr int Q_HELP_OFFER = 5;                         // offer of a paid hint
constexpr int Q_HELP_CONFIRM = 6;                       // confirm the paid hint
constexpr int Q_PLACES_591_592 = 7;                     // asked at places 591 and 592
constexpr int Q_PLACE_283 = 8;                          // asked at place 283
constexpr int Q_QUIT = 9;                               // really quit?
constexpr int Q_PAID_TEXT_OFFER = 10;                   // offer of a paid text
constexpr int Q_PAID_TEXT_CONFIRM = 11;                 // confirm the paid text
constexpr int Q_PAID_RETURN = 12;                       // paid return to the start place
constexpr int Q_PAID_MAZE_EXIT = 13;                    // paid way out of a maze
constexpr int Q_ADDRESSED_OBJECT = 14;                  // asked when an object is spoken to
constexpr int Q_SAVE_CONFIRM = 15;                      // confirm saving
constexpr int Q_SAVE_NAME = 16;                         // name of the saved game
constexpr int Q_CONTINUE_AFTER_SAVE = 17;               // go on playing after a save?
constexpr int Q_SNAPSHOT_TAKE = 18;                     // take a snapshot
constexpr int Q_SNAPSHOT_BACK = 19;                     // go back to the snapshot
constexpr int Q_PLACE_641 = 20;                         // asked at place 641
constexpr int Q_MORE_TEXT = 21;                         // show the next text of a run?
constexpr int Q_INTRO = 22;                             // introduction
constexpr int Q_PLACE_481 = 23;                         // asked at place 481
constexpr int Q_FILL_FOLLOW_UP = 24;                    // follow-up question after a fill
constexpr int Q_WORD_862 = 25;                          // asked by word 862
constexpr int Q_WORD_798 = 26;                          // asked by word 798
constexpr int Q_DEATH = 27;                             // go on after a death?
constexpr int Q_ADDRESS_OBJECT_21 = 28;                 // speaking to object 21
constexpr int Q_ADDRESS_OBJECT_193 = 29;                // speaking to object 193
constexpr int Q_ADDRESS_OBJECT_25 = 30;                 // speaking to object 25
constexpr int Q_PLACE_477 = 31;                         // asked at place 477
constexpr int Q_WORD_865 = 32;                          // asked by word 865
constexpr int Q_PLACE_444_ONWARD = 33;                  // asked at place 444, going on
constexpr int Q_PLACE_444_DOWN = 34;                    // asked at place 444, going down
constexpr int Q_WORDS_INTRO = 35;                       // introduction to the word list
constexpr int Q_WORDS_LIST = 36;                        // the word list
constexpr int Q_WORDS_MORE = 37;                        // more of the word list
constexpr int Q_WORDS_LAST = 38;                        // last of the word list
constexpr int Q_FINALE_1 = 39;                          // first question of the end phase
constexpr int Q_FINALE_2 = 40;                          // second question of the end phase
constexpr int Q_WORD_711_END = 41;                      // end after magic word 711
constexpr int Q_DELETE_BAD_SAVE = 42;                   // delete a saved game that cannot be read?
constexpr int Q_EARLY_RESTORE = 43;                     // keep a restored game younger than 5 minutes?
constexpr int Q_AFTER_RESTORE = 44;                     // asked after a restore
constexpr int Q_SAVED_GAMES = 45;                       // pick one of the saved games
constexpr int Q_OVERWRITE_SAVE = 46;                    // overwrite the existing saved game?
constexpr int Q_PLACE_574 = 47;                         // asked at place 574
constexpr int Q_TELEPORT = 48;                          // travel by word 806?
constexpr int Q_PLACES_465_466 = 49;                    // asked at places 465 and 466
constexpr int Q_UNDO_ENABLE = 50;                       // turn the undo facility on?
constexpr int Q_WORD_796 = 51;                          // asked by word 796's chain

// Every other object, place and word is named from the text source: the
// text compiler writes these names into the build (game_names.h).
#include "game_names.h"
