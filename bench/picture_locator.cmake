add_executable(modian_picture_locator_bench
  picture_locator_bench.cc
  stroke_order_page.cc
)
target_link_libraries(modian_picture_locator_bench PRIVATE
  modian_app_core benchmark::benchmark_main)

find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# The peak memory of one lookup; the global operator new is counted.
add_executable(modian_picture_locator_memory_bench
  allocation_meter.cc
  picture_locator_memory_bench.cc
  stroke_order_page.cc
  ${PROJECT_SOURCE_DIR}/tests/app/recording_toolkit.cc
)
target_link_libraries(modian_picture_locator_memory_bench PRIVATE
  modian_app_core benchmark::benchmark_main PkgConfig::HTTPLIB)

add_executable(modian_picture_click_bench
  picture_click_bench.cc
  stroke_order_page.cc
)
target_link_libraries(modian_picture_click_bench PRIVATE
  modian_app_qt benchmark::benchmark PkgConfig::HTTPLIB)
