Wiz: 1234
# The verbs players type, at the lynx's den: chasing the lynx while it is
# chained, shaking its chain, paying it, removing its collar once it is
# calm, and fleeing a place rather than going back into it.
PLAY walkthrough.cmd UNTIL REPLY: look lynx
REPLY: look
REPLY: chase lynx
REPLY: shake chain
REPLY: pay lynx
REPLY: hug lynx
REPLY: look lynx
REPLY: throw bread
REPLY: pay lynx
REPLY: remove collar
REPLY: chase lynx
REPLY: w
REPLY: flee den
REPLY: flee
