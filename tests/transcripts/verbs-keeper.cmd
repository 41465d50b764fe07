Wiz: 1234
# The verbs players type, at the toll keeper: paying, offering, bribing and
# giving him are one verb, answered by him; hitting and attacking answer alike;
# a verb the game knows is never unknown alone.
PLAY walkthrough.cmd UNTIL REPLY: look ravine
REPLY: s
REPLY: s
REPLY: w
REPLY: w
REPLY: sw
REPLY: pay keeper
REPLY: offer keeper
REPLY: give keeper
REPLY: bribe keeper
REPLY: pay
REPLY: keeper
REPLY: give booth
REPLY: hit keeper
REPLY: strike keeper
REPLY: attack keeper
REPLY: whack bridge
REPLY: hit bridge
REPLY: attack bridge
REPLY: hug keeper
REPLY: kiss keeper
REPLY: watch keeper
REPLY: knock
REPLY: booth
REPLY: bang
REPLY: roll
REPLY: twist booth
REPLY: rotate booth
