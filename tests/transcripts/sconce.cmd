Wiz: 1234
PLAY walkthrough.cmd UNTIL REPLY: ignite beacon
REPLY: x sconce
REPLY: x iron sconce
REPLY: x beacon
REPLY: put beacon in sconce
REPLY: put lamp in the iron sconce
REPLY: insert beacon
