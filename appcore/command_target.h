#pragma once

// One link of the command route: active view, its document, its child frame,
// the main frame, the application. The first link that handles an id decides
// whether it is enabled and runs it; an id that no link handles is disabled.

namespace appcore {

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual bool handles(int id) const = 0;
    virtual bool isEnabled(int id) const = 0;
    virtual void execute(int id) = 0;
};

}  // namespace appcore
