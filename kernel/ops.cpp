// The special operations: the game's one door to the kernel services that
// have no primitive of their own (saving and restoring, persistent bytes,
// play time, word slots, display settings, location and restore snapshots,
// the saved-game listing), chosen by code. The result goes to *variable.
#include <cctype>
#include <cstring>
#include <utility>

#include "display_hooks.h"
#include "fault.h"
#include "input.h"
#include "persist.h"
#include "platform.h"
#include "startup.h"
#include "state.h"
#include "text.h"

// Holds one value across calls: SPECIAL_STASH stores the caller's value here and SPECIAL_UNSTASH
// hands it back.
static int32_t saved_value;  // codes 6 and 7
// Null until the first SPECIAL_SNAP_LOCATIONS; once taken, the snapshot is never replaced.
static int32_t *objlocs;     // the location snapshot of code 17

// The decimal number at the start of the second word as typed.
static int typed_number() {
    int i = 0;
    while (i < WORD_SIZE && arg2_word[i] == ' ') i++;
    bool negative = false;
    if (i < WORD_SIZE && (arg2_word[i] == '-' || arg2_word[i] == '+')) negative = arg2_word[i++] == '-';
    int n = 0;
    // Once n reaches 100000, later digits are read but ignored, so "1234567" gives 123456. A word
    // with no digits after its blanks and sign gives 0.
    for (; i < WORD_SIZE && isdigit((unsigned char)arg2_word[i]); i++)
        if (n < 100000) n = n * 10 + (arg2_word[i] - '0');
    return negative ? -n : n;
}

static void new_maxlen() {
    // With the defaults, 80 columns less two margins of 1 leave 78 for text.
    Maxlen = Linlen - 2 * Margin;
    prompt_alloc();  // the console line must hold two lines of the new width
}

static int play_minutes() {
    int64_t elapsed = now_seconds() - game_time;
    if (elapsed < 0) elapsed = 0;
    // The +1 makes a game begun under a minute ago count as one minute; 125 seconds gives 3.
    int64_t m = elapsed / 60 + 1;
    return m > INT32_MAX ? INT32_MAX : int(m);
}

// Puts a refno into a word slot as if typed; refnos outside the game are
// reported and change nothing.
static void set_word(int code, int slot, int32_t refno) {
    if (refno < 0 || refno > LAST_TEXT) {
        report_fault(nullptr, "\n \nGLITCH! Bad refno %d for special code %d\n", int(refno), code);
        return;
    }
    value[slot == 1 ? KV_ARG1 : KV_ARG2] = refno;
    fake(slot, refno);
}

int special(int code, int32_t *variable) {
    // Each case leaves its result in v. The function returns 0, except that a save returns its own
    // result and an unknown code returns 1.
    int32_t &v = *variable;
    switch (code) {
    case SPECIAL_SAVE:
    case SPECIAL_AUTOSAVE:
        v = save_game(code);
        return v;
    case SPECIAL_RESTORE:
    case SPECIAL_START_RESTORE:
    case SPECIAL_AUTORESTORE:
        restore_game(code, variable);
        break;
    case SPECIAL_DELETE_SAVE:
        v = delete_game();
        break;
    // Codes 4 and 5 only answer 0.
    case 4:
    case 5:
        v = 0;
        break;
    case SPECIAL_STASH:
        saved_value = v;
        break;
    case SPECIAL_UNSTASH:
        v = saved_value;
        break;
    case SPECIAL_PLAY_MINUTES:
        v = play_minutes();
        break;
    case SPECIAL_SET_ARG1:
        set_word(code, 1, v);
        break;
    case SPECIAL_SET_ARG2:
        set_word(code, 2, v);
        break;
    case SPECIAL_ARG1_TO_ARG2:
        value[KV_ARG2] = value[KV_ARG1];
        memcpy(arg2_word, arg1_word, WORD_SIZE);
        // The SPECIAL_SWAP_ARGS case below swaps only while this status is above 1.
        value[KV_COMMAND_STATUS] = 2;
        break;
    case SPECIAL_LINE_DONE:
        // The line is done when there is no line or its current byte ends it.
        v = (!tp || !tp[tindex]) ? 1 : 0;
        break;
    case SPECIAL_PDATA_GET:
        v = get_pdata(v);
        break;
    case SPECIAL_PDATA_SET:
        set_pdata(v, 1);
        break;
    case SPECIAL_PDATA_CLEAR:
        set_pdata(v, 0);
        break;
    case SPECIAL_SNAP_LOCATIONS:
        if (!objlocs) {
            // The locations of objects 0 to LAST_OBJECT are copied only if no snapshot exists, so
            // later calls keep the first one.
            objlocs = static_cast<int32_t *>(orvalloc(int(sizeof(int32_t)) * (LAST_OBJECT + 1)));
            memcpy(objlocs, location, sizeof(int32_t) * (LAST_OBJECT + 1));
        }
        break;
    case SPECIAL_SNAP_LOCATION_OF:
        // With no snapshot, or an object number out of range, the answer is 0.
        v = (objlocs && v >= 0 && v <= LAST_OBJECT) ? objlocs[v] : 0;
        break;
    case SPECIAL_JUSTIFY:
        // A value above 1 toggles justification, 1 turns it on, and 0 or less turns it off. The
        // answer is the new setting.
        justify = v > 1 ? !justify : v > 0;
        v = justify;
        break;
    case SPECIAL_LINE_LENGTH: {
        int n = typed_number();
        // A typed 0, or no number, changes nothing and answers 0.
        if (n == 0) {
            v = 0;
            break;
        }
        Linlen = n < 16 ? 16 : n > 1024 ? 1024 : n;
        // The margin shrinks so that at least 16 columns are left for text. With Linlen 20 and
        // Margin 5 the width would be 10, so Margin becomes (20-16)/2 = 2.
        if (Linlen - 2 * Margin <= 15) Margin = Linlen >= 16 ? (Linlen - 16) / 2 : 0;
        new_maxlen();
        v = Linlen;
        break;
    }
    case SPECIAL_MARGIN: {
        int n = typed_number();
        n = n < 0 ? 0 : n > 9 ? 9 : n;
        // With Linlen 16, a typed 9 would leave a negative width, so the margin becomes 0.
        if (Linlen - 2 * n <= 15) n = Linlen >= 16 ? (Linlen - 16) / 2 : 0;
        Margin = n;
        new_maxlen();
        v = Margin;
        break;
    }
    case SPECIAL_PAGE_LENGTH: {
        int n = typed_number();
        // With no typed number the caller's value is used. Lengths of 3 or less are refused with
        // 0, and any length is capped at 1024.
        if (n == 0) n = v;
        if (n > 3) {
            Screen = n > 1024 ? 1024 : n;
            v = Screen;
        } else {
            v = 0;
        }
        break;
    }
    case SPECIAL_STORE_INPUT:
        input_store('S', variable);
        break;
    case SPECIAL_RESTORE_INPUT:
        input_store('R', variable);
        break;
    case SPECIAL_ECHO_LITERAL:
        if (say_buf && say_buf[0]) {
            char msg[COMLINE_SIZE + 16];
            snprintf(msg, sizeof msg, "\nOk - \"%s\"\n", say_buf);
            outstr(msg);
            if (log_file) log_printf("%s", msg);
            // The literal is cleared so that it is echoed only once. The answer is 1 either way.
            say_buf[0] = 0;
        }
        v = 1;
        break;
    case SPECIAL_UNDO_RESTORE:
        v = memstore(5);
        break;
    case SPECIAL_SWAP_ARGS:
        if (value[KV_COMMAND_STATUS] > 1) {
            std::swap(value[KV_ARG1], value[KV_ARG2]);
            // The flag words of the two slots move with their values.
            std::swap(*bitword(KV_ARG1), *bitword(KV_ARG2));
            char temp_word[WORD_SIZE];
            memcpy(temp_word, arg1_word, WORD_SIZE);
            memcpy(arg1_word, arg2_word, WORD_SIZE);
            memcpy(arg2_word, temp_word, WORD_SIZE);
        }
        v = 0;
        break;
    case SPECIAL_IN_EXCEPT: {
        int found = 0;
        // A linear scan of the except list; the answer is 1 if v is in it.
        for (int i = 0; except_list && i < except_count; i++)
            if (except_list[i] == v) found = 1;
        v = found;
        break;
    }
    case SPECIAL_NO_SNAPSHOT:
        v = memstore(0);
        break;
    case SPECIAL_LIST_SAVES: {
        int count = process_saved(v, arg2_word);
        // process_saved leaves a word in arg2_word. Its length, capped at WORD_SIZE, becomes the
        // second slot's value.
        value[KV_ARG2] = int32_t(strnlen(arg2_word, WORD_SIZE));
        v = count;
        break;
    }
    default:
        // An unknown code leaves *variable unchanged.
        report_fault(nullptr, "\n \nGLITCH! Bad special code: %d\n", code);
        return 1;
    }
    return 0;
}
