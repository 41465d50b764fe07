Wiz: 1234
# What examining a thing says names things there: each noun a reply prints
# answers examine, agreeing with what was printed (the marker stone's ledge
# in the cairn field, the idol's grin).
REPLY: 
REPLY: begin
REPLY: no
REPLY: s
REPLY: e
REPLY: ne
REPLY: examine marker stone
REPLY: examine ledge
REPLY: examine balcony
REPLY: examine top
REPLY: examine stones
REPLY: examine cairns
REPLY: examine idol
REPLY: examine meat
