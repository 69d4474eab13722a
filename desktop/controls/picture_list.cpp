#include "desktop/controls/picture_list.h"

#include <QByteArray>
#include <QPainter>
#include <QWidget>
#include <cstddef>
#include <filesystem>

#include "platform/path_case.h"
#include "platform/user_file.h"

namespace controls {

namespace {

// Files above this size are not pictures of a dialog: refused unread.
constexpr std::size_t kMaxPictureBytes = std::size_t{64} << 20;

}  // namespace

CPicture::CPicture(QWidget* owner, QWidget* control, const std::string& path) : m_control(control), m_owner(owner) {
    LoadFromFile(path);
    if (m_owner != nullptr)
        m_owner->update();
}

int CPicture::LoadFromFile(const std::string& path) {
    m_picture = QImage();
    const std::string forward = platform::toForwardSlashes(path);
    std::filesystem::path found;
    if (!forward.empty() && forward.front() == '/') {
        found = forward;
    } else {
        std::error_code error;
        const std::filesystem::path here = std::filesystem::current_path(error);
        if (error)
            return 0;
        const auto resolved = platform::resolvePathIgnoringCase(here, forward);
        if (!resolved)
            return 0;
        found = *resolved;
    }
    const platform::UserFile file = platform::readUserFile(found, kMaxPictureBytes);
    if (!file.wasRead())
        return 0;
    QImage image;
    if (!image.loadFromData(
            QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()))) ||
        image.isNull())
        return 0;
    m_picture = std::move(image);
    return 1;
}

QRect CPicture::ControlRect() const {
    if (m_control == nullptr || m_owner == nullptr)
        return {};
    return QRect(m_control->mapTo(m_owner, QPoint(0, 0)), m_control->size());
}

void CPicture::Paint(QPainter& painter, const QBrush& brush) const {
    if (m_control == nullptr)
        return;
    painter.fillRect(ControlRect(), brush);
    Render(painter);
}

void CPicture::Render(QPainter& painter) const {
    if (m_picture.isNull() || m_control == nullptr)
        return;
    painter.drawImage(ControlRect().topLeft(), m_picture);
}

CPictureList::CPictureList(QWidget* owner) : m_owner(owner) {}

CPictureList::~CPictureList() = default;

void CPictureList::Add(QWidget* control, const std::string& path) {
    m_pictures.push_back(std::make_unique<CPicture>(m_owner, control, path));
    m_visible.push_back(1);
}

void CPictureList::SetVisible(int index, int flag) {
    if (index < 0 || index >= GetCount())
        return;
    m_visible[static_cast<std::size_t>(index)] = flag;
    if (m_owner != nullptr)
        m_owner->repaint();
}

void CPictureList::Paint(QPainter& painter) const {
    if (m_owner == nullptr)
        return;
    const QBrush brush = m_owner->palette().brush(QPalette::Button);
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        if (m_visible[i] != 0)
            m_pictures[i]->Paint(painter, brush);
}

PictureDialog::PictureDialog(QWidget* parent) : ui::CalyxDialog(parent) {}

PictureDialog::~PictureDialog() = default;

CPictureList& PictureDialog::CreatePictureList() {
    m_pictures = std::make_unique<CPictureList>(this);
    return *m_pictures;
}

void PictureDialog::paintEvent(QPaintEvent* event) {
    if (m_pictures != nullptr) {
        QPainter painter(this);
        m_pictures->Paint(painter);
    }
    ui::CalyxDialog::paintEvent(event);
}

QWidget* MakePicturePlace(const QString& objectName, QSize size, QWidget* parent) {
    auto* place = new QWidget(parent);
    place->setObjectName(objectName);
    place->setFixedSize(size);
    return place;
}

}  // namespace controls
