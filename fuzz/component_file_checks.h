// The promises of a component's readers, for the targets of the component
// kinds and the study documents: from a file (CComponent::LoadFromFile, the
// route of the windows) or from a record in an archive (LoadFromArchive),
// only the documented exceptions escape (CCalyxException,
// platform::ArchiveError), refused bytes leave the component exactly as it
// was (name, version and everything its kind saves), and whatever loads is
// saved, loaded by the same route into a fresh component of its kind and
// saved again as the same bytes.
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

enum class Route { file, archive };
// Taken (perhaps without its stored results), refused with a
// CCalyxException, or cut short (platform::ArchiveError).
enum class Outcome { taken, refused, cutShort };

inline Outcome load(framework::CComponent& c, std::string_view bytes, Route route) {
    try {
        if (route == Route::file) {
            if (c.LoadFromFile(inputFile(bytes, "component")) != 0)
                fuzzFault("a file that exists could not be opened");
        } else {
            platform::ArchiveReader reader(bytes);
            c.LoadFromArchive(reader);
        }
    } catch (const framework::CCalyxException& e) {
        // Code 0: the case data were taken without their stored results.
        return e.GetCode() == framework::kCodeWarning ? Outcome::taken : Outcome::refused;
    } catch (const platform::ArchiveError&) {
        return Outcome::cutShort;
    }
    return Outcome::taken;
}

template <typename Component>
struct Checked {
    Outcome outcome;
    std::unique_ptr<Component> loaded;  // null unless taken
};

// make() builds a component of the kind under test; moveAway(component)
// moves everything it saves away from the defaults.
template <typename Make, typename MoveAway>
auto checkLoad(std::string_view bytes, Route route, Make make, MoveAway moveAway) {
    auto component = make();
    moveAway(*component);
    const std::string before = state(*component);
    const Outcome outcome = load(*component, bytes, route);
    using Component = typename decltype(component)::element_type;
    if (outcome != Outcome::taken) {
        if (state(*component) != before)
            fuzzFault(route == Route::file ? "a refused file changed the component"
                                           : "a refused record changed the component");
        return Checked<Component>{outcome, nullptr};
    }
    const std::string record = saved(*component);
    auto fresh = make();
    if (load(*fresh, record, route) != Outcome::taken)
        fuzzFault("a loaded component's own record does not load");
    if (saved(*fresh) != record)
        fuzzFault("a loaded component's own record loads differently");
    return Checked<Component>{outcome, std::move(component)};
}

// The file route, with the component's own variables moved away.
template <typename Make>
void checkComponentFile(std::string_view bytes, Make make) {
    checkLoad(bytes, Route::file, make, moveAwayFromDefaults);
}

}  // namespace fuzz
