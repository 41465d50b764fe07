Wiz: 1234
PLAY walkthrough.cmd UNTIL REPLY: take track
REPLY: look under
REPLY: lane
REPLY: under
REPLY: look behind
