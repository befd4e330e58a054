// The generator sets its words only in the font file it names: a missing or
// unreadable file stops it with a message naming the file, never another face.

#include "font_file.h"
#include "panel.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class FontFile : public testing::Test {
protected:
    // Qt registers fonts only while an application object exists.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_assets";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    static void TearDownTestSuite() { app_.reset(); }

    QTemporaryDir folder_;

private:
    static inline std::unique_ptr<QGuiApplication> app_;
};

} // namespace

TEST_F(FontFile, MissingFileStopsWithItsPathAndPackage)
{
    const QString path = folder_.filePath(QStringLiteral("Missing-Bold.ttf"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loadFontFile(path, QStringLiteral("fonts-missing")));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
    EXPECT_NE(message.find("fonts-missing"), std::string::npos) << message;
}

TEST_F(FontFile, FileWithoutAFontStopsWithItsPath)
{
    const QString path = folder_.filePath(QStringLiteral("NotAFont.ttf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a font");
    file.close();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loadFontFile(path, QStringLiteral("fonts-any")));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
}

TEST_F(FontFile, PanelFontFileGivesItsFamily)
{
    const auto family = loadFontFile(QString::fromLatin1(kPanelTitleFontFile), QString::fromLatin1(kPanelTitleFontPackage));
    ASSERT_TRUE(family);
    EXPECT_EQ(family->toStdString(), "DejaVu Sans");
}
