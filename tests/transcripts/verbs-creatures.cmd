Wiz: 1234
# The verbs players type, to creatures that take no part in an offer to
# whoever is here: the trader deals only in what is set down.
PLAY walkthrough.cmd UNTIL REPLY: pull trader
REPLY: look
REPLY: pay trader
REPLY: give trader
REPLY: hug trader
REPLY: shake trader
