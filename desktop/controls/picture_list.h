#pragma once

// Explanatory pictures of dialogs. A dialog marks the place of each picture
// with an empty control; the list loads one picture per control when the
// dialog opens, and the dialog's paint handler draws the visible ones at
// their own size with the top-left corner at the control's, over the
// control's area filled in the button colour. A larger picture overlaps its
// neighbourhood; a file that is missing or cannot be decoded leaves an empty
// place and no message.
//
// Paths are written as the dialogs name them (".\\res\\Logo.gif"); the file
// is found in the current folder without regard to case, since the dialogs
// spell the names of the shipped files in several ways.

#include <QImage>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "desktop/ui/calyx_dialog.h"

class QPainter;
class QWidget;

namespace controls {

class CPicture {
public:
    // Loads the file and has the owner repainted.
    CPicture(QWidget* owner, QWidget* control, const std::string& path);

    // 1 when the picture was loaded, 0 otherwise (no picture is kept).
    int LoadFromFile(const std::string& path);
    bool HasPicture() const { return !m_picture.isNull(); }
    QSize PictureSize() const { return m_picture.size(); }

    // Fills the control's area with the brush, then Render.
    void Paint(QPainter& painter, const QBrush& brush) const;
    // Draws the picture unscaled at the control's top-left corner.
    void Render(QPainter& painter) const;

    // The control's area in owner coordinates.
    QRect ControlRect() const;

private:
    QImage m_picture;
    QPointer<QWidget> m_control;
    QWidget* m_owner;
};

class CPictureList {
public:
    explicit CPictureList(QWidget* owner);
    ~CPictureList();
    CPictureList(const CPictureList&) = delete;
    CPictureList& operator=(const CPictureList&) = delete;

    // Appends a picture for the control, visible.
    void Add(QWidget* control, const std::string& path);
    // Sets picture index's flag (0 hidden, anything else visible) and
    // repaints the owner at once; an index outside the list is ignored.
    void SetVisible(int index, int flag);
    // From the owner's paint handler: each visible picture over the button
    // colour, in list order.
    void Paint(QPainter& painter) const;

    int GetCount() const { return static_cast<int>(m_pictures.size()); }
    const CPicture& GetPicture(int index) const { return *m_pictures.at(index); }
    int GetVisible(int index) const { return m_visible.at(index); }

private:
    std::vector<std::unique_ptr<CPicture>> m_pictures;
    std::vector<int> m_visible;
    QWidget* m_owner;
};

// A dialog that shows pictures: its paint handler paints its picture list
// (when it has one) before anything else.
class PictureDialog : public ui::CalyxDialog {
    Q_OBJECT
public:
    explicit PictureDialog(QWidget* parent = nullptr);
    ~PictureDialog() override;

    // Null before the dialog created its list.
    CPictureList* Pictures() const { return m_pictures.get(); }

protected:
    // Creates the list (replacing one made before).
    CPictureList& CreatePictureList();
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<CPictureList> m_pictures;
};

// An empty control that marks the place of a picture: a fixed size, drawn
// by nobody (the dialog paints the picture under it).
QWidget* MakePicturePlace(const QString& objectName, QSize size, QWidget* parent);

}  // namespace controls
