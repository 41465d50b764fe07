Wiz: 1234
# The verbs players type, at the gateway and below it: the undercroft seen
# from above is out of reach, and so is the gateway from below; screaming at
# a thing comes to nothing.
PLAY walkthrough.cmd UNTIL REPLY: take crystal
REPLY: take crystal
REPLY: n
REPLY: n
REPLY: w
REPLY: sw
REPLY: n
REPLY: w
REPLY: se
REPLY: hit undercroft
REPLY: scream gateway
REPLY: hit gateway
REPLY: e
REPLY: hit gateway
REPLY: spin gateway
REPLY: hit undercroft
