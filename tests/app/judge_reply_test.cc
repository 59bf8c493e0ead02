// What the practice square hands the program with each stroke, and the
// answers it gets back, as the page sends them (every comma escaped).
#include <QByteArray>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include "app/qt/pages/judge_reply.h"

namespace modian {
namespace {

QByteArray Answer(const char* query) {
  return JudgementFor(QUrlQuery(QString::fromUtf8(query)));
}

TEST(JudgementForTest, AnswersThePagesQuestions) {
  const struct {
    const char* query;
    const char* verdict;
  } cases[] = {
      // 春's first stroke along its centre line, commas escaped as the page's
      // URLSearchParams escapes them, and as written.
      {"c=%E6%98%A5&stroke=0&ink=308%2C196%2C600%2C220&shift=0%2C0", "accepted"},
      {"c=%E6%98%A5&stroke=0&ink=308,196,600,220&shift=0,0", "accepted"},
      {"c=%E6%98%A5&stroke=0&ink=308,196,600,220", "accepted"},
      {"c=%E6%98%A5&stroke=0&ink=600,220,308,196", "backwards"},
      // What the page must never send gets a refusal, not a guess.
      {"c=%E6%98%A5&stroke=9&ink=308,196,600,220", "unlike"},
      {"c=%E6%98%A5&stroke=-1&ink=308,196,600,220", "unlike"},
      {"c=%E6%98%A5&stroke=x&ink=308,196,600,220", "unlike"},
      {"c=%E6%98%A5%E6%98%A5&stroke=0&ink=308,196,600,220", "unlike"},
      {"c=&stroke=0&ink=308,196,600,220", "unlike"},
      {"c=%E9%BD%89&stroke=0&ink=308,196,600,220", "unlike"},  // 齉: no stroke data
      {"c=%E6%98%A5&stroke=0&ink=308,196,600,220;1,2,3,4", "unlike"},
      {"c=%E6%98%A5&stroke=0&ink=308,196,600", "unlike"},
      {"c=%E6%98%A5&stroke=0&ink=", "unlike"},
      {"c=%E6%98%A5&stroke=0&ink=308,196,600,220&shift=1", "unlike"},
      {"c=%E6%98%A5&stroke=0&ink=308,196,600,220&shift=nan,0", "unlike"},
      {"stroke=0&ink=308,196,600,220", "unlike"},
  };
  for (const auto& [query, verdict] : cases) {
    EXPECT_TRUE(Answer(query).startsWith(QByteArray("{\"verdict\":\"") + verdict + "\""))
        << query << " gave " << Answer(query).toStdString();
  }
}

// 一's centre line, 40 units to the right and 30 down.
TEST(JudgementForTest, TellsWhereTheStrokeLies) {
  EXPECT_EQ(Answer("c=%E4%B8%80&stroke=0&ink=161,537,233,558,457,528,867,496,960,529"),
            "{\"verdict\":\"accepted\",\"offset\":[40,30]}");
}

}  // namespace
}  // namespace modian
