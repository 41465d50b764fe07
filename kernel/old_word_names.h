// The names that game/common.h and kernel/vocab.cpp still read for words of
// the game's phrasing, which the game now hands the kernel as data
// (phrasing.h, game/turn/phrasing.cpp). This file goes, with its include in
// state.h, once those two read the phrasing instead.
#pragma once

constexpr int KW_IN = 757;
constexpr int KW_UP = 754;
constexpr int KW_DOWN = 755;
constexpr int KW_OUT = 758;
constexpr int KW_ACROSS = 760;
constexpr int KW_JUMP = 762;
constexpr int KW_GO = 759;
constexpr int KW_CLIMB = 848;
constexpr int KW_ON = 777;
constexpr int KW_OFF = 778;
constexpr int KW_TOGGLE = 938;
constexpr int KW_UNDER = 1089;
constexpr int KW_BEHIND = 1090;
constexpr int KW_FIRST_THING = 887;
constexpr int KW_LOOK = 822;
