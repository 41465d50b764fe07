Wiz: 1234
# The roof of the undercut, looked at, is said back as typed.
PLAY walkthrough.cmd UNTIL REPLY: look creeper
REPLY: look creeper
REPLY: w
REPLY: s
REPLY: s
REPLY: e
REPLY: e
REPLY: nw
REPLY: s
REPLY: wave wand
REPLY: w
REPLY: w
REPLY: se
REPLY: s
REPLY: look
REPLY: examine roof
REPLY: look at roof
REPLY: examine ceiling
