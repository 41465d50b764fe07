Wiz: 1234
# What examining a thing says names things there while the toll keeper
# stands on the bridge, his booth emptied: the bridge's planks and ropes,
# the keeper's coat and its patches; the booth the keeper's line names.
PLAY walkthrough.cmd UNTIL REPLY: look ravine
REPLY: s
REPLY: s
REPLY: w
REPLY: w
REPLY: sw
REPLY: examine bridge
REPLY: examine planks
REPLY: examine ropes
REPLY: examine chasm
REPLY: examine wind
REPLY: examine keeper
REPLY: examine coat
REPLY: examine patches
REPLY: examine booth
REPLY: examine rock
