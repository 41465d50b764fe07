Wiz: 1234
# The verbs players type, to the hound: it wants its ball thrown.
PLAY walkthrough.cmd UNTIL REPLY: throw ball
REPLY: look
REPLY: pay hound
REPLY: give ball
REPLY: hug hound
