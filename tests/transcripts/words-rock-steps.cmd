Wiz: 1234
# Rock where the walls are covered with carvings reads them, as the
# carvings do; a thing nobody could carry, dropped or thrown, is answered
# for either verb, one thing or many.
PLAY walkthrough.cmd UNTIL REPLY: take jar
REPLY: take jar
REPLY: w
REPLY: look at rock
REPLY: examine rocks
REPLY: examine carvings
REPLY: w
REPLY: w
REPLY: feed firefly
REPLY: take firefly
REPLY: w
REPLY: look
REPLY: drop steps
REPLY: throw steps
REPLY: drop steps
REPLY: drop steps
REPLY: throw steps
REPLY: drop all except steps
