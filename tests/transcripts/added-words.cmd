Wiz: 1234
PLAY walkthrough.cmd UNTIL REPLY: throw axe
REPLY: chase
REPLY: chase gulf
REPLY: catch down
REPLY: jump feet
REPLY: look under
REPLY: look
