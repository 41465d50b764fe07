// An autosave that is there but cannot be read (both copies damaged, cut
// short, out of range or a newer version's) is an unfinished game all the
// same: the player is told why, its files are kept under a name of their
// own that later autosaves never write over, and a new game begins. A game
// saved by a newer version is never deleted.
#include "console_game.h"
#include "persist_support.h"

#include "savefile.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

using namespace persist_test;

namespace {

using bytes = std::vector<unsigned char>;

const bytes EMPTY;
const char *const NEWER_STAMP = "Zendry 4.18, 09 Jun 2031";  // this version's, one minor step on
static_assert(sizeof "Zendry 4.18, 09 Jun 2031" == STAMP_LINE);

class Unreadable : public InTempDir {
protected:
    void SetUp() override {
        InTempDir::SetUp();
        set_title();  // the texts are read
        fill_image(11);
        value[KV_ARG1] = value[KV_ARG2] = -1;
        save_changes();
    }

    // Two turns, so that both copies and the journal log are there.
    void play_two_turns() {
        for (int t = 0; t < 2; t++) {
            value[1300 + t] += 7;
            save_changes();
            set_transcript("Turn.", 5);
            ASSERT_EQ(autosave(), 0);
        }
        ASSERT_TRUE(exists("_zendry.orv") && exists("_zendry.orl") && exists("_zendry.orh"));
    }

    // A table's next case: the directory emptied, then two turns played.
    void afresh_two_turns() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        forget_autosave_files();
        play_two_turns();
    }

    int32_t resume() {
        fill_image(77);
        value[KV_DWARVISH] = 0;  // the texts read plainly
        forget_journal();
        zap_text();
        int32_t r = -9;
        special(SPECIAL_AUTORESTORE, &r);
        return r;
    }
};

// A saved game of the live image with one value out of any range the game
// keeps, and a checksum that matches it.
bytes out_of_range_game() {
    const int32_t here = value[KV_HERE];
    value[KV_HERE] = 5;  // an object, not a place
    bytes g(SAVE_BYTES);
    build_game(g.data(), 1000);
    value[KV_HERE] = here;
    return g;
}

TEST_F(Unreadable, DamagedAutosaveIsKeptToldAndNeverWrittenOver) {
    struct Case {
        const char *what;
        void (*damage)(bytes &);
        const char *told;
    };
    const Case cases[] = {
        {"a changed byte", [](bytes &f) { f[IMAGE_AT + 100] ^= 0x10; }, "changed"},
        {"cut short", [](bytes &f) { f.resize(SAVE_BYTES / 2); }, "short"},
        {"out of range",
         [](bytes &f) {
             const bytes game = out_of_range_game();
             std::copy(game.begin(), game.end(), f.begin());
         },
         "state"},
        {"a newer version's", [](bytes &f) { memcpy(f.data(), NEWER_STAMP, STAMP_LINE - 1); }, "newer"},
        {"another game's", [](bytes &f) { memcpy(f.data(), "Elsewhere", 9); }, "foreign"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(afresh_two_turns());
        bytes orv = read_file("_zendry.orv"), orl = read_file("_zendry.orl");
        const bytes orh = read_file("_zendry.orh");
        c.damage(orv);
        c.damage(orl);
        write_file("_zendry.orv", orv);
        write_file("_zendry.orl", orl);

        EXPECT_NE(resume(), SPECIAL_AUTORESTORE);
        EXPECT_EQ(pending(), std::string("(Unreadable ") + c.told +
                                 ": kept as \"_zendry-unread\".)\n(A kept game is taken up with the command "
                                 "\"restore _zendry-unread\", in a version of the game that can read it.)\n");
        EXPECT_EQ(read_file("_zendry-unread.orv"), orv);
        EXPECT_EQ(read_file("_zendry-unread.orl"), orl);
        EXPECT_EQ(read_file("_zendry-unread.orh"), orh);

        // The new game's autosaves write the autosave's own files afresh.
        fill_image(12);
        play_two_turns();
        EXPECT_EQ(read_file("_zendry-unread.orv"), orv);
        EXPECT_EQ(read_file("_zendry-unread.orl"), orl);
        EXPECT_EQ(read_file("_zendry-unread.orh"), orh);
        EXPECT_EQ(resume(), SPECIAL_AUTORESTORE);
    }
}

// One damaged copy is no lost game: the other is resumed and nothing is
// set aside. A second unreadable autosave is kept beside the first.
TEST_F(Unreadable, OneWholeCopyResumesAndASecondLossHasItsOwnName) {
    play_two_turns();
    bytes orv = read_file("_zendry.orv");
    orv[IMAGE_AT + 5] ^= 1;
    write_file("_zendry.orv", orv);
    EXPECT_EQ(resume(), SPECIAL_AUTORESTORE);
    EXPECT_FALSE(exists("_zendry-unread.orv"));

    for (const char *kept : {"_zendry-unread", "_zendry-unread-2"}) {
        SCOPED_TRACE(kept);
        play_two_turns();
        write_file("_zendry.orv", bytes(10, 'x'));
        write_file("_zendry.orl", bytes(10, 'x'));
        EXPECT_NE(resume(), SPECIAL_AUTORESTORE);
        EXPECT_NE(pending().find(std::string("\"") + kept + "\""), std::string::npos) << pending();
        EXPECT_TRUE(exists(std::string(kept) + ".orv"));
    }
    EXPECT_EQ(read_file("_zendry-unread.orv"), bytes(10, 'x'));
}

// The newer copy damaged while its trailer is whole (a changed byte, a
// state out of range, a newer version's stamp): the older copy resumes, one
// turn back, the player is told so, and the damaged copy is kept under a
// name of its own that later autosaves never write over. A newer copy cut
// short by a write that a kill broke off is gone over in silence, as the
// two copies are meant to be, and written over by the next autosave.
TEST_F(Unreadable, DamagedNewerCopyIsToldAndKeptWhenTheOlderResumes) {
    struct Case {
        const char *what;
        void (*damage)(bytes &);
        const char *told;  // the reason said; null: nothing said, nothing kept
    } cases[] = {
        {"a changed byte", [](bytes &f) { f[5000] ^= 0xAA; }, "a byte of it has changed"},
        {"out of range",
         [](bytes &f) {
             const bytes game = out_of_range_game();
             std::copy(game.begin(), game.end(), f.begin());
         },
         "it holds a state this game cannot be in"},
        // The stamp line alone: the older copy is whole all the same. (A
        // file without this game's stamp is no copy: see below.)
        {"a newer version's stamp", [](bytes &f) { memcpy(f.data(), NEWER_STAMP, STAMP_LINE - 1); },
         "it was saved by a newer version of the game"},
        // Written whole (the mark after its trailer is there), its trailer
        // changed since.
        {"a changed byte of its trailer", [](bytes &f) { f[SAVE_BYTES + 40] ^= 0x01; }, "a byte of it has changed"},
        {"cut short in its game", [](bytes &f) { f.resize(SAVE_BYTES / 2); }, nullptr},
        // Cut into its checksum: the write never reached the mark after it.
        {"cut short in its trailer", [](bytes &f) { f.resize(f.size() - 10); }, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(afresh_two_turns());  // the .orl holds the second turn, the newer
        const int32_t first_turn = value[1300], second_turn = value[1301];
        bytes orl = read_file("_zendry.orl");
        c.damage(orl);
        write_file("_zendry.orl", orl);

        ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
        EXPECT_EQ(value[1300], first_turn);
        EXPECT_EQ(value[1301], second_turn - 7);  // the turn before the last
        const std::string said = pending();
        if (!c.told) {
            EXPECT_EQ(said, "");
            EXPECT_FALSE(exists("_zendry-unread.orl"));
            continue;
        }
        EXPECT_NE(said.find("(The last turn of your unfinished game could not be read: " + std::string(c.told)),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find(". The game goes on from the turn before it."), std::string::npos) << said;
        EXPECT_NE(said.find("(A kept game is taken up with the command \"restore _zendry-unread\""),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("\"_zendry-unread.orl\".)\n"), std::string::npos) << said;
        EXPECT_EQ(read_file("_zendry-unread.orl"), orl);

        // The game goes on; its autosaves write their own files afresh.
        play_two_turns();
        EXPECT_EQ(read_file("_zendry-unread.orl"), orl);
        const int32_t now = value[1301];
        EXPECT_EQ(resume(), SPECIAL_AUTORESTORE);
        EXPECT_EQ(value[1301], now);
        EXPECT_EQ(pending(), "");
    }
}

// A copy replaced by what is no copy of the game (a folder, a link, a
// pipe, a socket, bytes that do not begin with the stamp), the newer or the
// older: the other copy resumes, the player is told what stood there
// without being told which turn it held (that cannot be known), and it is
// kept under a name of its own (a link as a link, never followed). An empty
// copy is what a write broken off before it began leaves (a kill, a full
// disk): passed over in silence, no kept name used, and written over by the
// next autosave.
TEST_F(Unreadable, ACopyReplacedByWhatIsNoCopyIsToldAndKept) {
    const struct {
        const char *what;
        int (*make)(const char *);
        const char *told;  // null: nothing said, nothing kept
        mode_t kind;
    } cases[] = {
        {"an empty file", [](const char *p) { return creat(p, 0600) >= 0 ? 0 : -1; }, nullptr, S_IFREG},
        // What a write broken off after its first bytes leaves of a new file.
        {"the stamp's first bytes",
         [](const char *p) {
             write_file(p, bytes(VERSION_STAMP, VERSION_STAMP + 10));
             return 0;
         },
         nullptr, S_IFREG},
        {"a folder", [](const char *p) { return mkdir(p, 0700); }, "it is a folder", S_IFDIR},
        {"a link", [](const char *p) { return symlink("_zendry.orv", p); }, "it is a link", S_IFLNK},
        {"a dangling link", [](const char *p) { return symlink("elsewhere", p); }, "it is a link", S_IFLNK},
        {"a pipe", [](const char *p) { return mkfifo(p, 0600); }, "it is not a plain file", S_IFIFO},
        // Not what a write broken off leaves: that begins with the stamp.
        {"random bytes",
         [](const char *p) {
             bytes noise(20000);
             unsigned seed = 55;
             for (unsigned char &b : noise) b = (unsigned char)((seed = seed * 1103515245u + 12345u) >> 16);
             noise[0] = '!';
             write_file(p, noise);
             return 0;
         },
         "it is not a saved game of this game", S_IFREG},
        {"a socket",
         [](const char *p) {
             int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un a = {};
             a.sun_family = AF_UNIX;
             snprintf(a.sun_path, sizeof a.sun_path, "%s", p);
             return bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
         },
         "it is not a plain file", S_IFSOCK},
    };
    for (const bool newer : {true, false}) {
        const std::string copy = newer ? "_zendry.orl" : "_zendry.orv", ext = newer ? "orl" : "orv";
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (newer ? " for the newer copy" : " for the older copy"));
            ASSERT_NO_FATAL_FAILURE(afresh_two_turns());  // the .orl holds the second turn
            const int32_t second_turn = value[1301];
            ASSERT_EQ(unlink(copy.c_str()), 0);
            ASSERT_EQ(c.make(copy.c_str()), 0);
            ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
            EXPECT_EQ(value[1301], newer ? second_turn - 7 : second_turn);
            const std::string said = pending();
            if (!c.told) {
                EXPECT_EQ(said, "");
                EXPECT_FALSE(exists("_zendry-unread." + ext));
            } else {
                EXPECT_NE(said.find("(Where the game keeps the second copy of your unfinished game, \"" + copy +
                                    "\", there is something it did not write: " + c.told + "."),
                          std::string::npos)
                    << said;
                EXPECT_NE(said.find("goes on from the newest turn that could be read"), std::string::npos) << said;
                EXPECT_EQ(said.find("turn before"), std::string::npos) << said;
                EXPECT_NE(said.find("\"_zendry-unread." + ext + "\""), std::string::npos) << said;
                struct stat st;
                ASSERT_EQ(lstat(("_zendry-unread." + ext).c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & S_IFMT, c.kind);
            }
            EXPECT_FALSE(exists("elsewhere"));
            // The game goes on, its copies written afresh.
            play_two_turns();
            EXPECT_EQ(resume(), SPECIAL_AUTORESTORE);
            EXPECT_EQ(pending(), "");
        }
    }
}

// A kill between making the first copy of a new game and its first write
// leaves it empty (and the journal's log begun, or not yet made), a kill
// within that write leaves it cut short: no game was kept (nor its turn
// shown, which comes after), so the next start begins a new one in
// silence, keeps nothing aside, and its autosaves write over the copy.
TEST_F(Unreadable, AFirstCopyBrokenOffIsNoGame) {
    const bytes cut = [this] {
        afresh_two_turns();
        bytes f = read_file("_zendry.orv");
        f.resize(SAVE_BYTES / 2);
        return f;
    }();
    const struct {
        const char *what;
        const bytes *orv, *orl;  // what is at each name (null: nothing)
        bool log;                // the journal's log begun
    } cases[] = {
        {"an empty .orv, the log begun", &EMPTY, nullptr, true},
        {"an empty .orv, no log", &EMPTY, nullptr, false},
        {"an empty .orl", nullptr, &EMPTY, true},
        {"both empty", &EMPTY, &EMPTY, true},
        {"a .orv cut short", &cut, nullptr, true},
        {"a .orv cut short, an empty .orl", &cut, &EMPTY, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directory(dir);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        forget_autosave_files();
        if (c.orv) write_file("_zendry.orv", *c.orv);
        if (c.orl) write_file("_zendry.orl", *c.orl);
        if (c.log) write_file("_zendry.orh", {'F', 'J', 'L', '1'});
        EXPECT_EQ(resume(), -9);  // as with no autosave: the variable is left as it was
        EXPECT_EQ(pending(), "");
        EXPECT_FALSE(exists("_zendry-unread.orv") || exists("_zendry-unread.orl") || exists("_zendry-unread.orh"));
        fill_image(12);
        play_two_turns();
        const int32_t now = value[1301];
        EXPECT_EQ(resume(), SPECIAL_AUTORESTORE);
        EXPECT_EQ(value[1301], now);
        EXPECT_EQ(pending(), "");
    }
}

// A bit flipped in any byte of the newer copy's trailer, its tag, lengths,
// key and count among them, after the copy was written whole: the older
// copy resumes and the player is told; only a copy that a write broken off
// could have left is passed over in silence.
TEST_F(Unreadable, AnyChangedByteOfTheNewerTrailerIsTold) {
    ASSERT_NO_FATAL_FAILURE(afresh_two_turns());
    const bytes whole = read_file("_zendry.orl");
    ASSERT_GT(whole.size(), size_t(SAVE_BYTES));
    const bytes older = read_file("_zendry.orv"), log = read_file("_zendry.orh");
    for (size_t at = SAVE_BYTES; at < whole.size(); at++) {
        SCOPED_TRACE("byte " + std::to_string(at - SAVE_BYTES) + " of the trailer");
        for (const char *name : {"_zendry-unread.orl", "_zendry-unread.orv", "_zendry-unread.orh"}) unlink(name);
        bytes f = whole;
        f[at] ^= 0x10;
        write_file("_zendry.orl", f);
        write_file("_zendry.orv", older);
        write_file("_zendry.orh", log);
        ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
        const std::string said = pending();
        const bool mark = at + 8 >= whole.size();  // the mark itself: the trailer is whole all the same
        if (mark) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_NE(said.find("(The last turn of your unfinished game could not be read"), std::string::npos)
                << said;
        }
    }
}

// Both copies' trailers changed after they were written whole (the same
// byte in both), their games whole: the newer game goes on, whichever
// copy holds it; the player is told what could not be read with it (the
// turn shown again, the record for undo), and the copy is kept under a
// name of its own. The next starts say nothing more of it.
TEST_F(Unreadable, BothTrailersChangedTheNewerGameGoesOnAndIsToldOnce) {
    const struct {
        const char *what;
        size_t at;  // the byte changed, from the trailer's start
    } bytes_changed[] = {{"the tag", 0}, {"a length", 5}, {"the count", 13}, {"the transcript", 60}};
    for (const int turns : {2, 3}) {  // the .orl newer, then the .orv
        const std::string newer = turns == 2 ? "orl" : "orv", older = turns == 2 ? "orv" : "orl";
        for (const auto &b : bytes_changed) {
            SCOPED_TRACE(std::string(b.what) + ", the ." + newer + " newer");
            ASSERT_NO_FATAL_FAILURE(afresh_two_turns());
            if (turns == 3) {
                value[1302] += 7;
                save_changes();
                set_transcript("Turn.", 5);
                ASSERT_EQ(autosave(), 0);
            }
            const bytes newest_image = [] {
                value[0] = -1;
                const unsigned char *p = image_bytes(IMAGE);
                return bytes(p, p + IMAGE_SIZE);
            }();
            bytes kept;
            for (const std::string &ext : {newer, older}) {
                bytes f = read_file("_zendry." + ext);
                ASSERT_GT(f.size(), SAVE_BYTES + b.at);
                f[SAVE_BYTES + b.at] ^= 0x01;
                write_file("_zendry." + ext, f);
                if (ext == newer) kept = f;
            }

            ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
            EXPECT_TRUE(std::equal(newest_image.begin() + 4, newest_image.end(), image_bytes(IMAGE) + 4))
                << "not the newest game";
            const std::string said = pending();
            EXPECT_NE(said.find("(What was kept with the turn your unfinished game goes on from could not be read: a "
                                "byte of it has changed. The game itself is whole and goes on from that turn, but "
                                "the turn is not shown again, and undo does not reach back past it."),
                      std::string::npos)
                << said;
            EXPECT_NE(said.find("\"_zendry-unread." + newer + "\""), std::string::npos) << said;
            EXPECT_NE(said.find("(A kept game is taken up with the command \"restore _zendry-unread\""),
                      std::string::npos)
                << said;
            EXPECT_EQ(said.find("could not be read: it is damaged"), std::string::npos) << said;  // told once
            EXPECT_EQ(said.find("The last"), std::string::npos) << said;
            EXPECT_EQ(read_file("_zendry-unread." + newer), kept);
            EXPECT_FALSE(exists("_zendry-unread." + older));

            // The game goes on: the next starts are quiet, after one turn
            // and after two.
            for (int t = 0; t < 2; t++) {
                value[KV_ARG1] = value[KV_ARG2] = -1;
                value[1303] += 1;
                save_changes();
                set_transcript("Turn.", 5);
                ASSERT_EQ(autosave(), 0);
                const int32_t now = value[1303];
                ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
                EXPECT_EQ(value[1303], now);
                EXPECT_EQ(pending(), "");
                EXPECT_FALSE(exists("_zendry-unread-2.orv") || exists("_zendry-unread-2.orl"));
            }
        }
    }
}

// The autosave's record of moves for undo that cannot be taken up with the
// game resumed is told: the game goes on without its undo history.
TEST_F(Unreadable, AJournalThatCannotBeReadIsTold) {
    ASSERT_NO_FATAL_FAILURE(afresh_two_turns());
    bytes log = read_file("_zendry.orh");
    ASSERT_GE(log.size(), 4u);
    log[0] ^= 0x20;  // no log any more, nor a journal of the older form
    write_file("_zendry.orh", log);
    ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
    EXPECT_NE(pending().find("(The record of your moves for undo kept with this game could not be read: it is "
                             "damaged, or it is not this game's."),
              std::string::npos)
        << pending();
}

// A kept set is taken up from inside the game by a restore of its name,
// from the newer of its copies, whichever it kept; a delete of its name is
// refused, the game never removes it. Other names of the autosave's stay
// refused.
TEST_F(Unreadable, AKeptGameIsTakenUpByItsName) {
    play_two_turns();
    const int32_t second_turn = value[1301];
    // Kept as a whole set (a newer version's), then as the newer copy alone.
    bytes orv = read_file("_zendry.orv"), orl = read_file("_zendry.orl");
    memcpy(orv.data(), NEWER_STAMP, STAMP_LINE - 1);
    memcpy(orl.data(), NEWER_STAMP, STAMP_LINE - 1);
    write_file("_zendry.orv", orv);
    write_file("_zendry.orl", orl);
    EXPECT_NE(resume(), SPECIAL_AUTORESTORE);
    ASSERT_TRUE(exists("_zendry-unread.orv"));
    // What a newer version would take up: this one can read it once its
    // stamp is this version's again.
    for (const char *ext : {".orv", ".orl"}) {
        bytes f = read_file(std::string("_zendry-unread") + ext);
        memcpy(f.data(), VERSION_STAMP, STAMP_LINE - 1);
        write_file(std::string("_zendry-unread") + ext, f);
    }
    play_two_turns();
    bytes newer = read_file("_zendry.orl");
    newer[IMAGE_AT + 100] ^= 0x10;
    write_file("_zendry.orl", newer);
    ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
    ASSERT_TRUE(exists("_zendry-unread-2.orl"));
    ASSERT_FALSE(exists("_zendry-unread-2.orv"));

    fill_image(5);
    for (const char *name : {"_zendry-unread", "_zendry-unread.orv"}) {
        SCOPED_TRACE(name);
        command(name);
        int32_t r = -9;
        special(SPECIAL_RESTORE, &r);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(value[1301], second_turn);  // the newer of the set's two copies
    }
    command("_zendry-unread-2");
    int32_t r = -9;
    special(SPECIAL_RESTORE, &r);
    EXPECT_EQ(r, 2);  // its one copy is damaged: refused as damaged, not as a name
    zap_text();
    for (const char *name : {"_zendry", "_zendry-unread-x", "_zendry-unread-101", "_zendry.orl"}) {
        SCOPED_TRACE(name);
        command(name);
        special(SPECIAL_RESTORE, &r);
        EXPECT_EQ(r, 3);
    }
    command("_zendry-unread");
    special(SPECIAL_SAVE, &r);
    EXPECT_EQ(r, 3);  // never saved over

    // Never deleted by the game, whatever leads to a delete.
    command("_zendry-unread-2");
    EXPECT_EQ(delete_game(), 2);
    EXPECT_TRUE(exists("_zendry-unread-2.orl"));
    EXPECT_TRUE(exists("_zendry-unread.orv"));
}

// The kept sets are bounded: with every one of their names taken, an
// unreadable autosave stays where it is (no kept set is written over), no
// autosave writes over it, and the player is told of the bound and how to
// make room.
TEST_F(Unreadable, KeptSetsAreNeverWrittenOverAndTheirBoundIsTold) {
    for (int k = 1; k <= 100; k++) {
        const std::string stem = k == 1 ? "_zendry-unread" : "_zendry-unread-" + std::to_string(k);
        write_file(stem + (k % 2 ? ".orv" : ".orh"), bytes(1, (unsigned char)k));
    }
    play_two_turns();
    write_file("_zendry.orv", bytes(10, 'x'));
    write_file("_zendry.orl", bytes(10, 'x'));
    EXPECT_NE(resume(), SPECIAL_AUTORESTORE);
    const std::string said = pending();
    EXPECT_NE(said.find("kept as \"_zendry\""), std::string::npos) << said;
    EXPECT_NE(said.find("at most 100 unreadable games"), std::string::npos) << said;
    // The way to make room is one that works: no game command deletes a
    // kept set, the player removes its files from the game's folder.
    EXPECT_NE(said.find("until you remove the files of one of them (such as \"_zendry-unread-100.orv\""),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("from the game's folder, " + dir + "."), std::string::npos) << said;
    EXPECT_EQ(said.find("\"delete"), std::string::npos) << said;
    for (int k = 1; k <= 100; k++) {
        const std::string stem = k == 1 ? "_zendry-unread" : "_zendry-unread-" + std::to_string(k);
        EXPECT_EQ(read_file(stem + (k % 2 ? ".orv" : ".orh")), bytes(1, (unsigned char)k)) << stem;
    }
    EXPECT_FALSE(exists("_zendry-unread-101.orv"));
    fill_image(12);
    set_transcript("Turn.", 5);
    EXPECT_EQ(autosave(), 1);
    EXPECT_EQ(read_file("_zendry.orv"), bytes(10, 'x'));

    // One removed, the next start keeps the unreadable autosave there.
    ASSERT_EQ(unlink("_zendry-unread-7.orv"), 0);
    EXPECT_NE(resume(), SPECIAL_AUTORESTORE);
    EXPECT_EQ(read_file("_zendry-unread-7.orv"), bytes(10, 'x'));
}

// A second damaged newer copy is kept beside the first; the .orv as much
// as the .orl.
TEST_F(Unreadable, EachDamagedNewerCopyHasItsOwnName) {
    play_two_turns();
    for (const char *kept : {"_zendry-unread.orl", "_zendry-unread-2.orv"}) {
        SCOPED_TRACE(kept);
        const std::string newer = std::string("_zendry") + (kept + strlen(kept) - 4);
        bytes f = read_file(newer);
        f[IMAGE_AT + 100] ^= 0x10;
        write_file(newer, f);
        ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
        EXPECT_NE(pending().find(std::string("\"") + kept + "\""), std::string::npos) << pending();
        EXPECT_EQ(read_file(kept), f);
        EXPECT_FALSE(exists(newer));
        play_two_turns();  // into the copy set aside, then the .orv: now the newer
    }
    EXPECT_TRUE(exists("_zendry-unread.orl"));
}

// The real program tells of the damaged newer copy at the start, before
// the resume notice and the turn shown again: the turn before the last.
TEST_F(Unreadable, AStartTellsOfTheDamagedNewerCopyBeforeTheResume) {
    const std::string work = dir + "/fablet/zendry/";
    {
        Game g(dir, dir + "/played.out");
        ASSERT_GT(g.pid, 0);
        g.type("lamp\nhall\n");
        EXPECT_EQ(g.finish(), 0);  // the input ends: the game stops, its autosave kept
    }
    const std::string newer = newer_autosave_copy(work + "_zendry");
    bytes f = read_file(work + "_zendry." + newer);
    ASSERT_GT(f.size(), size_t(SAVE_BYTES));
    f[5000] ^= 0xAA;
    write_file(work + "_zendry." + newer, f);

    Game g(dir, dir + "/resumed.out");
    ASSERT_GT(g.pid, 0);
    EXPECT_EQ(g.finish(), 0);
    const std::string out = text_of(dir + "/resumed.out");
    const size_t told = out.find("(The last turn of your unfinished game could not be read");
    const size_t shown = out.find("Turn 1: lamp");
    EXPECT_NE(told, std::string::npos) << out;
    EXPECT_NE(shown, std::string::npos) << out;
    EXPECT_LT(told, shown) << out;
    EXPECT_EQ(out.find("Turn 2"), std::string::npos) << out;
    EXPECT_EQ(read_file(work + "_zendry-unread." + newer), f);
}

// The case through the real program: both trailers' first byte
// changed. The first start tells of it, before the resume notice; the
// second says nothing of it.
TEST_F(Unreadable, BothTrailersChangedAreToldAtTheFirstStartOnly) {
    const std::string work = dir + "/fablet/zendry/";
    {
        Game g(dir, dir + "/played.out");
        ASSERT_GT(g.pid, 0);
        g.type("lamp\nhall\nlamp\n");
        EXPECT_EQ(g.finish(), 0);
    }
    for (const char *ext : {"orv", "orl"}) {
        bytes f = read_file(work + "_zendry." + ext);
        ASSERT_GT(f.size(), size_t(SAVE_BYTES));
        f[SAVE_BYTES] = 'U';
        write_file(work + "_zendry." + ext, f);
    }
    {
        Game g(dir, dir + "/first.out");
        ASSERT_GT(g.pid, 0);
        g.type("hall\n");
        EXPECT_EQ(g.finish(), 0);
    }
    const std::string first = text_of(dir + "/first.out");
    const size_t told = first.find("(What was kept with the turn your unfinished game goes on from");
    EXPECT_NE(told, std::string::npos) << first;
    EXPECT_LT(told, first.find("Turn 4: hall")) << first;
    Game g(dir, dir + "/second.out");
    ASSERT_GT(g.pid, 0);
    g.type("lamp\n");
    EXPECT_EQ(g.finish(), 0);
    const std::string second = text_of(dir + "/second.out");
    EXPECT_EQ(second.find("could not be read"), std::string::npos) << second;
    EXPECT_NE(second.find("Turn 4: hall"), std::string::npos) << second;  // the last turn shown again
    EXPECT_NE(second.find("Turn 5: lamp"), std::string::npos) << second;
}

// The stamp decides what is the game's own. A file at either copy's name
// that does not begin with the stamp is something the game did not write,
// whatever follows it (a file of zeros, an archive, a copy whose stamp
// changed, bytes in which the game's key recurs where a copy keeps its
// mark): the other copy resumes, the player is told so, without a count of
// turns, and the file is kept as it was under a name of its own, never
// written over. What a write broken off leaves (empty, or the stamp's
// first bytes) is passed over in silence (above).
TEST_F(Unreadable, AFileWithoutTheStampIsNoCopyWhateverFollows) {
    const struct {
        const char *what;
        bytes (*make)(const bytes &copy);  // from the copy that stood at the name
    } cases[] = {
        {"20,000 zero bytes", [](const bytes &) { return bytes(20000); }},
        {"19,103 zero bytes", [](const bytes &) { return bytes(19103); }},
        {"an archive",
         [](const bytes &) {
             bytes tar(20480);
             memcpy(tar.data(), "_zendry.orv", 11);
             memcpy(&tar[257], "ustar  ", 8);
             for (size_t at = 512; at < tar.size(); at++) tar[at] = (unsigned char)("kmno"[at % 4]);
             return tar;
         }},
        {"its stamp's first byte changed",
         [](const bytes &f) {
             bytes g = f;
             g[0] ^= 0x01;
             return g;
         }},
        {"its stamp's sixth byte changed",
         [](const bytes &f) {
             bytes g = f;
             g[5] ^= 0x01;
             return g;
         }},
        {"its stamp's line end changed",
         [](const bytes &f) {
             bytes g = f;
             g[STAMP_LINE - 1] ^= 0x01;
             return g;
         }},
        {"another game's stamp",
         [](const bytes &f) {
             bytes g = f;
             memcpy(g.data(), "Elsewhere", 9);
             return g;
         }},
        {"the key recurring past the game",
         [](const bytes &f) {
             bytes g(20000, 'x');
             for (const size_t at : {size_t(HEADER_BYTES - 4), size_t(SAVE_BYTES + 100)})
                 std::copy(f.begin() + HEADER_BYTES - 4, f.begin() + HEADER_BYTES, g.begin() + long(at));
             const unsigned char count[4] = {0x79, 0x6b, 0x74, 0x6b};  // 1802829401 turns
             std::copy(count, count + 4, g.begin() + SAVE_BYTES + 104);
             return g;
         }},
    };
    for (const bool newer : {true, false}) {
        const std::string name = newer ? "_zendry.orl" : "_zendry.orv", ext = newer ? "orl" : "orv";
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (newer ? " at the newer copy's name" : " at the older copy's name"));
            ASSERT_NO_FATAL_FAILURE(afresh_two_turns());  // the .orl holds the second turn
            const int32_t second_turn = value[1301];
            const bytes there = c.make(read_file(name));
            write_file(name, there);
            ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
            EXPECT_EQ(value[1301], newer ? second_turn - 7 : second_turn);
            const std::string said = pending();
            EXPECT_NE(said.find("(Where the game keeps the second copy of your unfinished game, \"" + name +
                                "\", there is something it did not write: it is not a saved game of this game."),
                      std::string::npos)
                << said;
            EXPECT_EQ(said.find("turns"), std::string::npos) << said;
            EXPECT_NE(said.find("\"_zendry-unread." + ext + "\""), std::string::npos) << said;
            EXPECT_EQ(read_file("_zendry-unread." + ext), there);
            play_two_turns();
            EXPECT_EQ(read_file("_zendry-unread." + ext), there);
            EXPECT_EQ(resume(), SPECIAL_AUTORESTORE);
            EXPECT_EQ(pending(), "");
        }
    }
}

// A copy written whole whose trailer changed since, claiming a count of
// autosaves it could not hold: the player is told of the last turn, the
// one turn a copy holds beyond the other.
TEST_F(Unreadable, ACountToldIsOneACopyCouldHold) {
    ASSERT_NO_FATAL_FAILURE(afresh_two_turns());
    bytes newer = read_file("_zendry.orl");
    const unsigned char count[4] = {0x79, 0x6b, 0x74, 0x6b};
    std::copy(count, count + 4, newer.begin() + SAVE_BYTES + 12);  // the trailer's count
    std::copy(count, count + 4, newer.end() - 4);                  // and the mark's
    write_file("_zendry.orl", newer);
    ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
    const std::string said = pending();
    EXPECT_NE(said.find("(The last turn of your unfinished game could not be read: a byte of it has changed. The "
                        "game goes on from the turn before it."),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("turns"), std::string::npos) << said;
}

// Both copies cut short inside their trailers (their games whole), which
// no single kill does: the newer game goes on, whichever copy holds it (the
// counts their trailers' heads still hold tell which), and the player is
// told, in one word, that its turn is not shown again and that undo does
// not reach back past it. Nothing is kept: a trailer cut short is what a
// kill leaves. The next start says nothing more.
TEST_F(Unreadable, BothTrailersCutTheNewerGameGoesOnAndIsTold) {
    const struct {
        const char *what;
        size_t (*cut)(size_t size);  // the length each copy is cut to
    } cuts[] = {
        {"in the checksum", [](size_t size) { return size - 10; }},
        {"after the count", [](size_t) { return size_t(SAVE_BYTES + 20); }},
    };
    for (const int turns : {2, 3}) {  // the .orl newer, then the .orv
        const std::string newer = turns == 2 ? "orl" : "orv";
        for (const auto &c : cuts) {
            SCOPED_TRACE(std::string("cut ") + c.what + ", the ." + newer + " newer");
            ASSERT_NO_FATAL_FAILURE(afresh_two_turns());
            if (turns == 3) {
                value[1302] += 7;
                save_changes();
                set_transcript("Turn.", 5);
                ASSERT_EQ(autosave(), 0);
            }
            value[0] = -1;
            const bytes newest(image_bytes(IMAGE), image_bytes(IMAGE) + IMAGE_SIZE);
            for (const char *ext : {"orv", "orl"}) {
                bytes f = read_file(std::string("_zendry.") + ext);
                f.resize(c.cut(f.size()));
                write_file(std::string("_zendry.") + ext, f);
            }
            ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
            EXPECT_TRUE(std::equal(newest.begin() + 4, newest.end(), image_bytes(IMAGE) + 4)) << "not the newest game";
            const std::string said = pending();
            EXPECT_NE(said.find("(What was kept with the turn your unfinished game goes on from could not be read: "
                                "its file is cut short. The game itself is whole and goes on from that turn, but "
                                "the turn is not shown again, and undo does not reach back past it.)\n"),
                      std::string::npos)
                << said;
            EXPECT_EQ(said.find("kept in the game's folder"), std::string::npos) << said;
            EXPECT_EQ(said.find("could not be read", said.find("could not be read") + 1), std::string::npos)
                << "told once: " << said;
            EXPECT_FALSE(exists("_zendry-unread.orv") || exists("_zendry-unread.orl"));
            value[KV_ARG1] = value[KV_ARG2] = -1;
            value[1303] += 1;
            save_changes();
            set_transcript("Turn.", 5);
            ASSERT_EQ(autosave(), 0);
            const int32_t now = value[1303];
            ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
            EXPECT_EQ(value[1303], now);
            EXPECT_EQ(pending(), "");
        }
    }
}

// A start that went on from a copy whose trailer changed keeps that copy
// under a name of its own while it stays at its own name until the next
// copy is whole: killed before then (the next copy's write cut short), the
// next start goes on from the same turn, not the one before it, with the
// same word and the same kept name. The kept file is never written
// through, and once the game has gone on, later starts say nothing.
TEST_F(Unreadable, AKillBeforeTheNextCopyIsWholeNeverGoesBack) {
    for (const int cut_at : {100, SAVE_BYTES / 2, SAVE_BYTES + 30}) {
        SCOPED_TRACE("the next copy cut after " + std::to_string(cut_at) + " bytes");
        ASSERT_NO_FATAL_FAILURE(afresh_two_turns());
        value[0] = -1;
        const bytes newest(image_bytes(IMAGE), image_bytes(IMAGE) + IMAGE_SIZE);
        bytes kept;
        for (const char *ext : {"orl", "orv"}) {  // the .orl newer
            bytes f = read_file(std::string("_zendry.") + ext);
            f[SAVE_BYTES] = 'U';
            write_file(std::string("_zendry.") + ext, f);
            if (kept.empty()) kept = f;
        }
        ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
        const std::string first = pending();
        EXPECT_NE(first.find("goes on from that turn, but the turn is not shown again"), std::string::npos) << first;
        EXPECT_NE(first.find("\"_zendry-unread.orl\""), std::string::npos) << first;
        EXPECT_EQ(read_file("_zendry-unread.orl"), kept);

        // The next turn, its copy's write cut short by a kill.
        value[KV_ARG1] = value[KV_ARG2] = -1;
        value[1303] += 1;
        save_changes();
        set_transcript("Turn.", 5);
        limit_writes(cut_at, false, EIO);
        autosave();
        limit_writes(-1, false, 0);

        ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
        EXPECT_TRUE(std::equal(newest.begin() + 4, newest.end(), image_bytes(IMAGE) + 4)) << "not the same turn";
        const std::string again = pending();
        EXPECT_NE(again.find("goes on from that turn, but the turn is not shown again"), std::string::npos) << again;
        EXPECT_NE(again.find("\"_zendry-unread.orl\""), std::string::npos) << again;
        EXPECT_FALSE(exists("_zendry-unread-2.orl") || exists("_zendry-unread-2.orv"));

        // Played on: the kept file stays as it was, and the starts are quiet.
        for (int t = 0; t < 3; t++) {
            value[KV_ARG1] = value[KV_ARG2] = -1;
            value[1304] += 1;
            save_changes();
            set_transcript("Turn.", 5);
            ASSERT_EQ(autosave(), 0);
        }
        const int32_t now = value[1304];
        EXPECT_EQ(read_file("_zendry-unread.orl"), kept);
        ASSERT_EQ(resume(), SPECIAL_AUTORESTORE);
        EXPECT_EQ(value[1304], now);
        EXPECT_EQ(pending(), "");
        EXPECT_EQ(read_file("_zendry-unread.orl"), kept);
    }
}

// A start with no autosave at all is a first start: nothing is said.
TEST_F(Unreadable, NoAutosaveIsAFirstStart) {
    EXPECT_NE(resume(), SPECIAL_AUTORESTORE);
    EXPECT_EQ(pending(), "");
}

TEST_F(Unreadable, NewerVersionsSavedGameIsNeverDeleted) {
    bytes game(SAVE_BYTES);
    build_game(game.data(), 1000);
    write_file("ours.orv", game);
    memcpy(game.data(), NEWER_STAMP, STAMP_LINE - 1);
    write_file("later.orv", game);
    value[KV_DWARVISH] = 0;
    zap_text();
    command("later");
    EXPECT_EQ(delete_game(), 2);
    EXPECT_TRUE(exists("later.orv"));
    EXPECT_EQ(pending(), "(Newer: kept.)\n");
    command("ours");
    EXPECT_EQ(delete_game(), 0);
    EXPECT_FALSE(exists("ours.orv"));
}

}  // namespace
