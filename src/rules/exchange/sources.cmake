# The readers of files to import, relative to this folder: QtCore only, on top of the rules and
# the season CSV's text guard. The fuzz build compiles the same list with its sanitizers.
set(tallyhand_exchange_reading_sources
  importtext.cpp importtext.h
  csvreader.cpp csvreader.h
  headingmatch.cpp headingmatch.h
  statsfile.cpp statsfile.h)
