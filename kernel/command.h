// The command reader as game code uses it: the parser's codes in the word
// slots and the calls that read, rewrite and store commands.
#pragma once

#include <cstdint>

// Parser codes in the word slots.
constexpr int PARSE_NONE = -1;
constexpr int PARSE_UNKNOWN = -2;
constexpr int PARSE_AMBIGUOUS = -3;
constexpr int PARSE_AMBIGUOUS_TYPO = -4;
constexpr int PARSE_SCENERY = -5;
constexpr int PARSE_BAD_SYNTAX = -6;

// Reads the next command into the word slots (flushing the output and
// ending the turn's bookkeeping first when the line is used up).
void get_command(int prompt);
// A bare word takes the only object at `place` (with flag `flag`, -1 any)
// as its second word; mode 1 and 2 start and go on with an ALL iteration.
void default_to(int mode, int place, int flag);
// The typed word of slot n (1 or 2) becomes the shown word of `refno`.
void fake(int n, int refno);
// The third word's typed text becomes the second word's (a thing that a
// way to go stood beside, taken up as the command's thing).
void third_word_as_second();
// Keeps ('S') the command's words with *variable, or brings them back ('R')
// into the word slots and *variable.
void input_store(char op, int32_t *variable);
// input_store's slot as bytes, for the autosave to keep while a question is
// pending (the answer may bring the command back): INPUT_SLOT_BYTES into
// out, or back from in.
constexpr int INPUT_SLOT_BYTES = 80;  // four numbers and the two words
void input_slot_get(unsigned char *out);
void input_slot_put(const unsigned char *in);
// Asks a yes/no question with text `prompt` (none when negative) and reads
// the answer at once: 1 yes or blank, 0 no.
int query(int prompt);
int in_except(int obj);  // 1 when the ALL command excepts the object
// Whether the game's texts, names or descriptions print the word (in lower
// case): such a word is spelt right, and the reader never corrects it.
bool printed_word(const char *word);
// Whether text r (for an object or a place, its long description), in
// variant `variant` of its switches (-1: every variant), prints a word that
// the vocabulary reads, typed in full, as refno w; a word right after "no"
// does not count.
int text_names(int r, int variant, int w);
// The refno the vocabulary reads a word typed in full as (its first exact
// entry), or -1: for the words a verb takes as typed ("smell stream").
int typed_refno(const char *word);
// Whether the look of the place here (its long description, or the line of
// an object lying here, in the variants their states show) prints the word,
// or a word the vocabulary reads, typed in full, as refno w.
bool place_prints(const char *word);
// Whether the look of the place here prints the two words one after the
// other ("thorn tree"), as typed in full.
bool place_prints_pair(const char *first, const char *second);
// Whether the place here names refno w: its look prints a word that the
// vocabulary reads, typed in full, as w (the long description, or the line
// of an object lying here), or what examining a thing at hand says does (the
// description of an object carried or lying here, and the texts the game
// gives it besides, and what a writing the look names reads), each in the
// variant its state shows. A word right after
// "no" does not count. A word that the game says stands for several things
// told apart by their form, typed in the command, is named where that form
// (or its plural or singular) is printed.
int look_names(int w);
// What the game tells the reader of the things at hand (set by the game;
// while a member is null, nothing).
struct thing_facts {
    // The texts that thing r at hand says besides its description (what is
    // written on an object, what a writing the place names reads): the
    // k-th from 0, and 0 after the last; *variant, -1 (every variant) when
    // left alone, is the variant it is read in.
    int (*texts)(int r, int k, int *variant) = nullptr;
    // Whether word w stands for several things that only the form typed
    // tells apart (a shoulder, a tail: the parts of creatures and things).
    bool (*by_form)(int w) = nullptr;
    // Whether word w tells where or which way (around, under, onward) and so
    // names no thing, whatever a reply at hand prints it in.
    bool (*no_thing)(int w) = nullptr;
    // Whether refno w is a thing a look may name (an object, a place, a word
    // of things), whose singular or plural typed is read as it.
    bool (*a_thing)(int w) = nullptr;
};
extern thing_facts things_at_hand;
// Whether what examining or reading a thing at hand says (beyond the look
// itself) prints the word, or the word with or without a plural ending.
bool described_here(const char *word);

// The reader's state, which the kernel's other parts read (defined in
// command.cpp; sizes in input.h).
extern char comline[];      // the current input line, parsed in place
extern char raw_comline[];  // the line as it was read
extern char old_comline[];  // the previous line that held words, for "again"
extern char **tp;           // words of the parsed line, ended by a null pointer
extern char *separator;     // separator before each word
extern int tindex;          // the next word to read
extern int amatch;          // the line's matching mode: 1 graded, 0 no typos, -1 words as typed
extern char arg1_word[];    // the first word as typed, or as the vocabulary shows it
extern char arg2_word[];    // the same for the second word
extern char arg3_word[];    // the same for the word of the except list
extern char orig[];         // the word as typed that the typo report names
extern char long_word[];    // a first or second word of over 16 letters, whole
extern char orig1[];        // the first word exactly as typed
extern char orig2[];        // the second word exactly as typed
extern int little_word;     // the little word that joined the verb to its thing ("under" in "look under
                            // rock", "on" in "knock on door"), or 0
extern int joined_thing;    // the thing a way to go stood beside ("steps" in "climb down steps", its typed
                            // word in arg3_word), or 0
extern char *say_buf;       // the literal rest of a say command
extern int *except_list;    // the objects an ALL command excepts
extern int except_count;    // how many there are
extern int location_all;    // the place an ALL command takes its objects from
extern int type_all;        // the flag those objects need, -1 any
