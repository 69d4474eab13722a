// The filters of the program's choosers in the file dialog the program runs:
// the last filter of each, "All files", lists every file of the folder, a
// name without a dot included; the kind's own filter lists its kind only.
#include <QAbstractItemModel>
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "appcore/component_files.h"
#include "desktop/ui/desktop_seams.h"
#include "studies/study_documents.h"

namespace studies {
namespace {

namespace fs = std::filesystem;

struct Kind {
    std::string filter;
    std::string extension;
};

// Whether the dialog's list shows `name` as a file the user can choose.
bool Listed(const QFileDialog& dialog, const QString& name) {
    const auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (list == nullptr)
        return false;
    const QAbstractItemModel& model = *list->model();
    for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
        const QModelIndex index = model.index(row, 0, list->rootIndex());
        if (index.data().toString() == name)
            return (model.flags(index) & Qt::ItemIsEnabled) != 0;
    }
    return false;
}

TEST(ChooserFiltersTest, AllFilesListsANameWithoutADot) {
    const Kind kinds[] = {
        {TheoreticalCycleFileType().filter, TheoreticalCycleFileType().extension},
        {WorkingCycleFileType().filter, WorkingCycleFileType().extension},
        {StandAloneCorvexFileType().filter, StandAloneCorvexFileType().extension},
        {appcore::ExchangerFileType().filter, appcore::ExchangerFileType().extension},
        {appcore::CompressorFileType().filter, appcore::CompressorFileType().extension},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.filter);
        const fs::path folder = fs::current_path() / kind.extension.substr(1);
        fs::create_directories(folder);
        std::ofstream(folder / "plateA") << "a bare name";
        std::ofstream(folder / ("own" + kind.extension)) << "the kind's";
        const QString own = QString::fromStdString("own" + kind.extension);

        const std::unique_ptr<QFileDialog> dialog =
            ui::makeSaveDialog(nullptr, QStringLiteral("Save As"), QString::fromStdString(folder.string()),
                               QString(), QString::fromStdString(kind.filter));
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        const QStringList filters = dialog->nameFilters();
        ASSERT_EQ(filters.size(), 2);
        EXPECT_EQ(filters[1], QStringLiteral("All files (*)"));

        dialog->selectNameFilter(filters[1]);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Listed(*dialog, own) && Listed(*dialog, "plateA"); }));
        dialog->selectNameFilter(filters[0]);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Listed(*dialog, own) && !Listed(*dialog, "plateA"); }));
    }
}

}  // namespace
}  // namespace studies
