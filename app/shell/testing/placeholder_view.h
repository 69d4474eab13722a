#pragma once

#include <string>

// The view of a window whose own view is not part of the program yet: it
// names the window and answers the toolbar's Close like every study view.

#include <QWidget>

#include "app/shell/command_target.h"

namespace shell {

class CDocument;

class PlaceholderView : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit PlaceholderView(CDocument& document, QWidget* parent = nullptr);

    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;
};

// The close handler the study and result views share: closes the child
// window around the view through its close request.
void CloseViewFrame(QWidget* view);
// Retitles the view's document through the child window around it (whose
// title follows), or the document alone while the view has no window.
void SetViewDocumentTitle(QWidget* view, CDocument& document, const std::string& title);

}  // namespace shell
