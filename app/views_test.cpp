// The program's registrations: every view finds its template, and one that
// finds none stops the start with the name it looked for.
#include "app/views.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <string>

#include "app/program_windows.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/doc_template.h"
#include "desktop/shell/document.h"
#include "fluids/refrigerant_database.h"

namespace calyx {
namespace {

TEST(ViewsTest, EveryRegistrationFindsItsTemplate) {
    const fluids::CRefrigerantDatabase database;
    shell::TemplateRegistry registry;
    shell::RegisterDocTemplates(registry, ProgramWindowTable());
    ASSERT_NO_THROW(RegisterViews(registry, database));
    // The study windows that came last have their views (the shell gives
    // its templates none).
    for (const char* docName : {"Theoretical", "Working", "MX\xB2 Component"}) {
        SCOPED_TRACE(docName);
        shell::CDocTemplate& docTemplate = registry.Get(docName);
        std::unique_ptr<shell::CDocument> document = docTemplate.CreateDocument();
        std::unique_ptr<QWidget> view(docTemplate.CreateView(*document));
        EXPECT_NE(view, nullptr);
    }
}

TEST(ViewsTest, ARegistrationThatFindsNoTemplateIsAnError) {
    const fluids::CRefrigerantDatabase database;
    shell::TemplateRegistry full;
    shell::RegisterDocTemplates(full, ProgramWindowTable());
    for (const auto& missing : full.Templates()) {
        const std::string docName = missing->GetDocName();
        SCOPED_TRACE(docName);
        shell::TemplateRegistry registry;
        for (const auto& docTemplate : full.Templates())
            if (docTemplate != missing)
                registry.Add(*docTemplate);
        try {
            RegisterViews(registry, database);
            ADD_FAILURE() << "registered without its template";
        } catch (const shell::TemplateNotFound& error) {
            EXPECT_EQ(error.what(), "No document template is named \"" + docName + "\".");
        }
    }
}

}  // namespace
}  // namespace calyx
