Wiz: 1234
REPLY: 
REPLY: begin
REPLY: no
REPLY: examine entrance
REPLY: examine passage
REPLY: examine mist
REPLY: examine wall
REPLY: ne
REPLY: examine wall
REPLY: examine stonework
REPLY: examine source
REPLY: kick wall
REPLY: examine mist
REPLY: examine oak
REPLY: examine walls
