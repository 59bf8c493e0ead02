// The Debian package: built by CPack from this build and unpacked into a
// fresh root, it holds the program, its menu entry, icons and manual page, the
// licences of everything compiled in and a changelog, names the packages the
// program needs and recommends, passes lintian, and the unpacked program
// starts.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/run_tool.h"
#include "tests/support/running_program.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;

// What `command` printed, trimmed; nothing when it failed or took longer
// than `limit`.
std::optional<QString> ToolOutput(const QStringList& command,
                                  std::chrono::milliseconds limit = 10s) {
  // RunTool takes std::string words, so each QString is converted first.
  std::vector<std::string> words;
  for (const QString& word : command) words.push_back(word.toStdString());
  const std::optional<std::string> printed = RunTool(words, limit);
  if (!printed) return std::nullopt;
  return QString::fromStdString(*printed).trimmed();
}

class PackageTest : public testing::Test {
 protected:
  // The package is built and unpacked once for the whole suite; the statics outlive each test and
  // are freed in TearDownTestSuite.
  static void SetUpTestSuite() {
    workDir_ = new QTemporaryDir();
    ASSERT_TRUE(workDir_->isValid());
    const QString output = workDir_->filePath("out");
    // CPack gets up to 300 seconds; if this or the next assertion fails, package_ stays null and
    // SetUp skips every test.
    ASSERT_TRUE(
        ToolOutput({MODIAN_CPACK_COMMAND, "-G", "DEB", "-B", output, "--config",
                    QStringLiteral(MODIAN_BUILD_DIR "/CPackConfig.cmake")},
                   300s)
            .has_value());
    // Exactly one matching .deb is wanted; none or several would leave it unclear which package
    // the tests read.
    const QStringList debs = QDir(output).entryList({"modian_*.deb"}, QDir::Files);
    ASSERT_EQ(debs.size(), 1) << debs.join(' ').toStdString();
    package_ = new QString(QDir(output).filePath(debs.front()));
    root_ = new QString(workDir_->filePath("root"));
    // dpkg -x unpacks the files without installing them, so root_ holds the package's tree under a
    // temporary directory.
    ASSERT_TRUE(ToolOutput({"dpkg", "-x", *package_, *root_}, 60s).has_value());
  }

  static void TearDownTestSuite() {
    delete package_;
    delete root_;
    delete workDir_;
    // Nulling the pointers after deleting them leaves no dangling value for SetUp's check to read.
    package_ = root_ = nullptr;
    workDir_ = nullptr;
  }

  void SetUp() override {
    if (package_ == nullptr) GTEST_SKIP() << "the package was not built";
  }

  // dpkg-deb -f prints one control field; a failed run gives an empty string, which each field
  // check then rejects.
  static QString Field(const char* name) {
    return ToolOutput({"dpkg-deb", "-f", *package_, name}).value_or(QString());
  }

  // Paths are given relative to the root, without a leading slash, e.g. "usr/bin/modian".
  static QString Installed(const QString& path) { return *root_ + "/" + path; }

  static QString ReadInstalled(const QString& path) {
    QFile file(Installed(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
  }

  // The text of an installed .gz file, "" when it is missing or no gzip.
  static QString Gunzipped(const QString& path) {
    // gzip -dc writes the decompressed text to standard output, which ToolOutput captures.
    return ToolOutput({"gzip", "-dc", Installed(path)}).value_or(QString());
  }

  static inline QTemporaryDir* workDir_ = nullptr;
  static inline QString* package_ = nullptr;
  static inline QString* root_ = nullptr;
};

TEST_F(PackageTest, NamesThePackagesTheProgramNeedsAndRecommends) {
  EXPECT_EQ(Field("Package").toStdString(), "modian");
  EXPECT_EQ(Field("Architecture").toStdString(), "amd64");
  QStringList depends;
  // Only each entry's first word is kept, so a version constraint is dropped: "libcurl4 (>=
  // 7.16.2)" becomes "libcurl4".
  for (const QString& entry : Field("Depends").split(u',', Qt::SkipEmptyParts)) {
    depends << entry.trimmed().section(u' ', 0, 0);
  }
  for (const char* needed : {"libqt6webenginewidgets6", "libqt6webenginecore6",
                             "libqt6webenginecore6-bin", "libqt6widgets6",
                             "libqt6network6", "libcurl4", "fonts-arphic-ukai", "fonts-dejavu-core"}) {
    EXPECT_TRUE(depends.contains(needed)) << needed << " in " << depends.join(", ").toStdString();
  }
  // removeDuplicates returns how many entries it removed, so 0 means each package is named once.
  EXPECT_EQ(depends.removeDuplicates(), 0) << depends.join(", ").toStdString();
  // Without an input method for Qt 6 no Chinese character can be typed.
  EXPECT_EQ(Field("Recommends").toStdString(), "fcitx5-frontend-qt6 | ibus");
}

TEST_F(PackageTest, HasAMaintainerWithAMailDomainAndAWrappedDescription) {
  const QString maintainer = Field("Maintainer");
  // A name, one space, then an address in angle brackets whose domain, captured, must contain a
  // dot and end in lowercase letters.
  const QRegularExpression address(R"(^[^<>]+ <[^@<>\s]+@([^@<>\s]+\.[a-z]+)>$)");
  const QRegularExpressionMatch match = address.match(maintainer);
  ASSERT_TRUE(match.hasMatch()) << maintainer.toStdString();
  EXPECT_NE(match.captured(1), "localhost") << maintainer.toStdString();

  // The first line is the synopsis; at least two more lines of long description must follow, and
  // every line must stay under 80 characters.
  const QStringList description = Field("Description").split(u'\n');
  ASSERT_GE(description.size(), 3);
  for (const QString& line : description) {
    EXPECT_LT(line.size(), 80) << line.toStdString();
  }
}

TEST_F(PackageTest, InstallsTheProgramMenuEntryAndIcons) {
  const QFileInfo program(Installed("usr/bin/modian"));
  EXPECT_TRUE(program.isFile() && program.isExecutable());

  // contains on the split list needs each expected line to appear whole, not as part of a longer
  // line.
  const QStringList entry = ReadInstalled("usr/share/applications/modian.desktop").split(u'\n');
  for (const char* line : {"[Desktop Entry]", "Type=Application", "Name=墨点",
                           "Exec=modian", "Icon=modian", "Terminal=false"}) {
    EXPECT_TRUE(entry.contains(QString::fromUtf8(line))) << line;
  }

  for (int size : {32, 48, 64, 128, 256}) {
    const QString path =
        Installed(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/modian.png").arg(size));
    // A missing or unreadable file gives a null image, whose size matches none of the expected
    // squares.
    const QImage icon(path);
    EXPECT_EQ(icon.size(), QSize(size, size)) << path.toStdString();
  }
}

// The paragraph of the DEP-5 copyright file that starts with `heading`, or
// "" when there is none.
QString Paragraph(const QString& copyright, const QString& heading) {
  // Paragraphs are separated by blank lines; requiring the heading to end its line keeps "License:
  // Expat" from matching a paragraph headed "License: Expat or Apache-2.0".
  for (const QString& paragraph : copyright.split(QStringLiteral("\n\n"))) {
    if (paragraph.startsWith(heading + "\n")) return paragraph;
  }
  return {};
}

TEST_F(PackageTest, CopyrightFileNamesEveryCompiledInPartAndItsLicence) {
  const QString copyright = ReadInstalled("usr/share/doc/modian/copyright");
  ASSERT_FALSE(copyright.isEmpty());
  EXPECT_TRUE(copyright.startsWith(
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));

  const struct {
    const char* files;
    const char* licence;
  } parts[] = {
      {"*", "Expat"},
      {"node_modules/@ruffle-rs/ruffle/*", "Expat or Apache-2.0"},
      {"node_modules/hanzi-writer/*", "Expat"},
      {"node_modules/hanzi-writer-data/*", "Arphic-1999"},
      {"node_modules/ts-fsrs/*", "Expat"},
      {"/usr/share/unicode/*", "Unicode-DFS-2016"},
      {"/usr/lib/python3/dist-packages/jieba/dict.txt", "Expat"},
      {"node_modules/pinyin-pro/*", "Expat"},
      {"node_modules/@pinyin-pro/data/*", "ISC"},
  };
  for (const auto& part : parts) {
    // A missing Files paragraph stops the test, since its licence line cannot then be checked.
    const QString stanza = Paragraph(copyright, QStringLiteral("Files: ") + part.files);
    ASSERT_FALSE(stanza.isEmpty()) << part.files;
    // The licence line must match exactly, so "License: Expat" does not satisfy a part that should
    // read "Expat or Apache-2.0".
    EXPECT_TRUE(stanza.split(u'\n').contains(QStringLiteral("License: ") + part.licence))
        << part.files << ":\n" << stanza.toStdString();
  }

  // Each licence's own paragraph, with a phrase of its text; Apache-2.0's is
  // Debian's pointer to the copy every system has.
  const struct {
    const char* licence;
    const char* phrase;
  } licences[] = {
      {"Expat", "Permission is hereby granted, free of charge"},
      {"Apache-2.0", "/usr/share/common-licenses/Apache-2.0"},
      {"Arphic-1999", "You may copy and distribute verbatim copies of this Font"},
      {"Unicode-DFS-2016", "COPYRIGHT AND PERMISSION NOTICE"},
      {"ISC", "Permission to use, copy, modify, and/or distribute this software"},
  };
  for (const auto& licence : licences) {
    // Looks for the licence's standalone paragraph; when there is none, the empty text fails the
    // phrase check.
    const QString text = Paragraph(copyright, QStringLiteral("License: ") + licence.licence);
    EXPECT_TRUE(text.contains(QString::fromUtf8(licence.phrase)))
        << licence.licence << ":\n" << text.left(200).toStdString();
  }
}

TEST_F(PackageTest, ChangelogAndManualPageAreInstalledCompressed) {
  const QString changelog = Gunzipped("usr/share/doc/modian/changelog.Debian.gz");
  // The changelog's first entry must name the package's own control version in parentheses, so the
  // two cannot drift apart.
  EXPECT_TRUE(changelog.startsWith("modian (" + Field("Version") + ") "))
      << changelog.section(u'\n', 0, 0).toStdString();

  const QString manual = Gunzipped("usr/share/man/man1/modian.1.gz");
  EXPECT_TRUE(manual.startsWith(".TH MODIAN 1 ")) << manual.left(40).toStdString();
  for (const char* named : {"MODIAN_DICTIONARY_SEARCH_HOST", "MODIAN_DICTIONARY_FILE_HOST",
                            "MODIAN_STROKE_ORDER_HOST", ".SH FILES", ".SH EXIT STATUS"}) {
    EXPECT_TRUE(manual.contains(QString::fromUtf8(named))) << named;
  }
}

TEST_F(PackageTest, LintianFindsNoErrorOrWarning) {
  // With --fail-on none, lintian's exit status does not depend on what it finds, so ToolOutput
  // returns its report; only a failure to run gives nothing.
  const std::optional<QString> report =
      ToolOutput({MODIAN_LINTIAN, "--pedantic", "--fail-on", "none",
                  "--no-tag-display-limit", *package_},
                 600s);
  ASSERT_TRUE(report.has_value()) << "lintian did not run";
  // Only error and warning tags count; --pedantic also lists lesser tags, which are shown but
  // allowed.
  const QStringList complaints =
      report->split(u'\n').filter(QRegularExpression(QStringLiteral("^[EW]: ")));
  EXPECT_TRUE(complaints.isEmpty()) << report->toStdString();
}

TEST_F(PackageTest, TheUnpackedProgramStarts) {
  // The unpacked binary is started as it stands; 145 x 210 is the size its window must open at.
  RunningProgram program(Installed("usr/bin/modian").toStdString());
  ASSERT_TRUE(program.WaitForWindow(60s));
  const WindowGeometry window = program.Geometry();
  EXPECT_EQ(std::pair(window.width, window.height), std::pair(145, 210));
  EXPECT_TRUE(program.Running());
}

}  // namespace
}  // namespace modian::test
