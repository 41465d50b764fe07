Wiz: 1234
REPLY: 
REPLY: begin
REPLY: no
REPLY: e
REPLY: take all
REPLY: light lamp
REPLY: w
REPLY: s
REPLY: s
REPLY: s
REPLY: unlock hatch
REPLY: d
REPLY: w
REPLY: w
REPLY: u
REPLY: w
REPLY: catch firefly
REPLY: help
REPLY: yes
REPLY: yes
REPLY: look
REPLY: look
REPLY: catch firefly
REPEAT 11 look
REPLY: score
REPLY: quit
REPLY: yes
