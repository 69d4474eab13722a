// The gallery's check of drawn windows, on small windows made to show each
// fault: a narrowed label, a caption wider than its box or option, a label
// lying on an edit, a list narrower than an entry, an option across a frame.
#include "app/gallery/layout_check.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "desktop/controls/form_list.h"

namespace gallery {
namespace {

std::string joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += fault + "\n";
    return text;
}

// A caption with its edit to the right, as the forms place them.
struct Window {
    Window() {
        root.resize(400, 200);
        label = new QLabel(QStringLiteral("Evaporation Temp.:"), &root);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(10, 10, 150, 20);
        edit = new QLineEdit(&root);
        edit->setObjectName(QStringLiteral("edit"));
        edit->setGeometry(170, 10, 60, 20);
        option = new QRadioButton(QStringLiteral("Additional Superheat (from evap. outlet)"), &root);
        option->setObjectName(QStringLiteral("option"));
        option->setGeometry(10, 40, 150, 40);
        box = new QGroupBox(QStringLiteral("Compressor Inlet"), &root);
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(10, 90, 200, 60);
        button = new QPushButton(QStringLiteral("&Info"), &root);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(250, 10, 60, 22);
        list = new QComboBox(&root);
        list->setObjectName(QStringLiteral("list"));
        list->addItems({QStringLiteral("Scroll"), QStringLiteral("Reciprocating-Semihermetic")});
        list->setGeometry(180, 40, 215, 24);
        root.show();
    }
    QWidget root;
    QLabel* label;
    QLineEdit* edit;
    QRadioButton* option;
    QGroupBox* box;
    QPushButton* button;
    QComboBox* list;
};

// An option placed at x in the box's row, as the forms place options in
// their frames.
void addOptionInBox(Window& w, int x) {
    auto* option = new QRadioButton(QStringLiteral("Counter-current"), &w.root);
    option->setObjectName(QStringLiteral("framed"));
    option->setGeometry(x, 115, 130, 20);
    option->show();
}

TEST(LayoutCheckTest, ASoundWindowHasNoFault) {
    Window window;
    EXPECT_EQ(joined(LayoutFaults(window.root)), "");
    // An option wholly inside its frame, and a check box on a frame's top
    // line that titles it.
    addOptionInBox(window, 20);
    auto* titled = new QGroupBox(&window.root);
    titled->setGeometry(220, 100, 170, 60);
    auto* title = new QCheckBox(QStringLiteral("4-Ways Valve"), &window.root);
    title->setGeometry(228, 96, 120, 16);
    titled->show();
    title->show();
    // A form's list narrower than an entry, which it cuts with an ellipsis
    // and shows whole when dropped down.
    auto* formList = new controls::FormList(&window.root);
    formList->addItems({QStringLiteral("R22"), QStringLiteral("RC270(cyclopropane) and more")});
    formList->setGeometry(250, 170, 60, 24);
    formList->FitPopupToEntries();
    formList->show();
    EXPECT_EQ(joined(LayoutFaults(window.root)), "");
}

// A form's list whose dropped-down list would cut an entry.
void addNarrowFormList(Window& w) {
    auto* formList = new controls::FormList(&w.root);
    formList->setObjectName(QStringLiteral("formList"));
    formList->addItems({QStringLiteral("R22"), QString(80, u'W')});
    formList->setGeometry(250, 170, 60, 24);
    formList->show();
}

TEST(LayoutCheckTest, EachFaultIsNamed) {
    struct Row {
        const char* name;
        void (*spoil)(Window&);
        const char* fault;  // the start of the one fault expected
    };
    const Row rows[] = {
        {"a narrowed label", [](Window& w) { w.label->setGeometry(10, 10, 50, 20); }, "label: "},
        {"a right-aligned label narrowed to its left",
         [](Window& w) {
             w.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
             w.label->setGeometry(10, 10, 40, 20);
         },
         "label: "},
        {"a label on the edit", [](Window& w) { w.label->setGeometry(100, 10, 150, 20); }, "label overlaps edit"},
        {"an option too low for its lines", [](Window& w) { w.option->setGeometry(10, 40, 150, 16); }, "option: "},
        {"a caption wider than its box", [](Window& w) { w.box->setGeometry(10, 90, 40, 60); }, "box: "},
        {"a button narrower than its caption", [](Window& w) { w.button->setText(QStringLiteral("Refrigerant &Information")); },
         "button: "},
        {"a text leaving the window", [](Window& w) { w.button->move(360, 10); }, "button: its text leaves"},
        {"a list narrower than its longest entry", [](Window& w) { w.list->resize(110, 24); },
         "list: its entry \"Reciprocating-Semihermetic\""},
        {"an edit list narrower than its longest entry",
         [](Window& w) {
             w.list->setEditable(true);
             w.list->resize(110, 24);
         },
         "list: its entry \"Reciprocating-Semihermetic\""},
        {"a form's list that drops down narrower than an entry", addNarrowFormList,
         "formList: its dropped-down list"},
        {"an option across its frame's edge", [](Window& w) { addOptionInBox(w, 150); },
         "framed lies across the frame of box"},
        {"a frame across another",
         [](Window& w) {
             auto* inner = new QGroupBox(&w.root);
             inner->setObjectName(QStringLiteral("inner"));
             inner->setGeometry(150, 120, 100, 25);
             inner->show();
         },
         "inner lies across the frame of box"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Window window;
        row.spoil(window);
        const std::vector<std::string> faults = LayoutFaults(window.root);
        ASSERT_EQ(faults.size(), 1u) << joined(faults);
        EXPECT_TRUE(faults[0].starts_with(row.fault)) << faults[0];
    }

    // What is hidden is not looked at.
    Window hidden;
    hidden.label->setGeometry(10, 10, 50, 20);
    hidden.label->hide();
    EXPECT_EQ(joined(LayoutFaults(hidden.root)), "");
}

}  // namespace
}  // namespace gallery
