Wiz: 1234
PLAY walkthrough.cmd UNTIL REPLY: throw statuette
REPLY: throw statuette
REPLY: ne
REPLY: read
REPLY: ne
REPLY: w
REPLY: examine bridge
REPLY: examine ropes
REPLY: examine rope
REPLY: touch rope
