#pragma once

// What a dialog edits, as the dialog found it: a copy of each component (or
// plain value, such as the name of the cycle's current condenser) that the
// dialog or a dialog it opens may change, taken when it opens, and put back
// by its Cancel, Escape or close box. One undo for every dialog: a
// sub-dialog takes its own when it opens, so that its Cancel undoes only
// what it did, while its parent's Cancel undoes the sub-dialog's Oks with
// the rest. The things kept are not owned and must outlive the snapshot.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/component.h"

namespace framework {

class Snapshot {
public:
    // Keeps a copy of `thing` as it is now: a component by its own CopyFrom
    // (the copy made blank, with an empty name where its kind needs one),
    // anything else by copy assignment.
    template <class T>
    void Take(T& thing) {
        if constexpr (std::is_base_of_v<CComponent, T>) {
            std::shared_ptr<T> copy = Blank<T>();
            copy->CopyFrom(thing);
            m_restores.push_back([&thing, copy] { thing.CopyFrom(*copy); });
        } else {
            m_restores.push_back([&thing, copy = thing] { thing = copy; });
        }
    }
    // Puts back everything kept, in the order taken.
    void Restore() const {
        for (const auto& restore : m_restores)
            restore();
    }

private:
    template <class T>
    static std::shared_ptr<T> Blank() {
        if constexpr (std::is_default_constructible_v<T>)
            return std::make_shared<T>();
        else
            return std::make_shared<T>(std::string());
    }

    std::vector<std::function<void()>> m_restores;
};

}  // namespace framework
