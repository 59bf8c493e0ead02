// The labels of the black strips: the exit mark "×" is drawn at a proper
// size whatever face the system gives its default GUI font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "app/qt/label.h"

namespace modian::test {
namespace {

// Rows of `picture` holding light (text) pixels: from the first to the last.
int InkHeight(const QImage& picture) {
  int first = -1;
  int last = -1;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (qGray(picture.pixel(x, y)) > 64) {
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
  }
  return first < 0 ? 0 : last - first + 1;
}

// The label as a strip shows it: white text on black.
QImage OnStrip(QLabel& label) {
  QImage picture(label.size(), QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  label.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  return picture;
}

class ApplicationFont {
 public:
  explicit ApplicationFont(const QFont& font) : saved_(QApplication::font()) {
    QApplication::setFont(font);
  }
  ~ApplicationFont() { QApplication::setFont(saved_); }

 private:
  QFont saved_;
};

TEST(LabelTest, ExitMarkIsFullSizeWhenTheDefaultFaceIsKai) {
  // What a Chinese desktop with only the Kai face gives as its GUI font,
  // whose "×" is a dot of some 5 pixels.
  QFont kai(QStringLiteral("AR PL UKai CN"));
  kai.setPointSize(9);
  ApplicationFont defaultFace(kai);
  Label mark(nullptr);
  mark.setText(QStringLiteral("×"));
  mark.setAlignment(Qt::AlignCenter);
  mark.resize(24, 30);

  // A lower-case x in the default face, white as on a strip.
  QLabel letter(QStringLiteral("x"));
  QPalette white = letter.palette();
  white.setColor(QPalette::WindowText, Qt::white);
  letter.setPalette(white);
  letter.resize(24, 30);

  EXPECT_GT(InkHeight(OnStrip(mark)), InkHeight(OnStrip(letter)))
      << "the mark is no taller than a lower-case x";
}

TEST(LabelTest, ChineseTextKeepsTheDefaultFace) {
  QFont kai(QStringLiteral("AR PL UKai CN"));
  kai.setPointSize(9);
  ApplicationFont defaultFace(kai);
  Label name(nullptr);
  name.setText(QStringLiteral("墨点"));
  EXPECT_TRUE(name.font().families().contains(QStringLiteral("AR PL UKai CN")));
  EXPECT_EQ(name.font().pointSize(), 9);
}

}  // namespace
}  // namespace modian::test
