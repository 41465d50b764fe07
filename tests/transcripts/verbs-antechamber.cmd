Wiz: 1234
# The verbs players type, before the giant in the antechamber: the walls,
# the floor and the roof of a cave are there whether the look names them or
# not; a crack far overhead is out of reach; the giant is left alone.
PLAY walkthrough.cmd UNTIL REPLY: drop lynx
REPLY: drop lynx
REPLY: sw
REPLY: sw
REPLY: sw
REPLY: sw
REPLY: se
REPLY: se
REPLY: ne
REPLY: ostel
REPLY: nuvik
REPLY: mevet
REPLY: lomas
REPLY: w
REPLY: w
REPLY: w
REPLY: down
REPLY: climb plant
REPLY: w
REPLY: take statuette
REPLY: s
REPLY: down
REPLY: up
REPLY: e
REPLY: e
REPLY: ne
REPLY: e
REPLY: e
REPLY: s
REPLY: up
REPLY: w
REPLY: drink
REPLY: w
REPLY: look
REPLY: give walls
REPLY: give floor
REPLY: hit ceiling
REPLY: take ceiling
REPLY: mend crack
REPLY: give crack
REPLY: tame giant
REPLY: hug giant
REPLY: pay giant
REPLY: hit antechamber
REPLY: glance around
