#pragma once

// A document opener for tests: windows of the document names it knows, made
// from the test's own documents and views; installed for its lifetime.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/document_opener.h"
#include "framework/result_table.h"
#include "framework/results_set.h"
#include "results/ui/results_doc.h"
#include "results/ui/results_opener.h"

namespace results::testing {

class FakeOpener : public shell::DocumentOpener {
public:
    using Maker = std::function<std::unique_ptr<shell::CDocument>()>;
    using ViewMaker = std::function<QWidget*(shell::CDocument&)>;

    FakeOpener() : m_previous(shell::GetDocumentOpener()) { shell::SetDocumentOpener(this); }
    ~FakeOpener() override { shell::SetDocumentOpener(m_previous); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    void Add(const std::string& docName, Maker makeDocument, ViewMaker makeView = {}) {
        m_makers[docName] = {std::move(makeDocument), std::move(makeView)};
    }

    shell::CChildFrame* OpenDocument(const std::string& docName) override {
        opened.push_back(docName);
        const auto it = m_makers.find(docName);
        if (it == m_makers.end())
            return nullptr;
        std::unique_ptr<shell::CDocument> document = it->second.first();
        QWidget* view = it->second.second ? it->second.second(*document) : new QWidget;
        frames.push_back(std::make_unique<shell::CChildFrame>(std::move(document), view, "Calyx"));
        frames.back()->setAttribute(Qt::WA_DeleteOnClose, false);
        return frames.back().get();
    }
    int OpenDocumentCount() const override { return documentCount; }
    std::vector<shell::CChildFrame*> OpenFrames() const override {
        std::vector<shell::CChildFrame*> open;
        for (const auto& frame : frames)
            open.push_back(frame.get());
        return open;
    }

    std::vector<std::string> opened;
    std::vector<std::unique_ptr<shell::CChildFrame>> frames;
    int documentCount = 1;

private:
    shell::DocumentOpener* m_previous;
    std::map<std::string, std::pair<Maker, ViewMaker>> m_makers;
};

// The "Working Results" window's view as far as tests need it: it takes the
// document's set over on its update, as the results view does.
class SetTakingView : public QWidget, public shell::UpdatableView {
public:
    explicit SetTakingView(shell::CDocument& document) : m_document(static_cast<results::CResultsDoc&>(document)) {}
    void OnUpdate() override { set.reset(m_document.m_pResultsSet); }
    std::unique_ptr<framework::CResultsSet> set;

private:
    results::CResultsDoc& m_document;
};

// The document of a detail window as the detail views keep it.
class NodeDocument : public shell::CCalyxDoc, public DetailNodeDocument {
public:
    void TakeResultNode(std::unique_ptr<framework::CResultsNode> received, const std::string& title) override {
        node = std::move(received);
        titleText = title;
    }
    std::unique_ptr<framework::CResultsNode> node;
    std::string titleText;
};

}  // namespace results::testing
