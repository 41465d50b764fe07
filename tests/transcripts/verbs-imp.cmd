Wiz: 1234
# The verbs players type, to the imp: named as the one offered to, it
# answers as it is.
PLAY walkthrough.cmd UNTIL REPLY: give ale
REPLY: look
REPLY: pay imp
REPLY: offer imp
REPLY: show imp
REPLY: give ale
