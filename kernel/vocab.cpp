// Vocabulary matching: looks up the word at the parser's cursor in the
// game's vocabulary, tolerating abbreviations and (while typo matching is on)
// one wrong, missing, extra or swapped letter. Candidates rank first by how
// visible the named entity is, then by the quality of the match. The result
// is a refno or a parser code; the slot's typed-word buffer is filled too.
// The vocabulary is decoded once (vocab_forget drops the copy when the
// database's key is set again).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "command.h"
#include "input.h"
#include "phrasing.h"
#include "startup.h"
#include "state.h"
#include "text.h"

namespace {

// The match list: element 0 the number of entries listed, then entry
// numbers; mlen its capacity in elements.
int16_t *match = nullptr;
int mlen = 0;

// Word copies used by the comparison are zero-padded well beyond their
// longest content, so that the look-ahead of the comparison (up to three
// bytes past a cursor) always reads zeros.
constexpr int PADDED = WORD_SIZE + 16;

void match_setup() {
    if (match) return;
    mlen = 16;
    match = static_cast<int16_t *>(orvalloc(mlen * int(sizeof(int16_t))));
    match[0] = 0;
}

void match_room() {
    match_setup();
    if (match[0] + 1 >= mlen) {
        mlen += 16;
        match = static_cast<int16_t *>(orvrealloc(match, mlen * int(sizeof(int16_t))));
    }
}

void match_clear() {
    match_setup();
    match[0] = 0;
}

// Copies a vocabulary word (at a database offset) into a padded buffer.
void word_copy(unsigned char *w, int offset) {
    std::memset(w, 0, PADDED);
    if (offset <= 0) return;
    for (int k = 0; k < WORD_SIZE - 1 && offset + k < text_size; k++) {
        int c = get_char(offset + k);
        if (c == 0) break;
        w[k] = (unsigned char)c;
    }
}

void typed_copy(unsigned char *t, const char *typed) {
    std::memset(t, 0, PADDED);
    copy_typed(reinterpret_cast<char *>(t), WORD_SIZE, typed);
}

// The grade of one comparison: 3 exact, 2 the typed word is a prefix, 1 one
// error, 0 no match. Grades below the bar are not given.
int grade_of(const unsigned char *t, const unsigned char *v, int bar) {
    int ti = 0, vi = 0, errors = 0;
    for (;;) {
        if (t[ti] == 0) {
            if (v[vi] == 0) return errors == 0 ? 3 : (bar <= 1 ? 1 : 0);
            return errors == 0 && bar <= 2 ? 2 : 0;
        }
        if (v[vi] == 0) {
            // One trailing extra character: a one-error match, admitted
            // only while nothing better than a one-error match is listed.
            return (t[ti + 1] == 0 && errors == 0 && bar <= 1) ? 1 : 0;
        }
        if (gcmp(t + ti, v + vi)) {
            ti++;
            vi++;
            continue;
        }
        if (bar > 1) return 0;
        errors++;
        if (errors + bar > 2) return 0;
        if (gcmp(t + ti + 1, v + vi) && gcmp(t + ti, v + vi + 1)) {  // swapped pair
            if (!gcmp(t + ti + 2, v + vi + 2)) {
                if (gcmp(t + ti, t + ti + 2))
                    ti++;
                else if (!gcmp(t + ti + 1, t + ti + 2))
                    vi++;
            }
            ti += 2;
            vi += 2;
        } else if (gcmp(t + ti, v + vi + 1)) {  // a letter missing from the typed word
            vi += 2;
            ti += 1;
        } else if (gcmp(t + ti + 1, v + vi)) {  // an extra typed letter
            ti += 2;
            vi += 1;
        } else {  // a wrong letter
            ti++;
            vi++;
        }
        // The cursors never pass a terminator by more than the padding.
        if (ti >= PADDED - 4 || vi >= PADDED - 4) return 0;
    }
}

// ---- The vocabulary decoded once ---------------------------------------------
//
// Every lookup used to unscramble and grade all entries. The texts never
// change during a run, so each entry's matched text is decoded once into a
// plain table, with what lets a lookup pass over hopeless entries: the
// text's length, its first byte and the set of its bytes. Exact words are
// found through a hash table of the matched texts, which keeps for each
// text its first entry in table order (the entry at which the scan would
// have stopped). Otherwise only entries that might match are graded: those
// of the typed length or one more or one less (one error), and longer ones
// that begin with the typed word's first byte (a prefix), in table order.

enum entry_kind : uint8_t { NEVER, GRADED, EXACT_ONLY };

constexpr int HASH_SLOTS = 4096;  // a power of two, over twice the entries
static_assert(HASH_SLOTS > 2 * NVOCAB);

struct vocab_table {
    bool ready = false;
    unsigned char word[NVOCAB][PADDED];  // the matched text (after a leading '!')
    uint8_t len[NVOCAB];
    uint8_t kind[NVOCAB];
    uint64_t bytes[NVOCAB];      // the byte values present, folded to 64 bits
    int16_t slot[HASH_SLOTS];    // entry + 1 of an exact text, 0 empty
    // Graded entries by length and by first byte, each in table order.
    std::vector<int16_t> by_length[PADDED];
    std::vector<int16_t> by_first[256];
};
vocab_table vt;

// The set of byte values in a word, each value folded to one of 64 bits.
uint64_t byte_set(const unsigned char *w) {
    uint64_t m = 0;
    for (; *w; w++) m |= uint64_t(1) << (*w & 63);
    return m;
}

uint32_t word_hash(const unsigned char *w) {
    uint32_t h = 2166136261u;
    for (; *w; w++) h = (h ^ *w) * 16777619u;
    return h;
}

void vocab_build() {
    std::memset(vt.slot, 0, sizeof vt.slot);
    for (auto &l : vt.by_length) l.clear();
    for (auto &l : vt.by_first) l.clear();
    for (int e = 0; e < NVOCAB; e++) {
        int addr = voc_addr[e];
        int first = get_char(addr);
        unsigned char *w = vt.word[e];
        if (voc_type[e] == 21 || first == '|') {
            vt.kind[e] = NEVER;
            std::memset(w, 0, PADDED);
        } else if (first == '!') {
            vt.kind[e] = EXACT_ONLY;
            word_copy(w, addr + 1);
        } else {
            vt.kind[e] = GRADED;
            word_copy(w, addr);
        }
        vt.len[e] = uint8_t(std::strlen(reinterpret_cast<char *>(w)));
        vt.bytes[e] = byte_set(w);
        if (vt.kind[e] == NEVER) continue;
        if (vt.kind[e] == GRADED) {
            vt.by_length[vt.len[e]].push_back(int16_t(e));
            vt.by_first[w[0]].push_back(int16_t(e));
        }
        uint32_t h = word_hash(w) & (HASH_SLOTS - 1);
        while (vt.slot[h] && std::strcmp(reinterpret_cast<char *>(vt.word[vt.slot[h] - 1]),
                                         reinterpret_cast<char *>(w)) != 0)
            h = (h + 1) & (HASH_SLOTS - 1);
        if (!vt.slot[h]) vt.slot[h] = int16_t(e + 1);
    }
    vt.ready = true;
}

// The first entry whose matched text is exactly the typed word, or -1.
int exact_entry(const unsigned char *t) {
    uint32_t h = word_hash(t) & (HASH_SLOTS - 1);
    for (; vt.slot[h]; h = (h + 1) & (HASH_SLOTS - 1)) {
        int e = vt.slot[h] - 1;
        if (std::strcmp(reinterpret_cast<const char *>(vt.word[e]), reinterpret_cast<const char *>(t)) == 0)
            return e;
    }
    return -1;
}

// The typed word as the scan needs it.
struct typed_word {
    const unsigned char *bytes;  // padded
    int len;
    uint64_t set;
    bool ascii;  // no byte of a multi-byte character, so a byte prefix is a prefix
};

// The grade of entry e, knowing that no entry matches the typed word
// exactly: the same as grade_of, reached without comparing where the
// lengths or the letters rule a match out. A prefix needs a longer entry;
// one error changes the length by at most one and leaves at most one typed
// byte that the entry does not hold.
int scan_grade(int e, const typed_word &t, int bar) {
    if (vt.kind[e] != GRADED) return 0;  // an exact-only word matches only exactly
    const unsigned char *v = vt.word[e];
    int vl = vt.len[e];
    if (vl > t.len && (bar >= 2 || vl >= t.len + 2)) {
        if (!t.ascii) return grade_of(t.bytes, v, bar);
        return v[0] == t.bytes[0] && std::memcmp(v, t.bytes, size_t(t.len)) == 0 ? 2 : 0;
    }
    if (bar >= 2 || vl < t.len - 1) return 0;
    uint64_t missing = t.set & ~vt.bytes[e];
    if (missing & (missing - 1)) return 0;  // two typed bytes the entry lacks
    return grade_of(t.bytes, v, bar);
}

// The entries that might match the typed word, in table order, when none
// matches it exactly.
void candidates(const typed_word &t, int bar, std::vector<int16_t> &out) {
    out.clear();
    if (bar <= 1) {
        for (int l = t.len - 1; l <= t.len + 1; l++) {
            if (l < 0 || l >= PADDED) continue;
            for (int16_t e : vt.by_length[l]) {
                uint64_t missing = t.set & ~vt.bytes[e];
                if (!(missing & (missing - 1))) out.push_back(e);
            }
        }
    }
    const int longer = bar <= 1 ? t.len + 2 : t.len + 1;  // the rest are in the lengths above
    for (int16_t e : vt.by_first[t.bytes[0]])
        if (vt.len[e] >= longer) out.push_back(e);
    std::sort(out.begin(), out.end());
}

// ---- The words the game prints ----------------------------------------------
//
// Every run of letters in the game's texts, names and descriptions, in
// lower case. A typed word found here is spelt right: the reader takes it
// for another word neither by correcting it nor, from four letters on, as
// the start of a longer word ("silt" is not "sit", "mouth" not "south",
// "rain" not "rainbow"). Shorter words keep their abbreviations.

constexpr int WHOLE_WORD_LENGTH = 4;

// The page texts of the browser display: prose the player sees (the
// welcome, the button labels, the closing line) with a few HTML tags, whose
// insides are not words of the game.
constexpr int PAGE_TEXTS[] = {3534, 3536, 3538, 3540, 3542, 3544, 3560, 3562};

// The words are kept as 64-bit hashes in an open-addressed table, 0 for an
// empty slot: reading every text is then one pass with no allocation per
// word. A typed word the game never prints is taken for a printed one only
// if their hashes meet: with some ten thousand words, about once in 2^50.
std::vector<uint64_t> printed;
size_t printed_count = 0;
bool printed_ready = false;  // built on the first word typed that is not in the vocabulary as it stands

constexpr uint64_t FNV_OFFSET = 14695981039346656037ull, FNV_PRIME = 1099511628211ull;

inline uint64_t hash_step(uint64_t h, int c) { return (h ^ uint64_t(c)) * FNV_PRIME; }
inline uint64_t stored(uint64_t h) { return h ? h : 1; }

inline bool letter_byte(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }

void printed_insert(uint64_t h);

void printed_grow() {
    std::vector<uint64_t> old = std::move(printed);
    printed.assign(old.empty() ? 16384 : old.size() * 2, 0);
    printed_count = 0;
    for (uint64_t h : old)
        if (h) printed_insert(h);
}

void printed_insert(uint64_t h) {
    if (2 * (printed_count + 1) > printed.size()) printed_grow();
    const size_t mask = printed.size() - 1;
    for (size_t i = size_t(h) & mask;; i = (i + 1) & mask) {
        if (printed[i] == h) return;
        if (printed[i] == 0) {
            printed[i] = h;
            printed_count++;
            return;
        }
    }
}

// Adds the words of the text at database offset p: its switch tables and
// the records of the texts it says inside itself are passed over, and with
// markup the insides of its HTML tags.
void add_printed(int p, bool markup = false) {
    if (p <= 0) return;
    uint64_t h = FNV_OFFSET;
    bool in_word = false, in_tag = false;
    for (; p < text_size; p++) {
        int c = get_char(p);
        if (c == 0) break;
        if (in_tag) {
            in_tag = c != '>';
            continue;
        }
        if (markup && c == '<') in_tag = true;
        if (!in_tag && letter_byte(c)) {
            h = hash_step(h, c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            in_word = true;
            continue;
        }
        if (in_word) printed_insert(stored(h));
        h = FNV_OFFSET;
        in_word = false;
        if (c == TC_NEST) p += 3;
        if (c == TC_SWITCH) p += 1 + 2 * get_char(p + 1);
    }
    if (in_word) printed_insert(stored(h));
}

// Reading every text takes a moment, so it waits until a typed word needs
// it: a game of words typed as the vocabulary spells them never pays for it.
void printed_build() {
    if (printed_ready) return;
    printed_ready = true;
    printed.assign(16384, 0);
    printed_count = 0;
    for (int r = 0; r <= LAST_TEXT; r++) {
        add_printed(textadr[r], std::find(std::begin(PAGE_TEXTS), std::end(PAGE_TEXTS), r) != std::end(PAGE_TEXTS));
        if (r <= LAST_PLACE) {
            add_printed(brief_desc[r]);
            add_printed(long_desc[r]);
            add_printed(detail_desc[r]);
        }
    }
}

// The typed word is in lower case already, as the reader keeps it.
bool is_printed(const unsigned char *typed) {
    printed_build();
    uint64_t h = FNV_OFFSET;
    for (const unsigned char *c = typed; *c; c++) h = hash_step(h, *c);
    h = stored(h);
    const size_t mask = printed.size() - 1;
    for (size_t i = size_t(h) & mask; printed[i]; i = (i + 1) & mask)
        if (printed[i] == h) return true;
    return false;
}

// Whether the run of letters that begins a typed word is a word the game
// prints (the recent-words tree keys a word by that run too).
bool printed_letters(const char *typed) {
    unsigned char run[PADDED] = {};
    for (int k = 0; k < PADDED - 1 && letter_byte((unsigned char)typed[k]); k++) run[k] = (unsigned char)typed[k];
    return run[0] && is_printed(run);
}

bool place_prints_letters(const char *typed);

// Whether one word is the other with a plural ending, "s" or "es".
bool plural_pair(const unsigned char *a, int al, const unsigned char *b, int bl) {
    if (al > bl) return plural_pair(b, bl, a, al);
    int extra = bl - al;
    if (extra < 1 || extra > 2 || std::memcmp(a, b, size_t(al)) != 0) return false;
    return extra == 1 ? b[al] == 's' : b[al] == 'e' && b[al + 1] == 's';
}

// The graded entries that are the typed word with or without a plural
// ending, in table order.
void plural_candidates(const typed_word &t, std::vector<int16_t> &out) {
    out.clear();
    for (int l = t.len - 2; l <= t.len + 2; l++) {
        if (l < 1 || l >= PADDED || l == t.len) continue;
        for (int16_t e : vt.by_length[l])
            if (plural_pair(t.bytes, t.len, vt.word[e], l)) out.push_back(e);
    }
    std::sort(out.begin(), out.end());
}

void ensure_built() {
    if (vt.ready) return;
    vocab_build();
}

// Adds to `out`, in table order, the graded entries that the typed word
// begins and whose thing is at hand: an object carried or lying here, the
// place here, or a place or word that the look of the place here names.
void prefixes_at_hand(const typed_word &t, std::vector<int16_t> &out) {
    if (!t.ascii) return;
    for (int16_t e : vt.by_first[t.bytes[0]]) {
        if (vt.len[e] <= t.len || std::memcmp(vt.word[e], t.bytes, size_t(t.len)) != 0) continue;
        const int r = voc_refno[e];
        const bool at_hand = r >= FIRST_OBJECT && r <= LAST_OBJECT ? allowed(r, 2) == 3
                                                                    : r == value[KV_HERE] || look_names(r);
        if (at_hand) out.push_back(e);
    }
    std::sort(out.begin(), out.end());
}

// ---- What a text prints ------------------------------------------------------
//
// The words of one text or description as the reader takes them: runs of
// letters with the hyphens and apostrophes inside them, in lower case, a
// possessive "'s" dropped, each with whether the word before it was "no"
// ("no door": a thing said not to be there). One variant of its switches
// is read, or every variant; the texts it says or names inside itself are
// followed, with the same variant, as the output does.

constexpr int SCAN_DEPTH = 4;

// The start of the words of refno r: a text's, or the long description of an
// object or a place.
int words_start(int r) {
    if (r < 0 || r > LAST_TEXT) return 0;
    return r <= LAST_PLACE && r >= FIRST_OBJECT ? long_desc[r] : textadr[r];
}

// Calls found(word, after_no, quoted) for each word of the text at offset
// p, quoted when it stands between double quotes (the words a writing says,
// or someone); stops and returns true as soon as found does.
template <class F>
bool scan_words(int p, int variant, int depth, F &&found) {
    if (p <= 0) return false;
    unsigned char w[PADDED] = {};
    int len = 0;
    bool after_no = false, quoted = false;
    auto flush = [&]() {
        while (len > 0 && (w[len - 1] == '-' || w[len - 1] == '\'')) len--;
        if (len > 2 && w[len - 2] == '\'' && w[len - 1] == 's') len -= 2;
        w[len] = 0;
        bool hit = false;
        if (len > 0) {
            hit = found(w, after_no, quoted);
            // "no door" says there is none; "your shoulders" is the reader's
            // own body, no thing lying there: neither names a thing.
            after_no = std::strcmp(reinterpret_cast<char *>(w), "no") == 0 ||
                       std::strcmp(reinterpret_cast<char *>(w), "your") == 0;
        }
        std::memset(w, 0, sizeof w);
        len = 0;
        return hit;
    };
    int switch_end = -1;
    for (; p < text_size; p++) {
        const int c = get_char(p);
        if (c == 0) break;
        if (letter_byte(c) || ((c == '-' || c == '\'') && len > 0)) {
            if (len < WORD_SIZE - 1) w[len++] = (unsigned char)(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            continue;
        }
        if (flush()) return true;
        if (c == '"') quoted = !quoted;
        if (c == TC_TAG_START) {
            while (p + 1 < text_size && get_char(p + 1) != 0 && get_char(p + 1) != TC_TAG_END) p++;
        } else if (c == TC_NEST) {
            const int kind = get_char(p + 1);
            const int r = get_char(p + 2) << 8 | get_char(p + 3);
            p += 3;
            // A text said inside that picks its own wording (random,
            // counted, tied ...) may show any of its variants.
            const bool own_wording = kind == 2 && r >= FIRST_TEXT && r <= LAST_TEXT &&
                                     text_info[(r - FIRST_TEXT) * 2] != TKIND_PLAIN;
            if ((kind == 0 || kind == 2) && depth < SCAN_DEPTH &&
                scan_words(kind == 0 ? (r >= 0 && r <= LAST_TEXT ? textadr[r] : 0) : words_start(r),
                           own_wording ? -1 : variant, depth + 1, found))
                return true;
        } else if (c == TC_SWITCH) {
            const int n = get_char(p + 1);
            const int b = p + 2 * n + 2;
            if (variant < 0 || n < 1) {
                p = b - 1;  // every variant in turn
                continue;
            }
            const int sel = variant > n - 1 ? n - 1 : variant;
            auto offset = [&](int k) { return get_char(p + 2 + 2 * k) << 8 | get_char(p + 3 + 2 * k); };
            switch_end = b + offset(n - 1);
            p = (sel == 0 ? b : b + offset(sel - 1)) - 1;
        } else if (c == TC_SWITCH_END && switch_end >= 0) {
            p = switch_end - 1;
            switch_end = -1;
        }
    }
    return flush();
}

// The refno the vocabulary reads a printed word as, typed in full: its
// first exact entry; a hyphened pair it lacks, as its last part.
int printed_refno(const unsigned char *w) {
    int e = exact_entry(w);
    if (e < 0) {
        const char *dash = std::strrchr(reinterpret_cast<const char *>(w), '-');
        if (dash && dash[1]) {
            unsigned char last[PADDED] = {};
            std::strncpy(reinterpret_cast<char *>(last), dash + 1, WORD_SIZE - 1);
            e = exact_entry(last);
        }
    }
    return e < 0 || voc_type[e] == 21 ? -1 : voc_refno[e];
}

// The refnos that the words of the text at offset p, in a variant of its
// switches, read as (a word said not to be there left out, and with
// `unquoted` the words it quotes), sorted. What a place names is asked of
// the same few texts over and over, and the texts never change during a
// run: each text and variant is read once.
std::unordered_map<uint64_t, std::vector<int16_t>> refnos_read;

const std::vector<int16_t> &refnos_of(int p, int variant, bool unquoted = false) {
    const uint64_t key = uint64_t(uint32_t(p)) << 33 | uint64_t(unquoted) << 32 | uint32_t(variant);
    const auto found = refnos_read.find(key);
    if (found != refnos_read.end()) return found->second;
    std::vector<int16_t> out;
    scan_words(p, variant, 0, [&out, unquoted](const unsigned char *word, bool after_no, bool quoted) {
        const int r = after_no || (unquoted && quoted) ? -1 : printed_refno(word);
        if (r >= 0) out.push_back(int16_t(r));
        return false;
    });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return refnos_read.emplace(key, std::move(out)).first->second;
}

// The words that the text at offset p prints in a variant of its switches
// (a word said not to be there left out, and with `unquoted` the words it
// quotes), sorted; read once, as refnos_of reads its refnos.
std::unordered_map<uint64_t, std::vector<std::string>> words_read;

const std::vector<std::string> &words_of(int p, int variant, bool unquoted) {
    const uint64_t key = uint64_t(uint32_t(p)) << 33 | uint64_t(unquoted) << 32 | uint32_t(variant);
    const auto found = words_read.find(key);
    if (found != words_read.end()) return found->second;
    std::vector<std::string> out;
    scan_words(p, variant, 0, [&out, unquoted](const unsigned char *word, bool after_no, bool quoted) {
        if (!after_no && !(unquoted && quoted)) out.emplace_back(reinterpret_cast<const char *>(word));
        return false;
    });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return words_read.emplace(key, std::move(out)).first->second;
}

bool names(int p, int variant, int w, bool unquoted = false) {
    if (p <= 0) return false;
    const std::vector<int16_t> &r = refnos_of(p, variant, unquoted);
    return std::binary_search(r.begin(), r.end(), int16_t(w));
}

}  // namespace

int typed_refno(const char *word) {
    ensure_built();
    unsigned char w[PADDED] = {};
    for (int k = 0; k < WORD_SIZE - 1 && word[k]; k++) {
        const unsigned char c = (unsigned char)word[k];
        w[k] = (unsigned char)(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return w[0] ? printed_refno(w) : -1;
}

int text_names(int r, int variant, int w) {
    ensure_built();
    return names(words_start(r), variant, w);
}

namespace {
// The same for the run of letters that begins a typed word.
bool place_prints_letters(const char *typed) {
    char run[PADDED] = {};
    for (int k = 0; k < PADDED - 1 && letter_byte((unsigned char)typed[k]); k++) run[k] = typed[k];
    return run[0] && place_prints(run);
}
}  // namespace

thing_facts things_at_hand;

namespace {

// Where a text at hand comes from: the look of the place (its long
// description and the lines of the objects lying here), a thing's
// description, or a writing (a text the game gives a thing besides, whose
// quoted words are the writing's own and name nothing there).
enum text_source { LOOK_TEXT, DESCRIPTION_TEXT, WRITING_TEXT };

// Calls each(p, variant, source) for every text of what the place here
// shows and what examining or reading a thing at hand says, until it
// returns true: the long description of the place, the line of each object
// lying here, and what the game gives besides to each thing these name (an
// object not at hand too: the booth the keeper's line names); and the
// description and writings of each object carried or lying here.
template <class F>
bool texts_at_hand(F &&each, bool beyond_look = true) {
    auto writings = [&each](int r) {
        if (!things_at_hand.texts) return false;
        int variant = -1;
        for (int k = 0, t; (t = things_at_hand.texts(r, k, &variant)) > 0; k++, variant = -1)
            if (t <= LAST_TEXT && each(textadr[t], variant, WRITING_TEXT)) return true;
        return false;
    };
    // A look's text, and with `beyond_look` what the things it names say
    // (an object at hand says its own below).
    auto look = [&](int p, int variant) {
        if (each(p, variant, LOOK_TEXT)) return true;
        if (beyond_look)
            for (const int16_t r : refnos_of(p, variant))
                if ((r > LAST_OBJECT || !(ishere(r, -1, 0) || have(r, -1, 0))) && writings(r)) return true;
        return false;
    };
    const int here = value[KV_HERE];
    if (here >= FIRST_PLACE && here <= LAST_PLACE && look(long_desc[here], value[here])) return true;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; o++) {
        const bool lying = ishere(o, -1, 0);
        if (!lying && (!beyond_look || !have(o, -1, 0))) continue;
        if (lying && look(long_desc[o], value[o])) return true;
        if (beyond_look && (each(detail_desc[o], value[o], DESCRIPTION_TEXT) || writings(o))) return true;
    }
    return false;
}

// Where form_at_hand looks for a typed word: every text at hand, the word
// or its plural or singular; the texts but the look, the word as typed; the
// look, the word's plural or singular only.
enum form_scope { EVERY_TEXT, BEYOND_LOOK, TWIN_IN_LOOK };

// Whether the texts at hand the scope takes print the typed word, other than
// right after "no". A plural or singular counts only where the form printed
// is a word of the vocabulary ("shutter" where "shutters" is printed; not
// "news" where "new" is, nor "gleam" where something "gleams"). Beyond the
// look a word counts as typed, or as its plural or singular where that is
// a form of the same word `same` ("rope" where a reply prints "ropes"): a
// twin of another word is the twin's thing, which the look names or not (a
// twin that is a thing, as the look prints it, stands for it).
bool form_at_hand(const char *word, form_scope scope, int same = -1) {
    std::string typed;
    for (int k = 0; k < WORD_SIZE - 1 && word[k]; k++) {
        const unsigned char c = (unsigned char)word[k];
        typed += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (typed.empty()) return false;
    // The typed word's plural and singular forms: with "s" or "es" added or
    // taken away.
    std::string twins[4];
    int n = 0;
    if (scope != BEYOND_LOOK || same > 0) {
        twins[n++] = typed + "s";
        twins[n++] = typed + "es";
        if (typed.size() > 1 && typed.back() == 's') twins[n++] = typed.substr(0, typed.size() - 1);
        if (typed.size() > 2 && typed.compare(typed.size() - 2, 2, "es") == 0)
            twins[n++] = typed.substr(0, typed.size() - 2);
    }
    auto twin_counts = [scope, same](const std::string &shown) {
        const unsigned char *w = reinterpret_cast<const unsigned char *>(shown.c_str());
        if (shown.size() >= WORD_SIZE || exact_entry(w) < 0) return false;
        // Beyond the look, only a form of the same word.
        if (scope == BEYOND_LOOK) return printed_refno(w) == same;
        // The twin the look prints stands for the word typed only where it
        // is a thing.
        return scope != TWIN_IN_LOOK || (things_at_hand.a_thing && things_at_hand.a_thing(printed_refno(w)));
    };
    return texts_at_hand(
        [&](int p, int variant, text_source source) {
            if (scope == BEYOND_LOOK && source == LOOK_TEXT) return false;
            const std::vector<std::string> &shown = words_of(p, variant, source == WRITING_TEXT);
            if (scope != TWIN_IN_LOOK && std::binary_search(shown.begin(), shown.end(), typed)) return true;
            for (int k = 0; k < n; k++)
                if (std::binary_search(shown.begin(), shown.end(), twins[k]) && twin_counts(twins[k])) return true;
            return false;
        },
        scope != TWIN_IN_LOOK);
}

}  // namespace

int look_names(int w) {
    ensure_built();
    const char *typed = value[KV_ARG2] == w ? arg2_word : value[KV_ARG1] == w ? arg1_word : nullptr;
    // A word of the kinds of detail names what its own form names.
    if (typed && things_at_hand.by_form && things_at_hand.by_form(w)) return form_at_hand(typed, EVERY_TEXT);
    // The look names a thing by any of its words. A description names the
    // thing its word names there, by the form it prints (an axe's blade is
    // no sword, a lodestone that can turn has no switch); an object at hand
    // is there by where it lies, whatever a description says.
    if (texts_at_hand([w](int p, int variant, text_source) { return names(p, variant, w); }, false)) return 1;
    // Beyond the look, only the command's own thing is named by what is
    // said of the things at hand: a test of the game's own on a word of its
    // choosing asks what the look names.
    const bool object_at_hand = w >= FIRST_OBJECT && w <= LAST_OBJECT && isnear(w, -1, 0);
    // Nor is a word that tells where or which way, nor a word whose plural
    // or singular the look prints (the twin the look names stands for it).
    if (!typed || object_at_hand || (things_at_hand.no_thing && things_at_hand.no_thing(w))) return 0;
    // Its plural or singular counts too where that is a form of the same
    // word of things (an object is where it lies, not where it is named).
    return form_at_hand(typed, BEYOND_LOOK, w > LAST_OBJECT ? w : -1) && !form_at_hand(typed, TWIN_IN_LOOK);
}

bool place_prints(const char *word) {
    unsigned char typed[PADDED] = {};
    for (int k = 0; k < WORD_SIZE - 1 && word[k]; k++) {
        const unsigned char c = (unsigned char)word[k];
        typed[k] = (unsigned char)(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (!typed[0]) return false;
    auto same = [&typed](const unsigned char *shown, bool, bool) {
        return std::strcmp(reinterpret_cast<const char *>(shown), reinterpret_cast<const char *>(typed)) == 0;
    };
    const int here = value[KV_HERE];
    if (here >= FIRST_PLACE && here <= LAST_PLACE && scan_words(long_desc[here], value[here], 0, same)) return true;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; o++)
        if (ishere(o, -1, 0) && scan_words(long_desc[o], value[o], 0, same)) return true;
    return false;
}

bool described_here(const char *word) {
    ensure_built();
    return form_at_hand(word, BEYOND_LOOK);
}

bool place_prints_pair(const char *first, const char *second) {
    unsigned char a[PADDED] = {}, b[PADDED] = {};
    for (int k = 0; k < WORD_SIZE - 1 && first[k]; k++)
        a[k] = (unsigned char)(first[k] >= 'A' && first[k] <= 'Z' ? first[k] - 'A' + 'a' : first[k]);
    for (int k = 0; k < WORD_SIZE - 1 && second[k]; k++)
        b[k] = (unsigned char)(second[k] >= 'A' && second[k] <= 'Z' ? second[k] - 'A' + 'a' : second[k]);
    if (!a[0] || !b[0]) return false;
    // The words of one text in turn: the pair is found when the second
    // follows the first.
    bool after_first = false;
    auto pair = [&](const unsigned char *shown, bool, bool) {
        const char *w = reinterpret_cast<const char *>(shown);
        if (after_first && std::strcmp(w, reinterpret_cast<const char *>(b)) == 0) return true;
        after_first = std::strcmp(w, reinterpret_cast<const char *>(a)) == 0;
        return false;
    };
    const int here = value[KV_HERE];
    if (here >= FIRST_PLACE && here <= LAST_PLACE && scan_words(long_desc[here], value[here], 0, pair)) return true;
    for (int o = FIRST_OBJECT; o <= LAST_OBJECT; o++) {
        after_first = false;
        if (ishere(o, -1, 0) && scan_words(long_desc[o], value[o], 0, pair)) return true;
    }
    return false;
}

void vocab_forget() {
    vt.ready = false;
    printed_ready = false;
    refnos_read.clear();
    words_read.clear();
}

bool printed_word(const char *word) { return is_printed(reinterpret_cast<const unsigned char *>(word)); }

int gcmp(const unsigned char *a, const unsigned char *b) {
    int n = 1;
    unsigned c = a[0];
    if (c >= 0x80) n = !(c & 0x20) ? 2 : !(c & 0x10) ? 3 : 4;
    for (int i = 0; i < n; i++) {
        if (a[i] != b[i]) return 0;
        if (a[i] == 0) break;
    }
    return 1;
}

int voccomp(const char *typed, int word, int bar) {
    unsigned char t[PADDED], v[PADDED];
    typed_copy(t, typed);
    word_copy(v, word);
    int grade = grade_of(t, v, bar);
    if (grade > 0) {
        if (grade == bar)
            match_room();
        else
            match_clear();
    }
    return grade;
}

int allowed(int refno, int grade) {
    if (refno > LAST_OBJECT) return grade == 3 ? 3 : 2;
    // Noise entries (refno 0) have no flags and so count as never seen:
    // they are matched only when typed exactly.
    if (refno < FIRST_OBJECT || !bitest(refno, 4)) return 0;
    if (grade == 3) return 3;
    int here = value[KV_HERE];
    int loc = location[refno];
    if (loc == K_CARRIED || loc == here || (bitest(refno, 6) && loc + 1 == here)) return 3;
    return 1;
}

void report_typo(int word, int) {
    const char *typed = (tp && tindex >= 0 && tp[tindex]) ? tp[tindex] : "";
    copy_typed(orig, WORD_SIZE, typed);
    if (value[KV_DWARVISH]) shift_dwarvish(orig, WORD_SIZE, -1);
    say(SAY_ARG, 2557, -1);

    // The word read, whole: a correction is never an abbreviation, and the
    // word cut to the typed length could read as another one ("inventor"
    // for "inventory"). So the part that names the whole word after a cut
    // one is passed over, its place in the cycle kept.
    orvcpy(orig, word);
    say(SAY_ARG, 2557, -1);
    value[2557]++;
    say(0, 2557, 0);
    orig[0] = 0;
    outbyte('\n');
    outbyte('\n');
}

bool found_exact = false;  // the last find_word matched its word exactly
bool after_verb = false;
namespace {
bool spelt_right_word = false;  // ... or matched a word the game prints, typed whole
}  // namespace

void find_word(int *type_out, int *refno_out, int *word_out, int n, int report) {
    found_exact = false;
    spelt_right_word = false;
    const char *typed_src = (tp && tindex >= 0 && tp[tindex]) ? tp[tindex] : "";
    unsigned char typed[PADDED];
    typed_copy(typed, typed_src);
    int typed_len = int(std::strlen(reinterpret_cast<char *>(typed)));

    if (amatch < 0) {
        *refno_out = PARSE_UNKNOWN;
    } else {
        if (value[KV_DWARVISH]) shift_dwarvish(reinterpret_cast<char *>(typed), WORD_SIZE, -1);
        if (!typed[0]) {
            *type_out = 20;
        } else {
            ensure_built();
            match_clear();
            int bar = amatch == 1 ? 1 : 2;
            int exact = exact_entry(typed);
            if (exact >= 0) {
                // The scan would stop at the first exact match, whatever it
                // had listed before: an exact word is never ambiguous.
                match[++match[0]] = int16_t(exact);
                bar = 3;
            } else {
                typed_word t = {typed, int(std::strlen(reinterpret_cast<char *>(typed))), byte_set(typed), true};
                for (int i = 0; i < t.len; i++)
                    if (typed[i] >= 0x80) t.ascii = false;
                // A word the game prints is spelt right: it is never
                // corrected, and from four letters on it is read only as
                // itself with or without a plural ending ("thorn" as
                // thorns), or as the start of a longer word whose thing is
                // at hand ("neck" for the necklace carried, "pass" where
                // the look names a passage), never as the start of any
                // other ("silt" is not sit, "rain" not the rainbow).
                const bool spelt_right = is_printed(typed);
                const bool whole = spelt_right && t.len >= WHOLE_WORD_LENGTH;
                if (spelt_right) bar = 2;
                static std::vector<int16_t> maybe;
                if (whole) {
                    plural_candidates(t, maybe);
                    prefixes_at_hand(t, maybe);
                } else {
                    candidates(t, bar, maybe);
                }
                int best = 0;
                for (int e : maybe) {
                    int grade = whole ? 2 : scan_grade(e, t, bar);
                    if (grade <= 0) continue;
                    int refno = voc_refno[e];
                    int vis = allowed(refno, grade);
                    if (vis == 0) continue;
                    if (vis > best) {
                        best = vis;
                        match_clear();
                    } else if (vis < best) {
                        continue;
                    }
                    // A better grade clears the list only once the entry is
                    // accepted, so that an entry skipped for its visibility
                    // never loses the matches already listed.
                    if (grade > bar) match_clear();
                    if (match[0] > 0 && grade == bar) {
                        bool dup = false;
                        for (int i = 1; i <= match[0]; i++)
                            if (voc_refno[match[i]] == refno) dup = true;
                        if (dup) continue;
                    }
                    match_room();
                    match[++match[0]] = int16_t(e);
                    bar = grade;
                }
            }
            if (match[0] == 0) {
                *refno_out = PARSE_UNKNOWN;
            } else if (match[0] == 1) {
                int e = match[1];
                found_exact = bar == 3;
                // A plural read by correction ("spiders" for the spider,
                // with the typo report) is a corrected word: it is said
                // back as the report names it, not as typed.
                spelt_right_word = bar != 1 && plural_pair(typed, typed_len, vt.word[e], vt.len[e]);
                *refno_out = voc_refno[e];
                *type_out = voc_type[e];
                *word_out = voc_word[e];
                if (bar == 1 && report) report_typo(*word_out, typed_len);
            } else {
                *refno_out = bar == 1 ? PARSE_AMBIGUOUS_TYPO : PARSE_AMBIGUOUS;
            }
        }
    }

    // A word unknown to the vocabulary but shown since the player arrived,
    // in the game's own words, by the place's look or the line of an object
    // lying here: scenery. A word of the player's that a reply only echoed
    // ("I don't know the word ..."), or one that only a reply printed, is
    // not.
    if (n > 1 && amatch > 0 && (*refno_out == PARSE_UNKNOWN || *refno_out == PARSE_AMBIGUOUS_TYPO) &&
        btfind(word_buf, typed_src) && printed_letters(typed_src) && place_prints_letters(typed_src))
        *refno_out = PARSE_SCENERY;

    char *buf = n == 1 ? arg1_word : n == 2 ? arg2_word : arg3_word;
    // A thing named by a word spelt right (the word itself, another word
    // for it, or its plural) is said back as the player typed it: "take
    // passages" answers of the passages, "take ridges" of the ridges. A
    // corrected or shortened word, and the words of the commands (a
    // direction typed "n"), are said as the vocabulary shows them.
    const bool typed_thing = names_a_thing(*refno_out) && (found_exact || spelt_right_word);
    if (*refno_out < -1 || typed_thing) {
        // Cut, when it must be, between two characters.
        copy_typed(buf, WORD_SIZE, typed_src);
        if (*refno_out < -1 && n <= 2 && std::strlen(typed_src) > 16)
            copy_typed(long_word, COMLINE_SIZE, typed_src);
    } else {
        orvcpy(buf, *word_out);
        if (value[KV_DWARVISH] || extra_dwarvish) shift_dwarvish(buf, WORD_SIZE, 1);
    }

    // A compass or axis word ends its command; but one of the game's little
    // words after a verb may join it to a thing ("climb down steps": the
    // command reader, phrasing.h).
    if (*refno_out >= KW_FIRST_COMPASS && *refno_out <= KW_LAST_COMPASS &&
        !((n == 2 || after_verb) && joins_to_a_thing(*refno_out)) && tp && tindex >= 0 && tp[tindex] &&
        separator[tindex + 1] == ' ')
        separator[tindex + 1] = ';';
}

int orvcmp(const char *typed, int entry) {
    if (entry < 0 || entry >= NVOCAB) return 0;
    int p = voc_addr[entry];
    if (get_char(p) == '!') p++;
    for (int i = 0;; i++, p++) {
        int v = get_char(p);
        int t = (unsigned char)typed[i];
        if (v != t) return v - t;
        if (v == 0) return 0;
    }
}
