/*
 * Makes documents and views through the factories held by each template, and finds templates by
 * document name. A document knows its template by plain pointer, so a template has to outlive its
 * documents.
 */
#include "desktop/shell/doc_template.h"

#include "desktop/shell/document.h"

namespace shell {

CDocTemplate::CDocTemplate(int resourceId, std::string docName, std::string typeName, DocumentFactory makeDocument,
                           ViewFactory makeView)
    : m_resourceId(resourceId),
      m_docName(std::move(docName)),
      m_typeName(std::move(typeName)),
      m_makeDocument(std::move(makeDocument)),
      m_makeView(std::move(makeView)) {}

std::unique_ptr<CDocument> CDocTemplate::CreateDocument() {
    std::unique_ptr<CDocument> document = m_makeDocument();
    document->SetDocTemplate(this);
    // The count goes up before use: the name "Theo" gives "Theo1", then "Theo2". Numbers are not
    // given back when a document closes.
    document->SetTitle(m_docName + std::to_string(++m_untitledCount));
    return document;
}

QWidget* CDocTemplate::CreateView(CDocument& document) const { return m_makeView ? m_makeView(document) : nullptr; }

CDocTemplate& TemplateRegistry::Add(CDocTemplate docTemplate) {
    // Each template has its own allocation, so references handed out stay valid when the vector
    // grows.
    m_templates.push_back(std::make_unique<CDocTemplate>(std::move(docTemplate)));
    return *m_templates.back();
}

CDocTemplate& TemplateRegistry::Get(const std::string& docName) {
    if (CDocTemplate* found = Find(docName))
        return *found;
    throw TemplateNotFound("No document template is named \"" + docName + "\".");
}

CDocTemplate* TemplateRegistry::Find(const std::string& docName) {
    for (const auto& docTemplate : m_templates)
        if (docTemplate->GetDocName() == docName)
            return docTemplate.get();
    return nullptr;
}

}  // namespace shell
