#pragma once

// A message presenter for the tests: records every box and answers questions
// with a preset button. Installed for its lifetime unless made with
// install = false (for a ScopedContext).

#include <string>
#include <vector>

#include "framework/messages.h"

namespace framework::testing {

class RecordingPresenter : public MessagePresenter {
public:
    struct Box {
        bool question = false;
        std::string caption;
        std::string text;
        bool plain = false;         // OK without icon (not an error box)
        bool utf8 = false;          // the text is in UTF-8 (it names a file)
        bool questionIcon = false;  // a question with the question icon
        bool defaultNo = false;     // a question whose default button is No
    };

    explicit RecordingPresenter(bool install = true) : m_installed(install) {
        if (m_installed)
            SetMessagePresenter(this);
    }
    ~RecordingPresenter() override {
        if (m_installed)
            SetMessagePresenter(nullptr);
    }
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;

    void ShowError(const std::string& caption, const std::string& text) override {
        boxes.push_back({false, caption, text});
    }
    void ShowPlain(const std::string& caption, const std::string& text) override {
        boxes.push_back({false, caption, text, true});
    }
    int AskYesNo(const std::string& caption, const std::string& text) override {
        boxes.push_back({true, caption, text});
        return answer;
    }
    int AskYesNoQuestion(const std::string& caption, const std::string& text) override {
        boxes.push_back({true, caption, text, false, false, true});
        return answer;
    }
    void ShowPlainUtf8(const std::string& caption, const std::string& text) override {
        boxes.push_back({false, caption, text, true, true});
    }
    void ShowErrorUtf8(const std::string& caption, const std::string& text) override {
        boxes.push_back({false, caption, text, false, true});
    }
    int AskYesNoUtf8(const std::string& caption, const std::string& text) override {
        boxes.push_back({true, caption, text, false, true});
        return answer;
    }
    int AskYesNoDefaultNoUtf8(const std::string& caption, const std::string& text) override {
        boxes.push_back({true, caption, text, false, true, false, true});
        return answer;
    }

    std::vector<Box> boxes;
    int answer = kIdYes;

private:
    bool m_installed = true;
};

}  // namespace framework::testing
