# The rules library's sources and include folders, relative to this folder; the fuzz build
# compiles the same list with its sanitizers.
set(tallyhand_rules_sources
  workbook/appinfo.cpp workbook/appinfo.h
  workbook/backgroundflusher.cpp workbook/backgroundflusher.h
  workbook/grid.cpp workbook/grid.h
  workbook/history.cpp workbook/history.h
  workbook/inningssetting.cpp workbook/inningssetting.h
  workbook/notice.h workbook/recoverycopy.cpp
  workbook/recoverycopy.h workbook/recoverykeeper.cpp
  workbook/recoverykeeper.h workbook/statechange.cpp
  workbook/statechange.h workbook/teamfile.cpp
  workbook/teamfile.h workbook/teamfilename.cpp
  workbook/teamfilename.h workbook/teamops.cpp
  workbook/teamchanges.cpp workbook/teamchanges.h workbook/teamops.h workbook/teamversions.cpp
  workbook/teamversions.h workbook/wholefile.cpp
  workbook/wholefile.h workbook/workbook.cpp
  workbook/workbook.h sheets/cellvalue.cpp
  sheets/cellvalue.h sheets/columnsamples.cpp
  sheets/columncontent.h sheets/columnsamples.h sheets/keyfilter.cpp
  sheets/keyfilter.h sheets/rowwrite.cpp sheets/rowwrite.h sheets/sheetkind.h
  sheets/sheetprofile.cpp sheets/sheetprofile.h
  sheets/sortgrid.cpp sheets/sortgrid.h
  sheets/batting/battingcalc.cpp sheets/batting/battingcalc.h
  sheets/batting/battingorder.cpp sheets/batting/battingorder.h
  sheets/fielding/fieldingcalc.cpp sheets/fielding/fieldingcalc.h
  sheets/pitching/inningschoice.cpp sheets/pitching/inningschoice.h
  sheets/pitching/pitchingcalc.cpp sheets/pitching/pitchingcalc.h
  sheets/stolen/stolencalc.cpp sheets/stolen/stolencalc.h
  games/game.cpp games/game.h games/gamecolumns.cpp games/gamecolumns.h
  games/gameplan.cpp games/gameplan.h games/gametotals.cpp games/gametotals.h
  games/gameops.cpp games/gameops.h
  games/gameentry.cpp games/gameentry.h games/gamelog.cpp games/gamelog.h
  games/seasonfile.cpp games/seasonfile.h games/seasonpair.cpp games/seasonpair.h
  games/seasontext.cpp games/seasontext.h
  games/teamdetails.cpp games/teamdetails.h
  games/gamedayplan.cpp games/gamedayplan.h)
set(tallyhand_rules_includes workbook sheets sheets/batting sheets/fielding sheets/pitching sheets/stolen games)
