Wiz: 1234
PLAY walkthrough.cmd UNTIL REPLY: open trap
REPLY: examine outcrop
REPLY: w
REPLY: examine outcrop
