#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Widgets need an application; the offscreen platform gives them one without a display.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The windows of the tests keep their preferences in a folder of their own, never the user's.
    std::string config = "/tmp/yarvo-qt-test-XXXXXX";
    if (mkdtemp(config.data())) setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (config.find('X') == std::string::npos) std::filesystem::remove_all(config, ignored);
    return result;
}
