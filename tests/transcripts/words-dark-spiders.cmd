Wiz: 1234
# A plural the reader corrects to one thing ("spiders" for the spider) is
# said back as the correction names it.
PLAY walkthrough.cmd UNTIL REPLY: cut web
REPLY: follow spiders
REPLY: examine spiders
REPLY: follow spider
