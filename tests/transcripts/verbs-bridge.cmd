Wiz: 1234
# The verbs players type, at the bridgeheads: the keeper gone is not here;
# come out again he is a man, answered as one; what is part of the place
# cannot be given; yourself are left out of it.
PLAY walkthrough.cmd UNTIL REPLY: throw statuette
REPLY: throw statuette
REPLY: look
REPLY: pay keeper
REPLY: whack keeper
REPLY: hug keeper
REPLY: ne
REPLY: read
REPLY: ne
REPLY: w
REPLY: sw
REPLY: shake keeper
REPLY: kiss keeper
REPLY: give chasm
REPLY: give bridge
REPLY: give booth
REPLY: give me
REPLY: pay
REPLY: keeper
REPLY: escape bridge
