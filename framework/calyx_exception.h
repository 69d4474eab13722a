#pragma once

// The program's own exceptions. Data and file code throws them with the text
// to show the user and a code that tells the catcher what to do with the
// object it was building. They are thrown by value and caught by const
// reference; a handler for CCalyxException also receives the file form.

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace framework {

// Codes carried by CCalyxException.
inline constexpr int kCodeWarning = 0;       // object read; a part kept with it failed: keep it
inline constexpr int kCodeLoadFailed = 1;    // file missing, damaged or unreadable: drop the object
inline constexpr int kCodeStartupError = 2;  // start-up data cannot be read: the program ends

class CCalyxException : public std::exception {
public:
    CCalyxException(std::string message, int code);

    const std::string& GetMessage() const noexcept { return m_message; }
    int GetCode() const noexcept { return m_code; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
    int m_code;
};

// A failure of the program's own run rather than of the data it was given
// (a `limites` that did not end well): shown in an error box, with the
// error icon, where a CCalyxException's text is shown plain.
class CCalyxErrorException : public CCalyxException {
public:
    using CCalyxException::CCalyxException;
};

// A failure whose text names files or folders as the file system does: the
// text is UTF-8, where a CCalyxException's is of the code page, and is
// shown as such.
class CCalyxUtf8Exception : public CCalyxException {
public:
    using CCalyxException::CCalyxException;
};

// A CCalyxErrorException whose text names a file as the file system does
// (UTF-8): shown in an error box too.
class CCalyxUtf8ErrorException : public CCalyxErrorException {
public:
    using CCalyxErrorException::CCalyxErrorException;
};

// The failure of a reader of a binary file. It takes over the stream that was
// being read (which may be null) and closes it in Close() or, at the latest,
// when the last copy of the exception is destroyed; the stream is closed once,
// however many copies the exception machinery made. The code is always 0.
class CCalyxFileException : public CCalyxException {
public:
    CCalyxFileException(std::string message, std::FILE* file);

    // Closes the stream when it is still open and forgets it.
    void Close() const;
    // The stream, or null once closed (or when none was given).
    std::FILE* GetFile() const;

private:
    struct OpenFile;
    std::shared_ptr<OpenFile> m_file;
};

}  // namespace framework
