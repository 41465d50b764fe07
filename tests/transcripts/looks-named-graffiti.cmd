Wiz: 1234
PLAY walkthrough.cmd UNTIL REPLY: take vial
REPLY: climb wall
REPLY: touch graffiti
REPLY: s
REPLY: nw
REPLY: touch graffiti
REPLY: take graffiti
