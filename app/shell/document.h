#pragma once

// Documents of the shell. They hold almost nothing: case data lives in the
// study views, results in the result views. A document knows its template
// and its title; the child frame around its view owns it.

#include <string>

#include "app/shell/command_target.h"

namespace framework {
class CResultsSet;
}

namespace shell {

class CDocTemplate;

class CDocument : public CommandTarget {
public:
    virtual ~CDocument() = default;

    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }
    const CDocTemplate* GetDocTemplate() const { return m_template; }
    void SetDocTemplate(const CDocTemplate* docTemplate) { m_template = docTemplate; }

    bool handles(int) const override { return false; }
    bool isEnabled(int) const override { return false; }
    void execute(int) override {}

private:
    std::string m_title;
    const CDocTemplate* m_template = nullptr;
};

// The document of the study, property and theoretical-results windows.
class CCalyxDoc : public CDocument {};

// The document of a "Working Results" window: the set to show, put there by
// the code that opens the window. The document never owns or deletes it; the
// results view takes it over.
class CResultsDoc : public CDocument {
public:
    framework::CResultsSet* m_pResultsSet = nullptr;
};

}  // namespace shell
