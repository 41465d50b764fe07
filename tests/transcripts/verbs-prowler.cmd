Wiz: 1234
# The verbs players type, with the prowler near: he keeps his sack whatever
# is done to it; he is no thing to shake; the ledge one stands on is no
# thing to strike as a whole.
PLAY walkthrough.cmd UNTIL REPLY: look carvings
REPLY: hit sack
REPLY: spin sack
REPLY: shake sack
REPLY: give sack
REPLY: give cudgel
REPLY: shake thief
REPLY: hit ledge
REPLY: flee prowler
