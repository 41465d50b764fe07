Wiz: 1234
PLAY walkthrough.cmd UNTIL REPLY: take token
REPLY: take token
REPLY: w
REPLY: s
REPLY: s
REPLY: n
REPLY: ne
REPLY: s
REPLY: put lamp in the slot
REPLY: put token in jar
REPLY: put token in slot
