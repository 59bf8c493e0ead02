# The Debian package that CPack makes from this build: its fields, its files,
# lintian's verdict, and the unpacked program starting under X.
find_program(MODIAN_LINTIAN lintian REQUIRED)

add_executable(package_tests
  package_test.cc
  player_program.cc
  player_test_main.cc
  player_view.cc)
target_include_directories(package_tests PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(package_tests PRIVATE
  modian_app_qt Qt6::Widgets Qt6::WebEngineWidgets GTest::gtest)
target_compile_definitions(package_tests PRIVATE
  MODIAN_CPACK_COMMAND="${CMAKE_CPACK_COMMAND}"
  MODIAN_LINTIAN="${MODIAN_LINTIAN}"
  MODIAN_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(package_tests modian modian_package_docs)
# The whole suite shares one package, built once; its start test clicks with
# the one X pointer, like the other program tests.
add_test(NAME PackageTest COMMAND package_tests)
set_tests_properties(PackageTest PROPERTIES TIMEOUT 900 RESOURCE_LOCK x_pointer)
