# The statistics reports over the 50,000-item register and the depreciation table of an
# item with 600 instalments.
inw_bench(bench_raporty GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_raporty.cpp LIBS inw_reports)
# Label sheets and RTF documents over the 50,000-item register.
inw_bench(bench_etykiety_dokumenty GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_etykiety_dokumenty.cpp
  LIBS inw_reports inw_register)
# The registers, stocktaking with a scan file and the summaries over the 50,000-item register.
inw_bench(bench_ewidencja GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_ewidencja.cpp LIBS inw_reports_dumvel)
# Merging another 50,000-item register, and the charts over the 50,000-item register.
inw_bench(bench_dolaczanie_wykresy GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_dolaczanie_wykresy.cpp
  LIBS inw_reports_dumvel)
