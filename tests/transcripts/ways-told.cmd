Wiz: 1234
REPLY: 
REPLY: look
REPLY: intro
REPLY: no
REPLY: xyzzy
REPLY: invetory
REPLY: lantren
REPLY: take lamp; drop lamp
REPLY: n
REPLY: score
REPLY: help
REPLY: out
REPLY: hello
REPLY: no
REPLY: wait
REPLY: story
REPLY: begin
REPLY: no
REPLY: close
REPLY: door
REPLY: bank
REPLY: upstream
REPLY: enter door
REPLY: tap
REPLY: grating
REPLY: downstream
REPLY: out
REPLY: w
REPLY: take track
REPLY: take hedge
REPLY: e
REPLY: s
REPLY: enter stream
REPLY: s
REPLY: down
REPLY: s
REPLY: take gully
REPLY: stream
REPLY: break keyhole
REPLY: down
REPLY: valley
REPLY: lane
REPLY: footbridge
REPLY: planks
REPLY: w
REPLY: climb bridge
REPLY: enter bridge
REPLY: go along bridge
REPLY: nw
REPLY: se
REPLY: follow path
REPLY: cross path
REPLY: go along path
REPLY: enter path
REPLY: go along rushes
REPLY: go over the rushes
REPLY: nw
REPLY: go along jug
REPLY: cross path
REPLY: x bluff
