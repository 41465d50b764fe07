#!/usr/bin/env python3
"""The game's code and its tests call every object, place, word and variable
by its one name, and every flag and class of words that has a name by that
name. Fails when

- a refno has two names, or one name is defined in two files (the homes
  are game/constants.h for the role names, the game's variables and the
  flags, and the names header that the text compiler makes from game/text
  for every other object, place and word);
- a game file names a refno, or a flag of objects, places or variables,
  for itself (a constant of its own that stands where one goes);
- a bare number stands where the code means an object, a place, a word or a
  variable (a primitive's refno argument, a row's word list, an exit, a
  member's place, a comparison with the place here or a typed word ...) and
  a name exists for it; a variable written bare has no name at all;
- a bare number stands for a flag (of bitest, bitmod, here_has, set_flag,
  the tables of flags ...) that has a name: an object's or a place's own
  name for it first, as the comment of the name says ("of the cloth (63)"),
  then the kind's; a variable's flag takes the name after its variable
  (VFLAG_GAME_FLAGS_2_RESTED is flag 5 of VAR_GAME_FLAGS_2);
- a bare number stands for a phase of the game (value[VAR_PHASE] compared
  with it or set to it, value_is(VAR_PHASE, n) and the other facts of a row)
  where game/constants.h names it (PHASE_...);
- a class of words is written as a bare range (within(w, 744, 753)) where
  game/common.h has a predicate for it;
- a bare number is a switch's case label, a cell of a list of numbers (a
  std::array, a static or constant table), or a value a function or a lambda
  returns, where the code's name of an entity of the same kind stands beside
  it (another case, cell or return), where the switch is on a refno (the
  place here, a typed word ...), where the list's name says what it holds
  (VAULT_WORDS, places), or where the lambda's value is given to a name that
  holds a refno (place, obj, w ...); a macro (#define) and a const int of a
  file's own that stand for a number are read as its constexpr ints are;
- a test under tests/game writes a bare number where a name exists, or
  names a refno or a flag for itself. The tests' helpers, tables and loops
  tell where a refno stands by their parameters', fields' and variables'
  names (place, obj, word ...) and types (a map of ways to places).

Texts stay numbers (`make refno N=2903` tells their words), as do states,
counts and chances.

Usage: check_names.py ROOT NAMES_H           check
       check_names.py ROOT NAMES_H --fix     write the names in place of the numbers (a test's own
                                             names give way to the code's)
       check_names.py ROOT NAMES_H --list    every refno place and what stands there
       check_names.py ROOT NAMES_H --count   check, and count what is bare by kind
ROOT holds game/ and tests/game/; NAMES_H is the generated names header (build/generated/game_names.h).
--count counts refnos, flags of objects and places, flags of variables, phases, word classes, variables
and a test's own names."""
import os
import re
import sys

KINDS = {'OBJ': (3, 194), 'PLACE': (195, 703), 'WORD': (704, 1143), 'VAR': (1144, 1263)}
FIRST_TEXT = 1264


def kind_ok(prefix, n):
    lo, hi = KINDS.get(prefix, (0, -1))
    return lo <= n <= hi


# --- Reading the sources ---------------------------------------------------

def blank_out(src):
    """The source with comments and the insides of string and character
    literals blanked, offsets and lines kept."""
    out = list(src)
    i, n = 0, len(src)
    while i < n:
        if src.startswith('//', i):
            j = src.find('\n', i)
            j = n if j < 0 else j
            out[i:j] = ' ' * (j - i)
            i = j
        elif src.startswith('/*', i):
            j = src.find('*/', i) + 2
            for k in range(i, j):
                if out[k] != '\n':
                    out[k] = ' '
            i = j
        elif src[i] in '"\'' and not (src[i] == "'" and i > 0 and src[i - 1].isalnum()):
            q = src[i]
            j = i + 1
            while j < n and src[j] != q:
                j += 2 if src[j] == '\\' else 1
            out[i + 1:j] = ' ' * (j - i - 1)
            i = j + 1
        else:
            i += 1
    return ''.join(out)


def word_before(s, i):
    """The name just before the bracket at i (blanks between), without its
    qualifier: `rows::go(` gives go."""
    j = i - 1
    while j >= 0 and s[j] in ' \t\n':
        j -= 1
    k = j
    while k >= 0 and (s[k].isalnum() or s[k] in '_:'):
        k -= 1
    return s[k + 1:j + 1].split('::')[-1]


def enclosing(s, pos):
    """The brackets around pos, innermost first: (bracket, the word before it,
    the argument index of pos inside it, the bracket's offset)."""
    res = []
    i, depth, argi = pos - 1, 0, 0
    while i >= 0:
        c = s[i]
        if c in ')]}':
            depth += 1
        elif c in '([{':
            if depth == 0:
                res.append((c, word_before(s, i), argi, i))
                argi = 0
            else:
                depth -= 1
        elif c == ',' and depth == 0:
            argi += 1
        elif c == ';' and depth == 0:
            argi = 0
        i -= 1
    return res


def bracket_chains(s):
    """For the first character of every word or number of s: the brackets
    around it, as enclosing() gives them."""
    out = {}
    stack = []  # [bracket, the word before it, commas so far, offset, a ';' seen]
    i, n = 0, len(s)
    while i < n:
        c = s[i]
        if c in '([{':
            stack.append([c, word_before(s, i), 0, i, False])
        elif c in ')]}':
            if stack:
                stack.pop()
        elif c == ',' and stack and not stack[-1][4]:
            stack[-1][2] += 1
        elif c == ';' and stack:
            # enclosing() counts the commas up to the first ';' inside.
            stack[-1][4] = True
        elif c.isalnum() or c == '_':
            j = i
            while j < n and (s[j].isalnum() or s[j] == '_'):
                j += 1
            out[i] = tuple((e[0], e[1], e[2], e[3]) for e in reversed(stack))
            i = j
            continue
        i += 1
    return out


def statement_before(s, pos):
    """The text of the declaration that a top-level bracket at pos opens."""
    i = pos - 1
    while i >= 0 and s[i] not in ';}':
        i -= 1
    return s[i + 1:pos].strip()


# --- Where the code means a refno ------------------------------------------

# Row constructors and facts (game/rows.h): the arguments that are refnos,
# counted after the word list that the row may start with.
WORD_LIST_FIRST = {'go', 'reply', 'tell', 'forced_if', 'forced_held', 'death', 'call', 'call_word', 'step',
                   'let', 'let_ref', 'stop', 'ret', 'mark', 'mark_name', 'direction', 'heading', 'go_held',
                   'group', 'all', 'has_any_word'}
ROW_ARGS = {
    'go': {0}, 'forced': {0}, 'forced_if': {0}, 'forced_on': {0}, 'forced_held': {0, 1}, 'call_word': {0},
    'let': {0}, 'let_ref': {0, 1}, 'add': {0}, 'set_flag': {0}, 'clear_flag': {0}, 'put': {0, 1},
    'put_here': {0}, 'copy': {0, 1}, 'either': {0, 1, 2}, 'rewrite': {0, 1}, 'rewrite_shown': {0, 1},
    'set_flag_held': {0}, 'clear_flag_held': {0}, 'call_held': {0}, 'go_held': {0, 1}, 'direction': {0},
    'heading': {0}, 'land': {0}, 'drop_to': {0}, 'say_as': {1}, 'arg_of': {0}, 'object_near': {0},
    'object_not_near': {0}, 'object_carried': {0}, 'object_not_carried': {0}, 'here_is': {0},
    'value_is': {0}, 'value_not': {0}, 'value_under': {0}, 'value_at_most': {0}, 'value_over': {0},
    'value_at_least': {0}, 'has_word': {0}, 'lacks_word': {0}, 'run_member': {0},
    'reply': set(), 'tell': set(), 'death': set(), 'call': set(), 'step': set(), 'stop': set(), 'ret': set(),
    'mark': set(), 'mark_name': set(), 'group': set(), 'let_variant': set(), 'when': set(),
    'member_group': set(), 'call_member': set(), 'word_count': set(), 'word_count_over': set(),
    'asked': set(),
}
# The kernel's primitives and the game's small readers (game/common.h);
# 'all' for a list of refnos.
PRIMITIVES = {
    'near': {0}, 'near_in': {0}, 'carried': {0}, 'lies_here': {0}, 'is_seen': {0}, 'is_visited': {0},
    'getloc': {0}, 'has': {0}, 'anyof': 'all', 'keyword': 'all', 'apport': {0, 1}, 'bitmod': {1},
    'bitest': {0}, 'have': {0}, 'isat': {0, 3}, 'ishere': {0}, 'isnear': {0}, 'moveto': 'all',
    'evar': {0}, 'set_bitword': {0}, 'bitword': {0}, 'hold_ref': {0, 1}, 'mark_ref': {0},
    'rewrite_word': {0, 1}, 'fake': {1}, 'voc': {0, 1}, 'call_proc': {0}, 'default_to': {1}, 'ref': {0},
    'var': {0}, 'value_of': {0}, 'say_stop_typed': {1}, 'set': {1},
    'irand': set(), 'jrand': set(), 'num': set(), 'here_has': set(), 'min': set(), 'max': set(),
    'say_stop': set(), 'set_variant': set(), 'within': set(), 'randsel': set(), 'static_assert': set(),
}
# The game's own helpers, by the name they have in their file.
HELPERS = {
    'cell': 'all', 'K': {0}, 'K_AS': {0}, 'K_AT': {0, 1}, 'K_ALWAYS': {0}, 'at': 'all', 'at_any': 'all',
    'here_in': 'all', 'in': 'all', 'listener_is': 'all', 'rewrite_silent': 'all', 'fitting_or': {0},
    'flag_places': {1, 2}, 'carried_in': {0}, 'came_from': {0}, 'choose_way': {0}, 'squeeze_through': {0},
    'switch_word': {1, 2}, 'tell_filled': set(), 'number_places': 'all', 'drink': {2},
    'ring_back': set(), 'ring_on': set(), 'ring_onward': set(), 'ring_onward_reversed': set(),
    'compass': set(), 'ring_place': set(), 'either_way': {0, 1, 2}, 'heading_is': set(), 'guise': set(),
    'toll_is': set(), 'raise_reserve': set(), 'ask_about': {1}, 'thought_better': {0}, 'spell_step': set(),
    'loc': set(), 'frame': set(),
}
# The tables of the game's code whose cells are refnos: the table's name,
# and the paths of those cells ('*' any index), from the table inwards.
TABLES = {
    'slots': [('*', 0)], 'placements': [('*', 0), ('*', 1, '*')],
    'object_flags': [('*', 1, '*', '*')], 'place_flags': [('*', 1, '*', '*')],
    'two_places': [(1, '*', '*')], 'seen': [(1, '*', '*')], 'maze_no_back': [('*', '*')],
    'hint_regions': [('*', '*')], 'abbreviations': [('*', '*')], 'source_words': [('*', 0), ('*', 1, '*')],
    'EXPLORING': [('*', 0)], 'tied_texts': [('*', 1)], 'FIXED_REPLIES': [('*', 0)], 'ways': [('*',), ('*', '*')],
    'EXIT_MASKS': [('*', 0)], 'pronoun_maps': [('*', '*')], 'to': [('*',)], 'soakers': [('*',)],
    'CARRY_OFF_TO': [('*',)], 'VAULT_WORDS': [('*',)], 'TANGLE_WORDS': [('*',)], 'PULL': [(0,), (1,), (2,), (3,)],
    'PUSH': [(0,), (1,), (2,), (3,)], 'SEEDED': [], 'hints': [], 'steps': [], 'RANKS': [],
}


def path_matches(path, patterns):
    return any(len(p) == len(path) and all(a == '*' or a == b for a, b in zip(p, path)) for p in patterns)


# The members' own numbers k[i] that are refnos, by family.
K_REFNOS = {'BRIDGEHEADS': {2, 3}, 'CELLS': {0, 1, 2, 3}, 'FORKED_CELLS': {0, 1, 2}}

# Template parameters that stand for refnos, by their names.
REFNO_TEMPLATE_PARAMS = {'PLACE', 'WORD', 'WAY', 'TOWARD', 'OBJ'}

# Variables whose value is a refno.
REFNO_VARS = {'VAR_ARG1', 'VAR_ARG2', 'VAR_HERE', 'VAR_THERE', 'VAR_DROP_PLACE', 'VAR_LANDING_PLACE',
              'VAR_LOOP_OBJECT', 'VAR_WORK_PLACE', 'VAR_WORK_WORD', 'VAR_RETURN_PLACE', 'VAR_HUB_ORIGIN',
              'VAR_SPELL_WORD', 'VAR_HOARD_PICK', 'VAR_HERE_COPY', 'VAR_DIRECTION_WORD', 'VAR_REFUSED_WAY',
              'VAR_WAY_LET_THROUGH', 'VAR_REFUSED_DIRECTION', 'VAR_VESSEL', 'VAR_REMEMBERED_PLACE',
              'VAR_PRONOUN_BEFORE', 'VAR_GALLERY_BACK_WAY', 'VAR_WANDERER_FALLBACK', 'VAR_CALLED_OBJECT'}
# Expressions whose value is a refno, as they end just before a comparison
# with a number, and as they begin just after one.
_REFNO_TERMS = (r'\bhere\(\)|\barg1\(\)|\barg2\(\)|\bgetloc\([^()]*\)|\bevar\([^()]*\)|\blocation\[[^\]]*\]|'
                r'\bvalue\[(?:' + '|'.join(sorted(REFNO_VARS)) + r')\]')
# The game's local variables that hold a place, an object or a word, by the
# names its files give them: h, at (the place here), p, place, obj, w.
LOCAL_REFNOS = {'h', 'at', 'p', 'place', 'obj', 'w'}
# value[slot]: the word slot a procedure works on (VAR_ARG1 or VAR_ARG2).
REFNO_VARS_HELD = r'|\bvalue\[slot\]'
_REFNO_TERMS += r'|(?<![\w.\[])(?:' + '|'.join(sorted(LOCAL_REFNOS)) + r')(?![\w(\[])' + REFNO_VARS_HELD
REFNO_BEFORE = re.compile(r'(?:' + _REFNO_TERMS + r')\s*$')
REFNO_AFTER = re.compile(r'^\s*(?:' + _REFNO_TERMS.replace(r'[^()]*\)', '').replace(r'[^\]]*\]', '') + r')')


class Source:
    def __init__(self, path, text):
        self.path = path
        self.text = text
        self.code = blank_out(text)
        # Local names that hold a refno: a local variable or parameter whose
        # comment or name says so is not guessed; these are the plain C++
        # variables that hold a place, an object or a word.
        self.templates = {}
        for m in re.finditer(r'template\s*<([^<>]*)>\s*(?:constexpr\s+|inline\s+)*[\w:]+\s+(\w+)\s*\(',
                             self.code):
            params = [p.split()[-1] for p in m.group(1).split(',') if p.split()]
            self.templates[m.group(2)] = params

        self._chains = None
        self.test = False
        self.helpers = HELPERS
        self.values = {}  # name -> value of the names the file sees
        # The lists that a test declares, by their element types (set with
        # the structs the file sees).
        self.lists = {}
        # The maps of ways to places that a test declares.
        self.exit_maps = set(re.findall(r'(?:std::map<int,\s*int>|exit_map)\s*&?\s*(\w+)\s*[=;,){]', self.code))

    def line_of(self, pos):
        return self.code.count('\n', 0, pos) + 1

    def chain(self, pos):
        """enclosing(code, pos), from one pass over the file for every
        token's first character."""
        if self._chains is None:
            self._chains = bracket_chains(self.code)
        got = self._chains.get(pos)
        return list(got) if got is not None else enclosing(self.code, pos)


def is_word_list_start(code, open_pos):
    head = code[open_pos + 1:open_pos + 30].lstrip()
    return head.startswith('{') or head.startswith('all(') or head.startswith('has_any_word(')


def table_path(code, chain):
    """For a number inside a table's initializer (braces only, up to the
    one after '='): the indices from the table inwards, and the table's
    declaration; else None."""
    idx = []
    for c, fn, argi, at in chain:
        if c != '{' or fn:
            return None, None
        idx.append(argi)
        if code[:at].rstrip().endswith('='):
            return list(reversed(idx)), statement_before(code, at)
    return None, None


# --- Numbers beside names ---------------------------------------------------
#
# A switch's case labels, the cells of a list of numbers and the values a
# function or a lambda returns are each one kind of thing: where one of them
# is an object, a place, a word or a variable by its name, a bare number of
# the same kind beside it is one too. A case label is also a refno where
# the switch's subject is one (the place here, a typed word ...), and a list
# of numbers holds refnos where its name says so (VAULT_WORDS, places).

# The entity names that the code may call a refno by (name -> refno).
known_entities = {}
# The last word of a list's name that says what the list holds.
LIST_NAME_KINDS = {'places': 'PLACE', 'objects': 'OBJ', 'objs': 'OBJ', 'words': 'WORD', 'ways': 'WORD'}
INT_TYPES = r'(?:int|int16_t|int32_t|short)'
INT_LIST = re.compile(r'(?:(?:std::)?(?:array\s*<\s*' + INT_TYPES + r'\s*,[^<>;{}()]*>|vector\s*<\s*' + INT_TYPES +
                      r'\s*>|initializer_list\s*<\s*' + INT_TYPES + r'\s*>)\s+(\w+)\s*'
                      r'|\b' + INT_TYPES + r'\s+(\w+)\s*\[[^\[\]]*\]\s*)=?\s*$')
CONTROL = {'if', 'for', 'while', 'switch', 'catch'}


def kind_of_name(name):
    n = known_entities.get(name)
    return kind_of(n) if n is not None and not name.startswith('TEXT_') else None


def open_of(code, close):
    """The offset of the bracket that the one at close closes."""
    depth = 0
    for j in range(close, -1, -1):
        if code[j] in ')]}':
            depth += 1
        elif code[j] in '([{':
            depth -= 1
            if depth == 0:
                return j
    return -1


def names_of_kind(texts, kind):
    """The first of the texts that is an entity name of this kind (a
    choice between two names counts too), or None."""
    for t in texts:
        for part in re.split(r'[?:]', t):
            part = part.strip()
            if kind_of_name(part) == kind:
                return part
    return None


def body_of(code, chain):
    """The brace of the function or lambda body around a position (past the
    braces of if, for, while and the like): its offset, or None."""
    for c, fn, argi, at in chain:
        if c != '{':
            return None
        head = code[:at].rstrip()
        if re.search(r'\b(?:else|do|try)$', head):
            continue
        if head.endswith(']') or re.search(r'\)\s*(?:const\s*|mutable\s*|noexcept\s*)*(?:->\s*[\w:<>]+)?$', head):
            close = head.rfind(')')
            if head.endswith(']') or close < 0:
                return at
            opened = open_of(code, close)
            if word_before(code, opened) in CONTROL:
                continue
            return at
        return None
    return None


def read_beside(src, start, end):
    """Why the number at start..end is a refno by what stands beside it, or
    None."""
    code = src.code
    token = code[start:end]
    n = int(token) if token.isdigit() else src.values.get(token)
    kind = kind_of(n) if isinstance(n, int) else None
    if kind is None:
        return None
    before = code[max(0, start - 200):start]
    after = code[end:end + 40]
    chain = src.chain(start)
    # A case label.
    if re.search(r'\bcase\s*$', before) and re.match(r'\s*:', after):
        for c, fn, argi, at in chain:
            head = code[:at].rstrip()
            if c != '{' or not head.endswith(')'):
                continue
            opened = open_of(code, len(head) - 1)
            if word_before(code, opened) != 'switch':
                continue
            subject = code[opened + 1:len(head) - 1].strip()
            terms = TEST_TERM if src.test else re.compile(r'^\s*(?:' + _REFNO_TERMS + r')\s*$')
            if terms.match(subject):
                return 'case of a refno'
            labels = re.findall(r'\bcase\s+(\w+)\s*:', code[at:close_of(code, at)])
            name = names_of_kind(labels, kind)
            return f'case beside {name}' if name else None
        return None
    # The value a function or a lambda returns (or a branch of it).
    if (re.search(r'\breturn\s*$', before) and re.match(r'\s*;', after)) or \
            (re.search(r'\breturn\b[^;{}]*\?\s*$', before) and re.match(r'\s*:', after)) or \
            (re.search(r'\breturn\b[^;{}]*\?[^;{}]*:\s*$', before) and re.match(r'\s*;', after)):
        at = body_of(code, chain)
        if at is None:
            return None
        values = re.findall(r'\breturn\s+([^;{}]*);', code[at:close_of(code, at)])
        name = names_of_kind(values, kind)
        if name:
            return f'returned beside {name}'
        # A lambda given to a name that holds a refno (place, obj, w ...).
        lam = code[:at].rstrip()
        if lam.endswith(')'):
            lam = code[:open_of(code, len(lam) - 1)].rstrip()
        if lam.endswith(']'):
            m = re.search(r'\b(\w+)\s*=\s*$', code[:open_of(code, len(lam) - 1)])
            holder = m.group(1) if m else None
            if holder and (test_name_holds(holder, n) if src.test else holder in LOCAL_REFNOS):
                return f'returned to {holder}'
        return None
    # A cell of a list of numbers.
    if chain and chain[0][0] == '{' and not chain[0][1]:
        at = chain[0][3]
        m = INT_LIST.search(code[max(0, at - 200):at])
        if not m:
            return None
        list_name = m.group(1) or m.group(2)
        said = LIST_NAME_KINDS.get(list_name.lower().split('_')[-1])
        if said == kind:
            return f'list {list_name}'
        cells = split_args(code[at + 1:close_of(code, at)])
        name = names_of_kind(cells, kind)
        return f'listed beside {name}' if name else None
    return None


def classify(src, start, end, k_rules):
    """'R' where the number at start..end stands for a refno, 'N' where it
    is a plain number, None where no rule says; and why."""
    beside = read_beside(src, start, end)
    if beside:
        return 'R', beside
    if src.test:
        got = classify_test(src, start, end)
        if got:
            return got
    helpers = src.helpers
    code = src.code
    before = code[max(0, start - 100):start]
    after = code[end:end + 100]
    # A template argument.
    m = re.search(r'\b(\w+)<([^<>()]*)$', before)
    if m and m.group(1) in src.templates and not re.search(r'[;{}]', m.group(2)):
        i = m.group(2).count(',')
        params = src.templates[m.group(1)]
        if i < len(params):
            refno_params = REFNO_TEMPLATE_PARAMS | ({'W'} if src.test else set())
            return ('R' if params[i] in refno_params else 'N'), 'template ' + m.group(1)
    # A comparison or an assignment with a value that is a refno.
    # (A comparison with anything else compares a state, a count or a
    # chance.)
    terms_before, terms_after = (TEST_BEFORE, TEST_AFTER) if src.test else (REFNO_BEFORE, REFNO_AFTER)
    m = re.search(r'(==|!=|<=|>=|<|>|(?<![=!<>])=)\s*$', before)
    if m:
        ahead = before[:m.start()].rstrip()
        if src.test and re.search(r'\b(\w+)\[[^\[\]]*\]$', ahead) and \
                re.search(r'\b(\w+)\[[^\[\]]*\]$', ahead).group(1) in src.exit_maps:
            return 'R', 'place of a way'
        return ('R' if terms_before.search(ahead) else 'N'), 'compared'
    m = re.match(r'\s*(==|!=|<=|>=|<(?!<)|>(?!>))', after)
    if m:
        return ('R' if terms_after.match(after[m.end():]) else 'N'), 'compared'
    chain = src.chain(start)
    if not chain:
        return None, 'top level'
    c, fn, argi, at = chain[0]
    if c == '(' and not fn and code[:at].rstrip().endswith('>'):
        m = re.search(r'(?<!::)\b(\w+)<[^<>]*>\s*$', code[:at])
        if m:
            fn = m.group(1)
    if c == '[':
        if fn in ('value', 'location') and not code[at + 1:start].strip() and code[end:].lstrip().startswith(']'):
            return 'R', 'index'
        if src.test and fn in src.exit_maps:
            return 'R', 'way of ' + fn
        if src.test and fn == 'procs' and not code[at + 1:start].strip() and code[end:].lstrip().startswith(']'):
            return 'R', 'procedure of a refno'
        return 'N', '[' + fn
    if c == '{':
        outer = chain[1] if len(chain) > 1 else None
        if outer and outer[0] == '(' and outer[1]:
            f2, a2 = outer[1], outer[2]
            if f2 in WORD_LIST_FIRST and a2 == 0:
                return 'R', 'word list'
            rule = helpers.get(f2)
            if rule == 'all' or (isinstance(rule, set) and a2 in rule):
                return 'R', 'helper ' + f2
            if f2 == 'for' and not src.test:
                return 'R', 'range for'
            return 'N', '{' + f2
        # A table: its declaration says what it holds.
        path, decl = table_path(code, chain)
        if path is not None:
            m = re.search(r'(\w+)\s*(?:\[[^\[\]]*\]\s*)*$', decl.rstrip('= '))
            if not m:
                return 'N', 'table'
            table = m.group(1)
            if re.search(r'\bmember\b', decl):
                if len(path) == 2 and path[1] == 0:
                    return 'R', 'member place'
                if len(path) == 3 and path[1] == 1:
                    return ('R' if path[2] in k_rules.get(table, ()) else 'N'), 'member number ' + table
            if table in TABLES:
                return ('R' if path_matches(path, TABLES[table]) else 'N'), 'table ' + table
            return 'N', 'table ' + table
        return 'N', 'code'
    # c == '('
    if fn == 'within' and argi in (1, 2):
        first = code[at + 1:start].split(',')[0]
        if REFNO_BEFORE.search(first.strip()) or REFNO_AFTER.match(first):
            return 'R', 'within'
        return 'N', 'within'
    if fn in ROW_ARGS and fn not in helpers:
        a = argi - (1 if fn in WORD_LIST_FIRST and is_word_list_start(code, at) else 0)
        if a in ROW_ARGS[fn]:
            return 'R', 'row ' + fn
        if a == 1 and (fn.startswith('value_') or fn == 'let'):
            head = code[at + 1:start]
            v = re.search(r'(VAR_\w+)\s*,\s*$', head)
            if v and v.group(1) in REFNO_VARS:
                return 'R', 'row ' + fn + ' of a refno variable'
        return 'N', 'row ' + fn
    if fn == 'set' and argi == 3 and re.match(r"\s*'.'\s*,[^,]*,\s*'v'\s*,\s*$", src.text[at + 1:start]):
        return 'R', 'set from a variable'
    if fn in helpers or fn in PRIMITIVES:
        rule = helpers.get(fn, PRIMITIVES.get(fn))
        if rule == 'all' or argi in rule:
            return 'R', fn
        return 'N', fn
    # The argument of a said text: a refno where the text shows it as a word
    # or a name, a plain number where it picks a variant or is shown as one.
    said = None
    if fn == 'arg' and len(chain) > 1:
        said = code[chain[1][3] + 1:at]
    elif fn == 'say' and argi == 1:
        return 'R', 'said entity'
    elif fn == 'say' and argi == 2:
        call = code[at + 1:start]
        if 'SAY_ARGVAR' in call:
            return 'R', 'said variable'
        said = call
    elif fn in ('say_stop_variant',) and argi == 1:
        said = code[at + 1:start]
    if said is not None:
        texts = [int(t) for t in re.findall(r'(?<![\w.])(\d{4})(?![\w.])', said)]
        # No text has as many variants as the first place's refno.
        if any(t in named_texts for t in texts) or (code[start:end].isdigit() and int(code[start:end]) >= 195):
            return 'R', 'said name'
        return 'N', 'said number'
    return 'N', fn or 'code'


# --- The tests' own words for refnos ---------------------------------------

# The names that the tests give the parameters, the fields and the loop
# variables that hold an object, a place, a word or a variable.
TEST_REFNO_NAMES = {'obj', 'objs', 'objects', 'o', 'thing', 'place', 'places', 'here', 'there', 'from', 'to',
                    'toward', 'w', 'word', 'words', 'way', 'ways', 'refno', 'refnos', 'entity', 'e', 'where',
                    'origin', 'vessel', 'ledge', 'landing', 'near_objs', 'near', 'at', 'land', 'drop', 'verb',
                    'x_at', 'urn_at', 'shards_at', 'rod_at', 'rag_at', 'lying_at', 'place_after', 'where_after',
                    'cell', 'creature', 'weapon', 'blade', 'rim', 'room', 'lip', 'dark', 'burrow', 'hill', 'dir',
                    'light_word', 'feature'}
# The names of lists of refnos.
TEST_LIST_NAMES = {'objs', 'objects', 'places', 'words', 'ways', 'refnos', 'near', 'near_objs'}
# Loop variables only: in a loop over a list of numbers, p is a place.
TEST_LOOP_NAMES = TEST_REFNO_NAMES | {'p'}
# The names that hold a place only: a number outside the places there is a
# plain number (a phase, a count).
TEST_PLACE_NAMES = {'place', 'places', 'here', 'there', 'from', 'to', 'p', 'cell', 'rim', 'room', 'lip', 'dark',
                    'burrow', 'where', 'origin', 'landing', 'ledge', 'land', 'drop', 'at', 'x_at', 'urn_at',
                    'shards_at', 'rod_at', 'rag_at', 'lying_at', 'place_after', 'where_after'}


def test_name_holds(name, n, names=TEST_REFNO_NAMES):
    """Whether a test's name for a value holds refno n."""
    if name not in names:
        return False
    return not (name in TEST_PLACE_NAMES and not KINDS['PLACE'][0] <= n <= KINDS['PLACE'][1])
# Test helpers whose parameters' names do not tell.
TEST_HELPERS = {'set_ref': {0, 1}, 'record_say': set(), 'line': 'all', 'spelling': {0}}
# Comparisons of the tests.
TEST_COMPARE = {'EXPECT_EQ', 'EXPECT_NE', 'ASSERT_EQ', 'ASSERT_NE'}
# Expressions of the tests whose value is a refno: the game's, and the
# tests' own local variables and fields that hold one.
TEST_LOCALS = (r'|(?<![\w.\[])(?:p|place|obj|w|word|here|thing|cell)(?![\w(\[])'
               r'|\b[\w.]*\.(?:place|here|obj|word)\b(?![\w(\[])')
_TEST_TERMS = _REFNO_TERMS.split('|(?<![')[0] + REFNO_VARS_HELD + TEST_LOCALS
TEST_BEFORE = re.compile(r'(?:' + _TEST_TERMS + r')\s*$')
TEST_AFTER = re.compile(r'^\s*(?:' + _TEST_TERMS.replace(r'[^()]*\)', '').replace(r'[^\]]*\]', '') + r')')
TEST_TERM = re.compile(r'^\s*(?:' + _TEST_TERMS + r'|.*\.place)\s*$')


def split_args(text, brackets='([{', closers=')]}'):
    """The top-level comma-separated parts of text."""
    out, depth, cur = [], 0, ''
    for ch in text:
        if ch in brackets:
            depth += 1
        elif ch in closers:
            depth -= 1
        if ch == ',' and depth == 0:
            out.append(cur)
            cur = ''
        else:
            cur += ch
    out.append(cur)
    return out


def split_params(text):
    """The parameters of a parameter list, whose types may hold commas
    between template brackets."""
    return [p for p in split_args(text, '([{<', ')]}>') if p.strip()]


def close_of(code, at):
    """The offset of the bracket that closes the one at `at`."""
    depth = 0
    for j in range(at, len(code)):
        if code[j] in '([{':
            depth += 1
        elif code[j] in ')]}':
            depth -= 1
            if depth == 0:
                return j
    return len(code)


def norm_type(t, structs):
    """A declared type as the test rules read it: 'int', 'exits' (a map of
    ways), ('list', element), ('struct', name), or None."""
    t = re.sub(r'\b(const|static|inline|constexpr|struct)\b', '', t).replace('&', '').replace('*', '').strip()
    t = re.sub(r'\s+', ' ', t)
    if t in ('int', 'long', 'int32_t', 'short'):
        return 'int'
    if t in ('exit_map', 'std::map<int, int>', 'std::map<int,int>') or \
            re.match(r'^(?:std::)?initializer_list\s*<\s*std::pair\s*<\s*int\s*,\s*int\s*>\s*>$', t):
        return 'exits'
    m = re.match(r'^(?:std::)?(?:vector|initializer_list|set)\s*<(.*)>$', t)
    if m:
        return ('list', norm_type(m.group(1), structs))
    m = re.match(r'^(?:std::)?array\s*<\s*(\w+)\s*,\s*\w+\s*>$', t)
    if m:
        return ('list', norm_type(m.group(1), structs))
    m = re.match(r'^(?:std::)?pair\s*<\s*int\s*,\s*(.*)>$', t)
    if m and norm_type(m.group(1), structs) == 'exits':
        # A refno and its ways.
        return ('entry', 'exits')
    # A map from a refno to its ways, to the refnos around it, or to a pair
    # of them: the key is a refno, and so are the value's numbers.
    m = re.match(r'^(?:std::)?map\s*<\s*int\s*,\s*(.*)>$', t)
    if m:
        value = norm_type(m.group(1), structs)
        if value == 'exits' or value == ('list', 'int') or re.match(r'^(?:std::)?pair\s*<\s*int\s*,\s*int\s*>$',
                                                                     m.group(1).strip()):
            return ('map', value if value else ('list', 'int'))
    if t.endswith('[]'):
        return ('list', norm_type(t[:-2], structs))
    if t in structs:
        return ('struct', t)
    return None


def read_structs(code):
    """struct name -> its fields in order: (type, name)."""
    out = {}
    for m in re.finditer(r'\bstruct\s+(\w+\s*)?\{', code):
        body_at = m.end() - 1
        close = close_of(code, body_at)
        body = code[body_at + 1:close]
        name = (m.group(1) or '').strip()
        if not name:
            # An unnamed struct is known by the table declared with it.
            v = re.match(r'\s*(\w+)\s*(\[\s*\w*\s*\])?\s*=', code[close + 1:close + 80])
            if not v:
                continue
            name = '<' + v.group(1) + '>'
        # Member functions and nested bodies are no fields.
        flat, depth = '', 0
        for ch in body:
            if ch == '{':
                depth += 1
                continue
            if ch == '}':
                depth -= 1
                if depth == 0:
                    flat += ';'
                continue
            if depth == 0:
                flat += ch
        fields = []
        for decl in flat.split(';'):
            decl = decl.strip()
            head = decl.split('=')[0]
            while re.search(r'<[^<>]*>', head):
                head = re.sub(r'<[^<>]*>', '', head)
            if not decl or '(' in head or decl.startswith(('using', 'static', 'friend', 'public', 'private')):
                continue
            parts = split_params(decl)
            first = re.match(r'^(.*?)\s*\b(\w+)\s*(?:=.*)?$', parts[0].strip(), re.S)
            if not first:
                continue
            ftype = first.group(1)
            fields.append((ftype, first.group(2)))
            for more in parts[1:]:
                mm = re.match(r'^\s*(\w+)', more)
                if mm:
                    fields.append((ftype, mm.group(1)))
        out[name] = fields
    return out


def read_functions(code):
    """function name -> the parameters of each of its overloads in order:
    (type, name); lambdas assigned to a name count as functions."""
    out = {}
    keywords = {'if', 'for', 'while', 'switch', 'return', 'catch', 'sizeof', 'TEST_F', 'TEST', 'TEST_P'}
    for m in re.finditer(r'\b(\w+)\s*\(', code):
        name = m.group(1)
        if name in keywords:
            continue
        open_at = m.end() - 1
        close = close_of(code, open_at)
        tail = code[close + 1:close + 80]
        if not re.match(r'\s*(?:const\s*)?(?:override\s*)?(?:->\s*[\w:<>, ]+\s*)?\{', tail):
            continue
        before = code[max(0, m.start() - 60):m.start()].rstrip()
        if not (before.endswith(('>', '&', '*')) or re.search(r'\w$', before)):
            continue
        if re.search(r'\b(return|new|else|case)$', before):
            continue
        params = read_params(code[open_at + 1:close])
        if params not in out.setdefault(name, []):
            out[name].append(params)
        ret = re.search(r'([\w:]+(?:\s*<[^;{}()]*>)?)\s*$', before)
        if ret:
            returns.setdefault(name, ret.group(1))
    for m in re.finditer(r'\b(\w+)\s*=\s*\[[^\]]*\]\s*\(', code):
        params = read_params(code[m.end():close_of(code, m.end() - 1)])
        if params not in out.setdefault(m.group(1), []):
            out[m.group(1)].append(params)
    return out


def read_params(text):
    """(type, name) of each parameter of a parameter list."""
    params = []
    for part in split_params(text):
        pm = re.match(r'^(.*\S)\s+[&*]*(\w+)$', part.split('=')[0].strip())
        if pm:
            params.append((pm.group(1), pm.group(2)))
    return params


# Function name -> its return type, as read_functions finds it.
returns = {}


def merge_functions(*tables):
    """Function tables together: a file's own definitions hide the shared
    ones of the same name."""
    out = {}
    for t in tables:
        out.update(t)
    return out


def params_of(src, fn, open_at):
    """The parameters of the overload of fn that a call with its bracket at
    open_at takes (by the number of its arguments), or None."""
    overloads = src.funcs.get(fn)
    if not overloads:
        return None
    body = src.code[open_at + 1:close_of(src.code, open_at)]
    nargs = len(split_args(body)) if body.strip() else 0
    exact = [p for p in overloads if len(p) == nargs]
    if len(exact) == 1:
        return exact[0]
    if not exact and len(overloads) == 1:
        return overloads[0]
    return None


def test_helpers(funcs, structs):
    """The refno arguments of the tests' helpers, by their parameters'
    names and types."""
    out = {}
    for name, overloads in funcs.items():
        rule = set()
        for params in overloads:
            for i, (t, p) in enumerate(params):
                if norm_type(t, structs) in ('int', ('list', 'int')) and p in TEST_REFNO_NAMES:
                    rule.add(i)
        out[name] = rule
    out.update(TEST_HELPERS)
    return out


DECLARED = re.compile(r'(?:^|[;{}(,:])\s*(?:(?:static|inline|const|constexpr)\s+)*'
                      r'(?P<type>[\w:]+(?:\s*<[^;{}()]*>)?)\s+(?P<name>\w+)\s*(?P<arr>\[\s*\w*\s*\])?\s*=?\s*$')
LITERAL = re.compile(r'(?:^|[^\w>])(?P<type>(?:std::)?\w+(?:\s*<[^;{}()]*>)?)\s*$')


def brace_anchor(src, chain):
    """The outermost typed brace of a number's braces: (index in the chain,
    the type of that brace, its name), or None."""
    code = src.code
    for k, (c, fn, argi, at) in enumerate(chain):
        if c == '(':
            if k == 0:
                return None
            if fn in ('push_back', 'emplace_back', 'insert'):
                # An element added to a list the test declared.
                owner = re.search(r'(\w+)\s*\.\s*\w+\s*$', code[max(0, at - 80):at])
                t = src.lists.get(owner.group(1)) if owner else None
                return (k - 1, t[1], None) if t and t[0] == 'list' else None
            if fn == 'for':
                # A loop over a braced list of the loop variable's type.
                v = re.match(r'\s*(?:const\s+)?([\w:]+(?:\s*<[^;{}()]*>)?)\s*&?\s*(\w+)\s*:',
                             code[at + 1:chain[k - 1][3]])
                t = norm_type(v.group(1), src.structs) if v else None
                return (k - 1, ('list', t), v.group(2)) if t and t != 'int' else None
            params = params_of(src, fn, at)
            if params and argi < len(params):
                return k - 1, norm_type(params[argi][0], src.structs), params[argi][1]
            return None
        if c == '[':
            return None
        before = code[max(0, at - 200):at]
        if re.search(r'\b(struct|class|namespace|enum|union)\s+\w+\s*(?::[^{;]*)?$', before):
            return None
        if re.search(r'\breturn\s*$', before):
            # A function's result: the function's return type.
            head = re.findall(r'\b(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?\{', code[:at])
            t = norm_type(returns.get(head[-1], ''), src.structs) if head else None
            return (k, t, None) if t else None
        m = re.search(r'[\w.]*\b(\w+)\s*=\s*$', before)
        if m and m.group(1) in TEST_LIST_NAMES:
            # A list of refnos given to a field or a variable by its name.
            return k, ('list', 'int'), m.group(1)
        m = re.search(r'\}\s*(\w+)\s*(\[\s*\w*\s*\])?\s*=\s*$', before)
        if m and '<' + m.group(1) + '>' in src.structs:
            t = ('struct', '<' + m.group(1) + '>')
            return k, (('list', t) if m.group(2) else t), m.group(1)
        m = DECLARED.search(before)
        if m and m.group('type') not in ('return', 'else', 'do', 'try'):
            t = m.group('type') + ('[]' if m.group('arr') else '')
            nt = norm_type(t, src.structs)
            if nt:
                return k, nt, m.group('name')
        m = LITERAL.search(before)
        if m and not before.rstrip().endswith(('return', 'else', 'do', 'try')):
            nt = norm_type(m.group('type'), src.structs)
            if nt:
                return k, nt, None
    return None


def classify_test(src, start, end):
    """The tests' own rules: comparisons, loops over lists of numbers, and
    the fields of their tables; None where none of them says."""
    code = src.code
    token = code[start:end]
    num = int(token) if token.isdigit() else (src.values.get(token) or 0)
    chain = src.chain(start)
    if not chain:
        return None
    c, fn, argi, at = chain[0]
    params = params_of(src, fn, at) if c == '(' and fn not in TEST_HELPERS else None
    if params and argi < len(params):
        t, p = params[argi]
        if norm_type(t, src.structs) == 'int':
            return ('R' if test_name_holds(p, num) else 'N'), 'argument ' + p
    if c == '(' and fn in TEST_COMPARE and argi in (0, 1):
        parts = split_args(code[at + 1:close_of(code, at)])
        other = parts[1 - argi] if len(parts) > 1 else ''
        own_at = at + 1 + sum(len(x) + 1 for x in parts[:argi])
        own = parts[argi] if argi < len(parts) else ''
        # The number is the whole argument, or a branch of a choice.
        choice = own.find('?')
        if own.strip() == token or (0 <= choice < start - own_at and
                                    re.match(r'^[^?:]*\?\s*[\w.]+\s*:\s*[\w.]+\s*$', own)):
            return ('R' if TEST_TERM.match(other) else 'N'), 'compared'
        return None
    if c != '{':
        return None
    # A loop over a list: the loop variable's name, or the names bound to
    # each element's parts.
    for k in (1, 2):
        if len(chain) > k and chain[k][0] == '(' and chain[k][1] == 'for':
            head = code[chain[k][3] + 1:chain[k - 1][3]]
            b = re.match(r'\s*(?:const\s+)?auto\s*&?\s*\[([^\]]*)\]\s*:', head)
            v = re.match(r'\s*(?:const\s+)?(?:int|auto|int32_t)\s*&?\s*(\w+)\s*:', head)
            if k == 2 and b:
                names = [x.strip() for x in b.group(1).split(',')]
                name = names[argi] if argi < len(names) else ''
                return ('R' if test_name_holds(name, num, TEST_LOOP_NAMES) else 'N'), 'loop binding ' + name
            if k == 1 and v:
                return ('R' if test_name_holds(v.group(1), num, TEST_LOOP_NAMES) else 'N'), 'loop over ' + v.group(1)
    anchor = brace_anchor(src, chain)
    if not anchor:
        return None
    k, t, name = anchor
    levels = list(reversed(chain[:k + 1]))
    in_list = False
    for j, (_, _, ai, _) in enumerate(levels):
        if t == 'exits':
            return 'R', 'exits'
        if isinstance(t, tuple) and t[0] == 'list':
            t = t[1]
            in_list = True
        elif isinstance(t, tuple) and t[0] == 'map':
            # An entry {key, value}: the key a refno, the value as its type.
            t = ('entry', t[1])
        elif isinstance(t, tuple) and t[0] == 'entry':
            t, name, in_list = ('int', 'refno', False) if ai == 0 else (t[1], 'refnos', True)
        elif isinstance(t, tuple) and t[0] == 'struct':
            in_list = False
            fields = src.structs[t[1]]
            if ai >= len(fields):
                return 'N', 'field'
            ftype, fname = fields[ai]
            if t[1] == 'said' and fname == 'arg':
                parts = split_args(code[levels[j][3] + 1:close_of(code, levels[j][3])])
                quals = parts[0] if parts else ''
                texts = [int(x) for x in re.findall(r'\d{4}', parts[1] if len(parts) > 1 else '')]
                held = 'TYPED' in quals or 'ARGVAR' in quals or any(x in named_texts for x in texts)
                return ('R' if held and j == len(levels) - 1 else 'N'), 'said'
            t, name = norm_type(ftype, src.structs), fname
        else:
            return None
    if t == 'exits':
        return 'R', 'exits'
    if isinstance(t, tuple) and t[0] == 'entry':
        return ('R' if argi == 0 else 'N'), 'map key'
    # A plural name is a list's: a number of its own counts.
    plural = name in TEST_LIST_NAMES and not in_list
    return ('R' if t == 'int' and not plural and test_name_holds(name, num) else 'N'), 'field ' + str(name)


def read_names(path, kinds_only=True):
    """name -> refno of the entity names defined in a header."""
    out = {}
    for line in open(path, encoding='utf-8'):
        m = re.match(r'\s*constexpr\s+int\s+([A-Z][A-Z0-9_]*)\s*=\s*(\d+)\s*;', line)
        if m:
            out[m.group(1)] = int(m.group(2))
    return out


def texts_with_holders(root):
    """The texts that show their argument as a word or a name."""
    out = set()
    text_dir = os.path.join(root, 'game', 'text')
    if not os.path.isdir(text_dir):
        return out
    for f in sorted(os.listdir(text_dir)):
        if not f.endswith('.fab'):
            continue
        cur = None
        for line in open(os.path.join(text_dir, f), encoding='utf-8'):
            m = re.match(r'@text\s+(\d+)', line)
            if m:
                cur = int(m.group(1))
            elif line.startswith('@'):
                cur = None
            elif cur and ('{word}' in line or '{name}' in line):
                out.add(cur)
    return out


named_texts = set()


ENTITY = re.compile(r'^(OBJ|PLACE|WORD|VAR|TEXT)_')
DEFINITION = re.compile(r'^\s*(?:(?:static|inline)\s+)*(constexpr|const)\s+int\s+([^;]*);', re.M)
MACRO = re.compile(r'^[ \t]*#[ \t]*define[ \t]+([A-Z][A-Z0-9_]*)[ \t]+\(?[ \t]*(\d+|[A-Z][A-Z0-9_]*)[ \t]*\)?[ \t]*$',
                   re.M)
ITEM = re.compile(r'^\s*([A-Z][A-Z0-9_]*)\s*=\s*(\d+|[A-Z][A-Z0-9_]*)\s*$')


def definitions(path):
    """(name, value as written, line) of every constexpr int of a file, of
    every const int that is given a number, and of every macro that stands
    for a number or a name."""
    text = open(path, encoding='utf-8').read()
    code = blank_out(text)
    out = []
    for m in DEFINITION.finditer(code):
        line = code.count('\n', 0, m.start()) + 1
        for item in m.group(2).split(','):
            im = ITEM.match(item)
            if im and (m.group(1) == 'constexpr' or im.group(2).isdigit()):
                out.append((im.group(1), im.group(2), line))
    for m in MACRO.finditer(code):
        out.append((m.group(1), m.group(2), code.count('\n', 0, m.start()) + 1))
    return out


# --- Flags -------------------------------------------------------------------

# The calls with a flag: where the entity and the flag stand ('here' for the
# place here, 'places' for a run of places, 'held' for the entity the
# variable in the first argument holds).
FLAG_CALLS = {'bitest': (0, 1), 'bitmod': (1, 2), 'set_flag': (0, 1), 'clear_flag': (0, 1),
              'set_flag_held': ('held', 1), 'clear_flag_held': ('held', 1), 'here_has': ('here', 0),
              'flag_places': ('places', 3)}
# The tables of flags: the table, the kind of entity, and the cells that are
# flags ('row' where the entity is the row's first cell).
FLAG_TABLES = {'object_flags': ('OBJ', ('*', 0)), 'place_flags': ('PLACE', ('*', 0)),
               'two_places': ('OBJ', (0,)), 'seen': ('OBJ', (0,)), 'EXPLORING': ('row', ('*', 1))}
# Variables that hold a place or an object, and expressions whose value is
# one.
HELD_PLACES = {'VAR_HERE', 'VAR_THERE', 'VAR_DROP_PLACE', 'VAR_LANDING_PLACE', 'VAR_WORK_PLACE',
               'VAR_RETURN_PLACE', 'VAR_HUB_ORIGIN', 'VAR_HERE_COPY', 'VAR_REMEMBERED_PLACE',
               'VAR_WANDERER_FALLBACK'}
HELD_OBJECTS = {'VAR_LOOP_OBJECT', 'VAR_HOARD_PICK', 'VAR_VESSEL', 'VAR_PRONOUN_BEFORE', 'VAR_CALLED_OBJECT'}
PLACE_TERM = re.compile(r'^(?:here\(\)|getloc\(.*\)|location\[.*\]|place|p|h|at|to|from|here|there|where|r\.lo|'
                        r'value\[(?:' + '|'.join(sorted(HELD_PLACES)) + r')\])$')
OBJECT_TERM = re.compile(r'^(?:obj|o|thing|c\.obj|value\[(?:' + '|'.join(sorted(HELD_OBJECTS)) + r')\])$')


def kind_of(n):
    for k, (lo, hi) in KINDS.items():
        if lo <= n <= hi:
            return k
    return None


class FlagName:
    def __init__(self, name, value, kind, scope):
        self.name, self.value, self.kind, self.scope = name, value, kind, scope


def read_flag_names(path, values):
    """The flags' names of constants.h: an object's or a place's flag named
    for some entities only says which in its comment ("of the cloth (63)");
    a variable's flag is named after its variable."""
    out = []
    above = []
    for line in open(path, encoding='utf-8'):
        m = re.match(r'\s*constexpr\s+int\s+((O|P|V)FLAG_\w+)\s*=\s*(\d+)\s*;\s*(?://\s*(.*))?$', line)
        if m:
            name, value = m.group(1), int(m.group(3))
            comment = m.group(4) or ' '.join(above)
            scope = None
            if m.group(2) == 'V':
                owners = [v for v in values if v.startswith('VAR_') and name.startswith('VFLAG_' + v[4:] + '_')]
                if owners:
                    scope = {values[max(owners, key=len)]}
                out.append(FlagName(name, value, 'VAR', scope or set()))
                above = []
                continue
            sm = re.search(r'\bof\b[^()]*\((\d+(?:\s*,\s*\d+)*)\)', comment, re.I)
            if sm:
                scope = {int(x) for x in sm.group(1).split(',')}
            out.append(FlagName(name, value, 'OBJ' if m.group(2) == 'O' else 'PLACE', scope))
        above = above + [line.strip()[2:].strip()] if line.strip().startswith('//') else []
    return out


def flag_names_for(kind, refno, flag, flags):
    """The names that flag `flag` of an entity of this kind can have: the
    entity's own when it has one, else the kind's."""
    cands = [f for f in flags if f.kind == kind and f.value == flag]
    if refno is not None:
        own = [f.name for f in cands if f.scope and refno in f.scope]
        if own:
            return own
    return [f.name for f in cands if not f.scope]


def entity_of(expr, values):
    """The kind of the entity an expression names, and its refno when the
    expression tells it."""
    e = expr.strip()
    n = int(e) if e.isdigit() else values.get(e)
    if n is not None:
        return kind_of(n), n
    m = re.match(r'^evar\((VAR_\w+)\)$', e)
    if m:
        v = m.group(1)
        if v in HELD_PLACES:
            return 'PLACE', None
        if v in HELD_OBJECTS:
            return 'OBJ', None
        if v in REFNO_VARS or v not in values:
            return None, None
        return 'VAR', values[v]
    if PLACE_TERM.match(e):
        return 'PLACE', None
    if OBJECT_TERM.match(e):
        return 'OBJ', None
    return None, None


def flag_calls(src):
    """(entity expression or a kind, the flag's text, its offsets, the call)
    of every call with a flag."""
    code = src.code
    calls = dict(FLAG_CALLS)
    for name, overloads in src.funcs.items():
        if len(overloads) != 1:
            continue
        names = [p for _, p in overloads[0]]
        f = next((i for i, p in enumerate(names) if p in ('f', 'flag')), None)
        e = next((i for i, p in enumerate(names) if p in ('obj', 'place', 'e', 'entity')), None)
        if f is not None and e is not None:
            calls[name] = (e, f)
    for m in re.finditer(r'\b(' + '|'.join(sorted(calls)) + r')\s*\(', code):
        open_at = m.end() - 1
        close = close_of(code, open_at)
        if re.match(r'\s*(?:const\s*)?\{', code[close + 1:close + 20]):
            continue  # the definition
        ent_i, flag_i = calls[m.group(1)]
        parts = split_args(code[open_at + 1:close])
        if flag_i >= len(parts):
            continue
        offset = open_at + 1 + sum(len(x) + 1 for x in parts[:flag_i])
        text = parts[flag_i]
        lead = len(text) - len(text.lstrip())
        flag_at = offset + lead
        if ent_i == 'here':
            ent = 'here()'
        elif ent_i == 'places':
            ent = 'place'
        elif ent_i == 'held':
            ent = f'evar({parts[0].strip()})'
        elif ent_i >= len(parts):
            ent = ''
        else:
            ent = parts[ent_i]
        yield ent, text.strip(), flag_at, m.group(1)


# --- Phases ------------------------------------------------------------------

# The game's phase where it is compared or set: value[VAR_PHASE] (or a
# file's phase() that returns it) beside an operator, and the row facts and
# lets of VAR_PHASE. Group 2 is the phase.
_PHASE_TERM = r'(?:value\[VAR_PHASE\]|(?<![\w.])phase\(\))'
PHASE_USES = [re.compile(r'(' + _PHASE_TERM + r'\s*(?:==|!=|<=|>=|<|>|=(?!=)|-)\s*)(\d+)(?![\w.])'),
              re.compile(r'((?<![\w.])(?:value_(?:is|not|under|at_most|over|at_least)|let|state)\(\s*VAR_PHASE\s*,\s*)'
                         r'(\d+)(?![\w.])')]


def phase_uses(code):
    """(offset, phase) of every bare phase compared or set."""
    for pat in PHASE_USES:
        for m in pat.finditer(code):
            yield m.start(2), int(m.group(2))


# --- Word classes ------------------------------------------------------------

def word_classes(common_h, values):
    """(first, last) -> the predicate of game/common.h that tests that word
    class."""
    out = {}
    if not os.path.exists(common_h):
        return out
    text = open(common_h, encoding='utf-8').read()
    for m in re.finditer(r'inline\s+int\s+(is_\w+)\s*\(\s*int\s+w\s*\)\s*\{\s*return\s+within\(\s*w\s*,\s*(\w+)\s*,'
                         r'\s*(\w+)\s*\)\s*;\s*\}', text):
        lo, hi = (int(x) if x.isdigit() else values.get(x) for x in (m.group(2), m.group(3)))
        if lo is not None and hi is not None:
            out[(lo, hi)] = m.group(1)
    return out


def word_ranges(src, values):
    """(the call's offsets, the tested expression, first, last, whether a
    bound is a bare number) of every within() over words."""
    code = src.code
    for m in re.finditer(r'(?<![\w.])within\s*\(', code):
        open_at = m.end() - 1
        close = close_of(code, open_at)
        if re.match(r'\s*\{', code[close + 1:close + 10]):
            continue
        parts = split_args(code[open_at + 1:close])
        if len(parts) != 3:
            continue
        bounds = [p.strip() for p in parts[1:]]
        nums = [int(b) if b.isdigit() else values.get(b) for b in bounds]
        if None in nums or not all(704 <= x <= 1143 for x in nums):
            continue
        yield m.start(), close + 1, parts[0].strip(), nums[0], nums[1], any(b.isdigit() for b in bounds)


# --- Fixing -------------------------------------------------------------------

def apply_edits(text, edits):
    """text with the edits (start, end, replacement) made, the overlapping
    ones left out."""
    done = []
    last = -1
    for a, b, r in sorted(set(edits)):
        if a < last:
            continue
        done.append((a, b, r))
        last = b
    for a, b, r in reversed(done):
        text = text[:a] + r + text[b:]
    return text


def drop_definitions(text, code, names):
    """Edits that take the named items out of their constexpr declarations,
    and a whole declaration with all its items."""
    edits = []
    for m in MACRO.finditer(code):
        if m.group(1) in names:
            end = text.find('\n', m.end())
            edits.append((m.start(), len(text) if end < 0 else end + 1, ''))
    for m in re.finditer(r'^([ \t]*)((?:(?:static|inline)\s+)*(?:constexpr|const)\s+int\s+)([^;]*);', code, re.M):
        body_at = m.start(3)
        items, pos = [], body_at
        for part in split_args(m.group(3)):
            im = ITEM.match(part)
            items.append((part, pos, im.group(1) if im else None))
            pos += len(part) + 1
        gone = [it for it in items if it[2] in names]
        if not gone:
            continue
        kept = [it[0].strip() for it in items if it[2] not in names]
        if not kept:
            end = text.find('\n', m.end())
            end = len(text) if end < 0 else end + 1
            edits.append((m.start(), end, ''))
        else:
            body = ', '.join(kept)
            line = m.group(1) + m.group(2) + body + ';'
            if len(line) > 120:
                lines, cur = [], m.group(1) + m.group(2)
                for k in kept:
                    piece = k + (', ' if k is not kept[-1] else ';')
                    if len(cur) + len(piece.rstrip()) > 120 and cur.strip():
                        lines.append(cur.rstrip())
                        cur = m.group(1) + '    '
                    cur += piece
                lines.append(cur)
                line = '\n'.join(lines)
            edits.append((m.start(), m.end(), line))
    return edits


def main():
    args = [a for a in sys.argv[1:] if not a.startswith('--')]
    fix = '--fix' in sys.argv
    listing = '--list' in sys.argv
    root = args[0] if args else '.'
    names_h = args[1] if len(args) > 1 else os.path.join(root, 'build', 'generated', 'game_names.h')
    named_texts.update(texts_with_holders(root))
    constants_h = os.path.join(root, 'game', 'constants.h')
    homes = {}      # entity name -> {file}
    names = {}      # refno -> {entity name}
    home_of = {}    # refno -> its name in constants.h or the names header
    shared = {}     # every name of constants.h -> its value
    for path, label in ((constants_h, 'game/constants.h'), (names_h, 'the names header')):
        for name, value, line in definitions(path):
            if not value.isdigit():
                continue
            shared[name] = int(value)
            if ENTITY.match(name):
                n = int(value)
                names.setdefault(n, set()).add(name)
                homes.setdefault(name, set()).add(label)
                if kind_ok(name.split('_')[0], n) or name.startswith('TEXT_'):
                    home_of.setdefault(n, name)
    entity_values = {name: v for name, v in shared.items() if ENTITY.match(name)}
    known_entities.update(entity_values)
    phase_names = {v: name for name, v in shared.items() if name.startswith('PHASE_')}
    flags = read_flag_names(constants_h, entity_values)
    classes = word_classes(os.path.join(root, 'game', 'common.h'), entity_values)
    bad = []
    sources = []
    for d, _, files in sorted(os.walk(os.path.join(root, 'game'))):
        for f in sorted(files):
            path = os.path.join(d, f)
            if f.endswith(('.cpp', '.h')) and os.path.abspath(path) != os.path.abspath(constants_h):
                sources.append(path)
    test_dir = os.path.join(root, 'tests', 'game')
    # A test file that includes none of the project's headers does not see
    # the game's names.
    tests = sorted(os.path.join(test_dir, f) for f in (os.listdir(test_dir) if os.path.isdir(test_dir) else [])
                   if f.endswith(('.cpp', '.h')) and '#include "' in open(os.path.join(test_dir, f)).read())
    for path in sources:
        rel = os.path.relpath(path, root)
        for name, value, line in definitions(path):
            if ENTITY.match(name):
                homes.setdefault(name, set()).add(rel)
                if value.isdigit():
                    names.setdefault(int(value), set()).add(name)
                    if name in shared and shared[name] == int(value):
                        bad.append(f'{rel}:{line}: names refno {value} ({name}), which {home_label(int(value), home_of)} '
                                   f'names {home_of.get(int(value), name)}')
            elif value in shared:
                bad.append(f'{rel}:{line}: {name} is a second name of {value}')
    for n, ns in sorted(names.items()):
        if len(ns) > 1:
            bad.append(f'refno {n} has {len(ns)} names: ' + ', '.join(sorted(ns)))
    for name, files in sorted(homes.items()):
        if len(files) > 1:
            bad.append(f'{name} is defined in {len(files)} files: ' + ', '.join(sorted(files)))

    # What the tests share: the helpers, tables and names of their headers
    # and of the kernel's test support.
    shared_code = ''
    for path in [p for p in tests if p.endswith('.h')] + [os.path.join(root, 'tests', 'support.h')]:
        if os.path.exists(path):
            shared_code += blank_out(open(path, encoding='utf-8').read()) + '\n'
    shared = Source('tests/game', shared_code)
    shared.structs = read_structs(shared.code)
    shared.funcs = read_functions(shared.code)
    header_aliases = {}  # a name a test header gives a refno -> the header
    for path in tests:
        if path.endswith('.h'):
            for name, value, _ in definitions(path):
                header_aliases[name] = path

    counts = {'refnos': 0, 'flags': 0, 'variable flags': 0, 'phases': 0, 'ranges': 0, 'variables': 0, 'aliases': 0}
    flag_aliases = {}  # (a test's path, its own name in a flag's place) -> the flags' names it stands for
    pending = {}  # path -> edits
    aliases = {}  # path of the definition -> {alias: name}
    for path in sources + tests:
        if os.path.basename(path) == 'rows.h':
            continue
        is_test = path in tests
        text = open(path, encoding='utf-8').read()
        src = Source(os.path.relpath(path, root), text)
        lines = text.split('\n')
        edits = pending.setdefault(path, [])
        local_values = dict(entity_values)
        if is_test:
            prepare_test(src, shared)
            for name, value, _ in definitions(path):
                if value.isdigit():
                    local_values.setdefault(name, int(value))
                elif value in entity_values:
                    local_values.setdefault(name, entity_values[value])
            for name, where in header_aliases.items():
                for n2, v2, _ in definitions(where):
                    if n2 == name and n2 not in local_values:
                        local_values[n2] = int(v2) if v2.isdigit() else entity_values.get(v2)
            src.values = local_values
        else:
            src.funcs = {}
            # The file's own numbers, read where a name of its own stands
            # beside the code's names.
            src.values = {name: int(v) for name, v, _ in definitions(path) if v.isdigit()}

        def say(where, message, kind):
            counts[kind] += 1
            if listing or not fix:
                bad.append(f'{src.path}:{src.line_of(where)}: {message}')

        for m in re.finditer(r'(?<![\w.])(\d+)(?![\w.])', src.code):
            n = int(m.group(1))
            if not 3 <= n < FIRST_TEXT:
                continue
            if n not in home_of:
                if KINDS['VAR'][0] <= n <= KINDS['VAR'][1] and not is_test \
                        and classify(src, m.start(), m.end(), K_REFNOS)[0] == 'R':
                    say(m.start(), f'variable {n} has no name: name it in game/constants.h', 'variables')
                continue
            if home_of[n].startswith('TEXT_'):
                continue
            cls, why = classify(src, m.start(), m.end(), K_REFNOS)
            if cls == 'R':
                edits.append((m.start(), m.end(), home_of[n]))
                line = src.line_of(m.start())
                kind = 'variables' if home_of[n].startswith('VAR_') else 'refnos'
                counts[kind] += 1
                if listing:
                    print(f'{src.path}:{line}: {n} -> {home_of[n]} ({why})')
                elif not fix:
                    bad.append(f'{src.path}:{line}: {n} stands for {home_of[n]}: {lines[line - 1].strip()[:80]}')
            # A flag in a table of flags.
            chain = src.chain(m.start())
            path_, decl = table_path(src.code, chain)
            if path_ is not None:
                tm = re.search(r'(\w+)\s*(?:\[[^\[\]]*\]\s*)*$', decl.rstrip('= '))
                rule = FLAG_TABLES.get(tm.group(1)) if tm else None
                if rule and path_matches(path_, [rule[1]]):
                    kind, refno = rule[0], None
                    if kind == 'row':
                        row_at = chain[0][3]
                        kind, refno = entity_of(split_args(src.code[row_at + 1:close_of(src.code, row_at)])[0],
                                                local_values)
                    got = flag_names_for(kind, refno, n, flags)
                    report_flag(src, m.start(), m.end(), n, got, edits, say,
                                'variable flags' if kind == 'VAR' else 'flags')
        # Flags in the calls that take one.
        for ent, ftext, at, call in flag_calls(src):
            if ftext.isdigit():
                kind, refno = entity_of(ent, local_values) if ent else (None, None)
                if kind in ('OBJ', 'PLACE', 'VAR'):
                    got = flag_names_for(kind, refno, int(ftext), flags)
                    report_flag(src, at, at + len(ftext), int(ftext), got, edits, say,
                                'variable flags' if kind == 'VAR' else 'flags')
            elif re.match(r'^[A-Z][A-Z0-9_]*$', ftext) and not ftext.startswith(('OFLAG_', 'PFLAG_', 'VFLAG_')):
                kind, refno = entity_of(ent, local_values) if ent else (None, None)
                own = {name: v for name, v, _ in definitions(path)}
                if kind in ('OBJ', 'PLACE', 'VAR') and ftext in own and not is_test:
                    say(at, f'{ftext} names flag {own[ftext]} for itself: flags of objects, places and variables '
                            f'are named in game/constants.h', 'variable flags' if kind == 'VAR' else 'flags')
                elif kind and ftext in own and is_test:
                    v = own[ftext]
                    got = [v] if re.match(r'^[OPV]FLAG_', v) else flag_names_for(kind, refno, int(v), flags) \
                        if v.isdigit() else []
                    flag_aliases.setdefault((path, ftext), set()).update(got if len(got) == 1 else ['?'])
        # Phases written bare.
        for at, n in phase_uses(src.code):
            if n in phase_names:
                edits.append((at, at + len(str(n)), phase_names[n]))
                say(at, f'phase {n} stands for {phase_names[n]}: {lines[src.line_of(at) - 1].strip()[:80]}', 'phases')
        # Word classes written as bare ranges.
        if os.path.basename(path) != 'common.h':
            for a, b, expr, lo, hi, bare in word_ranges(src, local_values):
                if not bare:
                    continue
                pred = classes.get((lo, hi))
                if pred:
                    edits.append((a, b, f'{pred}({expr})'))
                    say(a, f'words {lo}..{hi} are {pred}(): {text[a:b]}', 'ranges')
                else:
                    say(a, f'words {lo}..{hi}: a word class with no name in game/common.h', 'ranges')
        # A file's own constant that stands where a refno goes.
        for name, value, dline in definitions(path):
            if ENTITY.match(name):
                continue
            if value.isdigit():
                if not 3 <= int(value) < FIRST_TEXT:
                    continue
                target = home_of.get(int(value))
                if target and target.startswith('TEXT_'):
                    continue
            elif is_test and value in entity_values:
                target = value
            else:
                continue
            used = value in entity_values
            visible = tests if is_test and path.endswith('.h') else [path]
            for where in visible:
                if used:
                    break
                wsrc = src if where == path else None
                if wsrc is None:
                    if name in {n2 for n2, _, _ in definitions(where)}:
                        continue
                    wsrc = Source(os.path.relpath(where, root), open(where, encoding='utf-8').read())
                    prepare_test(wsrc, shared)
                    wsrc.values = dict(local_values)
                for m in re.finditer(r'(?<![\w.])' + name + r'(?!\w)', wsrc.code):
                    if classify(wsrc, m.start(), m.end(), K_REFNOS)[0] == 'R':
                        used = True
                        break
            if not used:
                continue
            if not is_test:
                for m in re.finditer(r'(?<![\w.])' + name + r'(?!\w)', src.code):
                    if classify(src, m.start(), m.end(), K_REFNOS)[0] == 'R':
                        bad.append(f'{src.path}:{src.line_of(m.start())}: {name} names refno {value} for itself'
                                   + (f': its name is {target}' if target else ''))
                        break
            elif target:
                aliases.setdefault(path, {})[name] = target
                say(text.find(name), f'{name} names refno {value} for itself: its name is {target}', 'aliases')

    # A test's own name for a flag that has a name, wherever it stands.
    for (path, alias), got in sorted(flag_aliases.items()):
        if len(got) == 1 and '?' not in got:
            target = next(iter(got))
            aliases.setdefault(path, {})[alias] = target
            counts['aliases'] += 1
            if listing or not fix:
                bad.append(f'{os.path.relpath(path, root)}: {alias} names a flag for itself: its name is {target}')
    # The tests' own names give way to the code's.
    for path, table in aliases.items():
        visible = [path] if not path.endswith('.h') else tests
        for where in visible:
            own = {n2 for n2, _, _ in definitions(where)} if where != path else set()
            code = blank_out(open(where, encoding='utf-8').read())
            for name, target in table.items():
                if name in own:
                    continue
                for m in re.finditer(r'(?<![\w.])' + name + r'(?!\w)', code):
                    pending.setdefault(where, []).append((m.start(), m.end(), target))
        text = open(path, encoding='utf-8').read()
        pending.setdefault(path, []).extend(drop_definitions(text, blank_out(text), set(table)))
    if fix:
        for path, edits in pending.items():
            if edits:
                text = open(path, encoding='utf-8').read()
                open(path, 'w', encoding='utf-8').write(apply_edits(text, edits))
        print(', '.join(f'{v} {k}' for k, v in counts.items()) + ' named')
        return 0
    for b in bad:
        print(b)
    if bad and '--count' in sys.argv:
        print(', '.join(f'{v} {k}' for k, v in counts.items()) + ' bare')
    return 1 if bad else 0


def prepare_test(src, shared):
    """What the rules for tests read of a test file: the structs, functions
    and templates it sees (its own and its headers'), its helpers' refno
    arguments, and the lists it declares."""
    src.test = True
    src.structs = dict(shared.structs)
    src.structs.update(read_structs(src.code))
    src.funcs = merge_functions(shared.funcs, read_functions(src.code))
    src.helpers = test_helpers(src.funcs, src.structs)
    src.templates = dict(shared.templates, **src.templates)
    for m in re.finditer(r'((?:std::)?(?:vector|array)\s*<[^;{}()]*>)\s+(\w+)\s*[;={(]', src.code):
        src.lists[m.group(2)] = norm_type(m.group(1), src.structs)


def report_flag(src, a, b, n, got, edits, say, kind):
    if len(got) == 1:
        edits.append((a, b, got[0]))
        say(a, f'flag {n} stands for {got[0]}', kind)
    elif got:
        say(a, f'flag {n} has {len(got)} names here: ' + ', '.join(sorted(got)), kind)


def home_label(n, home_of):
    return 'game/constants.h' if n in home_of else 'its home'


if __name__ == '__main__':
    sys.exit(main())
