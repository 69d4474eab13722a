#include "fluids/ui/database_loader.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "fluids/refrigerant_database.h"
#include "framework/calyx_exception.h"
#include "framework/context.h"
#include "framework/settings_files.h"
#include "platform/working_files_lock.h"

namespace fluids {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

QWidget* WaitWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("fluidLoadWait"))
            return widget;
    return nullptr;
}

// A start-up that waits shows what for in a window of its own while the
// program's events run (the timer that looks at the window runs only
// then); it goes on when the other copy lets go, gives up at the limit
// otherwise, and the window goes with the load.
TEST(DatabaseFluidLoaderTest, AWaitShowsItselfWhileTheEventsRun) {
    enum class End { Loaded, GivenUp, LimitesFailed };
    struct Row {
        const char* name;
        bool otherCopyStarting;
        bool otherCopyLetsGo;
        bool limitesHangs;
        std::function<std::string(const fs::path& bin)> text;
        End end;
    };
    const auto otherCopy = [](const fs::path& bin) {
        return "Another copy of Frigus is starting in the data folder\n" + bin.string() +
               "\nThis one waits until that copy is done with the list of fluids.";
    };
    const auto limites = [](const fs::path&) {
        return std::string("Waiting for limites to write the limits of the fluids.");
    };
    const Row rows[] = {
        {"the other copy lets go", true, true, false, otherCopy, End::Loaded},
        {"the other copy holds on", true, false, false, otherCopy, End::GivenUp},
        {"limites hangs", false, false, true, limites, End::LimitesFailed},
    };
    framework::CConfiguration configuration;
    configuration.PROGRAMTITLE = "Frigus";
    const framework::ScopedContext context({.configuration = &configuration});
    const fs::path staged = fs::path(CALYX_DATA_DIR) / "bin";
    const fs::path start = fs::current_path();
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A folder whose name the code page cannot hold.
        const fs::path bin = start / ("K\u00E4lte \u041F " + std::to_string(index++)) / "bin";
        fs::create_directories(bin / "Fluids_int");
        fs::copy_file(staged / "Fluids_int" / "R22.idx", bin / "Fluids_int" / "R22.idx");
        for (const char* name : {"libthermolink.so", "libfluidcore.so"})
            fs::create_symlink(staged / name, bin / name);
        if (row.limitesHangs) {
            std::ofstream(bin / "limites") << "#!/bin/sh\nexec sleep 30\n";
            fs::permissions(bin / "limites", fs::perms::owner_all);
        } else {
            fs::create_symlink(staged / "limites", bin / "limites");
        }
        std::unique_ptr<platform::WorkingFilesLock> other;
        if (row.otherCopyStarting)
            other = std::make_unique<platform::WorkingFilesLock>(bin / platform::kFluidListLock, false);

        std::string shown;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            const QWidget* window = WaitWindow();
            if (window == nullptr || window->isHidden() || !shown.empty())
                return;
            shown = window->findChild<QLabel*>(QStringLiteral("waitText"))->text().toStdString();
            if (row.otherCopyLetsGo)
                other.reset();
        });
        look.start(20);
        fs::current_path(bin);
        // Only the waits a row is about end at a short limit: a loaded
        // machine must not make the others give up.
        DatabaseFluidLoader loader(milliseconds(row.otherCopyStarting && !row.otherCopyLetsGo ? 1500 : 60000),
                                   milliseconds(row.limitesHangs ? 1500 : 60000));
        End end = End::Loaded;
        try {
            EXPECT_EQ(loader.LoadFluids(bin), 0);
        } catch (const framework::CCalyxUtf8Exception&) {
            end = End::GivenUp;
        } catch (const framework::CCalyxErrorException&) {
            end = End::LimitesFailed;
        }
        fs::current_path(start);
        look.stop();

        EXPECT_EQ(end, row.end);
        EXPECT_EQ(shown, row.text(bin));
        EXPECT_EQ(WaitWindow(), nullptr);
        EXPECT_EQ(theRefrigerantDatabase.Find("R22") != nullptr, row.end == End::Loaded);
        theRefrigerantDatabase.Clear();
    }
}

}  // namespace
}  // namespace fluids
