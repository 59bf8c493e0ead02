# Start-up of the program against a bare Qt window with one web view.
if(MODIAN_BUILD_APP)
  add_executable(modian_bare_window app/bare_window.cc)
  target_link_libraries(modian_bare_window PRIVATE modian_app_qt)

  add_executable(modian_startup_bench app/startup_bench.cc)
  target_link_libraries(modian_startup_bench PRIVATE benchmark::benchmark)
  target_compile_definitions(modian_startup_bench PRIVATE
    MODIAN_PROGRAM="$<TARGET_FILE:modian>"
    MODIAN_BARE_WINDOW="$<TARGET_FILE:modian_bare_window>")
  add_dependencies(modian_startup_bench modian modian_bare_window)
endif()

# Opening the panels in the real window on the X display, watched on the
# screen: the stroke order shown when the animation's file host is refused,
# and a Flash movie against a loopback file host, each beside a plain page.
if(MODIAN_BUILD_APP)
  add_library(modian_screen_watch STATIC app/screen_watch.cc)
  target_include_directories(modian_screen_watch PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(modian_screen_watch PUBLIC modian_app_qt benchmark::benchmark)

  add_executable(modian_offline_strokes_bench app/offline_strokes_bench.cc)
  target_link_libraries(modian_offline_strokes_bench PRIVATE
    modian_screen_watch benchmark::benchmark)

  find_library(MODIAN_BENCH_HTTPLIB cpp-httplib REQUIRED)
  find_package(OpenSSL REQUIRED)
  add_executable(modian_animation_open_bench
    app/animation_open_bench.cc
    ${PROJECT_SOURCE_DIR}/tests/app/player_site.cc
    ${PROJECT_SOURCE_DIR}/tests/app/player_swf_writer.cc)
  target_link_libraries(modian_animation_open_bench PRIVATE
    modian_screen_watch benchmark::benchmark
    ${MODIAN_BENCH_HTTPLIB} OpenSSL::SSL OpenSSL::Crypto)
endif()
