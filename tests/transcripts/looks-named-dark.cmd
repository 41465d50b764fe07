Wiz: 1234
PLAY walkthrough.cmd UNTIL REPLY: take bracelet
REPLY: look
REPLY: enter dark
REPLY: touch darkness
