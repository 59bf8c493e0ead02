// Runs a test program's tests on the X display inside one application started
// as the program starts, with the player's pages on the default profile. The
// sites are refused on loopback unless MODIAN_TEST_BUILT_IN_HOSTS is set, for
// a run in a network namespace that has no network at all. What the program
// keeps goes into a folder of this run's own, removed at the end.
#include <QWebEngineProfile>

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/qt/pages/page_scheme.h"
#include "app/qt/web_engine_application.h"
#include "tests/support/temporary_data_home.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests happens at build time, where there may be no display.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  if (std::getenv("MODIAN_TEST_BUILT_IN_HOSTS") == nullptr) {
    setenv("MODIAN_DICTIONARY_SEARCH_HOST", "127.0.0.1:9", 1);
    setenv("MODIAN_DICTIONARY_FILE_HOST", "127.0.0.1:9", 1);
    setenv("MODIAN_STROKE_ORDER_HOST", "127.0.0.1:9", 1);
  }
  const modian::test::TemporaryDataHome dataHome;
  modian::WebEngineApplication application(argc, argv);
  modian::InstallPages(*QWebEngineProfile::defaultProfile());
  return RUN_ALL_TESTS();
}
