// Widget tests run on Qt's offscreen platform; the hosts point at a closed
// local port so that no view reaches the internet, and what the program keeps
// goes into a folder of the run's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/qt/web_engine_application.h"
#include "tests/support/temporary_data_home.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("MODIAN_DICTIONARY_SEARCH_HOST", "127.0.0.1:9", 1);
  setenv("MODIAN_DICTIONARY_FILE_HOST", "127.0.0.1:9", 1);
  setenv("MODIAN_STROKE_ORDER_HOST", "127.0.0.1:9", 1);
  const modian::test::TemporaryDataHome dataHome;
  modian::WebEngineApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
