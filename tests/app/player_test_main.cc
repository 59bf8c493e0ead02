// Runs the player tests inside one QApplication with the player installed, as
// the program has it.
#include <QApplication>
#include <QByteArray>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

#include <cstring>

#include "app/qt/pages/page_scheme.h"
#include "app/qt/web_engine_application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests happens at build time, where there may be no display.
  if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

  modian::WebEngineApplication application(argc, argv);
  modian::InstallPages(*QWebEngineProfile::defaultProfile());
  return RUN_ALL_TESTS();
}
