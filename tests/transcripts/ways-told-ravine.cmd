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
REPLY: planks
REPLY: nw
REPLY: lookout
REPLY: ringwalk
REPLY: take vine
REPLY: climb cliff
REPLY: se
REPLY: e
REPLY: lane
REPLY: enter door
REPLY: beruth
REPLY: e
REPLY: e
REPLY: up
REPLY: w
REPLY: w
REPLY: dell
REPLY: w
REPLY: w
REPLY: beruth
REPLY: take key
REPLY: drink
REPLY: take lamp
REPLY: out
REPLY: ne
REPLY: se
REPLY: take bait
REPLY: nw
REPLY: sw
REPLY: s
REPLY: s
REPLY: s
REPLY: unlock hatch
REPLY: down
REPLY: light lamp
REPLY: w
REPLY: take jar
REPLY: w
REPLY: w
REPLY: w
REPLY: feed firefly
REPLY: take firefly
REPLY: w
REPLY: down
REPLY: down
REPLY: open jar
REPLY: drop jar
REPLY: w
REPLY: take token
REPLY: w
REPLY: n
REPLY: s
REPLY: w
REPLY: e
REPLY: n
REPLY: take locket
REPLY: w
REPLY: up
REPLY: take axe
REPLY: e
REPLY: s
REPLY: s
REPLY: s
REPLY: n
REPLY: e
REPLY: look crevice
REPLY: down
REPLY: e
REPLY: e
REPLY: take wand
REPLY: w
REPLY: w
REPLY: w
REPLY: down
REPLY: e
REPLY: read
REPLY: look steps
REPLY: down
REPLY: take axe
REPLY: s
REPLY: n
REPLY: take flask
REPLY: s
REPLY: s
REPLY: n
REPLY: take amulet
REPLY: down
REPLY: w
REPLY: down
REPLY: n
REPLY: look
REPLY: w
REPLY: e
REPLY: look carvings
REPLY: wave wand
REPLY: e
REPLY: throw axe
REPLY: take axe
REPLY: n
REPLY: e
REPLY: s
REPLY: take bracelet
REPLY: n
REPLY: w
REPLY: n
REPLY: sw
REPLY: w
REPLY: n
REPLY: n
REPLY: e
REPLY: look creeper
REPLY: w
REPLY: s
REPLY: s
REPLY: e
REPLY: e
REPLY: nw
REPLY: s
REPLY: wave wand
REPLY: w
REPLY: w
REPLY: se
REPLY: s
REPLY: up
REPLY: e
REPLY: up
REPLY: s
REPLY: up
REPLY: up
REPLY: e
REPLY: e
REPLY: e
REPLY: beruth
REPLY: drop amulet
REPLY: drop bracelet
REPLY: score
REPLY: drink
REPLY: beruth
REPLY: w
REPLY: w
REPLY: w
REPLY: down
REPLY: throw axe
REPLY: take axe
REPLY: down
REPLY: n
REPLY: down
REPLY: riddled
REPLY: e
REPLY: e
REPLY: s
REPLY: up
REPLY: w
REPLY: take bread
REPLY: e
REPLY: down
REPLY: climb ladder
REPLY: take waterskin
REPLY: down
REPLY: n
REPLY: w
REPLY: e
REPLY: up
REPLY: e
REPLY: up
REPLY: s
REPLY: up
REPLY: up
REPLY: e
REPLY: e
REPLY: e
REPLY: beruth
REPLY: drop waterskin
REPLY: out
REPLY: footbridge
REPLY: w
REPLY: nw
REPLY: take jug
REPLY: se
REPLY: e
REPLY: lane
REPLY: enter door
REPLY: beruth
REPLY: w
REPLY: w
REPLY: w
REPLY: down
REPLY: down
REPLY: n
REPLY: down
REPLY: e
REPLY: down
REPLY: drink water
REPLY: fill jug
REPLY: up
REPLY: w
REPLY: w
REPLY: down
REPLY: w
REPLY: w
REPLY: w
REPLY: w
REPLY: down
REPLY: pour water
REPLY: up
REPLY: e
REPLY: e
REPLY: ne
REPLY: e
REPLY: up
REPLY: e
REPLY: e
REPLY: down
REPLY: drink water
REPLY: fill jug
REPLY: up
REPLY: w
REPLY: w
REPLY: down
REPLY: w
REPLY: w
REPLY: w
REPLY: w
REPLY: down
REPLY: pour water
REPLY: climb plant
REPLY: w
REPLY: take statuette
REPLY: s
REPLY: down
REPLY: up
REPLY: e
REPLY: ostel
REPLY: nuvik
REPLY: mevet
REPLY: lomas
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
REPLY: nw
REPLY: w
REPLY: sw
REPLY: ne
REPLY: ne
REPLY: throw statuette
REPLY: ne
REPLY: read
REPLY: ne
REPLY: e
REPLY: ne
REPLY: n
REPLY: cross ravine
REPLY: x fork
REPLY: follow fork
REPLY: cross passage
REPLY: cross ravine
REPLY: n
