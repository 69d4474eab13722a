#pragma once

// The program's shared objects as code reaches them: the unit systems, the
// configuration and the message presenter. Outside a ScopedContext they are
// the program's own (theUnitSystems, theConfiguration and the presenter
// installed with SetMessagePresenter); a test hands in its own objects with a
// ScopedContext instead of changing the program's. Single-threaded, like the
// objects themselves.

namespace framework {

class CConfiguration;
class CUnitSystems;
class MessagePresenter;

// What a ScopedContext installs; a null member keeps the program's object.
// The objects are not owned and must outlive the scope.
struct Context {
    CUnitSystems* unitSystems = nullptr;
    CConfiguration* configuration = nullptr;
    MessagePresenter* presenter = nullptr;
};

CUnitSystems& CurrentUnitSystems();
CConfiguration& CurrentConfiguration();
MessagePresenter& CurrentPresenter();

// Installs a context for its lifetime; the one before it comes back after.
// Scopes nest.
class ScopedContext {
public:
    explicit ScopedContext(const Context& context);
    ~ScopedContext();
    ScopedContext(const ScopedContext&) = delete;
    ScopedContext& operator=(const ScopedContext&) = delete;

private:
    Context m_previous;
};

}  // namespace framework
