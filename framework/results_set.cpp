#include "framework/results_set.h"

#include <utility>

#include "framework/result_archive_detail.h"
#include "platform/archive.h"

namespace framework {

namespace {

// Smallest node record: two empty texts, kind and table count.
constexpr std::size_t kNodeRecordMinBytes = 2 + 4 + 4;

}  // namespace

CResultsSet::CResultsSet() = default;

CResultsSet::~CResultsSet() {
    // Nodes may link to the inputs table: remove them first so that no link
    // outlives its table, even for a moment.
    m_nodes.clear();
    m_inputsTable.reset();
}

void CResultsSet::Clear() {
    m_nodes.clear();
    m_name.clear();
    m_title.clear();
}

int CResultsSet::GetCaseCount() const {
    if (m_nodes.empty()) {
        return 0;
    }
    const auto& tables = m_nodes.front()->GetTables();
    if (tables.empty()) {
        return 0;
    }
    return tables.front()->GetCaseCount();
}

bool CResultsSet::IsFailedCase(int caseIndex) const {
    if (m_nodes.empty() || m_nodes.front()->GetTables().empty()) {
        return false;
    }
    return m_nodes.front()->GetTables().front()->IsFailedCase(caseIndex);
}

void CResultsSet::ClearCase(int caseIndex) {
    for (auto& node : m_nodes) {
        node->ClearCase(caseIndex);
    }
}

void CResultsSet::SetInputsTable(const CDetailedResultTable* table) {
    // The copy is made before the old table goes, so that a set may be given
    // its own inputs table again.
    std::unique_ptr<CDetailedResultTable> copy;
    if (table != nullptr) {
        copy = std::make_unique<CDetailedResultTable>();
        copy->CopyFrom(*table);
    }
    m_inputsTable = std::move(copy);
    for (auto& node : m_nodes) {
        node->SetLinkedTable(m_inputsTable.get());
    }
}

void CResultsSet::Assign(const CResultsSet& other) {
    CopyFrom(other);
    SetInputsTable(other.GetInputsTable());
}

void CResultsSet::CopyFrom(const CResultsSet& other) {
    m_title = other.m_title;
    m_name = other.m_name;
    // Counted before appending, so that a set may copy itself.
    const std::size_t count = other.m_nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto node = std::make_unique<CResultsNode>();
        node->CopyFrom(*other.m_nodes[i]);
        // The copies link to this set's inputs table, never to the other's.
        node->SetLinkedTable(m_inputsTable.get());
        m_nodes.push_back(std::move(node));
    }
}

void CResultsSet::Store(platform::ArchiveWriter& ar) const {
    ar.writeText(m_name);
    ar.writeText(m_title);
    ar.writeInt32(m_inputsTable ? 1 : 0);
    if (m_inputsTable) {
        m_inputsTable->SaveToArchive(ar);
    }
    ar.writeInt32(static_cast<std::int32_t>(m_nodes.size()));
    for (const auto& node : m_nodes) {
        node->Store(ar);
    }
}

void CResultsSet::Load(platform::ArchiveReader& ar) {
    std::string name = ar.readText();
    std::string title = ar.readText();
    const std::int32_t inputsFlag = ar.readInt32();
    std::unique_ptr<CDetailedResultTable> inputsTable;
    if (inputsFlag == 1) {
        inputsTable = std::make_unique<CDetailedResultTable>();
        inputsTable->LoadFromArchive(ar);
    }
    const int nodeCount = detail::ReadArchiveCount(ar, kNodeRecordMinBytes, "node count of a results set");
    std::vector<std::unique_ptr<CResultsNode>> nodes;
    nodes.reserve(static_cast<std::size_t>(nodeCount));
    for (int i = 0; i < nodeCount; ++i) {
        auto node = std::make_unique<CResultsNode>();
        node->Load(ar);
        nodes.push_back(std::move(node));
    }
    // The record is the last item of its document: anything after it means
    // the document is damaged.
    if (!ar.atEnd()) {
        const std::size_t at = ar.offset();
        ar.readByte();
        throw platform::ArchiveError("end of results", at, "data follows the results");
    }

    for (auto& node : m_nodes) {
        node->SetLinkedTable(nullptr);
    }
    m_inputsTable = std::move(inputsTable);
    m_name = std::move(name);
    m_title = std::move(title);
    for (auto& node : nodes) {
        m_nodes.push_back(std::move(node));
    }
}

}  // namespace framework
