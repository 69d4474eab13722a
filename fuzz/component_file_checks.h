// The promises of a component file's reader (CComponent::LoadFromFile), for
// the targets of the component kinds and the study documents: only its
// documented exceptions escape (CCalyxException, platform::ArchiveError), a
// refused file leaves the component exactly as it was (name, version and
// everything its kind saves), and whatever loads is saved, loaded into a
// fresh component of its kind and saved again as the same bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/calyx_exception.h"
#include "framework/component.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"

namespace fuzz {

inline std::string saved(const framework::CComponent& c) {
    platform::ArchiveWriter writer;
    c.SaveToArchive(writer);
    return writer.take();
}

inline std::string state(const framework::CComponent& c) {
    return c.GetName() + "|" + c.GetVersion() + "|" + saved(c);
}

// Moves every variable away from its default, so that a refused load that
// changed one shows.
inline void moveAwayFromDefaults(framework::CComponent& c) {
    c.SetName("Before the load");
    for (auto* v : c.realVariables)
        v->value += 1.5;
    for (auto* v : c.integerVariables)
        v->value += 2;
    for (auto* v : c.stringVariables)
        v->value += "~";
}

// make() builds a component of the kind under test.
template <typename Make>
void checkComponentFile(std::string_view bytes, Make make) {
    std::unique_ptr<framework::CComponent> component = make();
    moveAwayFromDefaults(*component);
    const std::string before = state(*component);
    bool loaded = true;
    try {
        if (component->LoadFromFile(inputFile(bytes, "component")) != 0)
            fuzzFault("a file that exists could not be opened");
    } catch (const framework::CCalyxException& e) {
        // Code 0: the case data were taken without their stored results.
        loaded = e.GetCode() == framework::kCodeWarning;
    } catch (const platform::ArchiveError&) {
        loaded = false;
    }
    if (!loaded) {
        if (state(*component) != before)
            fuzzFault("a refused file changed the component");
        return;
    }
    const std::string record = saved(*component);
    std::unique_ptr<framework::CComponent> fresh = make();
    try {
        if (fresh->LoadFromFile(inputFile(record, "saved")) != 0)
            fuzzFault("a saved file could not be opened");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fuzzFault("a loaded component's own file does not load");
    }
    if (saved(*fresh) != record)
        fuzzFault("a loaded component's own file loads differently");
}

}  // namespace fuzz
