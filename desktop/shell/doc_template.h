#pragma once

// Document templates: each pairs a document name with the document and view
// it makes. Windows are always opened by exact document
// name; the registry keeps the templates in their registration order.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QWidget;

namespace shell {

class CDocument;

class CDocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    // Builds the view over the document; the child frame takes the widget.
    using ViewFactory = std::function<QWidget*(CDocument&)>;

    CDocTemplate(int resourceId, std::string docName, std::string typeName, DocumentFactory makeDocument,
                 ViewFactory makeView);

    int GetResourceId() const { return m_resourceId; }
    const std::string& GetDocName() const { return m_docName; }
    const std::string& GetTypeName() const { return m_typeName; }
    void SetViewFactory(ViewFactory makeView) { m_makeView = std::move(makeView); }
    void SetDocumentFactory(DocumentFactory makeDocument) { m_makeDocument = std::move(makeDocument); }

    // A new document titled with the document name and the next number of
    // this template ("<name>1", "<name>2", ...), and its view.
    std::unique_ptr<CDocument> CreateDocument();
    // Null while no view was given to the template.
    QWidget* CreateView(CDocument& document) const;

private:
    int m_resourceId;
    std::string m_docName;
    std::string m_typeName;
    DocumentFactory m_makeDocument;
    ViewFactory m_makeView;
    int m_untitledCount = 0;
};

// A registration named a document that no template has: a programming
// error, reported when the program starts.
class TemplateNotFound : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TemplateRegistry {
public:
    CDocTemplate& Add(CDocTemplate docTemplate);
    // The first template whose document name equals the name exactly (case
    // included), or null.
    CDocTemplate* Find(const std::string& docName);
    // Find for the registrations of views: a name without template throws
    // TemplateNotFound ("No document template is named "Theoretcal".").
    CDocTemplate& Get(const std::string& docName);
    const std::vector<std::unique_ptr<CDocTemplate>>& Templates() const { return m_templates; }

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

}  // namespace shell
