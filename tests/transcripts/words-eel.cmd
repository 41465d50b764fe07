Wiz: 1234
# The eel of the fume crossing: a hand reached for it finds nothing to
# hold, and once it is wary a kick misses it as a blow does.
PLAY walkthrough.cmd UNTIL REPLY: take tusk
REPLY: take tusk
REPLY: e
REPLY: down
REPLY: wait
REPLY: down
REPLY: n
REPLY: take jug
REPLY: s
REPLY: s
REPLY: look
REPLY: kick eel
REPLY: take eel
REPLY: touch eel
REPLY: n
