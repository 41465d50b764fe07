Wiz: 1234
# The verbs players type, alone or misleading: each verb alone asks what it
# acts on, as typed; tearing is cutting, attaching is putting, doffing drops
# nothing, crushing and dismantling are no blows, and the ways of a stream
# where there is none find nothing to follow.
PLAY walkthrough.cmd UNTIL REPLY: throw statuette
REPLY: throw statuette
REPLY: ne
REPLY: read
REPLY: ne
REPLY: crush
REPLY: tear
REPLY: rotate
REPLY: spin
REPLY: don
REPLY: hug
REPLY: kiss
REPLY: whack
REPLY: untie
REPLY: break
REPLY: doff
REPLY: doff key
REPLY: unfasten
REPLY: upstream
REPLY: chase
REPLY: attach lamp
REPLY: attach rope
REPLY: put
REPLY: dismantle lamp
REPLY: tear bread
REPLY: crush bread
REPLY: drop key
REPLY: remove key
REPLY: bring key
REPLY: w
REPLY: take key
REPLY: upstream
