# Label sheets and RTF documents over the 50,000-item register.
inw_bench(bench_etykiety_dokumenty GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_etykiety_dokumenty.cpp
  LIBS inw_reports inw_register)
