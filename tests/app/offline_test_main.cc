// Runs the offline panel tests in the real window on the X display, with the
// program's own start-up. The sites are refused on loopback unless
// MODIAN_TEST_BUILT_IN_HOSTS is set, for a run in a network namespace that
// has no network at all.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/qt/web_engine_application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests happens at build time, where there may be no display.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (std::getenv("MODIAN_TEST_BUILT_IN_HOSTS") == nullptr) {
    setenv("MODIAN_DICTIONARY_SEARCH_HOST", "127.0.0.1:9", 1);
    setenv("MODIAN_DICTIONARY_FILE_HOST", "127.0.0.1:9", 1);
    setenv("MODIAN_STROKE_ORDER_HOST", "127.0.0.1:9", 1);
  }
  modian::WebEngineApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
