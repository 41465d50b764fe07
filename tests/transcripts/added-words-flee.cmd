Wiz: 1234
PLAY walkthrough.cmd UNTIL REPLY: planks
REPLY: planks
REPLY: w
REPLY: flee
REPLY: escape
REPLY: back
