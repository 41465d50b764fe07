Wiz: 1234
# The verbs players type, at the floodgate of the sluice: attacking, hitting,
# striking and whacking it answer alike, by what it is; twisting, turning and
# spinning it too; the new words and the verbs alone are understood.
PLAY walkthrough.cmd UNTIL REPLY: pull lever
REPLY: look
REPLY: attack floodgate
REPLY: hit floodgate
REPLY: strike floodgate
REPLY: whack floodgate
REPLY: kill floodgate
REPLY: twist floodgate
REPLY: turn floodgate
REPLY: spin floodgate
REPLY: lick floodgate
REPLY: untie floodgate
REPLY: no
REPLY: describe floodgate
REPLY: wipe floodgate
REPLY: doff
REPLY: dubrel
REPLY: upstream
REPLY: fold
REPLY: scream
REPLY: flee
