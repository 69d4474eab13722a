/*
 * One file-local context sits behind the accessors, which consult it on every call, so a scope
 * takes effect at once for code already using them.
 */
#include "framework/context.h"

#include "framework/messages.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"

namespace framework {

namespace {

Context g_context;

}  // namespace

CUnitSystems& CurrentUnitSystems() {
    return g_context.unitSystems != nullptr ? *g_context.unitSystems : theUnitSystems;
}

CConfiguration& CurrentConfiguration() {
    return g_context.configuration != nullptr ? *g_context.configuration : theConfiguration;
}

MessagePresenter& CurrentPresenter() {
    return g_context.presenter != nullptr ? *g_context.presenter : GetMessagePresenter();
}

// m_previous copies the old context before the body overwrites it. The new one replaces it whole:
// a null member gives the program's object, not the enclosing scope's.
ScopedContext::ScopedContext(const Context& context) : m_previous(g_context) { g_context = context; }

ScopedContext::~ScopedContext() { g_context = m_previous; }

}  // namespace framework
