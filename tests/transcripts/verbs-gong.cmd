Wiz: 1234
# The verbs players type, at the gong: banging, pounding or hammering it
# rings it, as striking does.
PLAY walkthrough.cmd UNTIL REPLY: strike gong
REPLY: look
REPLY: bang gong
REPLY: pound gong
REPLY: hammer gong
REPLY: knock on gong
