Wiz: 1234
PLAY walkthrough.cmd UNTIL REPLY: take sieve
REPLY: examine trough
REPLY: s
REPLY: ne
REPLY: examine trough
