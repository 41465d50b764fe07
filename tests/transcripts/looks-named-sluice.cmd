Wiz: 1234
PLAY walkthrough.cmd UNTIL REPLY: pull lever
REPLY: listen
