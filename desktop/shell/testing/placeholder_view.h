#pragma once

// The view that the shell's tests give every template: it names the window
// and answers the toolbar's Close like every study view.

#include <QWidget>

#include "appcore/command_target.h"

namespace shell {
class CDocument;
class TemplateRegistry;
}  // namespace shell

namespace shell::testing {

class PlaceholderView : public QWidget, public appcore::CommandTarget {
    Q_OBJECT
public:
    explicit PlaceholderView(CDocument& document, QWidget* parent = nullptr);

    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;
};

// Gives every template of the registry this view.
void UsePlaceholderViews(TemplateRegistry& registry);

}  // namespace shell::testing
