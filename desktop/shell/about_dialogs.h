#pragma once

// The start screen and the two about boxes. Each shows its pictures through
// a picture list made when it initialises; texts, captions and pictures
// follow the configuration (program title and version, the start screen's
// picture, the contact address, which about box).

#include <string>

#include "desktop/controls/picture_list.h"

class QLabel;
class QPushButton;

namespace shell {

// Release dates shown by the about boxes, as month - day - year.
inline constexpr const char* kCalyxReleaseDate = "12 - 14 - 2026";
inline constexpr const char* kEditionReleaseDate = "12 - 14 - 2026";

// The start screen: a window without title bar showing the configured
// picture, with "Ok" and "&About...".
class CFlashScreenDlg : public controls::PictureDialog {
    Q_OBJECT
public:
    explicit CFlashScreenDlg(QWidget* parent = nullptr);
    // Adds the picture SPLASHPATH and sets the caption to PROGRAMTITLE.
    void OnInitDialog();
    // Runs the about box that the About command runs.
    void OnAbout();
};

// The program's about box.
class CAboutCalyxDlg : public controls::PictureDialog {
    Q_OBJECT
public:
    explicit CAboutCalyxDlg(QWidget* parent = nullptr);
    void OnInitDialog();
    // "::/1.htm" (opened only while the title is "Calyx").
    std::string helpTopic() const override { return "::/1.htm"; }
};

// The edition about box.
class CAboutDravelDlg : public controls::PictureDialog {
    Q_OBJECT
public:
    explicit CAboutDravelDlg(QWidget* parent = nullptr);
    void OnInitDialog();
};

// Each constructs its dialog, initialises it and runs it modally.
void RunStartScreen(QWidget* parent);
// CAboutDravelDlg when ABOUTTYPE is not 0, else CAboutCalyxDlg.
void RunAboutBox(QWidget* parent);

}  // namespace shell
